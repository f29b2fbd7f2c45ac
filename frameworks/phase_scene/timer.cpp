#include "frameworks/phase_scene/timer.h"

#include <chrono>
#include <thread>

namespace vq::app::phase_scene {

namespace {

constexpr int64_t ticksPerSecond = 10'000'000;
constexpr int64_t ticksPerDay = ticksPerSecond * 86'400;
constexpr std::chrono::sys_days firstDay = std::chrono::year(1) / 1 / 1;  // a Monday

std::chrono::year_month monthOf(int64_t tick) {
    const std::chrono::year_month_day date = firstDay + std::chrono::days(tick / ticksPerDay);
    return date.year() / date.month();
}

}  // namespace

int64_t JTimer::tickOf(const DateTime& moment) {
    const std::chrono::sys_days day = std::chrono::year(moment.year) / moment.month / moment.day;
    const int64_t secondOfDay = moment.hour * 3600 + moment.minute * 60 + moment.second;
    return (day - firstDay).count() * ticksPerDay + secondOfDay * ticksPerSecond + moment.millisecond * 10'000;
}

int64_t JTimer::GetCurrentTick() {
    if (!Application::isHeadless()) return tickOf(DateTime::now());
    // Without a window the frames keep the time.
    const auto sinceStart = int64_t(Time::unscaledNow() * ticksPerSecond);
    static const int64_t start = tickOf(DateTime::now()) - sinceStart;
    return start + sinceStart;
}

float JTimer::GetRemainTime(int64_t start_tick, float duration) {
    return std::max(0.0f, duration - GetElaspedTime(start_tick));
}

bool JTimer::CheckRange(int64_t start_tick, int64_t end_tick, int64_t cur_tick) {
    return start_tick <= cur_tick && cur_tick <= end_tick;
}

bool JTimer::IsSameDay(int64_t tick1, int64_t tick2) { return tick1 / ticksPerDay == tick2 / ticksPerDay; }

bool JTimer::IsSameWeek(int64_t tick1, int64_t tick2) { return IsSameDay(tick1 / 7, tick2 / 7); }

bool JTimer::IsSameMonth(int64_t tick1, int64_t tick2) { return monthOf(tick1) == monthOf(tick2); }

int64_t JTimer::AddDay(int64_t tick1, int day) { return tick1 + day * ticksPerDay; }

void JTimer::SleepIdleTime(const DateTime& start_time, int max_sleep_time) {
    const int64_t elapsed = std::max<int64_t>(0, (tickOf(DateTime::now()) - tickOf(start_time)) / 10'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(max_sleep_time - elapsed));
}

String JTimer::ToString(int64_t tick) {
    const int second = int(tick % ticksPerDay / ticksPerSecond);
    return formatText("{0}:{1}:{2}", second / 3600, second / 60 % 60, second % 60);
}

void JTimer::Update() {
    const int64_t now = GetCurrentTick();
    DeltaTime = CurrentUpdateTick == 0 ? 0 : TickToTime(now - CurrentUpdateTick);
    CurrentUpdateTick = now;
}

bool TimerHelper::Update(float dt) {
    _time += dt;
    if (_time <= _interval) return false;
    _time = std::fmod(_time, _interval);
    return true;
}

}  // namespace vq::app::phase_scene
