/*
 * Connects the steps of an event graph to objects in the scene. A trigger resolves its target when
 * it starts, arms it and hands it a callback. For the task triggers the callback only clears
 * isTriggerPlaying, and the next update sees that and fires. A carry task works through an
 * ObjectLink_MoveGrab on the zone, which combines overlap with the controllers' grab button and
 * reports back to the trigger. The two actions at the end apply a setting and finish within the
 * same call.
 */
#include "frameworks/vr_interaction/object_triggers.h"

namespace vq::app::vr_interaction {

void Trigger_WaitActionObject::subscribe() {
    waitingActionReferenceTarget.applyTo(waitingActionTarget);
    if (!waitingActionTarget) return;
    waitingActionTarget->SetEnable(true);
    waitingActionTarget->actionCallBack += {this, &Trigger_WaitActionObject::CallBackGrab};
}

// Removes only this trigger's handlers, so other listeners of the same object stay connected.
void Trigger_WaitActionObject::unsubscribe() {
    if (waitingActionTarget) waitingActionTarget->actionCallBack.removeAll(this);
}

void Trigger_WaitGrabObject::subscribe() {
    waitingGrabReferenceTarget.applyTo(waitingGrabTarget);
    if (waitingGrabTarget) waitingGrabTarget->grabCallBack += {this, &Trigger_WaitGrabObject::CallBackGrab};
}

void Trigger_WaitGrabObject::unsubscribe() {
    if (waitingGrabTarget) waitingGrabTarget->grabCallBack.removeAll(this);
}

void Trigger_WaitGrabObject::SkipTrigger(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    // Takes the same path as a real grab; the flag has no meaning here, since CallBackGrab ignores
    // it.
    CallBackGrab(false);
}

void TaskTrigger::OnTriggerUpdate(GameEvent& gameEvent) {
    if (!isRunning(gameEvent)) return;
    // Completion is polled: a callback that clears the flag takes effect at the next update, not
    // inside the callback.
    if (!isTriggerPlaying) return fire(gameEvent);
    if (const char* text = complaint()) logInfo(gameEvent.node().name() + text);
}

void Trigger_WaitButtonObject::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    waitingButtonReferenceTarget.applyTo(waitingButtonTarget);
    if (!waitingButtonTarget) return;
    if (waitingButtonReferenceTarget.isPresent()) {
        waitingButtonTarget->SetTrigger({this, &Trigger_WaitButtonObject::OnButtonComplete});
    }
    waitingButtonTarget->isEnableButton = true;
}

void Trigger_WaitButtonObject::OnButtonComplete() { waitingButtonTarget->isEnableButton = isTriggerPlaying = false; }

void Trigger_WaitButtonObject::SkipTrigger(GameEvent& gameEvent) {
    if (waitingButtonTarget) {
        // Pressing does not clear isTriggerPlaying. That is left to OnButtonComplete, which the
        // button calls on a later release of the grab button.
        waitingButtonTarget->GrabExecute(true);
    } else {
        gameEvent.OnEndEvent(true);
    }
}

void LeverTrigger::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    if (!waitingLeverReferenceTarget.isPresent()) return;
    waitingLeverReferenceTarget.applyTo(waitingLeverTarget);
    if (waitingLeverTarget) waitingLeverTarget->SetTrigger({this, &LeverTrigger::OnMoveComplete});
}

void GrabTrigger::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    waitingGrabReferenceTarget.applyTo(waitingGrabTarget);
    if (waitingGrabTarget) waitingGrabTarget->isGrabEnable = true;
}

// Ends the task for the object as well as for the trigger: the component is disabled and can no
// longer be grabbed, and clearing isTriggerPlaying lets the next update fire.
void GrabTrigger::settleObject() {
    Interactive_GrabObject& object = *waitingGrabTarget;
    object.isStaticMove = true;
    if (object.audioSource) object.audioSource->playOneShot(object.staticClip);
    object.setEnabled(false);
    object.isGrabEnable = isTriggerPlaying = false;
}

void Trigger_WaitMoveGrabRigidbody::OnTriggerStart(GameEvent& gameEvent) {
    GrabTrigger::OnTriggerStart(gameEvent);
    // The base class knows the target only as a general grab object, so the reference is asked
    // again for the rigidbody kind, which takes the callback. A target set without the reference
    // is enabled but does not report.
    if (const auto object = waitingGrabReferenceTarget.get<Interactive_GrabObjectRigidbody>()) {
        object->SetTrigger({this, &Trigger_WaitMoveGrabRigidbody::OnMoveComplete});
    }
}

