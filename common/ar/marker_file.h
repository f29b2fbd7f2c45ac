#pragma once

#include "engine/core/core.h"

namespace vq::app {

/// Writes the picture of the running lesson's marker `name` to `path`, making its folder first. The file is written
/// beside and renamed when whole, since the media cache takes any file there as complete. A file already there stays
/// unless `replaces`. Throws `Fault` when the folder or the file cannot be written.
void writeMarkerFile(const String& name, const String& path, bool replaces = true);

}  // namespace vq::app
