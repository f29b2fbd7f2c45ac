#pragma once

#include <opencv2/core.hpp>

#include "engine/xr/tracking/picture.h"

namespace vq::tracking {

/// A matrix over the picture's own pixels.
inline cv::Mat viewOf(const Picture& picture) {
    return {picture.height, picture.width, CV_8UC4, const_cast<std::uint8_t*>(picture.rgba.data())};
}

inline Picture blankPicture(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
}

}  // namespace vq::tracking
