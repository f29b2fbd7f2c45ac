#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// The local wall clock in ticks: 100 nanoseconds each, from the start of the year 1. Times are seconds.
struct JTimer {
    static inline int64_t CurrentUpdateTick = 0;
    static inline float DeltaTime = 0;  ///< between the last two calls of `Update`

    static int64_t GetCurrentTick();
    static DateTime GetCurrentTime() { return DateTime::now(); }
    static int64_t tickOf(const DateTime& moment);
    static float TickToTime(int64_t tick) { return float(double(tick) * 1e-7); }
    /// In whole milliseconds.
    static int64_t TimeToTick(float time) { return std::llround(time * 1000.0) * 10'000; }
    static int64_t GetElaspedTick(int64_t start_tick) { return GetCurrentTick() - start_tick; }
    static float GetElaspedTime(int64_t start_tick) { return TickToTime(GetElaspedTick(start_tick)); }
    static float GetRemainTime(int64_t start_tick, float duration);
    static bool CheckRange(int64_t start_tick, int64_t end_tick, int64_t cur_tick);

    static bool IsSameDay(int64_t tick1, int64_t tick2);
    /// Weeks begin on Monday.
    static bool IsSameWeek(int64_t tick1, int64_t tick2);
    static bool IsSameMonth(int64_t tick1, int64_t tick2);
    static int64_t AddDay(int64_t tick1, int day);
    /// Blocks until `max_sleep_time` milliseconds after `start_time`.
    static void SleepIdleTime(const DateTime& start_time, int max_sleep_time);
    /// A span as "1:2:3", without its whole days.
    static String ToString(int64_t tick);

    static float CurrentUpdateTime() { return TickToTime(CurrentUpdateTick); }
    static void Update();
};

/// Counts intervals of the time that its owner feeds it.
class TimerHelper {
public:
    explicit TimerHelper(float interval) : _interval(interval) {}
    /// True once an interval has been passed, however many `dt` covers.
    bool Update(float dt);

private:
    float _time = 0;
    float _interval;
};

}  // namespace vq::app::phase_scene
