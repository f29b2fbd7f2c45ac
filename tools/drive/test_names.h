#pragma once

#include <utility>

#include "engine/core/format.h"

namespace vq {

/// A parameterised test's name for a way of holding the device and a screen's size: "Viewer1024x768".
inline String modeAndScreenName(bool viewer, std::pair<int, int> size, const char* handheld = "Handheld") {
    return String(viewer ? "Viewer" : handheld) + toText(size.first) + "x" + toText(size.second);
}

}  // namespace vq
