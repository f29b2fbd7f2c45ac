/*
 * Moves levers with the hand that touched them and tells a waiting trigger when they reach their
 * end. `SetTrigger` arms a lever, a touch gives it a hand, and the button starts `followHand` in
 * each update. Sliding levers add up the hand's height changes, while the rotating one turns to
 * face the hand. `complete` disarms the lever, which then ignores hands until it is armed again.
 */
#include "frameworks/vr_interaction/levers.h"

namespace vq::app::vr_interaction {

void Lever::SetTrigger(Callback<> OnMoveComplete) {
    isEnableAction = true;
    onMoveComplete_ = OnMoveComplete;
    indicatorLookAt->show();
}

void Lever::onHandTouch(Ref<VRHand> hand, Contact) {
    if (isOverHand || !isEnableAction) return;
    isOverHand = true;
    // Has to be set before `onHandTaken`, where a sliding lever reads the hand's position.
    handObject = &hand->node();
    takeHand(hand, HandType);
    onHandTaken();
}

void Lever::onHandLeave(Ref<VRHand> hand) {
    if (!isOverHand || !isEnableAction) return;
    handObject = nullptr;
    isOverHand = isActionPlaying = false;
    releaseHand(hand);
    indicatorLookAt->show();
}

void Lever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    if (hasHand()) isActionPlaying = linkHand->handAction = isAction;
}

void Lever::update() {
    if (isHeld()) followHand();
}

void Lever::complete() {
    isOverHand = isEnableAction = false;
    handObject = nullptr;
    onMoveComplete_();
    indicatorLookAt->hide();
}

void SlidingLever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    // Kept even without a hand: after `complete` the subscription remains, and this lets the
    // button's release still clear the flag, which the base would ignore.
    isActionPlaying = isAction;
    Lever::OnGameEvent_Action(linkHand, isAction);
}

void SlidingLever::onContact(Ref<Collider> other, Contact contact) {
    Lever::onContact(other, contact);
    if (other->node().tag() == "LeverOK" && isHeld()) complete();
}

Vec3 SlidingLever::handAnchor() const {
    const Ref<Node> parent = node().parent();
    const Vec3 hand = parent ? parent->toLocalPoint(handObject->position()) : handObject->position();
    const Vec3 own = node().localPosition();
    return {own.x, hand.y, own.z};
}

void SlidingLever::followHand() {
    const Vec3 anchor = handAnchor();
    // With the lever at 0.5 and the hand rising from 1.0 to 1.1, the candidate is 0.6. If `MaxY`
    // is 0.55 the lever stays at 0.5, but `lastHandPos` still advances, so the refused movement is
    // not made up later.
    const Vec3 candidate = node().localPosition() + anchor - lastHandPos;
    if (MinY < candidate.y && candidate.y < MaxY) node().setLocalPosition(candidate);
    lastHandPos = anchor;
}

void Interactive_MoveLever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    SlidingLever::OnGameEvent_Action(linkHand, isAction);
    // Measuring afresh keeps the lever from jumping by what the hand moved between presses.
    if (isAction && hasHand()) lastHandPos = handAnchor();
}

void Interactive_RotateLever::OnGameEvent_Action(Ref<VRHand> linkHand, bool isAction) {
    if (!hasHand()) return;
    Lever::OnGameEvent_Action(linkHand, isAction);
    logInfo(isAction ? "Action : True" : "Action : False");
}

void Interactive_RotateLever::followHand() {
    const Quat before = node().localRotation();
    Vec3 hand = node().toLocalPoint(handObject->position());
    // Dropping the sideways part keeps the turn in the plane across the lever's x axis.
    hand.x = 0;
    node().lookAt(node().toWorldPoint(hand));
    const Vec3 turned = node().localEuler();
    node().setLocalEuler({turned.x, turned.y, 0});

    // With limits of 20 and 80, a turn to 85 is undone, 50 stands, and 20 completes the lever.
    if (turned.x > maxXRot) {
        node().setLocalRotation(before);
    } else if (turned.x <= minXRot) {
        complete();
        logInfo("Complete");
    }
}

}  // namespace vq::app::vr_interaction
