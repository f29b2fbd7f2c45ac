/*
 * Switches a fortress tour between its model, the points of a chosen gate and panorama views by
 * showing and hiding nodes. Choosing a gate reveals its points, entering a view replaces the
 * model, and from there the way leads back to the model, on to another gate or to the start. These
 * switches share one fade panel, audio source and text box, so each stops the narration and hides
 * the views before the model or next view appears. Smaller components play a single narration,
 * bring back the explanation controls and turn the model.
 */
#include "lessons/e15/e152002013/fortress_tour.h"

namespace vq::app::e152002013 {

namespace {
// The cover outlasts the fade by 0.3 s, so a switch that waits for it happens behind a finished
// fade.
constexpr float fadeSeconds = 0.5f, coverSeconds = 0.8f;
}

// Ends a frame after starting the tween, so callers must wait coverSeconds themselves.
Routine PlayManager::coFade(float alpha) {
    tween::fade(FadePanel, alpha, fadeSeconds);
    co_await nextFrame();
}

void PlayManager::hideViews() {
    for (int group = 1; group < SubSkyBox.size(); ++group) {
        const List<Ref<Node>>& views = SubSkyBox[group].SubskyBoxArray;
        for (int view = 1; view < views.size(); ++view) views[view]->hide();
    }
}

void PlayManager::stopNarration() {
    MainAudioSource->stop();
    MainTextBoxObj->hide();
}

void PlayManager::resetPlayer() {
    Player->setLocalPosition(Vec3());
    Player->setLocalRotation(Quat());
}

Ref<LongnarrationText> PlayManager::narrationOf(const Ref<Node>& node) const { return node->get<LongnarrationText>(); }

Routine PlayManager::coStart() {
    NamHanPortress->show();
    co_await seconds(1.5f);
    show(PointBtn, explanBtn);
}

void PlayManager::explanationBtn() {
    narrationOf(NamHanPortress)->setEnabled(true);
    hide(PointBtn, explanBtn);
    explanCancleBtn->show();
}

void PlayManager::explanationCancleBtn() {
    const Ref<LongnarrationText> narration = narrationOf(NamHanPortress);
    // Stopped before the audio and text box, so that no running routine can start them again.
    narration->stopAllRoutines();
    narration->setEnabled(false);
    stopNarration();
    show(PointBtn, explanBtn);
    explanCancleBtn->hide();
}

// One index picks both the points and the plate's sprite, so MovePoint and NameBackGrpund must
// keep the same gate order.
void PlayManager::MajorGateBtn(int num) {
    MovePoint[num]->show();
    PointBtn->hide();
    GotofirstBtn->show();
    LocationName->setSprite(NameBackGrpund[num]);
    explanBtn->hide();
}

void PlayManager::NarrationOn() {
    for (const Ref<Node>& point : MovePoint) narrationOf(point)->setEnabled(true);
}

Routine PlayManager::coMove(int mainNum, int subNum) {
    fade(1);
    co_await seconds(coverSeconds);
    stopNarration();
    resetPlayer();
    NamHanPortress->hide();
    BeforeBtn->show();
    hideViews();
    SubSkyBox[mainNum].SubskyBoxArray[subNum]->show();
    run(coPlaceName(LocationNameString[mainNum]));
    show(LocationName, FastMoveButton);
    // Must follow the show above, which turns the plate on for every place; view 2 of place 2 goes
    // without it.
    if (mainNum == 2 && subNum == 2) LocationName->node().hide();
    fade(0);
}

Routine PlayManager::coPlaceName(String name) {
    LocationNameText->setText(name);
    co_await nextFrame();
}

Routine PlayManager::coBack() {
    fade(1);
    co_await seconds(coverSeconds);
    FastMoveButton->hide();
    stopNarration();
    hide(LocationName, LocationName2);
    hideViews();
    // The points stay shown, so the pupil returns to the same gate; only their narrations end.
    for (const Ref<Node>& point : MovePoint) {
        const Ref<LongnarrationText> narration = narrationOf(point);
        narration->stopAllRoutines();
        narration->setEnabled(false);
    }
    NamHanPortress->show();
    BeforeBtn->hide();
    fade(0);
}

void PlayManager::FastMovepoint(Ref<MovePointNum> num) {
    fade(1);
    stopNarration();
    hide(LocationName, LocationName2, BeforeBtn);
    hideViews();
    for (const Ref<Node>& point : MovePoint) {
        narrationOf(point)->setEnabled(false);
        point->hide();
    }
    MovePoint[num->Pointnum]->show();
    NamHanPortress->show();
    FastMoveButton->hide();
    fade(0);
}

Routine PlayManager::coRestart() {
    fade(1);
    co_await seconds(coverSeconds);
    FastMoveButton->hide();
    stopNarration();
    hide(BeforeBtn, GotofirstBtn, LocationName, LocationName2);
    hideViews();
    PointBtn->show();
    hide(MovePoint);
    resetPlayer();
    show(NamHanPortress, explanBtn);
    fade(0);
}

void PlayManager::wallout() {
    LocationName->node().hide();
    LocationName2->show();
}

void PlayManager::wallin() {
    LocationName->node().show();
    LocationName2->hide();
}

Routine NarrtionText::narrate() {
    AudioSource->stop();
    AudioSource->setClip(NarClip);
    const float height = NarTextBox->preferredHeight();
    // A height of 159 gives a box 325 high, 160 one of 275.
    TextBoxRect->setSize(Vec2(1450, height < 160 ? 325 : 275));
    co_await seconds(1);
    TextBoxObj->show();
    AudioSource->play();
    NarTextBox->setText(NarText);
    if (node().name() == "Namhansansung") setEnabled(false);
    while (AudioSource->isPlaying()) co_await nextFrame();
    TextBoxObj->hide();
    co_await nextFrame();
}

Routine ImageSequence::coBringBack() {
    co_await nextFrame();
    // Qualified because the member seconds hides the function of that name.
    co_await vq::seconds(seconds);
    castleButton->show();
    Canclebtn->hide();
    Explanbtn->show();
}

void CamRotate::update() {
    if (!CalderCamera) return;
    const Vec3 angles = CalderCamera->rotation().eulerAngles();
    if (angles.x < 0 || angles.x > 45) return;
    // A lean to z = 330 adds a degree a frame; from 360, the opposite lean needs 720 frames to
    // reach -360.
    if (angles.z > 270 && angles.z < 350) {
        if (mRotateValue < 360) {
            NamHansansung->rotate(Vec3::up, 1);
            mRotateValue += 1;
        }
    } else if (angles.z > 10 && CalderCamera->localEuler().z < 90) {
        if (mRotateValue > -360) {
            NamHansansung->rotate(Vec3::up, -1);
            mRotateValue -= 1;
        }
    }
}

}  // namespace vq::app::e152002013
