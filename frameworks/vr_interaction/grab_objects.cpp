/*
 * Lets a hand pick up an object and let it go. A touch highlights the object and subscribes it to
 * the hand's controller hub, whose button events then reach `OnGameEvent_Grab`. While `isGrabHand`
 * is set, touches and departures are ignored, so a hand that drifts out of the volume does not
 * drop the object. A plain object goes back to the pose recorded at waking; the rigid body variant
 * is thrown and reports to its trigger.
 */
#include "frameworks/vr_interaction/grab_objects.h"

namespace vq::app::vr_interaction {

void Interactive_GrabObject::wake() {
    grabTargetPos = grabTarget->localPosition();
    grabTargetRot = grabTarget->localEuler();
    setHighlight(false);
    isGrabHand = false;
    if (audioSource) audioSource->setClip(grabIdleClip);
}

void Interactive_GrabObject::setHighlight(bool isOn) {
    isGrabHighlight = isOn;
    showIfSet(outlineTarget, isOn);
}

void Interactive_GrabObject::onHandTouch(Ref<VRHand> hand, Contact contact) {
    if (!isGrabEnable || isGrabHand) return;
    // The pose doubles as the mark of a subscription: `takeHand` sets it, so the stay contacts
    // that follow do not subscribe again.
    if (hand->handType != handType) takeHand(hand, handType);
    if (isGrabHighlight) return;
    setHighlight(true);
    logInfo(contact == Contact::Enter ? "Grab object: hand enters" : "Grab object: hand stays");
}

void Interactive_GrabObject::onHandLeave(Ref<VRHand> hand) {
    if (!isGrabEnable || isGrabHand) return;
    if (hand->handType != VRHand::HandType::None) releaseHand(hand);
    setHighlight(false);
    if (!isStaticMove) showIfSet(indicator, true);
    logInfo("Grab object: hand exits");
}

void Interactive_GrabObject::OnGameEvent_Grab(Ref<VRHand> linkHand, bool isGrab) {
    if (!isGrabEnable) return;
    linkHand->handAction = isGrab;
    if (isGrab) {
        GrabObject(linkHand);
    } else {
        UnGrabObject(linkHand);
    }
    // Written after the calls because the rigid body's `UnGrabObject` must still see the hold it
    // is ending; a release without a grab throws nothing.
    isGrabHand = isGrab;
}

void Interactive_GrabObject::GrabObject(Ref<VRHand> linkHand) {
    if (isStaticMove) return;
    showIfSet(indicator, false);
    grabTarget->setParent(linkHand->grabPoint);
    grabTarget->setLocalPosition({});
    grabTarget->setLocalRotation(Quat::identity);
    showIfSet(outlineTarget, true);
    if (audioSource) audioSource->playOneShot(grabAudioClip);
}

void Interactive_GrabObject::UnGrabObject(Ref<VRHand> linkHand) {
    if (!isStaticMove) {
        // The home pose is local to this node, so the parent has to be back before the pose is
        // written.
        grabTarget->setParent(&node());
        grabTarget->setLocalPosition(grabTargetPos);
        grabTarget->setLocalEuler(grabTargetRot);
        showIfSet(indicator, true);
    }
    setHighlight(false);
    releaseHand(linkHand);
}

void Interactive_GrabObject::update() {
    if (!audioSource || !isGrabHand) return;
    if (!audioSource->isPlaying()) audioSource->play();
    // At 90 degrees a second, a frame of 0.02 s turns it by 1.8 degrees.
    if (rotateTarget) rotateTarget->rotate(Vec3::up, rotateSpeed * Time::delta());
}

void Interactive_GrabObjectRigidbody::UnGrabObject(Ref<VRHand> linkHand) {
    if (!isGrabHand || isStaticMove) return;
    const Ref<RigidBody> body = grabTarget->get<RigidBody>();
    body->isKinematic = false;
    body->useGravity = true;
    body->velocity = linkHand->GetVelocity();
    const Ref<Collider> collider = grabTarget->get<Collider>();
    collider->setEnabled(true);
    collider->isTrigger = false;
    grabTarget->setParent(nullptr);

    showIfSet(indicator, false);
    setHighlight(false);
    linkTrigger();
    releaseHand(linkHand);
}

}  // namespace vq::app::vr_interaction
