#pragma once

#include "tools/drive/driver.h"

namespace vq::app::image_target {

/// Whether the image of that name shows the picture of that name.
inline bool showsPicture(Driver& driver, const char* image, const char* picture) {
    return driver.get<Image>(image)->sprite() == Assets::find<Texture>(picture);
}

}  // namespace vq::app::image_target
