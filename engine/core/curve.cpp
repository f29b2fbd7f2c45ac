/*
 * Samples curves and gradients by walking to the first key or stop past the asked point and
 * blending from the one before it, which relies on their rising order.
 */
#include "engine/core/curve.h"

namespace vq {

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{Key{startTime, startValue, slope, slope}, Key{endTime, endValue, slope, slope}}};
}

Curve Curve::smooth(float startTime, float startValue, float endTime, float endValue) {
    return {{Key{startTime, startValue}, Key{endTime, endValue}}};
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.first().time) return keys.first().value;
    for (int index = 1; index < keys.size(); ++index) {
        const Key& from = keys[index - 1];
        const Key& to = keys[index];
        // Below this line from.time <= time < to.time, so span is above zero even where two keys
        // share a time.
        if (time >= to.time) continue;

        // An infinite slope marks a step; in the formula below it would give NaN at t = 0.
        const bool isStep = std::isinf(from.outSlope) || std::isinf(to.inSlope);
        if (isStep) return from.value;
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        // Adds the slopes to the smooth step. From 0 to 1 over one second with both slopes 1, t =
        // 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
        const float bend = t * (1 - t) * ((1 - t) * from.outSlope - t * to.inSlope);
        return smoothStep(from.value, to.value, t) + bend * span;
    }
    return keys.last().value;
}

Color Gradient::evaluate(float position) const {
    if (stops.empty()) return Color::white;
    if (position <= stops.first().position) return stops.first().color;
    for (int index = 1; index < stops.size(); ++index) {
        const Stop& from = stops[index - 1];
        const Stop& to = stops[index];
        // The strict comparison passes over stops that share a position, which makes a hard edge
        // there.
        if (position < to.position)
            return lerp(from.color, to.color, inverseLerp(from.position, to.position, position));
    }
    return stops.last().color;
}

}  // namespace vq
