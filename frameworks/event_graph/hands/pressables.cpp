/*
 * Turns a hand's touch and button into signals for waiting triggers, by way of two kinds of
 * object. An action object passes on presses and releases while it is enabled. A button latches:
 * its first press lights it and sets isSwitch, and the release after that reports to the trigger
 * in linkEvent. Touching comes first in both, since that is what engages the callback on the hand.
 */
#include "frameworks/event_graph/hands/pressables.h"

#include "frameworks/event_graph/services/one_shot.h"

namespace vq::app::event_graph {

void Interactive_ActionObject::onHandTouch(VRHand& hand) {
    // The highlight also serves as a lock: while it is on, a second touch engages nothing.
    if (isActionPlaying || isActionHighlight || !isEnableAction) return;
    isActionHighlight = true;
    switchPart(outlineTarget, true);
    hand.engage(handType, {this, &Interactive_ActionObject::OnGameEvent_Action});
}

void Interactive_ActionObject::onHandLeave(VRHand& hand) {
    if (!isActionHighlight) return;
    isActionHighlight = isActionPlaying = false;
    switchPart(outlineTarget, false);
    hand.release(this);
}

void Interactive_ActionObject::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    linkHand->handAction = isAction;
    if (!isEnableAction) return;
    // Set ahead of the callback, so listeners that read the flag see the new state.
    isActionPlaying = isAction;
    actionCallBack(isAction);
    linkHand->handType = VRHand::HandType::None;
}

void Trigger_WaitActionObject::subscribe() {
    waitingActionReferenceTarget.applyTo(waitingActionTarget);
    if (!waitingActionTarget) return;
    // Touches are ignored until the object is enabled.
    waitingActionTarget->SetEnable(true);
    waitingActionTarget->actionCallBack += {this, &Trigger_WaitActionObject::onSignal};
}

void Interactive_ButtonObject::light(bool isOn, bool isOver) {
    // Flags and lights change together here, giving three states: dark, touched and pressed. The
    // timeout in update() is the exception, as it darkens the light but keeps isSwitch.
    isSwitch = isOn;
    isHighlight = isOver;
    switchPart(SwitchOnLight, isOn);
    switchPart(SwitchOverLight, isOver);
}

void Interactive_ButtonObject::SetTrigger(Ref<Trigger_WaitButtonObject> _linkEvent) {
    isEnableButton = true;
    linkEvent = _linkEvent;
    switchPart(IndicatorTorus.resolve(), true);
    light(false, false);
    node().show();
}

void Interactive_ButtonObject::forget(const Trigger_WaitButtonObject& trigger) {
    if (linkEvent.pointer() != &trigger) return;
    linkEvent = {};
    isEnableButton = false;
    for (const Ref<VRControllerEvent>& hub : findComponents<VRControllerEvent>(Inactive::Include)) {
        hub->GrabCallBackEvent.removeAll(this);
        // A hand that has since taken another type keeps it.
        if (hub->linkHand && hub->linkHand->handType == HandType) hub->linkHand->handType = VRHand::HandType::None;
    }
}

void Interactive_ButtonObject::onHandTouch(VRHand& hand) {
    if (!isEnableButton) return;
    if (hand.handType != HandType) hand.engage(HandType, {this, &Interactive_ButtonObject::OnCallBackGrab});
    if (!isSwitch && !isHighlight) light(false, true);
}

void Interactive_ButtonObject::onHandLeave(VRHand& hand) {
    // A press clears isEnableButton, so leaving afterwards keeps the callback, and a release away
    // from the button still completes the wait.
    if (!isEnableButton) return;
    if (hand.handType != VRHand::HandType::None) hand.release(this);
    if (isSwitch || !isHighlight) return;
    light(false, false);
    switchPart(IndicatorTorus.resolve(), true);
}

void Interactive_ButtonObject::OnCallBackGrab(Ref<VRHand> hand, bool isGrab) {
    hand->handAction = isGrab;
    // Press and release take different paths: the press latches through GrabExecute, then the
    // release finds isSwitch set and reports. A release with no press before it does nothing in
    // GrabExecute.
    if (isHighlight && !isSwitch) return GrabExecute(isGrab);
    if (!isSwitch || isGrab) return;
    if (linkEvent) linkEvent->OnButtonComplete();
    hand->handType = VRHand::HandType::None;
}

void Interactive_ButtonObject::GrabExecute(bool isGrab) {
    if (!isGrab) return;
    isEnableButton = false;
    light(true, false);
    switchPart(IndicatorTorus.resolve(), false);
    playOnceAt(audioClip, node().position());
}

void Interactive_ButtonObject::update() {
    // With offTime 0 this returns at once and the light stays on. _offTime is not set back, so
    // once it has run out later presses stay lit as well.
    if (!isSwitch || _offTime >= offTime) return;
    _offTime += Time::delta();
    if (_offTime >= offTime) switchPart(SwitchOnLight, false);
}

void Trigger_WaitButtonObject::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    waitingButtonReferenceTarget.applyTo(waitingButtonTarget);
    if (waitingButtonTarget) waitingButtonTarget->SetTrigger(this);
}

void Trigger_WaitButtonObject::SkipTrigger(GameEvent& gameEvent) {
    if (waitingButtonTarget) return waitingButtonTarget->GrabExecute(true);
    // With no button to press, the event is ended directly.
    gameEvent.OnEndEvent(true);
}

}  // namespace vq::app::event_graph
