#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

/// No condition: the event runs its action, or ends in its first step.
class Trigger_None : public Trigger_Base {
public:
    void OnTriggerStart(GameEvent& gameEvent) override;
    void OnTriggerUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Trigger_None)
};

/// The same, and the player starts the event.
class Trigger_Start : public Trigger_Base {
public:
    TriggerType GetTriggerType() const override { return TriggerType::Start; }
    void OnTriggerUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Trigger_Start)
};

/// The base of the triggers that hold the action back until a condition is met.
class ConditionTrigger : public Trigger_Base {
public:
    void OnTriggerUpdate(GameEvent& gameEvent) override;

private:
    /// Asked once a frame during the wait.
    virtual bool isMet() = 0;
};

class Trigger_Time : public ConditionTrigger {
public:
    float WatingNextTriggerDelay = 0;  ///< seconds

    TriggerType GetTriggerType() const override { return TriggerType::Time; }
    void OnTriggerStart(GameEvent& gameEvent) override;

private:
    bool isMet() override;

    float _WatingTime = 0;

    VQ_EXPOSE(Trigger_Time, WatingNextTriggerDelay)
};

/// Waits for a frame of a playing state, at 30 frames a second.
class Trigger_AnimationFrame : public ConditionTrigger {
public:
    static constexpr float frameRate = 30;

    SceneReference targetReference;
    Ref<Animator> targetAnimator;
    int layerIndex = 0;
    String clipName;
    float actionFrame = 0;

    TriggerType GetTriggerType() const override { return TriggerType::AnimationFrame; }
    void OnTriggerStart(GameEvent& gameEvent) override;

private:
    bool isMet() override;
    void findClip();

    std::optional<float> targetClipLength;

    VQ_EXPOSE(Trigger_AnimationFrame, targetReference, targetAnimator, layerIndex, clipName, actionFrame)
};

/// Waits until `triggerCollider` enters the volume of `targetCollider`.
class Trigger_ColliderEnter : public ConditionTrigger {
public:
    enum class ColliderType { Box, Sphere, Capsule, CharacterController, Terrain };

    SceneReference triggerReference;
    SceneReference targetReference;
    ColliderType triggerColliderType = ColliderType::Box;
    ColliderType targetColliderType = ColliderType::Box;
    Ref<Collider> triggerCollider;
    Ref<Collider> targetCollider;

    void OnTriggerEnter(Ref<Collider>) { isWaitCol = false; }
    TriggerType GetTriggerType() const override { return TriggerType::ColliderEnter; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void SkipTrigger(GameEvent& gameEvent) override;

private:
    bool isMet() override { return !isWaitCol; }

    bool isWaitCol = false;

    VQ_EXPOSE(Trigger_ColliderEnter, triggerReference, targetReference, triggerColliderType, targetColliderType,
              triggerCollider, targetCollider)
};

/// Reports the awaited collider's entry to its trigger.
class ObjectLink_ColliderEnter : public Component, public TriggerHandler, public CollisionHandler {
public:
    void SetTrigger(Ref<Collider> collider, Ref<Trigger_ColliderEnter> trigger);

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onCollisionEnter(const Collision& collision) override;

    Ref<Trigger_ColliderEnter> triggerTarget;
    Ref<Collider> triggerCollider;

    VQ_EXPOSE(ObjectLink_ColliderEnter)
};

}  // namespace vq::app::event_graph
