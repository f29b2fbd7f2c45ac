#include "frameworks/event_graph/hands/controller.h"

namespace vq::app::event_graph {

void VRControllerEvent::SetControllerEventTypeNone() {
    teleporter().ToggleDisplay(false);
    eventType = EventType::None;
}

void VRControllerEvent::SetControllerEventTypeAction() {
    eventType = EventType::Action;
    teleporter().ToggleDisplay(false);
}

void VRControllerEvent::OnControllerEvent_Trigger_Pressed(bool isPressed) {
    if (eventType == EventType::Action) return GrabCallBackEvent(linkHand, isPressed);
    if (eventType != EventType::Teleport) return;
    teleporter().ToggleDisplay(isPressed);
    if (!isPressed) teleporter().Teleport();
}

void VRControllerEvent::update() {
    if (useControllerEvent && isTeleportController) teleporter().ToggleDisplay(eventType == EventType::Teleport);
}

Ref<VRHand> VRHand::of(Ref<Collider> collider) {
    return collider->node().tag() == "Hand" ? collider->node().get<VRHand>() : Ref<VRHand>();
}

void VRHand::engage(HandType type, const Callback<Ref<VRHand>, bool>& handler) {
    handType = type;
    controllerEvent->GrabCallBackEvent -= handler;
    controllerEvent->GrabCallBackEvent += handler;
}

void VRHand::release(const Object* owner) {
    handType = HandType::None;
    controllerEvent->GrabCallBackEvent.removeAll(owner);
}

void VRHand::onEnable() {
    controllerEvent->linkHand = this;
    lastFramePosition = node().position();
}

void VRHand::update() {
    velocity = (node().position() - lastFramePosition) / Time::physicsStep();
    lastFramePosition = node().position();
    pAnimator->setInt("ActionType", int(handType));
    pAnimator->setBool("Action", handAction);
}

void HandIKAnimator::update() {
    node().setPosition(target->position());
    node().setRotation(target->rotation());
}

void HandObject::onTriggerStay(Ref<Collider> other) {
    if (const Ref<VRHand> hand = VRHand::of(other)) onHandTouch(*hand);
}

void HandObject::onTriggerExit(Ref<Collider> other) {
    if (const Ref<VRHand> hand = VRHand::of(other)) onHandLeave(*hand);
}

void HandObject::onDestroy() {
    for (const Ref<VRControllerEvent>& hub : findComponents<VRControllerEvent>(Inactive::Include))
        hub->GrabCallBackEvent.removeAll(this);
}

}  // namespace vq::app::event_graph
