/*
 * Converts between local calendar fields, Unix seconds and text. Arithmetic on moments goes
 * through Unix seconds and back, so the C library settles month lengths and daylight saving.
 * Parsing and formatting walk a pattern with the same table of fields, and the current time comes
 * from the system clock until a simulated origin is set, then from the game clock.
 */
#include "engine/core/date_time.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/text.h"
#include "engine/core/time.h"

namespace vq {
namespace {

struct DateField {
    StringView mark;
    int DateTime::* member;
};

/// Longer marks come before those they begin with.
constexpr DateField dateFields[] = {
    {"yyyy", &DateTime::year}, {"yy", &DateTime::year},  {"MM", &DateTime::month},        {"M", &DateTime::month},
    {"dd", &DateTime::day},    {"d", &DateTime::day},    {"HH", &DateTime::hour},         {"H", &DateTime::hour},
    {"hh", &DateTime::hour},   {"h", &DateTime::hour},   {"mm", &DateTime::minute},       {"m", &DateTime::minute},
    {"ss", &DateTime::second}, {"s", &DateTime::second}, {"fff", &DateTime::millisecond},
};

// The first hit wins, hence the order of the table: with "M" ahead of "MM", "MM" would read as two
// months. Letters without an entry, such as a lone "y", are literals.
const DateField* fieldAtStart(StringView pattern) {
    for (const DateField& field : dateFields) {
        if (pattern.starts_with(field.mark)) return &field;
    }
    return nullptr;
}

// Does not check the date: 30 February comes back as a value whose ok() is false.
std::chrono::year_month_day calendarDay(const DateTime& moment) {
    return std::chrono::year(moment.year) / moment.month / moment.day;
}

/// The simulated time, in Unix seconds, at which the game clock read zero.
std::optional<double> simulatedOrigin;

}  // namespace

DateTime DateTime::now() {
    if (simulatedOrigin) return fromUnixSeconds(*simulatedOrigin + Time::unscaledNow());
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromUnixSeconds(sinceEpoch.count());
}

// Stores the difference, so the clock's later progress carries over: moment 1000 at clock 40
// stores 960, and at clock 50 `now` gives 1010.
void DateTime::simulate(DateTime moment) { simulatedOrigin = moment.unixSeconds() - Time::unscaledNow(); }

DateTime DateTime::fromUnixSeconds(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(seconds) < 1e12)) fail("the time lies outside the calendar");
    const double milliseconds = std::round(seconds * 1000);
    // Rounding down keeps the rest in 0..999 before 1970 as well: -0.25 s is -250 ms, whole is -1
    // and the rest is 750.
    const auto whole = static_cast<time_t>(std::floor(milliseconds / 1000));
    std::tm local{};
    localtime_r(&whole, &local);
    const auto rest = static_cast<int>(milliseconds - 1000.0 * whole);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, rest};
}

std::optional<DateTime> DateTime::parse(StringView text, StringView pattern) {
    DateTime moment;
    while (!pattern.empty()) {
        const DateField* field = fieldAtStart(pattern);
        if (!field) {
            if (!text.starts_with(pattern[0])) return {};
            text.remove_prefix(1);
            pattern.remove_prefix(1);
            continue;
        }
        // A one-letter mark takes up to two digits, so "d" reads both "7" and "17"; longer marks
        // need exactly their own length.
        StringView digits = text.substr(0, std::max<size_t>(field->mark.size(), 2));
        digits = digits.substr(0, digits.find_first_not_of("0123456789"));
        if (digits.size() < field->mark.size()) return {};
        moment.*field->member = parseInt(digits) + (field->mark == "yy" ? 2000 : 0);
        text.remove_prefix(digits.size());
        pattern.remove_prefix(field->mark.size());
    }
    // Fields absent from the pattern keep their defaults and pass. Text left over after the
    // pattern also fails the parse.
    const bool isReal = calendarDay(moment).ok() && moment.hour < 24 && moment.minute < 60 && moment.second < 60;
    return text.empty() && isReal ? std::optional(moment) : std::nullopt;
}

double DateTime::unixSeconds() const {
    // The negative tm_isdst leaves it to mktime to find whether daylight saving applies at that
    // local time.
    std::tm local{.tm_sec = second,
                  .tm_min = minute,
                  .tm_hour = hour,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return static_cast<double>(std::mktime(&local)) + millisecond / 1000.0;
}

DateTime DateTime::plusSeconds(double seconds) const { return fromUnixSeconds(unixSeconds() + seconds); }

// Moves the calendar day and keeps the clock time, where plusSeconds(86400) may shift it by an
// hour across a daylight saving change. A day such as 32 January is fine, as mktime carries it
// into February.
DateTime DateTime::plusDays(int days) const {
    DateTime moved = *this;
    moved.day += days;
    return fromUnixSeconds(moved.unixSeconds());
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(std::chrono::sys_days(calendarDay(*this))).c_encoding());
}

String DateTime::format(StringView pattern) const {
    String text;
    while (!pattern.empty()) {
        const DateField* field = fieldAtStart(pattern);
        if (!field) {
            text += pattern[0];
            pattern.remove_prefix(1);
            continue;
        }
        int number = this->*field->member;
        if (field->mark == "yy") number %= 100;
        // Maps to the 12-hour clock: 0 becomes 12, 12 stays 12 and 13 becomes 1.
        if (field->mark.starts_with('h')) number = (number + 11) % 12 + 1;
        text += padLeft(std::to_string(number), static_cast<int>(field->mark.size()), '0');
        pattern.remove_prefix(field->mark.size());
    }
    return text;
}

}  // namespace vq
