#pragma once

#include "frameworks/event_graph/triggers/waiting.h"
#include "frameworks/vr_interaction/grab_objects.h"
#include "frameworks/vr_interaction/levers.h"
#include "frameworks/vr_interaction/pressables.h"

namespace vq::app::vr_interaction {

using event_graph::ActionType;
using event_graph::GameEvent;
using event_graph::SceneReference;
using event_graph::TriggerType;

inline constexpr const char* noGrabObject = " Trigger Wating Grab Object Event 가 설정되지 않았습니다.";
inline constexpr const char* noLever = " Trigger Wating Lever Object Event 가 설정되지 않았습니다.";

/// Enables an action object, and waits for the controller's button on it.
class Trigger_WaitActionObject : public event_graph::SignalTrigger {
public:
    SceneReference waitingActionReferenceTarget;
    Ref<Interactive_ActionObject> waitingActionTarget;

    TriggerType GetTriggerType() const override { return TriggerType::WaitActionObject; }
    void unsubscribe() override;

private:
    void subscribe() override;
    const char* complaint() const override { return waitingActionTarget ? nullptr : noGrabObject; }
    void CallBackGrab(bool) { onSignal(); }

    VQ_EXPOSE(Trigger_WaitActionObject, waitingActionReferenceTarget, waitingActionTarget)
};

/// Waits for a grab object's `SendGrabCallBack`.
class Trigger_WaitGrabObject : public event_graph::SignalTrigger {
public:
    SceneReference waitingGrabReferenceTarget;
    Ref<Interactive_GrabObject> waitingGrabTarget;

    TriggerType GetTriggerType() const override { return TriggerType::WaitGrabObject; }
    void SkipTrigger(GameEvent& gameEvent) override;
    void unsubscribe() override;

private:
    void subscribe() override;
    const char* complaint() const override { return waitingGrabTarget ? nullptr : noGrabObject; }
    void CallBackGrab(bool) { onSignal(); }

    VQ_EXPOSE(Trigger_WaitGrabObject, waitingGrabReferenceTarget, waitingGrabTarget)
};

/// Waits until an object reports its task done. An action would start before the wait, so put it in the next event.
class TaskTrigger : public event_graph::Trigger_Base {
public:
    List<SceneReference> controllerEvent;  ///< the hubs; only a carry task listens to them

    void OnTriggerUpdate(GameEvent& gameEvent) override;

protected:
    /// What to log after the event's name while there is nothing to wait for; else null.
    virtual const char* complaint() const { return nullptr; }

    VQ_EXPOSE(TaskTrigger, controllerEvent)
};

/// Waits for a push button's press and release. A skip only presses it.
class Trigger_WaitButtonObject : public TaskTrigger {
public:
    SceneReference waitingButtonReferenceTarget;  ///< only a button named here reports back
    Ref<Interactive_ButtonObject> waitingButtonTarget;

    TriggerType GetTriggerType() const override { return TriggerType::WaitButtonObject; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void SkipTrigger(GameEvent& gameEvent) override;
    void OnButtonComplete();

    VQ_EXPOSE(Trigger_WaitButtonObject, waitingButtonReferenceTarget, waitingButtonTarget)
};

class LeverTrigger : public TaskTrigger {
public:
    SceneReference waitingLeverReferenceTarget;  ///< only a lever named here is armed
    Ref<Lever> waitingLeverTarget;

    void OnTriggerStart(GameEvent& gameEvent) override;
    void OnMoveComplete() { isTriggerPlaying = false; }

private:
    const char* complaint() const override { return waitingLeverTarget ? nullptr : noLever; }

    VQ_EXPOSE(LeverTrigger, waitingLeverReferenceTarget, waitingLeverTarget)
};

class Trigger_WaitMoveLever : public LeverTrigger {
public:
    TriggerType GetTriggerType() const override { return TriggerType::WaitMoveLeverObject; }

    VQ_EXPOSE(Trigger_WaitMoveLever)
};

class Trigger_WaitRotateLever : public LeverTrigger {
public:
    TriggerType GetTriggerType() const override { return TriggerType::WaitRotateLeverObject; }

