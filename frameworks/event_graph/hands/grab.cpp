/*
 * Moves a held object into the hand and back, and completes the waits that depend on it. A touch
 * engages the hand, whose hub then calls OnGameEvent_Grab at a press or release; GrabObject puts
 * grabTarget under the hand's grabPoint, and UnGrabObject sends it home or throws it. For a carry
 * with a destination, ObjectLink_MoveGrab listens to the hubs as well and decides at the release
 * whether the object lies in the zone. A completed throw or carry ends in settle(), after which
 * the object no longer answers hands.
 */
#include "frameworks/event_graph/hands/grab.h"

namespace vq::app::event_graph {

// The parent comes first, because the local position and angles are then measured from it. With
// the defaults the object lands exactly on the parent's origin.
static void seat(Node& object, Ref<Node> parent, Vec3 position = {}, Vec3 angles = {}) {
    object.setParent(parent);
    object.setLocalPosition(position);
    object.setLocalEuler(angles);
}

void Interactive_GrabObject::wake() {
    grabTargetPos = grabTarget->localPosition();
    grabTargetRot = grabTarget->localEuler();
    highlight(false);
    if (audioSource) audioSource->setClip(grabIdleClip);
}

void Interactive_GrabObject::update() {
    if (!audioSource || !isGrabHand) return;
    if (!audioSource->isPlaying()) audioSource->play();
    if (rotateTarget) rotateTarget->rotate(Vec3::up, rotateSpeed * Time::delta());
}

void Interactive_GrabObject::highlight(bool isOn) {
    isGrabHighlight = isOn;
    switchPart(outlineTarget, isOn);
}

void Interactive_GrabObject::onHandTouch(VRHand& hand) {
    // While the object is held, touches and leaves are ignored: the hand carries grabTarget away
    // from this node's collider, and that exit must not release the hand.
    if (!isGrabEnable || isGrabHand) return;
    if (hand.handType != handType) hand.engage(handType, {this, &Interactive_GrabObject::OnGameEvent_Grab});
    highlight(true);
}

void Interactive_GrabObject::onHandLeave(VRHand& hand) {
    if (!isGrabEnable || isGrabHand) return;
    if (hand.handType != VRHand::HandType::None) hand.release(this);
    highlight(false);
    if (!isStaticMove) switchPart(indicator, true);
}

void Interactive_GrabObject::OnGameEvent_Grab(Ref<VRHand> linkHand, bool isGrab) {
    if (!isGrabEnable) return;
    linkHand->handAction = isGrab;
    isGrab ? GrabObject(*linkHand) : UnGrabObject(*linkHand);
    // isGrabHand changes only after the hook has run, so UnGrabObject can still see whether the
    // object was held.
    isGrabHand = linkHand->handAction = isGrab;
}

void Interactive_GrabObject::GrabObject(VRHand& linkHand) {
    if (isStaticMove) return;
    switchPart(indicator, false);
    seat(*grabTarget, linkHand.grabPoint);
    switchPart(outlineTarget, true);
    if (audioSource) audioSource->playOneShot(grabAudioClip);
}

void Interactive_GrabObject::UnGrabObject(VRHand& linkHand) {
    if (!isStaticMove) {
        seat(*grabTarget, node(), grabTargetPos, grabTargetRot);
        switchPart(indicator, true);
    }
    highlight(false);
    linkHand.release(this);
}

void Interactive_GrabObject::settle() {
    isStaticMove = true;
    isGrabEnable = false;
    highlight(false);
    if (audioSource) audioSource->playOneShot(staticClip);
    setEnabled(false);
}

void Interactive_GrabObjectRigidbody::UnGrabObject(VRHand& linkHand) {
    // A release with no grab before it finds isGrabHand false and throws nothing.
    if (!isGrabHand || isStaticMove) return;
    RigidBody& body = *grabTarget->get<RigidBody>();
    body.isKinematic = false;
    body.useGravity = true;
    body.velocity = linkHand.GetVelocity();
    Collider& collider = *grabTarget->get<Collider>();
    collider.setEnabled(true);
    collider.isTrigger = false;
    grabTarget->setParent({});
    switchPart(indicator, false);
    highlight(false);
    // Trigger_WaitMoveGrabRigidbody settles this object here, after which onHandLeave no longer
    // frees the hand; the release below does that.
    if (linkTrigger) linkTrigger->OnMoveComplete();
    linkHand.release(this);
}

void Trigger_WaitGrabObject::subscribe() {
    waitingGrabReferenceTarget.applyTo(waitingGrabTarget);
    if (waitingGrabTarget) waitingGrabTarget->grabCallBack += {this, &Trigger_WaitGrabObject::onSignal};
}

void Trigger_WaitGrabObject::SkipTrigger(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    onSignal();
}

void Trigger_WaitMoveGrabRigidbody::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    waitingGrabReferenceTarget.applyTo(waitingGrabTarget);
    if (!waitingGrabTarget) return;
    waitingGrabTarget->SetTrigger(this);
    waitingGrabTarget->isGrabEnable = true;
}

