/*
 * Decides when an event of the graph fires: at once, after a delay, at a frame of an animation or
 * when a collider enters. Each trigger is prepared by OnTriggerStart and then looked at on each
 * update, where it ends the event or passes the update on with forward. Conditions are polled
 * through isMet, while the collider trigger is told from outside by a link on the target's node.
 * EventGraphCopy::current() selects between differing behaviours.
 */
#include "frameworks/event_graph/triggers/basic.h"

#include "frameworks/event_graph/graph_copy.h"

namespace vq::app::event_graph {

void Trigger_None::OnTriggerStart(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerStart(gameEvent);
    isTriggerStart = true;
}

void Trigger_None::OnTriggerUpdate(GameEvent& gameEvent) {
    if (!isRunning(gameEvent) || forward(gameEvent)) return;
    // An event that has an action is not ended here. With checksStarted off, it need not have been
    // started either.
    const bool waits = isTriggerPlaying || !EventGraphCopy::current().checksStarted;
    if (waits && gameEvent.actionType() == ActionType::None) gameEvent.OnEndEvent(true);
}

void Trigger_Start::OnTriggerUpdate(GameEvent& gameEvent) {
    if (isRunning(gameEvent) && !forward(gameEvent)) gameEvent.OnEndEvent(true);
}

void ConditionTrigger::OnTriggerUpdate(GameEvent& gameEvent) {
    if (!isRunning(gameEvent)) return;
    if (isTriggerPlaying) {
        if (!isMet()) return;
        fire(gameEvent);
    }
    // The action that the condition has just started gets its first update in the same step.
    forward(gameEvent);
}

void Trigger_Time::OnTriggerStart(GameEvent&) {
    _WatingTime = 0;
    arm();
}

bool Trigger_Time::isMet() {
    // Time adds up inside the test itself, so isMet must be called just once per frame.
    _WatingTime += Time::delta();
    return _WatingTime > WatingNextTriggerDelay;
}

void Trigger_AnimationFrame::OnTriggerStart(GameEvent&) {
    arm();
    targetClipLength.reset();
    targetReference.applyTo(targetAnimator);
    if (!targetAnimator) return;
    findClip();
    if (!EventGraphCopy::current().logsSteps) return;
    logInfo(targetAnimator->state(layerIndex).name);
    if (targetClipLength) {
        logInfo("targetClip 찾음 : " + clipName);
    } else {
        logInfo("targetClip 못찾음 : " + (EventGraphCopy::current().namesMissingClip ? clipName : String()));
    }
}

void Trigger_AnimationFrame::findClip() {
    const AnimatorState state = targetAnimator->state(layerIndex);
    // Sees only the state playing now. A clip that comes later is picked up by isMet, which then
    // compares from the following call on.
    if (state.name == clipName) targetClipLength = state.length;
}

bool Trigger_AnimationFrame::isMet() {
    if (!targetAnimator) return false;
    if (!targetClipLength) {
        findClip();
        return false;
    }
    // Drops whole loops, so 2.5 becomes 0.5. The share stays below 1, so an actionFrame at or past
    // the clip's length in frames is never reached.
    const float share = std::fmod(targetAnimator->state(layerIndex).normalizedTime, 1.0f);
    return *targetClipLength * share * frameRate >= actionFrame;
}

static Ref<Collider> colliderOfKind(Ref<Node> object, Trigger_ColliderEnter::ColliderType type) {
    using Type = Trigger_ColliderEnter::ColliderType;
    if (!object) return {};
    if (type == Type::CharacterController) return object->get<CharacterController>();
    const ColliderKind kind = type == Type::Box       ? ColliderKind::Box
                              : type == Type::Sphere  ? ColliderKind::Sphere
                              : type == Type::Capsule ? ColliderKind::Capsule
                                                      : ColliderKind::Mesh;
    for (const Ref<Collider>& collider : object->getAll<Collider>()) {
        if (collider->kind == kind) return collider;
    }
    return {};
}

void Trigger_ColliderEnter::OnTriggerStart(GameEvent& gameEvent) {
    // Without a reference the collider already set is kept.
    if (triggerReference.isPresent()) triggerCollider = colliderOfKind(triggerReference.resolve(), triggerColliderType);
    if (targetReference.isPresent()) targetCollider = colliderOfKind(targetReference.resolve(), targetColliderType);
    if (!targetCollider) return logError("{0} has no target collider", gameEvent.node().name());
    isWaitCol = true;
    arm();
    targetCollider->node().getOrAdd<ObjectLink_ColliderEnter>()->SetTrigger(triggerCollider, this);
}

void Trigger_ColliderEnter::SkipTrigger(GameEvent& gameEvent) {
    if (EventGraphCopy::current().meetsAnyCollider) return Trigger_Base::SkipTrigger(gameEvent);
    // Puts the object where the contact would have happened, keeping its rotation.
    if (triggerCollider && targetCollider) triggerCollider->node().setPosition(targetCollider->node().position());
}

void ObjectLink_ColliderEnter::SetTrigger(Ref<Collider> collider, Ref<Trigger_ColliderEnter> trigger) {
    triggerCollider = collider;
    triggerTarget = trigger;
}

void ObjectLink_ColliderEnter::onTriggerEnter(Ref<Collider> other) {
    // The default accepts only the named collider; triggerTarget is checked because the trigger
    // may be gone.
    if ((other == triggerCollider || EventGraphCopy::current().meetsAnyCollider) && triggerTarget)
        triggerTarget->OnTriggerEnter(other);
}

void ObjectLink_ColliderEnter::onCollisionEnter(const Collision& collision) {
    // By default a solid collision is only logged and never fires the trigger.
    if (!EventGraphCopy::current().meetsAnyCollider) return logInfo(collision.node->name());
    if (triggerTarget) triggerTarget->OnTriggerEnter(collision.collider);
}

}  // namespace vq::app::event_graph
