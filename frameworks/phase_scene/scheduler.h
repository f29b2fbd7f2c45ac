#pragma once

#include <functional>
#include "engine/engine.h"
#include "shell/core/unique_component.h"

namespace vq::app::phase_scene {

class JScheduler;

/// A call after a delay, in wall-clock seconds. It is made with `make`, starts paused, and fires once for each `Play`.
class JScheduledEvent : public std::enable_shared_from_this<JScheduledEvent> {
public:
    JScheduledEvent(Ref<JScheduler> parent, float delay, vq::Callback<> action);
    JScheduledEvent(Ref<JScheduler> parent, float delay, vq::Callback<Value> action, Value arg);

    void RegisterEvent(float delay, vq::Callback<> action);
    void RegisterEvent(float delay, vq::Callback<Value> action, Value arg);
    /// Also forgets the callback.
    void Reset();
    void Reset(float length);
    void ResetTime() { _running_time = 0; }
    void SetTime(float time) { _running_time = std::min(_length, time); }
    void Update(float elapsedTime);

    void SetPause(bool pause);
    void Play() { SetPause(false); }
    void Resume() { SetPause(false); }
    void Pause() { SetPause(true); }
    void Stop();
    /// Fires it now.
    void Finish();
    void Execute() const { _callback ? _callback() : _callback_arg(_argument); }

    float Length() const { return _length; }
    float RunningTime() const { return _running_time; }
    float RemainingTime() const { return _length - _running_time; }
    float DeltaTime() const { return _delta_time; }
    bool IsPause() const { return _pause; }
    float PlaySpeed() const { return 1; }
    vq::Callback<> Callback() const { return _callback; }
    vq::Callback<Value> CallbackArg() const { return _callback_arg; }
    const Value& Argument() const { return _argument; }

private:
    Ref<JScheduler> _scheduler;
    vq::Callback<> _callback;
    vq::Callback<Value> _callback_arg;
    Value _argument;
    float _length = 0, _running_time = 0, _delta_time = 0;
    bool _pause = true;
};

/// Advances the scheduled events, and runs the commands that other threads hand to the main one.
class JScheduler : public UniqueComponent<JScheduler, SingletonRules{.home = "{name}"}> {
public:
    using Events = List<Shared<JScheduledEvent>>;

    // `Instance()`: the scene's, made if there is none.

    /// Without a delay it calls at once, and returns no event.
    static Shared<JScheduledEvent> Schedule(float delay, Callback<> callback);
    static Shared<JScheduledEvent> Schedule(float delay, Callback<Value> callback, Value arg);
    /// Also empties the variable.
    static void Cancel(Shared<JScheduledEvent>& event);
    static Task<> Wait(float duration);

    /// From any thread.
    static void AddMainThreadCommand(std::function<void()> fun);
    static Task<> WaitMainThread();
    /// These only make sure that there is a scheduler.
    static void AddUpdatable(Callback<>) { Instance(); }
    static void CancelUpdatable(Callback<>) { Instance(); }

    float TimeScale = 1;  ///< only stored
    float DeltaTime() const { return _delta_time; }
    Events& ActiveEvents() { return _active_events; }
    Events& RemoveEvents() { return _remove_events; }

private:
    void wake() override;
    void update() override;
    void onDestroy() override { _active_events.clear(); }

    Events _active_events, _remove_events;
    float _delta_time = 0;

    VQ_EXPOSE(JScheduler)
};

}  // namespace vq::app::phase_scene