void Trigger_WaitMoveGrabRigidbody::OnMoveComplete() {
    waitingGrabTarget->settle();
    isTriggerPlaying = false;
}

void Trigger_WaitMoveGrabObject::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    // A second start would otherwise add the link's handler to the hubs once more.
    unsubscribe();
    waitingGrabReferenceTarget.applyTo(waitingGrabTarget);
    waitingMoveToReferenceTarget.applyTo(waitingMoveToTarget);
    if (!waitingGrabTarget || !waitingMoveToTarget) return;
    linkMoveGrab = waitingMoveToTarget->node().getOrAdd<ObjectLink_MoveGrab>();
    linkMoveGrab->setEnabled(true);
    // SetTrigger copies waitingGrabTarget and subscribes to the hubs, so the references have to be
    // applied by now.
    linkMoveGrab->SetTrigger(this);
    waitingGrabTarget->isGrabEnable = isTriggerPlaying = true;
    logInfo("OnTriggerStart : " + gameEvent.node().name());
}

void Trigger_WaitMoveGrabObject::OnMoveComplete() {
    seat(*waitingGrabTarget->grabTarget, waitingMoveToTarget->node());
    waitingGrabTarget->settle();
    isTriggerPlaying = false;
    linkMoveGrab->setEnabled(false);
    logInfo("OnMoveComplete");
}

void Trigger_WaitMoveGrabObject::SkipTrigger(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    if (linkMoveGrab) linkMoveGrab->MoveComplete();
}

void Trigger_WaitMoveGrabObject::unsubscribe() {
    if (!linkMoveGrab) return;
    for (const SceneReference& controller : controllerEvent) {
        if (const auto hub = controller.get<VRControllerEvent>())
            hub->GrabCallBackEvent.removeAll(linkMoveGrab.pointer());
    }
}

void ObjectLink_MoveGrab::SetTrigger(Ref<Trigger_WaitMoveGrabObject> trigger) {
    triggerEvent = trigger;
    triggerTarget = trigger->waitingGrabTarget;
    isOverlayTarget = IsPressedController = false;
    for (const SceneReference& controller : trigger->controllerEvent) {
        if (const auto hub = controller.get<VRControllerEvent>())
            hub->GrabCallBackEvent += {this, &ObjectLink_MoveGrab::GrabCallBack};
    }
}

void ObjectLink_MoveGrab::noteOverlap(Ref<Collider> other, bool isInside) {
    // The collider has to sit on grabTarget itself; one on a child node does not match.
    if (triggerTarget && triggerTarget->grabTarget == &other->node()) isOverlayTarget = isInside;
}

void ObjectLink_MoveGrab::GrabCallBack(Ref<VRHand> hand, bool isGrab) {
    if (isDestroyed() || !triggerTarget) return;
    // The branches compare the button with its state before this call, which is why
    // IsPressedController is written last. A press starts a carry only while the object is
    // highlighted, and a release completes it only inside the zone.
    if (!IsPressedController && isGrab && triggerTarget->isGrabHighlight) {
        triggerEvent->OnGrabStart();
    } else if (IsPressedController && !isGrab && isOverlayTarget) {
        MoveComplete();
        // The settled object ignores the hand's leave, so this is what returns the hand to its
        // idle pose.
        hand->release(triggerTarget.pointer());
    } else if (IsPressedController && !isGrab) {
        triggerEvent->OnGrabEnd();
    }
    IsPressedController = hand->handAction = isGrab;
}

void ObjectLink_MoveGrab::MoveComplete() {
    isOverlayTarget = false;
    // After a drop this runs inside a hub's call to the link, so the link's handlers are removed
    // while that event is being raised.
    triggerEvent->unsubscribe();
    triggerEvent->OnGrabEnd();
    triggerEvent->OnMoveComplete();
}

}  // namespace vq::app::event_graph
