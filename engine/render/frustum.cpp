#include "engine/render/frustum.h"

#include <cmath>

namespace vq {

Frustum::Frustum(const Mat4& worldToClip) {
    const float* m = worldToClip.m;
    for (int side = 0; side < 6; ++side) {
        const int row = side / 2;
        const float sign = side % 2 ? 1 : -1;
        planes_[side] = Vec4(m[3] + sign * m[row], m[7] + sign * m[4 + row], m[11] + sign * m[8 + row], m[15] + sign * m[12 + row]);
    }
}

bool Frustum::touches(const Bounds& bounds) const {
    for (const Vec4& plane : planes_) {
        const Vec3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        if (dot(Vec3(plane.x, plane.y, plane.z), bounds.center) + plane.w + dot(reach, bounds.size) / 2 < 0) return false;
    }
    return true;
}

Bounds transformBounds(const Mat4& transform, const Bounds& bounds) {
    const auto side = [&](int row) {
        const float* m = transform.m + row;
        return dot(Vec3(std::abs(m[0]), std::abs(m[4]), std::abs(m[8])), bounds.size);
    };
    return Bounds(transform.transformPoint(bounds.center), Vec3(side(0), side(1), side(2)));
}

}  // namespace vq
