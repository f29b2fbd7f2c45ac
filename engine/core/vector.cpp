/*
 * Holds the vector operations that need more than a line of arithmetic: turning, stepping towards
 * a target, damping, angles and projections. The Vec2 forms widen to Vec3 and share its code.
 * Directions are turned through quaternions, and vectors too short to have a direction take a
 * straight-line path instead.
 */
#include "engine/core/vector.h"

#include <algorithm>

#include "engine/core/rotation.h"
#include "engine/core/time.h"

namespace vq {
namespace {

// The same limit as in normalized, which would return zero for anything shorter.
bool hasDirection(Vec3 v) { return v.length() > 1e-5f; }

}  // namespace

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    // From t = 1 on, lerp returns the target exactly, free of the rounding of a rotation.
    if (t >= 1 || !hasDirection(from) || !hasDirection(to)) return lerp(from, to, t);
    const Quat turn = slerp(Quat::identity, Quat::fromTo(from, to), t);
    return turn * from.normalized() * lerp(from.length(), to.length(), t);
}

Vec2 moveTowards(Vec2 from, Vec2 to, float maxDistance) { return moveTowards(Vec3(from), Vec3(to), maxDistance).xy(); }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float gap = distance(from, to);
    // The test for 0 matters when maxDistance is negative: equal points would otherwise divide by
    // zero. A negative distance moves away from the target.
    return gap == 0 || gap <= maxDistance ? to : from + (to - from) / gap * maxDistance;
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxDegrees, float maxLengthChange) {
    if (!hasDirection(from) || !hasDirection(to)) return moveTowards(from, to, maxLengthChange);
    const Quat turn = rotateTowards(Quat::identity, Quat::fromTo(from, to), maxDegrees);
    return turn * from.normalized() * moveTowards(from.length(), to.length(), maxLengthChange);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float seconds) {
    if (seconds < 0) seconds = Time::delta();
    // Keeps the division below from reaching zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // Limits speed by pulling the target nearer: the step aims at from - offset.
    const Vec3 offset = clampLength(from - to, maxSpeed * smoothTime);
    const Vec3 push = (velocity + stiffness * offset) * seconds;
    const Vec3 result = from - offset + (offset + push) * decay;
    velocity = (velocity - stiffness * push) * decay;

    // Positive once the result lies beyond the target: from 0 to 10 with a result of 10.2 gives 10
    // * 0.2 = 2, so it stops at 10 and drops the velocity.
    const bool overshoots = dot(to - from, result - to) > 0;
    if (!overshoots) return result;
    velocity = {};
    return to;
}

Vec2 clampLength(Vec2 v, float maxLength) { return clampLength(Vec3(v), maxLength).xy(); }
Vec3 clampLength(Vec3 v, float maxLength) { return v.length() > maxLength ? v.normalized() * maxLength : v; }
Vec3 minEach(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 maxEach(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

float angleBetween(Vec3 a, Vec3 b) {
    if (a.lengthSquared() * b.lengthSquared() < 1e-30f) return 0;
    // atan2 stays accurate for nearly parallel vectors, where an arc cosine would not; min trims
    // rounding above 180.
    return std::min(toDegrees(std::atan2(cross(a, b).length(), dot(a, b))), 180.0f);
}

float signedAngle(Vec2 from, Vec2 to) { return signedAngle(from, to, Vec3::forward); }
float signedAngle(Vec3 from, Vec3 to, Vec3 axis) { return angleBetween(from, to) * sign(dot(axis, cross(from, to))); }

Vec3 project(Vec3 v, Vec3 onto) {
    const float scale = onto.lengthSquared();
    return scale < 1e-30f ? Vec3() : onto * (dot(v, onto) / scale);
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) { return v - project(v, normal); }
Vec3 reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * dot(v, normal)); }

}  // namespace vq
