#pragma once

#include "engine/core/vector.h"

namespace vq {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, Automatic };

/// A window size that the application asks for. 0 x 0 and windowed is no request: the window keeps its own size.
struct Resolution {
    int width = 0, height = 0;
    bool fullScreen = false;

    bool operator==(const Resolution&) const = default;
};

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

    /// Asks for a window of that size in pixels, or for the whole display. On the desktop the window follows on its
    /// next frame, within the display; headless only the request is kept. The screen's size stays what the window
    /// gives, so `width()` and `height()` are what is drawn.
    static void setResolution(int width, int height, bool fullScreen);
    /// The last request, or none.
    static Resolution requestedResolution();
    /// Withdraws the request: the window goes back to the size it had before the first one.
    static void clearResolution() { setResolution(0, 0, false); }

    /// The device's side.
    static void resize(int width, int height);
    static void setDpi(float dpi);
};

}  // namespace vq
