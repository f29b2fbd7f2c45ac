/*
 * Runs a lesson in six phases about a rain gauge: a marker prompt, a film, a narrated scene, two
 * timelines and an activity with draggable vessels. The phases share NPhase's entry and exit steps
 * and reach the two films through Common. UpdateAsync waits out a film or narration by its length
 * before it offers the way on. In NPhase5 the flag bwhile steers that loop: MoviePlay clears it to
 * leave checking for the film, AllReset sets it again.
 */
#include "lessons/e15/e152002069/rain_gauge.h"

namespace vq::app::e152002069 {

void Lesson::wake() {
    PelzoSceneAR::wake();
    Common->Initialize(this);
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4, Phase5});
    Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    StartSceneAsync();
}

void Lesson::OnClick_sound(String name) { JSoundManager::Instance->PlayEffect(name, 1.0f); }

Task<> NCommon::PlayToEnd(int index) {
    VideoPlay(index);
    // The length reads 0 until the movie is prepared, so asking for it before this wait would end
    // the task at once.
    co_await Scene->WaitForVideoOpened(videoPlayer[index]);
    co_await Scene->WaitForSeconds(Videolength(index));
}

int NPhase::PhaseIndex() const {
    // The comparisons rely on the declared order of eSubscene: Phase2 gives 1, Phase4 gives 2, and
    // Max falls through to 3.
    if (SubsceneType == eSubscene::Phase0) return 0;
    if (SubsceneType <= eSubscene::Phase3) return 1;
    return SubsceneType <= eSubscene::Phase5 ? 2 : 3;
}

Task<> NPhase::Activate() {
    co_await SubscenePhase::Activate();
    Scene->InputModelRotator->Reset();
    placeCameraWithoutAr({0, 1.05f, -1.09f}, {37.935f, 0, 0});
}

Task<> NPhase::Deactivate() {
    co_await SubscenePhase::Deactivate();
    if (JSoundManager::Instance->IsPlayNarration()) JSoundManager::Instance->StopNarration();
    // A phase may have no NextButton here, but subclasses that use it unchecked need it set.
    if (NextButton) NextButton->hide();
}

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    MarkerDetectDescription->show();
}

// The introduction

Task<> NPhase1::Activate() {
    co_await NPhase::Activate();
    PelzoMovieManager::Instance->setAddress(Common()->videoPlayer[0], "Pelzo69_movie1.mp4");
    NextButton->hide();
    Common()->VideoPlay(0);
    co_await Scene->WaitForSeconds(0.05f);
    Common()->VideoPause(0);
}

Task<> NPhase1::UpdateAsync() {
    co_await Common()->PlayToEnd(0);
    NextButton->show();
}

Task<> NPhase1::Deactivate() {
    co_await NPhase::Deactivate();
    Common()->VideoStop(0);
}

Task<> NPhase2::UpdateAsync() {
    Scene->PlayNarrationSound("Social/19/16-02-01");
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    NextButton->show();
}

Task<> NPhase2::Deactivate() {
    co_await NPhase::Deactivate();
    NextButton->hide();
}

void NTimelinePhase::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // Leaving the phase halfway stops the timeline without counting as its end, so the button
    // stays hidden.
    onEndWhileCurrent(director, this, {this, [this] { NextButton->show(); }});
}

// Setting up the rain gauge

void NPhase5::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    // Draggables and Drevin share the index of Raingauges. Waters holds the upper vessels alone,
    // so vessel 3 has its water at index 1.
    for (int i = 0; i < Raingauges.size(); ++i) {
        Draggables.add(Raingauges[i]->get<PelzoDraggableObject>());
        Drevin.add(Raingauges[i]->child(0)->get<PelzoSceneScience13_Collins>());
        if (i >= 2) Waters.add(Raingauges[i]->child(1));
    }
}

Task<> NPhase5::Activate() {
    co_await NPhase::Activate();
    PelzoMovieManager::Instance->setAddress(Common()->videoPlayer[1], "Pelzo69_movie2.mp4");
    Common()->VideoPlay(1);
    co_await Scene->WaitForSeconds(0.15f);
    Common()->VideoPause(1);
    // With bwhile still true, AllReset leaves the film alone, and it stays paused where it is.
    AllReset();
}

