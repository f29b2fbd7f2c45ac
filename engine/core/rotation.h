#pragma once

#include "engine/core/vector.h"

namespace vq {

/// A rotation. A product applies its right factor first; a positive turn about y takes z towards x.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quat() = default;
    constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quat identity;

    /// Degrees, applied as z, then x, then y about fixed axes.
    static Quat euler(Vec3 degrees);
    static Quat euler(float x, float y, float z) { return euler({x, y, z}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Identity for a zero direction.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up);
    static Quat fromTo(Vec3 from, Vec3 to);

    /// Each in [0, 360).
    Vec3 eulerAngles() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    /// Identity for a zero quaternion.
    Quat normalized() const;

    Quat operator*(Quat other) const;
    Quat& operator*=(Quat other) { return *this = *this * other; }
    Vec3 operator*(Vec3 v) const;
    /// Approximate.
    bool operator==(Quat other) const;
};

inline constexpr Quat Quat::identity{};

/// 0..180.
float angleBetween(Quat a, Quat b);
/// Normalised linear interpolation, the short way round.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
Quat slerpUnclamped(Quat from, Quat to, float t);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace vq
