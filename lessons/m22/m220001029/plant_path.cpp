/*
 * Runs a guided walk through a plant as a chain of stops on one main animation. A stop pauses the
 * animation and brings up a button, at once or after a timed routine; the matching click puts the
 * button away and either resumes the animation or starts the next timed step while it stays
 * paused. Clear undoes what the steps leave behind, waiting routines included, but keeps is_first,
 * which makes the cell step behave differently on a second pass.
 */
#include "lessons/m22/m220001029/plant_path.h"

namespace vq::app::m220001029 {

using Walk = GuardCellAni_m220001029;

// An index outside the list leaves the clip that is already playing untouched.
void Walk::play(Ref<AudioSource> source, const Clips& clips, int index) {
    if (index < 0 || index >= clips.size()) return;
    source->stop();
    source->setClip(clips[index]);
    source->play();
}

// Shows one guide at most: an index that matches no entry, such as the -1 from Clear, hides them
// all. Empty entries are skipped.
void Walk::ShowGuide(int index) {
    for (int each = 0; each < GuidePopups.size(); ++each) {
        if (GuidePopups[each]) GuidePopups[each]->setActive(each == index);
    }
}

// The parameters are taken by value because the routine outlives its caller: they must still be
// valid after the wait.
Routine Walk::offer(float wait, List<Ref<Outline>> lines, Ref<Node> button) {
    co_await seconds(wait);
    for (Ref<Outline> line : lines) line->setEnabled(true);
    button->show();
}

void Walk::Pause1_01() {
    pause();
    RootLine->setEnabled(true);
    RootButton->show();
    RootAniObject->hide();
    RootButtonObject->show();
}

void Walk::ClickRootButton() {
    RootLine->setEnabled(false);
    RootButton->hide();
    RootAniObject->show();
    RootButtonObject->hide();
    resume();
}

void Walk::Pause1_03() {
    pause();
    ShowGuide(7);
    run(offer(9, {LeafLine}, LeafButton));
}

void Walk::ClickLeafButton() {
    LeafLine->setEnabled(false);
    LeafButton->hide();
    resume();
}

void Walk::Pause2_01() {
    pause();
    SetTiltModeOn();
    run(coTubes());
}

// Counted from the stop, the guide and narration come at 5 seconds and the button at 10. The main
// animation stays paused until coSieveTube resumes it.
Routine Walk::coTubes() {
    co_await seconds(5);
    ShowGuide(0);
    PlayNarration(3);
    co_await seconds(5);
    TrachealTubeLine->setEnabled(true);
    TrachealTubeButton->show();
}

void Walk::ClickTrachealTubeButton() {
    TrachealTubeLine->setEnabled(false);
    TrachealTubeButton->hide();
    ShowGuide(1);
    PlayNarration(4);
    run(offer(6, {SieveTubeLine}, SieveTubeButton));
}

void Walk::ClickSieveTubeButton() {
    SieveTubeLine->setEnabled(false);
    SieveTubeButton->hide();
    ShowGuide(9);
    PlayNarration(5);
    run(coSieveTube());
}

Routine Walk::coSieveTube() {
    co_await seconds(7);
    ShowGuide(10);
    PlayNarration(6);
    resume();
}

void Walk::Pause3_03() {
    // The first pass only clears the flag and walks on; a later one, as after
    // ClickGoInsideLeafButton, stops here and swaps the cell groups.
    if (is_first) {
        is_first = false;
        return;
    }
    pause();
    CellGroup_0->hide();
    CellGroup_1->show();
    Goto4Button->show();
}

void Walk::ShowLoopCell() {
    if (is_first) return;
    CellGroup_0->hide();
    CellGroup_1->show();
}

void Walk::ClickGoto4Button() {
    // Speed 0 holds the cells at the chosen point while the main animation moves on; Clear sets it
    // back to 1.
    CellAni->speed = 0;
    CellAni->playAt("#1-#3", 0.83f);
    resume();
    Goto4Button->hide();
}

void Walk::ShowGuardCellButton() {
    UI1Group->show();
    GuardCellLine_L->setEnabled(true);
    GuardCellLine_R->setEnabled(true);
    GuardCellButton->show();
}

void Walk::ClickGuardCellButton() {
    GuardCellButton->hide();
    GuardCellLine_L->setEnabled(false);
    GuardCellLine_R->setEnabled(false);
    openPanel(GuardCellUIAni);
    MainGuardCellAni->playAt("guard_cell_idle", 1);
    MainGuardCellAni->speed = 0;
    run(offer(2, {StomaLine}, StomaButton));
}

void Walk::ClickGStomaButton() {
    StomaButton->hide();
    StomaLine->setEnabled(false);
    openPanel(StomaUIAni);
    run(coStoma());
}

// The further panel opens 2 seconds after the click and the way back into the leaf is offered at
// 4.
Routine Walk::coStoma() {
    co_await seconds(2);
    openPanel(OtherUIAni);
    co_await seconds(2);
    GoInsideLeafButton->show();
}

void Walk::ClickGoInsideLeafButton() {
    GoInsideLeafButton->hide();
    // Clear must come before the jump: it closes the panels and restores the speeds, while
    // is_first stays false so the cell step will stop this time.
    Clear();
    Ani->playAt("#1-#2", 0.359f);
}

void Walk::Clear() {
    // Without this, a button still waiting in offer, such as the leaf's with its 9 seconds, would
    // appear after the reset.
    stopAllRoutines();
    SetTiltModeOff();
    ShowGuide(-1);
    NarrationSound->stop();
    AmbientSound->stop();
    UI1Group->hide();
    for (Ref<Outline> line :
         {RootLine, LeafLine, TrachealTubeLine, SieveTubeLine, StomaLine, GuardCellLine_L, GuardCellLine_R}) {
        line->setEnabled(false);
    }
    for (Ref<Node> button : {RootButton, LeafButton, TrachealTubeButton, SieveTubeButton, Goto4Button, StomaButton,
                             GuardCellButton, GoInsideLeafButton}) {
        button->hide();
    }
    RootAniObject->show();
    RootButtonObject->hide();
    for (Ref<Animator> panel : {GuardCellUIAni, StomaUIAni, OtherUIAni}) panel->node().hide();
    CellGroup_0->show();
    CellGroup_1->hide();
    // Pauses and the held cell and guard cell animations leave speeds at 0, which would freeze the
    // next pass.
    for (Ref<Animator> animator : {Ani, CellAni, MainGuardCellAni}) animator->speed = 1;
}

void Walk::SetTiltModeOn() {
    TiltUI3D->show();
    TiltUIHMD->show();
    CameraRotate->SetAction(true);
}

void Walk::SetTiltModeOff() {
    CameraRotate->SetAction(false);
    TiltRotateTarget->setLocalRotation(Quat::identity);
    TiltUI3D->hide();
    TiltUIHMD->hide();
}

}  // namespace vq::app::m220001029
