/*
 * Lets a hand move a lever while its button is held, and ends a task's wait once the lever reaches
 * its goal. A LeverTrigger arms the lever through SetTrigger, a touch stores the hand in
 * handObject, and the button callback sets isActionPlaying; follow() runs in a frame only when all
 * three hold. Reaching the goal leads to complete(), which disarms the lever before it tells the
 * trigger.
 */
#include "frameworks/event_graph/hands/levers.h"

namespace vq::app::event_graph {

void Lever::SetTrigger(Ref<TaskTrigger> trigger) {
    isEnableAction = true;
    waiting_ = trigger;
    show(indicatorLookAt);
}

void Lever::forget(const TaskTrigger& trigger) {
    if (waiting_.pointer() != &trigger) return;
    waiting_ = {};
    if (isEnableAction) hide(indicatorLookAt);
    isEnableAction = isActionPlaying = false;
    handObject = {};
    for (const Ref<VRControllerEvent>& hub : findComponents<VRControllerEvent>(Inactive::Include))
        hub->GrabCallBackEvent.removeAll(this);
}

void Lever::onHandTouch(VRHand& hand) {
    if (handObject || !isEnableAction) return;
    handObject = hand.node();
    hand.engage(HandType, {this, &Lever::OnGameEvent_Action});
}

void Lever::onHandLeave(VRHand& hand) {
    if (!handObject || !isEnableAction) return;
    handObject = {};
    isActionPlaying = false;
    hand.release(this);
    show(indicatorLookAt);
}

void Lever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    if (isEnableAction && handObject) isActionPlaying = linkHand->handAction = isAction;
}

void Lever::complete() {
    handObject = {};
    isEnableAction = isActionPlaying = false;
    // waiting_ stays set, so a later forget() from the same trigger still matches and takes the
    // callbacks off the hubs.
    if (waiting_) waiting_->OnMoveComplete();
    hide(indicatorLookAt);
}

void Interactive_CarStartMoveLever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    isActionPlaying = isAction;
    Lever::OnGameEvent_Action(linkHand, isAction);
}

void Interactive_CarStartMoveLever::onHandTouch(VRHand& hand) {
    if (handObject) return;
    Lever::onHandTouch(hand);
    // The base leaves handObject empty when the lever is disabled, and anchor() dereferences it.
    if (handObject) anchor();
}

void Interactive_CarStartMoveLever::onTriggerStay(Ref<Collider> other) {
    Lever::onTriggerStay(other);
    // Tested during the whole contact, so a press made when the colliders already touch completes
    // it too.
    if (other->node().tag() == "LeverOK" && isHeld()) complete();
}

void Interactive_CarStartMoveLever::follow(Vec3 handPosition) {
    const float height = node().localPosition().y + heightOf(handPosition) - lastHandHeight_;
    // A move out of range is dropped, not clamped, yet the hand is anchored again. With MaxY 0.5
    // and the lever at 0.45, a hand rising 0.1 leaves it at 0.45, and sinking 0.1 again brings it
    // to 0.35.
    if (MinY < height && height < MaxY) node().setLocalPosition(node().localPosition().withY(height));
    anchor();
}

void Interactive_MoveLever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    Interactive_CarStartMoveLever::OnGameEvent_Action(linkHand, isAction);
    if (isHeld()) anchor();
}

void Interactive_RotateLever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    Lever::OnGameEvent_Action(linkHand, isAction);
    if (isEnableAction && handObject) logInfo("Action : {0}", isAction);
}

void Interactive_RotateLever::follow(Vec3 handPosition) {
    const Quat before = node().localRotation();
    // Dropping the local x keeps the aim in the lever's own y-z plane, so it does not swing
    // sideways.
    node().lookAt(node().toWorldPoint(node().toLocalPoint(handPosition).withX(0)));
    node().setLocalEuler(node().localEuler().withZ(0));
    const float angle = node().localEuler().x;
    // With limits 20 and 80, an angle of 90 is undone, 50 is kept and 20 completes.
    if (angle > maxXRot) return node().setLocalRotation(before);
    if (angle > minXRot) return;
    complete();
    logInfo("Complete");
}

void LeverTrigger::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    waitingLeverReferenceTarget.applyTo(waitingLeverTarget);
    if (waitingLeverTarget && waitingLeverReferenceTarget.isPresent()) waitingLeverTarget->SetTrigger(this);
}

}  // namespace vq::app::event_graph
