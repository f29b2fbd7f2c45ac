/*
 * Answers overlap, containment and ray questions for rectangles, planes and axis-aligned boxes.
 * Bounds stores a centre and a size, so its tests compare centre distances with half sizes, while
 * its growing and ray tests go through the corners.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace vq {

Rect Rect::intersection(Rect other) const {
    const Vec2 low = maxEach(min(), other.min()).xy();
    const Vec2 high = minEach(max(), other.max()).xy();
    // Rectangles that only share an edge count as apart.
    return high.x > low.x && high.y > low.y ? between(low, high) : Rect{low.x, low.y, 0, 0};
}

std::optional<float> Plane::raycast(const Ray& ray) const {
    const float approach = dot(ray.direction, normal);
    // Keeps the division below away from a ray that runs almost parallel to the plane.
    if (std::abs(approach) < 1e-8f) return {};
    const float along = dot(point - ray.origin, normal) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

// A point is a box of size zero, so one on the surface is inside.
bool Bounds::contains(Vec3 point) const { return overlaps({point, {}}); }

bool Bounds::overlaps(const Bounds& other) const {
    const Vec3 gap = other.center - center;
    const Vec3 reach = extents() + other.extents();
    return std::abs(gap.x) <= reach.x && std::abs(gap.y) <= reach.y && std::abs(gap.z) <= reach.z;
}

void Bounds::include(Vec3 point) { include(Bounds{point, {}}); }
void Bounds::include(const Bounds& other) { *this = between(minEach(min(), other.min()), maxEach(max(), other.max())); }

Bounds Bounds::transformed(const Mat4& matrix) const {
    Bounds result{matrix.transformPoint(center), {}};
    for (int axis = 0; axis < 3; ++axis) {
        // The absolute values of the three transformed edges add up to the new size, whatever the
        // rotation.
        const Vec3 edge = matrix.columns[axis].xyz() * size[axis];
        result.size += maxEach(edge, -edge);
    }
    return result;
}

std::optional<float> Bounds::raycast(const Ray& ray) const {
    float entry = 0, exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = min()[axis] - ray.origin[axis];
        const float toHigh = max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // Handled apart, since 0 / 0 would give NaN; such a ray must already lie between the two
        // faces.
        if (speed == 0) {
            if (toLow > 0 || toHigh < 0) return {};
            continue;
        }
        entry = std::max(entry, std::min(toLow / speed, toHigh / speed));
        exit = std::min(exit, std::max(toLow / speed, toHigh / speed));
    }
    // Entry starts at 0, so a box behind the ray has an exit below it and is missed.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace vq
