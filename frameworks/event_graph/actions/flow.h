#pragma once

#include "frameworks/event_graph/game_event_player.h"
#include "frameworks/event_graph/services/scanner_effect.h"
#include "frameworks/event_graph/services/teleport_area.h"

namespace vq::app::event_graph {

/// Switches an object on or off, waiting for it to be loaded.
class Action_Activate : public Action_Base {
public:
    SceneReference activateReference;
    bool isActive = false;

    ActionType GetActionType() const override { return ActionType::Activate; }
    void OnActionUpdate(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_Activate, activateReference, isActive)
};

/// Makes the calls of an event list.
class Action_CustomFunction : public Action_Base {
public:
    Event<> quorraEvent;

    ActionType GetActionType() const override { return ActionType::CustomFunction; }
    void OnActionStart(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_CustomFunction, quorraEvent)
};

/// Starts another event in the frame of its own end.
class Action_PlayEvent : public Action_Base {
public:
    SceneReference targetReference;
    Ref<GameEvent> targetEvent;

    ActionType GetActionType() const override { return ActionType::PlayEvent; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_PlayEvent, targetReference, targetEvent)
};

/// Starts another graph.
class Action_PlayEventPlayer : public Action_Base {
public:
    SceneReference targetReference;
    Ref<GameEventPlayer> targetEventPlayer;
    bool isWatingPlaying = false;  ///< ends only when that graph has played out
    bool claimsStart = false;      ///< waits for the graph's start flag and clears it, so that a second waiter waits on
    bool isPlaying = false;

    ActionType GetActionType() const override { return ActionType::PlayEventPlayer; }
    void Initialize(GameEvent&) override { isPlaying = false; }
    void OnActionStart(GameEvent& gameEvent) override;
    void OnActionUpdate(GameEvent& gameEvent) override;
    void OnActionEnd(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_PlayEventPlayer, targetReference, targetEventPlayer, isWatingPlaying, claimsStart)
};

class Action_SetTeleportArea : public Action_Base {
public:
    SceneReference activateReference;
    bool isActive = false;

    ActionType GetActionType() const override { return ActionType::SetTeleportArea; }
    void OnActionStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_SetTeleportArea, activateReference, isActive)
};

/// Sends out the scanner's wave, which ends the event.
class Action_ScanRader : public Action_Base {
public:
    Ref<ScannerEffect> scanner;
    float scanMaxDistance = 0;

    ActionType GetActionType() const override { return ActionType::ScanRader; }
    void OnActionStart(GameEvent& gameEvent) override;
    void SkipAction(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_ScanRader, scanner, scanMaxDistance)
};

/// Takes an instance from the pool.
class Action_SpawnObject : public Action_Base {
public:
    Ref<Node> prefab;
    Vec3 pos;
    Vec3 rot;
    Ref<Node> output;  ///< of the latest run

    Ref<Node> GetOutputObject() const { return output; }
    ActionType GetActionType() const override { return ActionType::SpawnObject; }
    void OnActionStart(GameEvent& gameEvent) override;
    Shared<Action_Base> Clone() const override;

    VQ_EXPOSE(Action_SpawnObject, prefab, pos, rot)
};

/// Returns to the pool what another event spawned last.
class Action_DespawnObject : public Action_Base {
public:
    Ref<GameEvent> spawnGameEvent;

    ActionType GetActionType() const override { return ActionType::DespawnObject; }
    void OnActionStart(GameEvent& gameEvent) override;

    VQ_EXPOSE(Action_DespawnObject, spawnGameEvent)
};

}  // namespace vq::app::event_graph
