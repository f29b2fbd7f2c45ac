/*
 * Builds rotations from angles, axes and directions, combines and applies them, reads them back as
 * Euler angles and interpolates between them. The builders end in angleAxis or fromAxes, which
 * give unit quaternions, and the formulas for applying and comparing rely on that length. Since q
 * and -q are the same turn, comparisons ignore the sign and interpolation first picks the nearer
 * form.
 */
#include "engine/core/rotation.h"

#include <algorithm>

namespace vq {
namespace {

Vec4 numbersOf(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat unitFrom(Vec4 v) { return Quat(v.x, v.y, v.z, v.w).normalized(); }

/// Of the two quaternions that stand for `to`, the one nearer to `from`.
Vec4 nearerForm(Quat from, Quat to) { return numbersOf(to) * sign(dot(numbersOf(from), numbersOf(to))); }

// Expects perpendicular unit axes. Each branch yields the quaternion times four times one of its
// components, and normalising removes that factor. The branches pick a component that is not near
// zero: for a half turn about x the first formula gives all zeros, the second (4, 0, 0, 0).
Quat fromAxes(Vec3 right, Vec3 up, Vec3 forward) {
    const float trace = right.x + up.y + forward.z;
    if (trace > 0) return unitFrom({up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace});
    if (right.x >= up.y && right.x >= forward.z) {
        return unitFrom({1 + right.x - up.y - forward.z, up.x + right.y, forward.x + right.z, up.z - forward.y});
    }
    if (up.y >= forward.z) {
        return unitFrom({up.x + right.y, 1 + up.y - right.x - forward.z, forward.y + up.z, forward.x - right.z});
    }
    return unitFrom({forward.x + right.z, forward.y + up.z, 1 + forward.z - right.x - up.y, right.y - up.x});
}

/// Rounding noise just below zero reads as 0, not as 359.99997.
float toEulerAngle(double radians) {
    const auto degrees = static_cast<float>(radians * (180 / M_PI));
    return std::abs(degrees) < 5e-5f ? 0 : repeat(degrees, 360);
}

}  // namespace

Quat Quat::euler(Vec3 degrees) {
    return angleAxis(degrees.y, Vec3::up) * angleAxis(degrees.x, Vec3::right) * angleAxis(degrees.z, Vec3::forward);
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    axis = axis.normalized();
    if (degrees == 0 || axis == Vec3::zero) return {};
    // Half the angle in radians: 90 degrees about y becomes (0, 0.7071, 0, 0.7071).
    const double half = degrees * (M_PI / 360);
    axis *= static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    forward = forward.normalized();
    if (forward == Vec3::zero) return {};
    const Vec3 right = cross(up.normalized(), forward).normalized();
    // When up and forward are parallel, as in looking straight up with the default up, no right
    // axis follows; the shortest turn from forward is used.
    if (right == Vec3::zero) return fromTo(Vec3::forward, forward);
    // The given up need not be perpendicular to forward, so it is computed anew.
    return fromAxes(right, cross(forward, right), forward);
}

Quat Quat::fromTo(Vec3 from, Vec3 to) {
    from = from.normalized();
    to = to.normalized();
    Vec3 axis = cross(from, to).normalized();
    // The cross product vanishes for equal and for opposite directions alike. Equal ones keep the
    // zero axis and give identity.
    const bool areOpposite = axis == Vec3::zero && dot(from, to) < 0;
    // Any perpendicular axis serves for a half turn. Near the vertical, up would project to almost
    // nothing, so right takes its place.
    if (areOpposite) axis = projectOnPlane(std::abs(from.y) < 0.9f ? Vec3::up : Vec3::right, from);
    return angleAxis(angleBetween(from, to), axis);
}

Vec3 Quat::eulerAngles() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2 * (qw * qx - qy * qz);
    const double sinYaw = 2 * (qx * qz + qw * qy);
    const double cosYaw = qw * qw - qx * qx - qy * qy + qz * qz;
    // Never negative, so the pitch stays within 90 degrees of level: a pitch of 100 reads as 80,
    // with yaw and roll turned by 180.
    const double cosPitch = std::hypot(sinYaw, cosYaw);

    // Straight up or down, yaw and roll turn about the same axis: all of the turn counts as yaw.
    if (cosPitch < 1e-5) {
        const double yaw = std::atan2(2 * (qw * qy - qx * qz), qw * qw + qx * qx - qy * qy - qz * qz);
        // A zero quaternion also ends here, with sinPitch 0, and reads as no turn.
        return {sinPitch == 0 ? 0.0f : sinPitch > 0 ? 90.0f : 270.0f, toEulerAngle(yaw), 0};
    }
    const double roll = std::atan2(2 * (qx * qy + qw * qz), qw * qw - qx * qx + qy * qy - qz * qz);
    return {toEulerAngle(std::atan2(sinPitch, cosPitch)), toEulerAngle(std::atan2(sinYaw, cosYaw)), toEulerAngle(roll)};
}

Quat Quat::normalized() const {
    const float length = std::sqrt(numbersOf(*this).lengthSquared());
    return length < 1e-15f ? Quat() : Quat(x / length, y / length, z / length, w / length);
}

Quat Quat::operator*(Quat q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 axis(x, y, z);
    // Equals q * v * inverse(q) for a unit quaternion, with fewer multiplications.
    const Vec3 side = cross(axis, v) * 2;
    return v + side * w + cross(axis, side);
}

// The product is the cosine of half the angle between them, so turns up to about 0.16 degrees
// apart are equal.
bool Quat::operator==(Quat other) const { return std::abs(dot(numbersOf(*this), numbersOf(other))) > 1 - 1e-6f; }

float angleBetween(Quat a, Quat b) {
    const Quat turn = a.inverse() * b;
    const float sine = numbersOf(turn).xyz().length();
    // atan2 stays accurate for small angles, where acos would not. The absolute w picks the short
    // way, and the exact 0 is what rotateTowards tests for.
    return sine < 1e-6f ? 0 : std::min(2 * toDegrees(std::atan2(sine, std::abs(turn.w))), 180.0f);
}

Quat lerp(Quat from, Quat to, float t) { return unitFrom(lerp(numbersOf(from), nearerForm(from, to), t)); }
Quat slerp(Quat from, Quat to, float t) { return slerpUnclamped(from, to, clamp01(t)); }

Quat slerpUnclamped(Quat from, Quat to, float t) {
    // Returns the target itself, free of rounding and of the sign that nearerForm may flip.
    if (t == 1) return to;
    const Vec4 start = numbersOf(from);
    const Vec4 end = nearerForm(from, to);
    const float cosine = dot(start, end);
    // For nearly equal turns both sines below approach zero, and rounding may push the cosine past
    // 1, where acos gives NaN. A straight line is close enough here.
    if (cosine > 0.9999f) return unitFrom(lerpUnclamped(start, end, t));
    const float angle = std::acos(cosine);
    // The usual division by sin(angle) is left to the normalising.
    return unitFrom(start * std::sin((1 - t) * angle) + end * std::sin(t * angle));
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    // The test for 0 comes first to avoid dividing by it. With 80 degrees to go and a limit of 30,
    // t is 0.375; a negative limit turns away from the target.
    return angle == 0 || angle <= maxDegrees ? to : slerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace vq
