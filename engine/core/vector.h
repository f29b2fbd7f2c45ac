/*
 * Defines the two-, three- and four-component float vectors and the arithmetic on them, passed by
 * value throughout. Most of it is constexpr and can build constants; what needs a square root is
 * only inline. The longer functions are declared at the end and defined in the source file.
 * Equality and normalising work with tolerances, which callers must allow for.
 */
#pragma once

#include "engine/core/scalar.h"

/// Left-handed: x right, y up, z forward. Vectors are equal when their squared distance is under 1e-10, and one
/// shorter than 1e-5 normalises to zero.
namespace vq {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    // Only declared here, since the type is incomplete inside its own body; the constexpr
    // definitions follow the structs.
    static const Vec2 zero, one, up, down, left, right;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies component by component; the scalar product is dot.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
    constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float f) { return *this = *this * f; }
    constexpr Vec2& operator/=(float f) { return *this = *this / f; }
    // A difference of 5e-6 on one axis squares to 2.5e-11 and counts as equal, one of 2e-5 squares
    // to 4e-10 and does not. Two vectors that both equal a third may still differ, so this does
    // not suit hashing or sorting.
    constexpr bool operator==(Vec2 v) const { return (*this - v).lengthSquared() < 1e-10f; }
    // No range check: anything but 0 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    // The limit avoids dividing by zero or blowing up rounding noise; callers get a zero vector
    // and not a unit one in that case.
    Vec2 normalized() const { return length() > 1e-5f ? *this / length() : Vec2(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is wanted, with z = 0. The Vec2
    // signedAngle relies on this.
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    static const Vec3 zero, one, up, down, left, right, forward, back;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    // A zero component in the divisor is not caught and gives an infinity or NaN, which isFinite
    // can detect afterwards.
    constexpr Vec3 operator/(Vec3 v) const { return {x / v.x, y / v.y, z / v.z}; }
    constexpr Vec3 operator*(float f) const { return {x * f, y * f, z * f}; }
    constexpr Vec3 operator/(float f) const { return {x / f, y / f, z / f}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float f) { return *this = *this * f; }
    constexpr Vec3& operator/=(float f) { return *this = *this / f; }
    constexpr bool operator==(Vec3 v) const { return (*this - v).lengthSquared() < 1e-10f; }
    // Axis 0 is x, 1 is y, and any other is z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    constexpr Vec2 xy() const { return {x, y}; }
    // The with functions return a changed copy and leave this vector as it is.
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    Vec3 normalized() const { return length() > 1e-5f ? *this / length() : Vec3(); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

// Also the carrier for shorter vectors and colours in Value and Field, where a separate count or
// shape tells how many numbers matter.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vec4(Vec3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(float f) const { return {x * f, y * f, z * f, w * f}; }
    constexpr Vec4 operator/(float f) const { return {x / f, y / f, z / f, w / f}; }
    constexpr bool operator==(Vec4 v) const { return (*this - v).lengthSquared() < 1e-10f; }
    // Any axis but 0, 1 and 2 is w, so loops must keep to four themselves.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

    constexpr Vec3 xyz() const { return {x, y, z}; }
    constexpr float lengthSquared() const { return x * x + y * y + z * z + w * w; }
};

inline constexpr Vec2 Vec2::zero{0, 0}, Vec2::one{1, 1}, Vec2::up{0, 1}, Vec2::down{0, -1}, Vec2::left{-1, 0},
    Vec2::right{1, 0};
inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1}, Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0},
    Vec3::left{-1, 0, 0}, Vec3::right{1, 0, 0}, Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1};

constexpr Vec2 operator*(float f, Vec2 v) { return v * f; }
constexpr Vec3 operator*(float f, Vec3 v) { return v * f; }
constexpr Vec4 operator*(float f, Vec4 v) { return v * f; }

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// cross(right, up) is forward: (1, 0, 0) and (0, 1, 0) give (0, 0, 1). Swapping the arguments
// flips the sign.
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

// The case t == 1 returns the target exactly, which the formula may miss by rounding: in floats,
// from 1e8 to 1 it would give 0. Other t beyond 0..1 extrapolate: from 0 to 10, t = 1.5 gives 15.
constexpr Vec2 lerpUnclamped(Vec2 from, Vec2 to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec3 lerpUnclamped(Vec3 from, Vec3 to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec4 lerpUnclamped(Vec4 from, Vec4 to, float t) { return t == 1 ? to : from + (to - from) * t; }
// With t clamped to 0..1 the result stays between the ends.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return lerpUnclamped(from, to, clamp01(t)); }
constexpr Vec3 lerp(Vec3 from, Vec3 to, float t) { return lerpUnclamped(from, to, clamp01(t)); }
constexpr Vec4 lerp(Vec4 from, Vec4 to, float t) { return lerpUnclamped(from, to, clamp01(t)); }
/// Turns the direction and interpolates the length.
Vec3 slerp(Vec3 from, Vec3 to, float t);

Vec2 moveTowards(Vec2 from, Vec2 to, float maxDistance);
// Lands on the target when it is within maxDistance, so repeated calls arrive and do not swing
// past it.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
// Turn and length are limited separately. If either vector is too short to have a direction, only
// maxLengthChange counts, as a straight distance.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees, float maxLengthChange = 0);
// The velocity is both input and output: the caller keeps it from one call to the next for the
// same motion. Negative seconds stand for Time::delta().
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed = infinity, float seconds = -1);
Vec2 clampLength(Vec2 v, float maxLength);
Vec3 clampLength(Vec3 v, float maxLength);
// Takes the smaller number on each axis, so the result may be neither argument: (1, 5, 0) and (3,
// 2, 0) give (1, 2, 0).
Vec3 minEach(Vec3 a, Vec3 b);
Vec3 maxEach(Vec3 a, Vec3 b);

/// 0..180.
float angleBetween(Vec3 a, Vec3 b);
/// Counter-clockwise is positive.
float signedAngle(Vec2 from, Vec2 to);
// The size comes from angleBetween; the axis only decides the sign, by which side of it the cross
// product falls on.
float signedAngle(Vec3 from, Vec3 to, Vec3 axis);
// The length of onto does not matter, as it is divided out; a vector near zero gives zero.
Vec3 project(Vec3 v, Vec3 onto);
// The normal may have any length; one near zero returns v unchanged.
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
// Needs a normal of length 1, since it is not divided out: (1, -1, 0) off (0, 1, 0) gives (1, 1,
// 0).
Vec3 reflect(Vec3 v, Vec3 normal);

}  // namespace vq
