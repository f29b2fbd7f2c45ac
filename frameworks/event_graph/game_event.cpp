/*
 * Takes one event through its life: OnStartEvent arms the trigger, the trigger starts the action
 * and forwards updates to it, and either of them calls OnEndEvent. The end resets the flags and
 * the trigger at once, while a routine starts the next events one frame later. The handle of that
 * routine, pendingEnd_, also serves as the guard that drops repeated ends of the same run, as a
 * skip produces them.
 */
#include "frameworks/event_graph/game_event.h"

#include "frameworks/event_graph/graph_copy.h"

namespace vq::app::event_graph {

void Action_Base::SkipAction(GameEvent& gameEvent) { gameEvent.OnEndEvent(true); }

void Trigger_Base::OnTriggerEnd(GameEvent&) {
    isTriggerStart = isTriggerPlaying = false;
    unsubscribe();
}

void Trigger_Base::OnTriggerStart(GameEvent& gameEvent) {
    // Arming comes first because an action may end its event inside its start. OnTriggerEnd then
    // clears the flags, and arming afterwards would set them again on an ended event.
    arm();
    if (gameEvent.actionType() != ActionType::None) gameEvent.action->OnActionStart(gameEvent);
}

void Trigger_Base::OnTriggerUpdate(GameEvent& gameEvent) {
    if (isRunning(gameEvent)) forward(gameEvent);
}

void Trigger_Base::SkipTrigger(GameEvent& gameEvent) { gameEvent.OnEndEvent(true); }

bool Trigger_Base::isRunning(const GameEvent& gameEvent) const {
    return gameEvent.isPlaying && (isTriggerStart || !EventGraphCopy::current().checksStarted);
}

bool Trigger_Base::forward(GameEvent& gameEvent) {
    if (!gameEvent.action) return false;
    if (!gameEvent.action->isStartAction && EventGraphCopy::current().checksStarted) return false;
    gameEvent.action->OnActionUpdate(gameEvent);
    return true;
}

void Trigger_Base::fire(GameEvent& gameEvent) {
    isTriggerPlaying = false;
    if (gameEvent.action) {
        gameEvent.action->OnActionStart(gameEvent);
    } else {
        gameEvent.OnEndEvent(true);
    }
}

void GameEvent::Initialize() {
    isPlaying = isWaiting = isEndEvent = false;
    isReadyEvent = true;
    if (trigger) trigger->Initialize(*this);
    if (action) action->Initialize(*this);
}

void GameEvent::update() {
    if (!isPlaying) return;
    if (trigger) {
        trigger->OnTriggerUpdate(*this);
    } else if (EventGraphCopy::current().logsIdleEvents) {
        logInfo(node().name());
    }
}

void GameEvent::onDestroy() {
    if (trigger) trigger->unsubscribe();
}

void GameEvent::OnStartEvent() {
    if (isMute) return;
    // An event can be among its own next events. Without this reset, the end of its new run would
    // be dropped as a repeat while the old routine still runs.
    pendingEnd_ = {};
    isPlaying = isWaiting = true;
    isEndEvent = isReadyEvent = false;
    if (trigger) trigger->OnTriggerStart(*this);
}

void GameEvent::markEnded() {
    isPlaying = isWaiting = false;
    isEndEvent = true;
}

void GameEvent::OnEndEvent(bool isExecuteNext) {
    if (pendingEnd_.isRunning()) return;
    // A group has to list this event too, since only the listed members are marked when there are
    // any.
    if (groupEvents.empty()) markEnded();
    for (const Ref<GameEvent>& member : groupEvents) {
        if (member) member->markEnded();
    }
    if (trigger) trigger->OnTriggerEnd(*this);
    // This closes the one-frame gap for GameEventPlayer::IsPlaying. A muted event is left out, as
    // it would not start and so would keep the flag.
    for (const Ref<GameEvent>& next : nextEvents) {
        if (next && !next->isMute && EventGraphCopy::current().marksNextPlaying) next->isPlaying = true;
    }
    if (node().activeInHierarchy() && isExecuteNext) {
        pendingEnd_ = run(startNextEvents());
    } else if (EventGraphCopy::current().logsSteps) {
        logInfo(node().name());
    }
}

Routine GameEvent::startNextEvents() {
    co_await nextFrame();
    for (const Ref<GameEvent>& next : nextEvents) {
        if (next) next->OnStartEvent();
    }
    isEndEvent = false;
    isReadyEvent = true;
    endCallBackEvent();
}

void GameEvent::SkipEvent(bool ExecuteNext) {
    if (trigger) trigger->SkipTrigger(*this);
    if (action) action->SkipAction(*this);
    OnEndEvent(ExecuteNext);
}

}  // namespace vq::app::event_graph
