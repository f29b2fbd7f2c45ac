#pragma once

#include "engine/render/stand_in/picture.h"

namespace vq {

/// Paints an equirectangular 360 photo: north in the middle, east to its right, the zenith along the top.
void paintPanorama(const PictureStandIn& picture, Bitmap& target);

}  // namespace vq