Task<> NPhase5::UpdateAsync() {
    co_await NPhase::UpdateAsync();
    for (;;) {
        while (bwhile) co_await A();
        co_await Scene->WaitForVideoOpened(Common()->videoPlayer[1]);
        co_await Scene->WaitForSeconds(Common()->Videolength(1));
        Buttons->show();
        while (!bwhile) co_await Scene->WaitForUpdate();  // a reset after the movie checks again
    }
}

void NPhase5::AllReset() {
    if (!bwhile) {
        Common()->VideoStop(1);
        showMovie(false);
        bwhile = true;
    }
    NextButton->hide();
    for (int i = 0; i < static_cast<int>(eRaingaugeType::Max); ++i) {
        Raingauges[i]->setActive(i < 2);
        Drevin[i]->setEnabled(true);
        Drevin[i]->StopTriggerStay();
        // Undoes the "No" that A() gives the upper vessel of the other shape; otherwise a second
        // try with the other stand would refuse its match.
        if (i >= 2) Drevin[i]->targetname = "Target2";
        Draggables[i]->State =
            i < 2 ? PelzoDraggableObject::DragState::None : PelzoDraggableObject::DragState::DragStart;
    }
    for (const Ref<Node>& check : Checks) check->show();
    bChecks = {true, true};
    hide(Rain, Joochuck);
    highlighter[0]->setEnabled(true);
    highlighter[1]->setEnabled(false);
    highlighter[2]->setEnabled(false);
    for (const Ref<Node>& water : Waters) water->hide();
    AlphaMaterial->setColor(Color(0.3f, 0.3f, 0.3f, 1));
}

// Fixes a vessel where it was set down; AllReset undoes both settings.
void NPhase5::place(int vessel) {
    Drevin[vessel]->setEnabled(false);
    Draggables[vessel]->State = PelzoDraggableObject::DragState::NotDrag;
}

Task<> NPhase5::A() {
    // bChecks makes each step run once per round. With Cylinder_Down placed (i = 1), vessel 0
    // hides, vessel 2 gets "No" and highlighter 2 lights up.
    if (!Checks[0]->active() && bChecks[0]) {
        for (int i = 0; i < 2; ++i) {
            if (!Drevin[i]->_bTrigger()) continue;
            Raingauges[1 - i]->hide();
            place(i);
            Drevin[i == 0 ? 3 : 2]->targetname = "No";  // only the gauge of the same shape fits
            bChecks[0] = false;
            show(Raingauges[2], Raingauges[3]);
            highlighter[0]->setEnabled(false);
            highlighter[i == 0 ? 1 : 2]->setEnabled(true);
        }
    }
    if (!Checks[1]->active() && bChecks[1]) {
        for (int k = 2; k < 4; ++k) {
            if (!Drevin[k]->_bTrigger()) continue;
            // 5 - k is the other upper vessel: 2 hides 3, and 3 hides 2.
            Raingauges[5 - k]->hide();
            place(k);
            bChecks[1] = false;
            highlighter[1]->setEnabled(false);
            highlighter[2]->setEnabled(false);
            if (Checks[0]->active() || Checks[1]->active() || NextButton->active()) continue;
            const bool box = k == 2;
            const Ref<Node> water = Waters[k - 2];
            const float width = box ? 0.14f : 0.1376706f;
            water->show();
            // Starts flat so that the tween raises the level from nothing to a random height,
            // within a range for each shape.
            water->setLocalScale({width, 0, width});
            tween::scaleY(water, box ? Random::range(0.17f, 0.51f) : Random::range(0.08f, 0.23f), 1);
            show(NextButton, Rain, Joochuck);
            AlphaMaterial->setColor(Color(0.3f, 0.3f, 0.3f, 0.6f));
        }
    }
    // The one await in A(): UpdateAsync calls it back to back, so control returns to the scene
    // only here.
    co_await Scene->WaitForSeconds(0);
}

void NPhase5::MoviePlay() {
    hide(Description, NextButton);
    Moive->show();
    Common()->VideoPlay(1);
    bwhile = false;
}

void NPhase5::showMovie(bool shown) {
    Description->setActive(!shown);
    Moive->setActive(shown);
    Buttons->hide();
}

Task<> NPhase5::Deactivate() {
    co_await NPhase::Deactivate();
    Common()->VideoStop(1);
    // AllReset skips this while bwhile is true, so the view must be put back before the flag is
    // set.
    showMovie(false);
    bwhile = true;
}

}  // namespace vq::app::e152002069
