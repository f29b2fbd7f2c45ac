/*
 * Routes a controller's trigger button by the hub's mode and lets touched objects take hold of the
 * hand. In Action mode a press or release goes to the handlers in GrabCallBackEvent with linkHand;
 * in Teleport mode a press shows the arc and the release teleports. HandObject turns collider
 * events into onHandTouch and onHandLeave, and VRHand::engage and release add and remove the
 * handlers. VRHand::onEnable fills in linkHand, so it has to run before the first press in Action
 * mode.
 */
#include "frameworks/event_graph/hands/controller.h"

namespace vq::app::event_graph {

Ref<VRTeleporter> VRControllerEvent::teleporter() {
    const Ref<VantrySetting> setting = VantrySetting::Instance();
    return setting ? setting->curVRTeleport : Ref<VRTeleporter>();
}

void VRControllerEvent::SetControllerEventTypeNone() {
    if (const Ref<VRTeleporter> arc = teleporter()) arc->ToggleDisplay(false);
    eventType = EventType::None;
}

void VRControllerEvent::SetControllerEventTypeAction() {
    eventType = EventType::Action;
    if (const Ref<VRTeleporter> arc = teleporter()) arc->ToggleDisplay(false);
}

void VRControllerEvent::OnControllerEvent_Trigger_Pressed(bool isPressed) {
    if (eventType == EventType::Action) return GrabCallBackEvent(linkHand, isPressed);
    const Ref<VRTeleporter> arc = teleporter();
    if (eventType != EventType::Teleport || !arc) return;
    arc->ToggleDisplay(isPressed);
    if (!isPressed) arc->Teleport();
}

void VRControllerEvent::update() {
    // With both flags set the arc follows the mode and not the button: after a release has hidden
    // it, the next update shows it again while the mode is still Teleport.
    if (!useControllerEvent || !isTeleportController) return;
    const bool isShown = eventType == EventType::Teleport;
    if (const Ref<VRTeleporter> arc = teleporter(); arc && arc->displayActive != isShown) arc->ToggleDisplay(isShown);
}

Ref<VRHand> VRHand::of(Ref<Collider> collider) {
    const Ref<VantrySetting> setting = VantrySetting::Instance();
    const String tag = setting ? setting->handTag() : String("Hand");
    return collider->node().tag() == tag ? collider->node().get<VRHand>() : Ref<VRHand>();
}

void VRHand::engage(HandType type, const Callback<Ref<VRHand>, bool>& handler) {
    handType = type;
    // An object may engage the same hand repeatedly; taking the handler out first keeps it to one
    // entry, so a press is reported once.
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
    // A move of 0.1 between two updates, with a physics step of 0.02 s, gives a velocity of 5.
    velocity = (node().position() - lastFramePosition) / Time::physicsStep();
    lastFramePosition = node().position();
    pAnimator->setInt("ActionType", int(handType));
    pAnimator->setBool("Action", handAction);
}

void TouchController::update() {
    const Ref<Camera> head = Camera::main();
    if (!head) return;
    // In a viewer the hand is where the pupil looks. On a screen it rests in the lower right until a finger comes down.
    constexpr Vec2 restingPlace(0.88f, 0.08f);
    const bool isTouching = Input::touchCount() > 0 && !Input::touch(0).isLifted();
    const Ray ray = Stereo::isActive() ? Ray(head->node().position(), head->node().forward())
                    : isTouching       ? head->touchRay(Input::touch(0).position)
                                       : head->viewportRay(restingPlace);
    node().setPosition(ray.pointAt(reach));
    node().setRotation(Quat::lookRotation(ray.direction, head->node().up()));

    touchFrames_ = isTouching ? touchFrames_ + 1 : 0;
    // A touch lifted after two updates sends nothing; the third sends the press, and isPressed_
    // lets a release follow only a press.
    if (touchFrames_ == 3 && !isPressed_) onTrigger(isPressed_ = true);
    if (!isTouching && isPressed_) onTrigger(isPressed_ = false);
}

void TouchController::onDisable() {
    if (isPressed_) onTrigger(isPressed_ = false);
    touchFrames_ = 0;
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

// An object can be destroyed while a hand is engaged with it. Inactive hubs are searched too,
// because a handler left in one would still be bound to the destroyed object.
void HandObject::onDestroy() {
    for (const Ref<VRControllerEvent>& hub : findComponents<VRControllerEvent>(Inactive::Include))
        hub->GrabCallBackEvent.removeAll(this);
}

}  // namespace vq::app::event_graph
