/*
 * Routes a controller's trigger button to held objects or to the teleporter, and ties those
 * objects to a hand. The hub's mode picks the receiver: in Action mode the press goes out with the
 * linked hand to whatever `takeHand` subscribed, in Teleport mode it works the arc. `VRHand`
 * registers with its hub on enabling, which has to precede the first grab event, and measures its
 * velocity every frame for throws.
 */
#include "frameworks/vr_interaction/hands.h"

#include "frameworks/vr_interaction/teleporter.h"
#include "frameworks/vr_interaction/vantry_setting.h"

namespace vq::app::vr_interaction {

namespace {

Ref<VRTeleporter> currentTeleporter() { return VantrySetting::Instance()->curVRTeleport; }

// Gives null for a collider without the tag, which is how the contact handlers below ignore
// everything but hands.
Ref<VRHand> handOf(Ref<Collider> collider) {
    return collider->node().tag() == "Hand" ? collider->node().get<VRHand>() : nullptr;
}

}  // namespace

void VRControllerEvent::SetControllerEventTypeNone() {
    currentTeleporter()->ToggleDisplay(false);
    eventType = EventType::None;
}

void VRControllerEvent::SetControllerEventTypeAction() {
    eventType = EventType::Action;
    currentTeleporter()->ToggleDisplay(false);
}

void VRControllerEvent::OnControllerEvent_Trigger_Pressed(bool isPressed) {
    if (eventType == EventType::Action) {
        GrabCallBackEvent(linkHand, isPressed);
    } else if (eventType == EventType::Teleport) {
        currentTeleporter()->ToggleDisplay(isPressed);
        // The jump waits for the release, so the button can be held down to aim.
        if (!isPressed) currentTeleporter()->Teleport();
    }
}

void VRControllerEvent::update() {
    if (!useControllerEvent || !isTeleportController) return;
    const bool isAiming = eventType == EventType::Teleport;
    const Ref<VRTeleporter> teleporter = currentTeleporter();
    if (teleporter->displayActive != isAiming) teleporter->ToggleDisplay(isAiming);
}

void VRHand::onEnable() {
    controllerEvent->linkHand = this;
    // Starting with equal positions keeps a move made while disabled out of the first velocity.
    lastFramePosition = curFramePosition = node().position();
}

void VRHand::update() {
    curFramePosition = node().position();
    velocity = (curFramePosition - lastFramePosition) / Time::physicsStep();
    lastFramePosition = curFramePosition;
    pAnimator->setInt("ActionType", static_cast<int>(handType));
    pAnimator->setBool("Action", handAction);
}

void HandIKAnimator::update() {
    node().setPosition(target->position());
    node().setRotation(target->rotation());
}

void HandOperated::onContact(Ref<Collider> other, Contact contact) {
    if (const Ref<VRHand> hand = handOf(other)) onHandTouch(hand, contact);
}

void HandOperated::onTriggerExit(Ref<Collider> other) {
    if (const Ref<VRHand> hand = handOf(other)) onHandLeave(hand);
}

void HandOperated::takeHand(Ref<VRHand> hand, VRHand::HandType pose) {
    const Ref<VRControllerEvent> hub = hand->controllerEvent;
    hub->GrabCallBackEvent.add({this, &HandOperated::onHandButton});
    // A hub is listed once however often its hand is taken, and stays listed after `releaseHand`,
    // so `onDestroy` can clear whatever is left.
    if (!hubs_.contains(hub)) hubs_.add(hub);
    hand->handType = pose;
}

void HandOperated::releaseHand(Ref<VRHand> hand) {
    hand->controllerEvent->GrabCallBackEvent.remove({this, &HandOperated::onHandButton});
    hand->handType = VRHand::HandType::None;
}

void HandOperated::showIfSet(Ref<Node> part, bool isShown) {
    if (part) part->setActive(isShown);
}

void HandOperated::onDestroy() {
    for (const Ref<VRControllerEvent>& hub : hubs_) {
        // Repeated takes can leave several subscriptions; dropping them together keeps the hub
        // from calling a destroyed object.
        if (hub) hub->GrabCallBackEvent.removeAll(this);
    }
}

}  // namespace vq::app::vr_interaction
