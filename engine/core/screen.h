#pragma once

#include "engine/core/vector.h"

namespace vq {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

/// The surface that is drawn on: the window, or 1280 x 720 pixels when headless.
struct Screen {
    static int width();
    static int height();
    static Vec2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    static bool isPortrait() { return height() > width(); }
    static float dpi();

    /// How the screen lies now; never Automatic.
    static Orientation orientation();
    /// What was last asked for; LandscapeLeft at first.
    static Orientation requestedOrientation();
    /// Swaps width and height at once where that is needed; Automatic leaves them to the device.
    static void setOrientation(Orientation orientation);

    /// The device's side.
    static void resize(int width, int height);
    static void setDpi(float dpi);
};

}  // namespace vq
