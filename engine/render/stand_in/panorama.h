#pragma once

#include <optional>

#include "engine/render/stand_in/picture.h"

namespace vq {

/// Paints an equirectangular 360 photo: north in the middle, east to its right, the zenith along the top.
void paintPanorama(const PictureStandIn& picture, Bitmap& target);

/// Where the landmarks, the emblem in the north and the landmarks' names stand in such a photo, in degrees: yaw from
/// north to the right, between -180 and 180 at each one's middle, and pitch up from the horizon.
List<Rect> landmarkAreas(const PictureStandIn& picture);

/// Where the place's name stands in such a photo, in the same degrees; none without a name.
std::optional<Rect> captionArea(const PictureStandIn& picture);

/// Lets go of the scenery kept from the last panorama painted, 32 MB at the full size, which the next of the same
/// place would have taken again.
void forgetPanoramaScenery();

}  // namespace vq
