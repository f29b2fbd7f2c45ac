/*
 * The marker's picture is produced only when it will be written; the folder is made regardless.
 */
#include "common/ar/marker_file.h"

#include "engine/engine.h"

namespace vq::app {

void writeMarkerFile(const String& name, const String& path, bool replaces) {
    Files::makeDirectory(Paths::directoryOf(path));
    if (replaces || !Files::exists(path)) Files::writeText(path, PictureTarget::markerFile(name));
}

}  // namespace vq::app
