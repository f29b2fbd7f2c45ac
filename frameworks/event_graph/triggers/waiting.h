#pragma once

#include "frameworks/event_graph/game_event.h"

namespace vq::app::event_graph {

inline constexpr const char* noGrabObject = " Trigger Wating Grab Object Event 가 설정되지 않았습니다.";

/// The base of the waits for a task of the hand. An action would start before the wait, so it belongs in the next
/// event.
class TaskTrigger : public Trigger_Base {
public:
    virtual void OnMoveComplete() { isTriggerPlaying = false; }
    void OnTriggerUpdate(GameEvent& gameEvent) override;

private:
    /// What to log after the event's name while there is nothing to wait for; else null.
    virtual const char* complaint() const { return nullptr; }
};

/// The base of the triggers that end their event on a signal. The action runs during the wait, or gets one start and
/// one update when the signal comes.
class SignalTrigger : public Trigger_Base {
public:
    bool watingWithAction = false;

    void OnTriggerStart(GameEvent& gameEvent) override;
    void OnTriggerUpdate(GameEvent& gameEvent) override;
    void OnTriggerEnd(GameEvent& gameEvent) override;

protected:
    virtual void subscribe() = 0;
    /// What to log after the event's name while there is nothing to wait for; else null.
    virtual const char* complaint() const = 0;
    void onSignal();

    Ref<GameEvent> linkGameEvent;

    VQ_EXPOSE(SignalTrigger, watingWithAction)
};

/// Waits for the next end of another event.
class Trigger_WaitingEvent : public SignalTrigger {
public:
    Ref<GameEvent> waitingEvent;

    TriggerType GetTriggerType() const override { return TriggerType::WatingEvent; }
    void unsubscribe() override;

private:
    void subscribe() override;
    const char* complaint() const override {
        return waitingEvent ? nullptr : " Trigger Wating Event 가 설정되지 않았습니다.";
    }

    VQ_EXPOSE(Trigger_WaitingEvent, waitingEvent)
};

}  // namespace vq::app::event_graph
