/*
 * Lets a hand highlight an object by touch and then work it with the controller's button. The
 * action object reports both press and release at once through actionCallBack. The push button
 * needs two steps: a press while highlighted switches it on, and the release after that calls
 * linkEvent. SetTrigger puts a push button back into its waiting state for a new task.
 */
#include "frameworks/vr_interaction/pressables.h"

#include "frameworks/vr_interaction/sound_at_point.h"

namespace vq::app::vr_interaction {

void Interactive_ActionObject::wake() {
    setHighlight(false);
    isActionPlaying = false;
}

void Interactive_ActionObject::setHighlight(bool isOn) {
    isActionHighlight = isOn;
    showIfSet(outlineTarget, isOn);
}

void Interactive_ActionObject::onHandTouch(Ref<VRHand> hand, Contact) {
    // While one hand holds the highlight, the touch of a second hand is ignored.
    if (isActionPlaying || isActionHighlight || !isEnableAction) return;
    setHighlight(true);
    takeHand(hand, handType);
}

void Interactive_ActionObject::onHandLeave(Ref<VRHand> hand) {
    if (!isActionHighlight) return;
    setHighlight(false);
    releaseHand(hand);
    isActionPlaying = false;  // the release will not reach it, and it must take the next hand
}

void Interactive_ActionObject::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    // Set before the check, so the hand follows the button even when the object is disabled.
    linkHand->handAction = isAction;
    if (!isEnableAction) return;
    isActionPlaying = isAction;
    actionCallBack(isAction);
    linkHand->handType = VRHand::HandType::None;
}

void Interactive_ButtonObject::SetTrigger(Callback<> OnButtonComplete) {
    isHighlight = isSwitch = false;
    isEnableButton = true;
    linkEvent = OnButtonComplete;
    IndicatorTorus->show();
    light(nullptr);
    node().show();
}

// Shows the light that is passed and hides the other; null matches neither light that is set, so
// both go out.
void Interactive_ButtonObject::light(Ref<Node> lit) {
    showIfSet(SwitchOnLight, SwitchOnLight == lit);
    showIfSet(SwitchOverLight, SwitchOverLight == lit);
}

void Interactive_ButtonObject::onHandTouch(Ref<VRHand> hand, Contact) {
    if (!isEnableButton) return;
    if (hand->handType != HandType) takeHand(hand, HandType);
    if (isSwitch || isHighlight) return;
    light(SwitchOverLight);
    isHighlight = true;
}

void Interactive_ButtonObject::onHandLeave(Ref<VRHand> hand) {
    // A press clears isEnableButton, so a hand that leaves a pressed button changes nothing and
    // the on light stays.
    if (!isEnableButton) return;
    if (hand->handType != VRHand::HandType::None) releaseHand(hand);
    if (isSwitch || !isHighlight) return;
    light(nullptr);
    isHighlight = false;
    IndicatorTorus->show();
}

// GrabExecute clears isHighlight and sets isSwitch, so the press takes the first branch and its
// release the second.
void Interactive_ButtonObject::OnCallBackGrab(Ref<VRHand> controllerEvent, bool isGrab) {
    controllerEvent->handAction = isGrab;
    if (isHighlight && !isSwitch) {
        GrabExecute(isGrab);
    } else if (isSwitch && !isGrab) {
        linkEvent();
        controllerEvent->handType = VRHand::HandType::None;
    }
}

void Interactive_ButtonObject::GrabExecute(bool isGrab) {
    if (!isGrab) return;
    isHighlight = isEnableButton = false;
    isSwitch = true;
    light(SwitchOnLight);
    IndicatorTorus->hide();
    playClipAt(audioClip, node().position());
}

void Interactive_ButtonObject::update() {
    if (!isSwitch || _offTime >= offTime) return;
    // Counts only after the press: with an offTime of 0.5 and frames of 0.2 seconds, the light
    // goes out on the third frame, at 0.6.
    _offTime += Time::delta();
    if (_offTime >= offTime) showIfSet(SwitchOnLight, false);
}

}  // namespace vq::app::vr_interaction