void Trigger_WaitMoveGrabObject::OnTriggerStart(GameEvent& gameEvent) {
    // A link left from an earlier start must stop listening before linkMoveGrab is overwritten, or
    // its hubs would keep calling it.
    unsubscribe();
    GrabTrigger::OnTriggerStart(gameEvent);
    waitingMoveToReferenceTarget.applyTo(waitingMoveToTarget);
    if (!waitingGrabTarget) return;
    // The link has to sit on the zone's own node to receive that collider's enter, stay and exit
    // calls.
    linkMoveGrab = waitingMoveToTarget->node().add<ObjectLink_MoveGrab>();
    linkMoveGrab->SetTrigger(waitingMoveToTarget, waitingGrabTarget, this);
    logInfo("OnTriggerStart : {0}", gameEvent.node().name());
}

void Trigger_WaitMoveGrabObject::SkipTrigger(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    // Runs the same completion as a release inside the zone, so a skipped task also leaves the
    // object in place and the hologram hidden.
    if (linkMoveGrab) linkMoveGrab->MoveComplete();
}

void Trigger_WaitMoveGrabObject::unsubscribe() {
    if (linkMoveGrab) linkMoveGrab->unsubscribe();
}

void Trigger_WaitMoveGrabObject::showHologram(bool isShown) {
    if (const Ref<Node> hologram = moveToTargetHologram.resolve()) hologram->setActive(isShown);
}

// Makes the object a child of the zone and clears its local offset and rotation, so it snaps to
// the zone's origin wherever in the zone it was let go.
void Trigger_WaitMoveGrabObject::OnMoveComplete() {
    const Ref<Node> carried = waitingGrabTarget->grabTarget;
    carried->setParent(&waitingMoveToTarget->node());
    carried->setLocalPosition({});
    carried->setLocalRotation(Quat::identity);
    settleObject();
    linkMoveGrab->setEnabled(false);
    logInfo("OnMoveComplete");
}

void ObjectLink_MoveGrab::SetTrigger(Ref<Collider> zone, Ref<Interactive_GrabObject> target,
                                     Ref<Trigger_WaitMoveGrabObject> trigger) {
    triggerCollider = zone;
    triggerTarget = target;
    triggerEvent = trigger;
    for (const SceneReference& controller : trigger->controllerEvent) {
        const Ref<VRControllerEvent> hub = controller.get<VRControllerEvent>();
        if (!hub) continue;
        hub->GrabCallBackEvent.add({this, &ObjectLink_MoveGrab::GrabCallBack});
        // Remembered so that unsubscribe can reach the same hubs without resolving the references
        // again.
        hubs_.add(hub);
    }
}

void ObjectLink_MoveGrab::unsubscribe() {
    for (const Ref<VRControllerEvent>& hub : hubs_) {
        if (hub) hub->GrabCallBackEvent.removeAll(this);
    }
    hubs_.clear();
}

void ObjectLink_MoveGrab::noteOverlap(Ref<Collider> other, bool isInside) {
    // Only a collider on the grabbed node itself counts; one on a child node is ignored, as are
    // other objects passing through.
    if (triggerTarget && triggerTarget->grabTarget == Ref<Node>(&other->node())) isOverlayTarget = isInside;
}

// Compares the new button state with the previous one to find the edges. A press on a highlighted
// object shows the hologram. A release completes the task inside the zone and merely hides the
// hologram outside it.
void ObjectLink_MoveGrab::GrabCallBack(Ref<VRHand> hand, bool isGrab) {
    const bool isRelease = IsPressedController && !isGrab;
    if (!IsPressedController && isGrab && triggerTarget->isGrabHighlight) {
        triggerEvent->OnGrabStart();
    } else if (isRelease && isOverlayTarget) {
        MoveComplete();
        hand->handType = VRHand::HandType::None;
    } else if (isRelease) {
        triggerEvent->OnGrabEnd();
    }
    // Must come last, because the tests above need the previous state.
    IsPressedController = hand->handAction = isGrab;
}

void ObjectLink_MoveGrab::MoveComplete() {
    isOverlayTarget = false;
    // Listening ends before the trigger is told, so a later button press cannot complete the task
    // a second time.
    unsubscribe();
    triggerEvent->OnGrabEnd();
    triggerEvent->OnMoveComplete();
}

void Action_InteractiveActionEnable::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    actionReference.get<Interactive_ActionObject>()->isEnableAction = isEnableAction;
    gameEvent.OnEndEvent(true);
}

void Action_SetControllerType::OnActionStart(GameEvent& gameEvent) {
    using Mode = VRControllerEvent::EventType;
    isStartAction = true;
    if (controllerReference.isPresent()) {
        const Ref<VRControllerEvent> hub = controllerReference.get<VRControllerEvent>();
        if (eventType == Mode::Action) hub->SetControllerEventTypeAction();
        if (eventType == Mode::Teleport) hub->SetControllerEventTypeTeleport();
        if (eventType == Mode::None) hub->SetControllerEventTypeNone();
    }
    // Reached without a controller reference too, so a missing one does not hold up the event.
    gameEvent.OnEndEvent(true);
}

}  // namespace vq::app::vr_interaction
