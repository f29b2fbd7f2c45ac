#pragma once

#include <array>

#include "engine/xr/tracking/picture.h"

namespace vq::tracking {

/// A flat rectangle in a camera's space (x right, y up, z forward).
struct Sheet {
    std::array<float, 3> centre;
    std::array<float, 3> across;  ///< from its left edge to its right
    std::array<float, 3> upward;  ///< from its bottom edge to its top
};

/// Paints `picture` into `frame` as a camera of this vertical field of view (degrees) sees it on `sheet`.
/// A sheet that reaches behind the camera is left out.
void paintSheet(Picture& frame, float fieldOfView, const Picture& picture, const Sheet& sheet);

/// A frame filled by a bare wooden table top.
Picture paintTableTop(int width, int height);

}  // namespace vq::tracking
