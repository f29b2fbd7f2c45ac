#pragma once

#include <string_view>

#include "engine/render/model/model_data.h"

namespace vq {

/// Reads a glTF 2 file, binary or text, without opening any other file. The model's front comes to face -z.
/// Throws a `std::exception` with a one-line reason if anything in it is out of range, too large or not supported.
ModelData readGltf(std::string_view bytes);

}  // namespace vq
