#pragma once

#include <algorithm>

#include "engine/media/video_picture.h"
#include "engine/render/texture.h"

namespace vq {

/// Puts a decoded picture into a texture, whose shader converts its colours. The texture shares the decoder's planes.
inline void showPicture(const VideoPicture& picture, Texture& texture) {
    YuvFrame frame{.width = picture.width,
                   .height = picture.height,
                   .fullRange = picture.fullRange,
                   .bt709 = picture.bt709,
                   .keeper = picture.frame};
    std::ranges::copy(picture.planes, frame.planes);
    std::ranges::copy(picture.strides, frame.strides);
    texture.setFrame(frame);
}

}  // namespace vq
