#pragma once

#include "engine/scene/asset.h"

namespace vq::pack {

const TypeInfo& videoClipType();
/// The MP4 file for a VideoClip's description.
std::string standInVideo(const Asset& clip);

}  // namespace vq::pack
