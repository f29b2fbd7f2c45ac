/*
 * Delayed calls and commands from other threads both run inside the scheduler's update. Schedule
 * makes an event and plays it, which puts it on the active list; update advances it until its
 * length is reached, and Finish then pauses, rewinds and executes it. Pausing only notes the event
 * for removal, and the next update takes it off the list before advancing the rest.
 */
#include "frameworks/phase_scene/scheduler.h"

#include "frameworks/phase_scene/net_queue.h"
#include "frameworks/phase_scene/timer.h"

namespace vq::app::phase_scene {

namespace {
// The queue belongs to the file and not to a scheduler, so commands can be added before one exists
// and wait for its first update.
JNetQueue<std::function<void()>> _commands_main_thred(8);
}

JScheduledEvent::JScheduledEvent(Ref<JScheduler> parent, float delay, vq::Callback<> action) : _scheduler(parent) {
    RegisterEvent(delay, action);
}

JScheduledEvent::JScheduledEvent(Ref<JScheduler> parent, float delay, vq::Callback<Value> action, Value arg)
    : _scheduler(parent) {
    RegisterEvent(delay, action, std::move(arg));
}

void JScheduledEvent::RegisterEvent(float delay, vq::Callback<> action) {
    RegisterEvent(delay, {}, {});
    // The call above clears both callbacks, so this one has to be set after it. Execute prefers
    // _callback whenever it is set.
    _callback = action;
}

void JScheduledEvent::RegisterEvent(float delay, vq::Callback<Value> action, Value arg) {
    _callback = {};
    _callback_arg = action;
    _argument = std::move(arg);
    _length = delay;
    _running_time = 0;
}

void JScheduledEvent::Reset() {
    RegisterEvent(0, {});
    Reset(0);
}

void JScheduledEvent::Reset(float length) {
    _pause = true;
    _length = length;
    _running_time = _delta_time = 0;
}

void JScheduledEvent::Update(float elapsedTime) {
    if (_pause) return;
    _delta_time = elapsedTime;
    _running_time += elapsedTime;
    if (_running_time >= _length) Finish();
}

void JScheduledEvent::SetPause(bool pause) {
    if (pause == _pause) return;
    _pause = pause;
    if (!_scheduler) return;
    // This needs an event that is already owned by a Shared, so SetPause cannot be called from the
    // constructor.
    const Shared<JScheduledEvent> self = shared_from_this();
    if (pause) return _scheduler->RemoveEvents().add(self);
    // An event played again before the next update would otherwise be dropped by its pending
    // removal.
    _scheduler->RemoveEvents().remove(self);
    // Such an event is still on the active list; a second entry would advance it twice in each
    // update.
    if (!_scheduler->ActiveEvents().contains(self)) _scheduler->ActiveEvents().add(self);
}

void JScheduledEvent::Stop() {
    Pause();
    _running_time = 0;
}

void JScheduledEvent::Finish() {
    // Stopping comes before the call, so that a callback can play its own event again and have it
    // repeat.
    Stop();
    _delta_time = 0;
    Execute();
}

Shared<JScheduledEvent> JScheduler::Schedule(float delay, Callback<> callback) {
    if (delay <= 0) {
        callback();
        return {};
    }
    const auto event = make<JScheduledEvent>(Instance(), delay, callback);
    event->Play();
    return event;
}

Shared<JScheduledEvent> JScheduler::Schedule(float delay, Callback<Value> callback, Value arg) {
    const Shared<JScheduledEvent> event = Schedule(delay, [=] { callback(arg); });
    // The wrapper lets the other overload handle a zero delay; a real event then gets the callback
    // and its argument directly, so that both can be read from it.
    if (event) event->RegisterEvent(delay, callback, arg);
    return event;
}

void JScheduler::Cancel(Shared<JScheduledEvent>& event) {
    if (event) event->Stop();
    event = nullptr;
}

Task<> JScheduler::Wait(float duration) {
    const Completion<> done;
    Schedule(duration, [done] { done.complete(); });
    return done.task();
}

void JScheduler::AddMainThreadCommand(std::function<void()> fun) { _commands_main_thred.Enqueue(std::move(fun)); }

Task<> JScheduler::WaitMainThread() {
    // Without a scheduler nothing would empty the queue, and the task would never complete.
    Instance();
    const Completion<> done;
    AddMainThreadCommand([done] { done.complete(); });
    return done.task();
}

// The time during which there was no scheduler must not count towards this one's events.
void JScheduler::wake() { JTimer::Update(); }

void JScheduler::update() {
    JTimer::Update();
    _delta_time = JTimer::DeltaTime;
    for (const auto& event : _remove_events) _active_events.remove(event);
    _remove_events.clear();
    // The loop runs over a copy, because callbacks may schedule or play events and so change the
    // list. Events added here are first advanced in the next update.
    for (const auto& event : Events(_active_events)) event->Update(_delta_time);

    std::function<void()> command;
    while (_commands_main_thred.TryDequeue(command)) command();
}

}  // namespace vq::app::phase_scene