    VQ_EXPOSE(Trigger_WaitRotateLever)
};

/// A task with a grab object, which stays where the task leaves it.
class GrabTrigger : public TaskTrigger {
public:
    SceneReference waitingGrabReferenceTarget;
    Ref<Interactive_GrabObject> waitingGrabTarget;

    void OnTriggerStart(GameEvent& gameEvent) override;

protected:
    void settleObject();

private:
    const char* complaint() const override { return waitingGrabTarget ? nullptr : noGrabObject; }

    VQ_EXPOSE(GrabTrigger, waitingGrabReferenceTarget, waitingGrabTarget)
};

/// Waits for a throw, wherever it lands.
class Trigger_WaitMoveGrabRigidbody : public GrabTrigger {
public:
    TriggerType GetTriggerType() const override { return TriggerType::WaitMoveGrabObjectRigidbody; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void OnMoveComplete() { settleObject(); }

    VQ_EXPOSE(Trigger_WaitMoveGrabRigidbody)
};

class ObjectLink_MoveGrab;

/// Waits until the object is let go inside a zone. A skip puts it there.
class Trigger_WaitMoveGrabObject : public GrabTrigger {
public:
    SceneReference waitingMoveToReferenceTarget;
    Ref<Collider> waitingMoveToTarget;
    SceneReference moveToTargetHologram;  ///< shown while the object is carried
    Ref<ObjectLink_MoveGrab> linkMoveGrab;

    TriggerType GetTriggerType() const override { return TriggerType::WaitMoveGrabObject; }
    void OnTriggerStart(GameEvent& gameEvent) override;
    void SkipTrigger(GameEvent& gameEvent) override;
    void unsubscribe() override;
    void OnGrabStart() { showHologram(true); }
    void OnGrabEnd() { showHologram(false); }
    void OnMoveComplete();

private:
    void showHologram(bool isShown);

    VQ_EXPOSE(Trigger_WaitMoveGrabObject, waitingMoveToReferenceTarget, waitingMoveToTarget, moveToTargetHologram)
};

/// On the zone of a carry task: watches the carried object and the controllers' buttons.
class ObjectLink_MoveGrab : public Component, public TriggerHandler {
public:
    Ref<Trigger_WaitMoveGrabObject> triggerEvent;
    Ref<Interactive_GrabObject> triggerTarget;
    Ref<Collider> triggerCollider;
    bool isOverlayTarget = false;  ///< the carried object is inside the zone
    bool IsPressedController = false;

    void SetTrigger(Ref<Collider> zone, Ref<Interactive_GrabObject> target, Ref<Trigger_WaitMoveGrabObject> trigger);
    void MoveComplete();
    void unsubscribe();

    void onTriggerEnter(Ref<Collider> other) override { noteOverlap(other, true); }
    void onTriggerStay(Ref<Collider> other) override { noteOverlap(other, true); }
    void onTriggerExit(Ref<Collider> other) override { noteOverlap(other, false); }

private:
    void onDestroy() override { unsubscribe(); }
    void noteOverlap(Ref<Collider> other, bool isInside);
    void GrabCallBack(Ref<VRHand> hand, bool isGrab);

    List<Ref<VRControllerEvent>> hubs_;

    VQ_EXPOSE(ObjectLink_MoveGrab)
};

class Action_InteractiveActionEnable : public event_graph::Action_Base {
public:
    SceneReference actionReference;
    bool isEnableAction = false;

    ActionType GetActionType() const override { return ActionType::InteractiveActionEnable; }
    void OnActionStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_InteractiveActionEnable, actionReference, isEnableAction)
};

class Action_SetControllerType : public event_graph::Action_Base {
public:
    SceneReference controllerReference;
    VRControllerEvent::EventType eventType = VRControllerEvent::EventType::None;

    ActionType GetActionType() const override { return ActionType::SetControllerType; }
    void OnActionStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_SetControllerType, controllerReference, eventType)
};

}  // namespace vq::app::vr_interaction
