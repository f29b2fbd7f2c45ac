/*
 * Runs the candle experiment through button handlers that move the flame, heater, light, arrow and
 * buttons together. Raising the heater brings the heat source up to the objects and lowering it
 * takes it away, while the flame particles are only the visible side. A handle's trigger reports
 * contact with the heat source to the story, which shows the warning. Prepare has to run before
 * ContentPlay, because choosing an item puts MoveRoot back at the point Prepare remembered.
 */
#include "lessons/e15/e151001002/heated_pan.h"

#include "common/ar/cam_zoom_rotation.h"
#include "lessons/e15/e151001002/prop_drag.h"

namespace vq::app::e151001002 {

namespace {
constexpr float quick = 0.2f;  // seconds
constexpr float burningRate = 7;
constexpr float lightRest = 2.7f, lightLow = 1.6f;
constexpr float heaterUp = 0.9f, heaterDown = -2;
const String warningText = "나무로 된 손잡이는 가열하지 마세요.";
constexpr float warningSeconds = 8;

void setUsable(CanvasGroup& group, bool usable) {
    group.interactable = usable;
    group.blocksRaycasts = usable;
}
}  // namespace

void MarkerStory01::Prepare() {
    showen = false;
    if (!MoveRoot) return;
    // ContentReset puts MoveRoot back here, so a later play reads the same start again. Until this
    // has run, _startKnown keeps ContentReset from moving it to a point never read.
    moveStartPoint = MoveRoot->localPosition();
    _startKnown = true;
    MoveRoot->get<PropDragToRayCastHit>()->isMove = true;
}

Routine MarkerStory01::ContentPlay() {
    setFlame(0);
    select(-1, true);
    tween::fade(ContentSelectUI, 1, quick);
    setUsable(*ContentSelectUI, true);
    HeatingBtn[0]->show();
    hide(HeatingBtn[1], LocationBtn[0], LocationBtn[1]);
    co_await nextFrame();
    co_await AudioPlay(clip, narrationText);
    UIPanel->TextHidePanel();
}

void MarkerStory01::ContentReset() {
    ContentSelectUI->setAlpha(0);
    UIPanel->TextHidePanel();
    setFlame(0);
    ArrowObject->hide();
    // A stop while the candle burns would leave the heater raised, so the next play heated with no flame.
    Heater->setLocalPosition({0, heaterDown, 0});
    placeLight(lightRest);
    // Left where the pupil moved it, the set-up would be the next play's start: what is chosen then would stand away
    // from the candle, or off the screen.
    if (MoveRoot && _startKnown) MoveRoot->setLocalPosition(moveStartPoint);
}

void MarkerStory01::setFlame(float rate) { CandleFireParticle->rate = rate; }

void MarkerStory01::placeLight(float height) {
    // The slow fall begun by OnClickCandleOn may still be running and would pull the light away
    // from the height set next.
    tween::kill(LightObjet);
    LightObjet->setLocalPosition({0, height, 0});
}

// Shows item num and locks its button. With num 1, item 1 appears, its button stays opaque, and
// the others dim to 0.5 but can be pressed. With -1 no index matches, so every item is hidden and
// every button is opaque and usable.
void MarkerStory01::select(int num, bool initPosition) {
    selectNum = num;
    for (int i = 0; i < SelectShowItem.size(); ++i) {
        CanvasGroup& button = *SelectBtnCanvasGroup[i];
        const bool chosen = i == selectNum;
        SelectShowItem[i]->setActive(chosen);
        tween::fade(button, chosen || selectNum < 0 ? 1 : 0.5f, quick);
        setUsable(button, !chosen);
    }
    if (initPosition && MoveRoot) MoveRoot->setLocalPosition(moveStartPoint);
}

void MarkerStory01::setSelectButtons(bool usable, bool keepSelected) {
    for (int i = 0; i < SelectShowItem.size(); ++i)
        setUsable(*SelectBtnCanvasGroup[i], usable && !(keepSelected && i == selectNum));
}

void MarkerStory01::OnClickCandleOn() {
    setFlame(burningRate);
    setSelectButtons(false, false);
    ArrowObject->show();
    tween::moveLocalY(LightObjet, lightLow, 30).ease(Ease::OutQuad);
    Heater->setLocalPosition({0, heaterUp, 0});
    HeatingBtn[0]->hide();
    HeatingBtn[1]->show();
    hide(LocationBtn[0], LocationBtn[1]);
}

void MarkerStory01::OnClickCandleOff() {
    setFlame(0);
    // Unlocks the other items again; false leaves the set-up where the pupil moved it.
    select(selectNum, false);
    ArrowObject->hide();
    placeLight(lightRest);
    Heater->setLocalPosition({0, heaterDown, 0});
    HeatingBtn[0]->show();
    hide(HeatingBtn[1], LocationBtn[0], LocationBtn[1]);
}

void MarkerStory01::OnClickLocationOn() {
    ArCamZoomRotation::Instance()->setEnabled(false);
    hide(HeatingBtn[0], HeatingBtn[1], LocationBtn[0], LocationBtn[1]);
    setSelectButtons(false, false);
}

void MarkerStory01::OnClickLocationOff() {
    ArCamZoomRotation::Instance()->setEnabled(true);
    show(HeatingBtn[0], LocationBtn[0]);
    hide(HeatingBtn[1], LocationBtn[1]);
    setSelectButtons(true, true);
}

void MarkerStory01::showWarning() {
    if (showen) return;
    WarningPanel->TextShowPanel(warningText);
    callLater("hideWarning", warningSeconds);
}

void MarkerStory01::hideWarning() {
    // Set on hiding, so showWarning returns at once from now until Prepare clears it.
    showen = true;
    WarningPanel->TextHidePanel();
}

void Handle::onTriggerEnter(Ref<Collider> other) {
    if (!other->node().get<hot>()) return;
    hitThis = true;
    ms->showWarning();
}

// Renews only the flag, so a flame resting under the handle doesn't ask for the warning again.
void Handle::onTriggerStay(Ref<Collider> other) {
    if (other->node().get<hot>()) hitThis = true;
}

void Handle::onTriggerExit(Ref<Collider> other) {
    if (other->node().get<hot>()) hitThis = false;
}

// The height follows sin(i) for i from 0.25 to 2, about 0.25 up to 1 and back to 0.91, then starts
// over. Quarter steps are exact in a float, so 2 is met exactly.
void wave::update() {
    i += 0.25f;
    Son->setLocalPosition({0, std::sin(i), 0});
    if (i >= 2) i = 0;
}

}  // namespace vq::app::e151001002
