/*
 * Holds an event until a task is complete or a signal arrives. A signal trigger subscribes in
 * OnTriggerStart, and onSignal unsubscribes, deals with the action and ends the event. With
 * watingWithAction the action instead starts with the wait, gets the updates and is ended in
 * OnTriggerEnd.
 */
#include "frameworks/event_graph/triggers/waiting.h"

#include "frameworks/event_graph/graph_copy.h"

namespace vq::app::event_graph {

void TaskTrigger::OnTriggerUpdate(GameEvent& gameEvent) {
    if (!isRunning(gameEvent)) return;
    // OnMoveComplete clears the flag, and the next update of the running event comes through here.
    if (!isTriggerPlaying) return fire(gameEvent);
    if (const char* text = complaint()) logInfo(gameEvent.node().name() + text);
}

void SignalTrigger::OnTriggerStart(GameEvent& gameEvent) {
    linkGameEvent = gameEvent;
    arm();
    // Drops a subscription left from an earlier start, so that one signal isn't handled twice.
    unsubscribe();
    if (watingWithAction) {
        logInfo("Waiting Trigger Start");
        if (gameEvent.action) gameEvent.action->OnActionStart(gameEvent);
    }
    // Comes last, so that no signal can end the event before its action has started.
    subscribe();
}

void SignalTrigger::OnTriggerUpdate(GameEvent& gameEvent) {
    if (!isRunning(gameEvent) || !isTriggerPlaying) return;
    if (const char* text = complaint()) logInfo(gameEvent.node().name() + text);
    if (watingWithAction) forward(gameEvent);
}

void SignalTrigger::OnTriggerEnd(GameEvent& gameEvent) {
    Trigger_Base::OnTriggerEnd(gameEvent);
    if (watingWithAction && gameEvent.action) gameEvent.action->OnActionEnd(gameEvent);
}

void SignalTrigger::onSignal() {
    // One wait takes one signal; a later one needs a new OnTriggerStart.
    unsubscribe();
    if (!linkGameEvent) return;
    GameEvent& gameEvent = *linkGameEvent;
    isTriggerPlaying = false;
    if (!watingWithAction && gameEvent.action) {
        gameEvent.action->OnActionStart(gameEvent);
        gameEvent.action->OnActionUpdate(gameEvent);
    }
    gameEvent.OnEndEvent(true);
}

void Trigger_WaitingEvent::subscribe() {
    if (!waitingEvent) {
        // Relies on linkGameEvent, which OnTriggerStart sets before it subscribes.
        if (EventGraphCopy::current().logsSteps) logInfo(linkGameEvent->node().name());
        return;
    }
    waitingEvent->endCallBackEvent += {this, &Trigger_WaitingEvent::onSignal};
}

void Trigger_WaitingEvent::unsubscribe() {
    // Reaches only the event that waitingEvent names now, so unsubscribe before pointing it at
    // another.
    if (waitingEvent) waitingEvent->endCallBackEvent.removeAll(this);
}

}  // namespace vq::app::event_graph
