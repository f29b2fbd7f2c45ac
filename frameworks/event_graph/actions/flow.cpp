/*
 * Actions that switch objects, call functions, start other events or players, scan, and spawn or
 * despawn pooled objects. Some end their event within OnActionStart; those that need a target or
 * wait for a player check again in OnActionUpdate. A scan hands its event to the scanner. A
 * despawn reads the output kept by the spawning event's action, so the spawn has to run first.
 */
#include "frameworks/event_graph/actions/flow.h"

namespace vq::app::event_graph {

void Action_Activate::OnActionUpdate(GameEvent& gameEvent) {
    const Ref<Node> target = activateReference.resolve();
    // The event stays open and the lookup repeats each update until the object can be resolved.
    if (!target) return;
    target->setActive(isActive);
    gameEvent.OnEndEvent(true);
}

void Action_CustomFunction::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    quorraEvent();
    gameEvent.OnEndEvent(true);
}

void Action_CustomFunction::SkipAction(GameEvent& gameEvent) {
    // A skip ends the event before calling the function, the reverse of the order in
    // OnActionStart.
    gameEvent.OnEndEvent(true);
    quorraEvent();
}

void Action_PlayEvent::OnActionStart(GameEvent&) {
    isStartAction = true;
    targetReference.applyTo(targetEvent);
}

void Action_PlayEvent::OnActionUpdate(GameEvent& gameEvent) {
    // The normal run shares the skip's path: this event ends first, and then the target event
    // starts.
    if (gameEvent.isPlaying && targetEvent) SkipAction(gameEvent);
}

void Action_PlayEvent::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    targetReference.applyTo(targetEvent);
    if (targetEvent) targetEvent->OnStartEvent();
}

void Action_PlayEventPlayer::OnActionStart(GameEvent&) {
    isStartAction = true;
    targetReference.applyTo(targetEventPlayer);
    if (!targetEventPlayer) return;
    targetEventPlayer->EventPlayerStart();
    isPlaying = true;
}

void Action_PlayEventPlayer::OnActionUpdate(GameEvent& gameEvent) {
    if (!isPlaying) return;
    if (isWatingPlaying && claimsStart && targetEventPlayer) {
        // Waits until the player's start has been flagged and it no longer plays. Clearing the
        // flag uses that start up, so another waiting action cannot end on it.
        if (!targetEventPlayer->checkStartEventPlayer || targetEventPlayer->IsPlaying()) return;
        targetEventPlayer->checkStartEventPlayer = false;
        return gameEvent.OnEndEvent(true);
    }
    // A player that is still starting counts as busy; otherwise the wait could end before it
    // begins to play.
    const bool isBusy = targetEventPlayer && (targetEventPlayer->isStarting() || targetEventPlayer->IsPlaying());
    if (!isWatingPlaying || !isBusy) gameEvent.OnEndEvent(true);
}

void Action_PlayEventPlayer::OnActionEnd(GameEvent& gameEvent) {
    isPlaying = isStartAction = false;
    logInfo("End Event : {0} {1}", gameEvent.node().name(), isPlaying);
}

void Action_PlayEventPlayer::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    targetReference.applyTo(targetEventPlayer);
    if (targetEventPlayer) targetEventPlayer->EventPlayerStart();
}

void Action_SetTeleportArea::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    if (const auto area = activateReference.get<TeleportArea>()) area->canTeleport = isActive;
    gameEvent.OnEndEvent(true);
}

void Action_ScanRader::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    if (!scanner) return gameEvent.OnEndEvent(true);  // nothing would end the event
    scanner->ScanStart(gameEvent, scanMaxDistance);
}

void Action_ScanRader::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    if (scanner) scanner->ScanEnd();
}

void Action_SpawnObject::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    // Without a prefab the output is emptied, so a later despawn has nothing to return to the
    // pool.
    output = prefab ? Pool::spawn(prefab, pos, Quat::euler(rot)) : Ref<Node>();
    gameEvent.OnEndEvent(true);
}

Shared<Action_Base> Action_SpawnObject::Clone() const {
    const auto copy = make<Action_SpawnObject>();
    copy->prefab = prefab;
    copy->pos = pos;
    copy->rot = rot;
    // The copy refers to the same spawned object as this action until it spawns one of its own.
    copy->output = output;
    return copy;
}

void Action_DespawnObject::OnActionStart(GameEvent& gameEvent) {
    isStartAction = true;
    if (!spawnGameEvent || !spawnGameEvent->action.as<Action_SpawnObject>())
        return logError("spawnGameEvent 가 Action_SpawnObject 가 아닙니다.");
    const auto spawn = spawnGameEvent->action.as<Action_SpawnObject>();
    if (spawn->output) Pool::despawn(spawn->output);
    gameEvent.OnEndEvent(true);
}

}  // namespace vq::app::event_graph
