#pragma once

#include "engine/core/geometry.h"

namespace vq {

/// What a view takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// False only if the box is surely outside.
    bool touches(const Bounds& bounds) const;

private:
    Vec4 planes_[6];
};

}  // namespace vq
