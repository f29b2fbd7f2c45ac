#pragma once

#include <optional>
#include <vector>

#include "engine/core/matrix.h"

namespace vq {

/// From its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool overlaps(Rect r) const {
        return r.x < x + width && r.x + r.width > x && r.y < y + height && r.y + r.height > y;
    }
    /// Of size zero when they do not overlap.
    Rect intersection(Rect other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward;  // unit length

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.normalized()) {}

    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = Vec3::up;
    Vec3 point;

    /// The distance along the ray; none when it runs parallel or points away.
    std::optional<float> raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static constexpr Bounds between(Vec3 low, Vec3 high) { return {(low + high) / 2, high - low}; }

    constexpr Vec3 extents() const { return size / 2; }
    constexpr Vec3 min() const { return center - extents(); }
    constexpr Vec3 max() const { return center + extents(); }
    bool contains(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
    void include(Vec3 point);
    void include(const Bounds& other);
    /// The box around this one after the transform.
    Bounds transformed(const Mat4& matrix) const;
    /// The distance at which the ray enters; 0 from inside.
    std::optional<float> raycast(const Ray& ray) const;
};

/// What of a flat convex shape, its corners in turn round its edge, lies where `ahead` of a point is not negative,
/// with a corner where an edge crosses over: as a renderer cuts a shape at the edges of what it draws.
template <class Ahead>
std::vector<Vec3> cutPolygon(const std::vector<Vec3>& corners, Ahead ahead) {
    std::vector<Vec3> kept;
    for (size_t at = 0; at < corners.size(); ++at) {
        const Vec3 from = corners[at], to = corners[(at + 1) % corners.size()];
        const float here = ahead(from), there = ahead(to);
        if (here >= 0) kept.push_back(from);
        if ((here >= 0) != (there >= 0)) kept.push_back(from + (to - from) * (here / (here - there)));
    }
    return kept;
}

}  // namespace vq
