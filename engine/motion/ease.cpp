/*
 * Shapes a progress from 0 to 1 in two separate ways. `eased` returns a bare factor and derives
 * three forms of each curve from one table of "in" functions. `classicEase` blends directly
 * between two values with a formula written out for each curve, and leaves bounces and elastics to
 * helpers. The two sets share no code, so a change to one does not reach the other. `punchCurve`
 * and `classicAngleLerp` stand alone.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace vq {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

// Goes below 0 before it rises: with 1.70158 the lowest point is about -0.1, near t = 0.42.
float inBack(float t, float amount) { return t * t * ((amount + 1) * t - amount); }

// A sine whose swing doubles with every tenth of t. The shift by a quarter period puts a crest at
// t = 1, so the result there is exactly 1.
float inElastic(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * halfTurn / period);
}

// Four parabolas that meet at height 1. As 7.5625 is 2.75 squared, the first reaches 1 at t = 1 /
// 2.75. The second is half a unit from its middle at that point, which gives 0.25 + 0.75, again 1.
float outBounce(float t) {
    const auto arc = [t](float middle, float low) {
        const float offset = t - middle / 2.75f;
        return 7.5625f * offset * offset + low;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr float (*families[])(float t, bool bothEnds) = {
    [](float t, bool) { return 1 - std::cos(t * halfTurn / 2); },
    [](float t, bool) { return t * t; },
    [](float t, bool) { return t * t * t; },
    [](float t, bool) { return t * t * t * t; },
    [](float t, bool) { return t * t * t * t * t; },
    [](float t, bool) { return std::exp2(10 * (t - 1)); },
    [](float t, bool) { return 1 - std::sqrt(1 - t * t); },
    [](float t, bool bothEnds) { return inElastic(t, bothEnds ? 0.45f : 0.3f); },
    [](float t, bool bothEnds) { return inBack(t, bothEnds ? overshoot * 1.525f : overshoot); },
    [](float t, bool) { return 1 - outBounce(1 - t); },
};

}  // namespace

float eased(Ease ease, float t) {
    // Written this way round, the test also turns NaN into 0. The exact ends matter because the
    // exponential and elastic curves do not quite reach 0 by themselves.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const int index = static_cast<int>(ease) - 1;
    // Values outside the table, including 0, give a straight line.
    if (index < 0 || index >= std::ssize(families) * 3) return t;

    // Each family takes three values in a row. Value 5 has index 4: family 1, the square, in form
    // 1, the mirrored one, so t = 0.5 gives 1 - 0.25 = 0.75.
    const auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t, false);
        case 1: return 1 - in(1 - t, false);
        // Each half runs the curve at double speed and half height. For the square, t = 0.75 gives
        // 1 - 0.25 / 2 = 0.875.
        default: return t < 0.5f ? in(2 * t, true) / 2 : 1 - in(2 - 2 * t, true) / 2;
    }
}

}  // namespace vq

namespace vq {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The four arcs of `outBounce`, scaled to the range: from 10 to 20, t = 0.5 lies on the second arc
// at 0.765625 and gives 17.65625. A t above 1 goes on climbing the last arc.
float classicOutBounce(float start, float end, float t) {
    const float change = end - start;
    if (t < 1 / 2.75f) return change * (7.5625f * t * t) + start;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return change * (7.5625f * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return change * (7.5625f * t * t + 0.9375f) + start;
    }
    t -= 2.625f / 2.75f;
    return change * (7.5625f * t * t + 0.984375f) + start;
}

float classicInBounce(float start, float end, float t) {
    const float change = end - start;
    // Runs the bounce backwards from the far end. It works on the bare change, so `start` is added
    // just once.
    return change - classicOutBounce(0, change, 1 - t) + start;
}

float classicElastic(ClassicEase ease, float start, float end, float t) {
    constexpr float period = 0.3f;
    constexpr float phase = period / 4;
    const float change = end - start;
    const auto in = [&](float u) {
        return -change * std::exp2(10 * (u - 1)) * std::sin((u - 1 - phase) * 2 * pi / period);
    };
    const auto out = [&](float u) { return change * std::exp2(-10 * u) * std::sin((u - phase) * 2 * pi / period); };
    // The formulas miss the ends by 1/2048 of the change, so both are returned outright.
    if (t == 0) return start;
    if (t == 1) return end;
    if (ease == ClassicEase::EaseInElastic) return in(t) + start;
    // `out` swings around the target, so it is added to `end`, while `in` is added to `start`. At
    // t = 0 `out` is minus the whole change, which leads back to `start`.
    if (ease == ClassicEase::EaseOutElastic) return out(t) + end;
    const float u = 2 * t;
    if (u < 1) return 0.5f * in(u) + start;
    return 0.5f * out(u - 1) + end;
}

}  // namespace

// Expects t from 0 to 1. Most curves do not limit it and run on past `end`, and `EaseInCirc` gives
// NaN above 1; only the spring and the straight line clamp it.
float classicEase(ClassicEase ease, float start, float end, float t) {
    const float c = end - start;
    const float s = start;
    switch (ease) {
        case ClassicEase::EaseInQuad: return c * t * t + s;
        case ClassicEase::EaseOutQuad: return -c * t * (t - 2) + s;
        case ClassicEase::EaseInOutQuad: {
            float u = 2 * t;
            if (u < 1) return c / 2 * u * u + s;
            u -= 1;
            // Here u runs from 0 to 1 and the bracket from -1 to -2, so the value goes on from
            // half the change to all of it.
            return -c / 2 * (u * (u - 2) - 1) + s;
        }
        case ClassicEase::EaseInCubic: return c * t * t * t + s;
        case ClassicEase::EaseOutCubic: {
            const float u = t - 1;
            return c * (u * u * u + 1) + s;
        }
        case ClassicEase::EaseInOutCubic: {
            float u = 2 * t;
            if (u < 1) return c / 2 * u * u * u + s;
            // Taking off 2 makes u run from -1 to 0, so the cube climbs back to zero and the sum
            // from 1 to 2. The fourth and fifth powers below do the same.
            u -= 2;
            return c / 2 * (u * u * u + 2) + s;
        }
        case ClassicEase::EaseInQuart: return c * t * t * t * t + s;
        case ClassicEase::EaseOutQuart: {
            const float u = t - 1;
            // An even power loses the sign of u, hence the leading minus that the cubic and
            // quintic forms do without.
            return -c * (u * u * u * u - 1) + s;
        }
        case ClassicEase::EaseInOutQuart: {
            float u = 2 * t;
            if (u < 1) return c / 2 * u * u * u * u + s;
            u -= 2;
            return -c / 2 * (u * u * u * u - 2) + s;
        }
        case ClassicEase::EaseInQuint: return c * t * t * t * t * t + s;
        case ClassicEase::EaseOutQuint: {
            const float u = t - 1;
            return c * (u * u * u * u * u + 1) + s;
        }
        case ClassicEase::EaseInOutQuint: {
            float u = 2 * t;
            if (u < 1) return c / 2 * u * u * u * u * u + s;
            u -= 2;
            return c / 2 * (u * u * u * u * u + 2) + s;
        }
        case ClassicEase::EaseInSine: return -c * std::cos(t * pi / 2) + c + s;
        case ClassicEase::EaseOutSine: return c * std::sin(t * pi / 2) + s;
        case ClassicEase::EaseInOutSine: return -c / 2 * (std::cos(pi * t) - 1) + s;
        // Starts 1/1024 of the change away from `start`, and `EaseOutExpo` ends as far short of
        // `end`. Unlike `eased`, nothing here corrects that.
        case ClassicEase::EaseInExpo: return c * std::exp2(10 * (t - 1)) + s;
        case ClassicEase::EaseOutExpo: return c * (1 - std::exp2(-10 * t)) + s;
        case ClassicEase::EaseInOutExpo: {
            const float u = 2 * t;
            if (u < 1) return c / 2 * std::exp2(10 * (u - 1)) + s;
            return c / 2 * (2 - std::exp2(-10 * (u - 1))) + s;
        }
        case ClassicEase::EaseInCirc: return -c * (std::sqrt(1 - t * t) - 1) + s;
        case ClassicEase::EaseOutCirc: {
            const float u = t - 1;
            return c * std::sqrt(1 - u * u) + s;
        }
        case ClassicEase::EaseInOutCirc: {
            float u = 2 * t;
            if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + s;
            u -= 2;
            return c / 2 * (std::sqrt(1 - u * u) + 1) + s;
        }
        case ClassicEase::Spring: {
            // Above 1 the power below would have a negative base and give NaN.
            const float u = std::clamp(t, 0.0f, 1.0f);
            const float shaped =
                (std::sin(u * pi * (0.2f + 2.5f * u * u * u)) * std::pow(1 - u, 2.2f) + u) * (1 + 1.2f * (1 - u));
            return s + c * shaped;
        }
        case ClassicEase::EaseInBounce: return classicInBounce(start, end, t);
        case ClassicEase::EaseOutBounce: return classicOutBounce(start, end, t);
        case ClassicEase::EaseInOutBounce:
            if (t < 0.5f) return classicInBounce(0, c, 2 * t) * 0.5f + s;
            // The second half starts from a bounce of 0, so both halves meet at half the change.
            return classicOutBounce(0, c, 2 * t - 1) * 0.5f + c * 0.5f + s;
        case ClassicEase::EaseInBack: {
            constexpr float back = 1.70158f;
            return c * t * t * ((back + 1) * t - back) + s;
        }
        case ClassicEase::EaseOutBack: {
            constexpr float back = 1.70158f;
            const float u = t - 1;
            return c * (u * u * ((back + 1) * u + back) + 1) + s;
        }
        case ClassicEase::EaseInOutBack: {
            // Each half is drawn at half height, so the larger factor keeps the swing past the
            // ends visible.
            constexpr float back = 1.70158f * 1.525f;
            float u = 2 * t;
            if (u < 1) return c / 2 * (u * u * ((back + 1) * u - back)) + s;
            u -= 2;
            return c / 2 * (u * u * ((back + 1) * u + back) + 2) + s;
        }
        case ClassicEase::EaseInElastic:
        case ClassicEase::EaseOutElastic:
        case ClassicEase::EaseInOutElastic: return classicElastic(ease, start, end, t);
        case ClassicEase::Linear:
        // A punch returns to where it began, which does not fit a path from `start` to `end`; its
        // shape comes from `punchCurve`, and here it is a straight line.
        case ClassicEase::Punch:
        default: return s + c * std::clamp(t, 0.0f, 1.0f);
    }
}

// An offset around 0, not a value between two ends. It is strongest early, about 0.59 of the
// amplitude at t = 0.075, and then dies away. At t = 1 a small rest would remain, so 0 is returned
// outright.
float punchCurve(float amplitude, float t) {
    if (t == 0 || t == 1) return 0;
    constexpr float period = 0.3f;
    return amplitude * std::exp2(-10 * t) * std::sin(t * 2 * pi / period);
}

// Takes the shorter way round: from 350 to 10 the change is 20, not -340, so t = 0.5 gives 360.
// The result is not brought back into one turn, and only a single turn is corrected, so both
// angles should lie within the same one.
float classicAngleLerp(float start, float end, float t) {
    float change = end - start;
    if (change < -180)
        change = (360 - start) + end;
    else if (change > 180)
        change = -((360 - end) + start);
    return start + change * t;
}

}  // namespace vq
