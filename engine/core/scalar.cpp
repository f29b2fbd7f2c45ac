/*
 * Implements float helpers for rounding, easing, wrapping, angles, spring motion and noise. The
 * angle functions reduce a turn to its short way through `repeat` and then work on plain numbers.
 * They keep no state: the spring's speed lives with the caller, who passes the same variable on
 * each call.
 */
#include "engine/core/scalar.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/time.h"

namespace vq {
namespace {

int wholeToInt(float whole) {
    // 2147483648 is exact as a float while the highest int is not, so the upper bound is strict.
    // NaN fails both comparisons.
    const bool fits = whole >= -2147483648.0f && whole < 2147483648.0f;
    return fits ? static_cast<int>(whole) : std::numeric_limits<int>::min();
}

/// The slope of the noise at a lattice corner, applied to an offset from that corner.
float cornerSlope(uint32_t column, uint32_t row, float x, float y) {
    uint32_t hash = column * 0x8da6b343u ^ row * 0xd8163841u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash ^= hash >> 13;
    // Two hash bits pick one of four diagonal slopes.
    return (hash & 1 ? x : -x) + (hash & 2 ? y : -y);
}

float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

int roundToInt(float value) { return wholeToInt(std::nearbyint(value)); }
int floorToInt(float value) { return wholeToInt(std::floor(value)); }
int ceilToInt(float value) { return wholeToInt(std::ceil(value)); }

bool approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The smallest normal float as a floor lets zero equal zero, where the relative tolerance is
    // 0.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float inverseLerp(float from, float to, float value) { return from == to ? 0 : clamp01((value - from) / (to - from)); }

float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    return lerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

float repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value exactly on `length`, which the range excludes.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

// With length 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
float pingPong(float value, float length) { return length - std::abs(repeat(value, length * 2) - length); }

float deltaAngle(float from, float to) {
    const float turn = repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

float moveTowardsAngle(float from, float to, float maxStep) {
    const float turn = deltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + sign(turn) * maxStep;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed, float seconds) {
    if (seconds < 0) seconds = Time::delta();
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // Limits the distance the spring feels: with a speed of 10 and a time of 0.5 it is at most 5.
    const float offset = clamp(from - to, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float push = (velocity + stiffness * offset) * seconds;
    const float result = from - offset + (offset + push) * decay;
    velocity = (velocity - stiffness * push) * decay;

    // Positive only when the result lies beyond the target as seen from the start.
    const bool overshoots = (to - from) * (result - to) > 0;
    if (!overshoots) return result;
    velocity = 0;
    return to;
}

float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float maxSpeed, float seconds) {
    return smoothDamp(from, from + deltaAngle(from, to), velocity, smoothTime, maxSpeed, seconds);
}

float smoothNoise(float x, float y) {
    // Unsigned corners wrap, so column -1 plus one is column 0 and neighbouring cells agree on
    // their shared corner.
    const auto column = static_cast<uint32_t>(floorToInt(x));
    const auto row = static_cast<uint32_t>(floorToInt(y));
    x -= std::floor(x);
    y -= std::floor(y);
    const float low = lerp(cornerSlope(column, row, x, y), cornerSlope(column + 1, row, x - 1, y), fade(x));
    const float high =
        lerp(cornerSlope(column, row + 1, x, y - 1), cornerSlope(column + 1, row + 1, x - 1, y - 1), fade(x));
    return clamp01(0.5f + lerp(low, high, fade(y)) / 2);
}

}  // namespace vq
