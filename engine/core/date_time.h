#pragma once

#include <compare>
#include <optional>

#include "engine/core/basics.h"

namespace vq {

/// A moment in local time.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    static DateTime now();
    /// Makes `now` run on from this moment with the game clock.
    static void simulate(DateTime moment);
    static DateTime fromUnixSeconds(double seconds);
    /// By the numeric fields of `format`.
    static std::optional<DateTime> parse(StringView text, StringView pattern);

    double unixSeconds() const;
    DateTime plusSeconds(double seconds) const;
    DateTime plusDays(int days) const;
    /// 0 is Sunday.
    int dayOfWeek() const;
    /// Fields: yyyy yy MM M dd d HH H hh h mm m ss s fff. Everything else stands for itself.
    String format(StringView pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace vq
