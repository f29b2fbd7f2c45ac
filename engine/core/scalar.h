#pragma once

#include <cmath>
#include <limits>

/// Single-precision helpers. Angles are degrees unless a name says otherwise; infinity and NaN flow through.
namespace vq {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float toRadians(float degrees) { return degrees * (pi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / pi); }

/// Tests the minimum first, and accepts a minimum above the maximum.
constexpr float clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr int clampInt(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
constexpr float clamp01(float value) { return clamp(value, 0, 1); }
/// +1 for zero.
constexpr float sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Halves go to the even neighbour. These three give the lowest int for NaN and for what an int cannot hold.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);

bool approximately(float a, float b);

/// Exact at both ends.
constexpr float lerpUnclamped(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr float lerp(float from, float to, float t) { return lerpUnclamped(from, to, clamp01(t)); }
/// Where `value` lies between the two, 0..1.
float inverseLerp(float from, float to, float value);
float smoothStep(float from, float to, float t);
float moveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float repeat(float value, float length);
float pingPong(float value, float length);

/// The short way round, in (-180, 180].
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
float moveTowardsAngle(float from, float to, float maxStep);

/// A critically damped spring that arrives in about `smoothTime` seconds. A negative `seconds` means this frame's time.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed = infinity,
                 float seconds = -1);
float smoothDampAngle(float from, float to, float& velocity, float smoothTime, float maxSpeed = infinity,
                      float seconds = -1);

/// Smooth noise in 0..1.
float smoothNoise(float x, float y);

}  // namespace vq
