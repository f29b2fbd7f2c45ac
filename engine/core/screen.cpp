/*
 * Holds the surface's size, density and the application's requests in one global record. The
 * device reports sizes through `resize`, while a resolution request is only stored for others to
 * read. Orientation is derived from the size, with the request settling which of two alike
 * directions is meant.
 */
#include "engine/core/screen.h"

#include <algorithm>

namespace vq {
namespace {

struct {
    int width = 1280, height = 720;
    float dpi = 160;
    Orientation requested = Orientation::LandscapeLeft;
    Resolution resolution;
} screen;

bool isUpright(Orientation orientation) {
    return orientation == Orientation::Portrait || orientation == Orientation::PortraitUpsideDown;
}

}  // namespace

int Screen::width() { return screen.width; }
int Screen::height() { return screen.height; }
float Screen::dpi() { return screen.dpi; }

Orientation Screen::orientation() {
    const bool isAsRequested =
        screen.requested != Orientation::Automatic && isUpright(screen.requested) == isPortrait();
    if (isAsRequested) return screen.requested;
    return isPortrait() ? Orientation::Portrait : Orientation::LandscapeLeft;
}

Orientation Screen::requestedOrientation() { return screen.requested; }

void Screen::setOrientation(Orientation orientation) {
    screen.requested = orientation;
    // Asking for Portrait at 1280 x 720 gives 720 x 1280 at once; a second such call changes
    // nothing.
    if (orientation != Orientation::Automatic && isUpright(orientation) != isPortrait()) resize(height(), width());
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    screen.resolution = {std::max(width, 0), std::max(height, 0), fullScreen};
}

Resolution Screen::requestedResolution() { return screen.resolution; }

void Screen::resize(int width, int height) {
    // At least one pixel, so that dividing by a side cannot divide by zero.
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
}

void Screen::setDpi(float dpi) { screen.dpi = dpi; }

}  // namespace vq
