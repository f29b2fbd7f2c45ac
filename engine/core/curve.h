#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"

namespace vq {

/// A value over time, constant outside its keys. In scenes: `[[time, value], …]` for straight lines,
/// `[[time, value, inSlope, outSlope], …]`, or `linear` or `smooth` for 0 to 1.
struct Curve {
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };
    List<Key> keys;  // by rising time

    static Curve linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve smooth(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    /// 0 without keys.
    float evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.last().time; }
};

/// A colour over 0..1. In scenes: a list of evenly spaced colours, or of `[position, colour]`.
struct Gradient {
    struct Stop {
        float position = 0;
        Color color;
    };
    List<Stop> stops;  // by rising position

    /// White without stops.
    Color evaluate(float position) const;
};

}  // namespace vq
