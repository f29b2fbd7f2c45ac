#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene::JUtil {

// Angles are degrees.

inline float Distance2d(Vec3 a, Vec3 b) { return distance(a.withY(0), b.withY(0)); }
/// These two do not clamp.
inline float Lerp(float a, float b, float t) { return lerpUnclamped(a, b, t); }
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : (value - a) / (b - a); }
/// `t` is in radians.
inline float Sin01(float t) { return 0.5f * std::sin(t) + 0.5f; }
inline float SmoothLerp(float t) { return clamp01(std::sin(t * pi / 2)); }
inline float SmoothLerp2(float t) { return Sin01(t * pi - pi / 2); }
/// Aims past the target, so that it arrives.
float LerpAngle(float current_angle, float target_angle, float rotation_speed, float delta_time);
/// Whether two spheres at constant velocities meet, and when.
bool SphereCollisionDetect(Vec3 velocityA, Vec3 positionA, float radiusA, Vec3 velocityB, Vec3 positionB, float radiusB,
                           float& t);
/// The first largest element above 0, leaving out position `cheak`; otherwise 0 at position 0.
float GetMax(const List<float>& array, int& index, int cheak = 99);

inline Vec3 MakeDirection(Vec3 p1, Vec3 p2) { return (p2 - p1).normalized(); }
inline Vec3 MakeDirectionXZ(Vec3 p1, Vec3 p2) { return (p2 - p1).withY(0).normalized(); }
inline Vec3 MakeDirectionXZ(Vec3 p, bool normalize = false) { return normalize ? p.withY(0).normalized() : p.withY(0); }
/// The pitch 0 points up, 90 at the horizon.
inline Vec3 EulerToVector(float yaw, float pitch) { return Quat::euler(pitch - 90, yaw, 0) * Vec3::forward; }
Vec2 VectorToEuler(Vec3 position);
inline float DistanceToLine(const Ray& ray, Vec3 point) { return cross(ray.direction, point - ray.origin).length(); }
/// How far inside the segment's nearer end the point lies, along it; negative outside.
float DistanceToLine(Vec3 p1, Vec3 p2, Vec3 point);
inline bool InFront(Ref<Node> view, Vec3 pos) { return dot(pos - view->position(), view->forward()) > 0; }
inline float Angle360(Vec3 from, Vec3 to) { return Quat::fromTo(Vec3::up, to - from).eulerAngles().z; }
inline float FrameToTime(int frame) { return frame / 30.0f; }
inline int TimeToFrame(float time) { return int(time * 30); }
/// 0xRRGGBB.
inline Color IntToColor(int c) { return Color::hex(c); }
int ColorToInt(Color color);

/// Without `max`.
inline float RandomRange(float min, float max) { return Random::range(min, std::nextafter(max, min)); }
inline int RandomRange(int min, int max) { return Random::range(min, max); }
/// Within a box of that size about the origin, or about `center`.
Vec3 RandomVector3(Vec3 size);
inline Vec3 RandomVector3(float size_x, float size_z) { return RandomVector3({size_x, 0, size_z}); }
inline Vec3 RandomRange(Vec3 center, Vec3 size) { return center + RandomVector3(size); }
inline Vec3 RandomRange(Vec3 center, float size_x, float size_z) { return center + RandomVector3(size_x, size_z); }
void RandomValues(List<int>& recordTime, int min, int max);

/// Exchanges `count` - 1 random pairs among the first `arrayLen` elements.
template <class T>
void Shuffle(List<T>& array, int arrayLen, int count) {
    for (int round = 1; round < count; ++round)
        std::swap(array[RandomRange(0, arrayLen)], array[RandomRange(0, arrayLen)]);
}
template <class T>
void Shuffle(List<T>& array, std::optional<int> count = {}) {
    Shuffle(array, array.size(), count.value_or(2 * array.size()));
}

/// Sets the first `count` elements, or as many as there are.
void Memset(List<int>& target, int value, int count = std::numeric_limits<int>::max());
int StringHash(StringView str);
int64_t CreateUniqueId();

}  // namespace vq::app::phase_scene::JUtil
