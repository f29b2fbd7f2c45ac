#pragma once

#include <string_view>

#include "engine/xr/tracking/picture.h"

namespace vq::tracking {

/// The stand-in for the marker of this name: a collage that is rich in corners at every scale, the same on every
/// machine and unlike that of any other name. `aspect` is width over height; only the resolution depends on `width`.
Picture drawMarker(std::string_view name, float aspect = 1, int width = 640);

}  // namespace vq::tracking
