#include "engine/motion/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace vq {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

float inBack(float t, float amount) { return t * t * ((amount + 1) * t - amount); }

float inElastic(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * halfTurn / period);
}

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
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    const int index = static_cast<int>(ease) - 1;
    if (index < 0 || index >= std::ssize(families) * 3) return t;

    const auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t, false);
        case 1: return 1 - in(1 - t, false);
        default: return t < 0.5f ? in(2 * t, true) / 2 : 1 - in(2 - 2 * t, true) / 2;
    }
}

}  // namespace vq
