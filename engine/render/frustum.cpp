/*
 * Turns a clip matrix into six planes that face inwards, and rules out a box that lies wholly
 * behind one of them.
 */
#include "engine/render/frustum.h"

namespace vq {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = worldToClip.transposed();
    for (int side = 0; side < 6; ++side) planes_[side] = rows.columns[3] + rows.columns[side / 2] * (side % 2 ? 1 : -1);
}

bool Frustum::touches(const Bounds& bounds) const {
    for (const Vec4& plane : planes_) {
        const Vec3 reach(std::abs(plane.x), std::abs(plane.y), std::abs(plane.z));
        // The corner furthest along the plane's normal decides.
        if (dot(plane, Vec4(bounds.center, 1)) + dot(reach, bounds.extents()) < 0) return false;
    }
    return true;
}

}  // namespace vq
