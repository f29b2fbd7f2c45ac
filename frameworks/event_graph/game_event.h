#pragma once

#include "frameworks/event_graph/scene_reference.h"

namespace vq::app::event_graph {

class GameEvent;

enum class TriggerType {
    None,
    Start,
    Time,
    UIButton,
    ObjectClick,
    WatingEvent,
    Branch,
    ColliderEnter,
    AnimationFrame = 10,
    WaitGrabObject = 20,
    WaitActionObject,
    WaitMoveGrabObject,
    WaitMoveGrabObjectRigidbody,
    WaitButtonObject,
    WaitRotateLeverObject,
    WaitMoveLeverObject,
};

enum class ActionType {
    None,
    PlayAnimation,
    MoveTo = 10,
    MoveToObject,
    Teleport,
    TeleportToObject,
    MoveByBezier,
    SetMoveByBezierCurve,
    RotateTowards = 20,
    RotateAround,
    RotateAroundObject,
    LookAt,
    SetParent,
    Rotate,
    FadeIn = 30,
    FadeOut,
    PlayAudio2D = 40,
    PlayAudio3DPosition,
    PlayAudio3DObject,
    SetAudioVolume,
    ScanRader = 50,
    SpawnObject = 60,
    DespawnObject,
    LoadLevel = 80,
    UnLoadLevel,
    Activate = 95,
    PlayEventPlayer,
    Dialog,
    PlayEvent,
    CustomFunction,
    SetControllerType = 101,
    InteractiveActionEnable,
    SetTeleportArea,
};

/// The work of an event. It ends its event when it is done: inside its start, or in one of the updates that the
/// trigger forwards.
class Action_Base : public Asset {
public:
    bool isStartAction = false;  ///< stays set after the event's end, unless a waiting trigger ends the action

    virtual ActionType GetActionType() const { return ActionType::None; }
    virtual void Initialize(GameEvent&) {}
    virtual void OnActionEnd(GameEvent&) { isStartAction = false; }
    virtual void OnActionStart(GameEvent&) { isStartAction = true; }
    virtual void OnActionUpdate(GameEvent&) {}
    /// Ends the event, and then puts the work into its final state.
    virtual void SkipAction(GameEvent& gameEvent);
    virtual void OnDrawEditor() {}
    virtual Shared<Action_Base> Clone() const { return {}; }

    VQ_EXPOSE(Action_Base)
};

/// Decides when an event's action begins and, for some kinds, when the event ends. By default the action starts at
/// once.
class Trigger_Base : public Asset {
public:
    bool isTriggerStart = false;
    bool isTriggerPlaying = false;  ///< still waiting

    virtual void Initialize(GameEvent&) {}
    virtual TriggerType GetTriggerType() const { return TriggerType::None; }
    virtual bool IsPossibleSkip() const { return true; }
    virtual void OnTriggerEnd(GameEvent&);
    virtual void OnTriggerStart(GameEvent& gameEvent);
    virtual void OnTriggerUpdate(GameEvent& gameEvent);
    virtual void SkipTrigger(GameEvent& gameEvent);
    /// Drops what it has subscribed to, at the event's end or destruction.
    virtual void unsubscribe() {}

protected:
    void arm() { isTriggerStart = isTriggerPlaying = true; }
    bool isRunning(const GameEvent& gameEvent) const;
    /// Updates the started action; false when there is none.
    static bool forward(GameEvent& gameEvent);
    /// Ends the wait: starts the action, or ends an event that has none.
    void fire(GameEvent& gameEvent);

    VQ_EXPOSE(Trigger_Base)
};

/// A step of a story: a trigger, at most one action, and the events that start one frame after its end.
class GameEvent : public Component {
public:
    Shared<Trigger_Base> trigger;
    Shared<Action_Base> action;
    List<Ref<GameEvent>> nextEvents;
    List<Ref<GameEvent>> groupEvents;  ///< alternatives that end together, this one included
    int eventID = 0;
    bool isMute = false;  ///< never starts

    bool isPlaying = false;
    bool isWaiting = false;
    bool isEndEvent = false;
    bool isReadyEvent = true;
    Event<> endCallBackEvent;  ///< after the next events were started

    TriggerType triggerType() const { return trigger ? trigger->GetTriggerType() : TriggerType::None; }
    ActionType actionType() const { return action ? action->GetActionType() : ActionType::None; }
    bool IsPlaying() const { return isPlaying; }
    bool IsWaiting() const { return isWaiting; }
    bool IsEndEvent() const { return isEndEvent; }
    bool IsReadyEvent() const { return isReadyEvent; }

    virtual void Initialize();
    virtual void OnStartEvent();
    /// A further end of the same run adds nothing while its next events are about to start.
    virtual void OnEndEvent(bool isExecuteNext);
    void SkipEvent(bool ExecuteNext);

private:
    void wake() override { Initialize(); }
    void update() override;
    void onDestroy() override;
    void markEnded();
    Routine startNextEvents();

    RoutineHandle pendingEnd_;

    VQ_EXPOSE(GameEvent, trigger, action, nextEvents, groupEvents, eventID, isMute, OnStartEvent, OnEndEvent, SkipEvent)
};

}  // namespace vq::app::event_graph
