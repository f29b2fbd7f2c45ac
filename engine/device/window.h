#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vector.h"

namespace vq {

/// What fills the window. The renderer provides it, so that this layer needs to know nothing about drawing.
struct WindowPainter {
    /// Called once the window's OpenGL ES 3 context is current. Returns a message for the user if it will not do.
    std::string (*attach)();
    void (*present)(int drawableWidth, int drawableHeight);
    void (*detach)();
    /// Words the failure to make a context.
    std::string (*explain)(const std::string& reason);
};

/// The application's one window, and the real-time loop that runs frames in it.
class Window {
public:
    /// Throws `std::runtime_error`, with a message for the user, if there is no display or no OpenGL.
    Window(const std::string& title, const WindowPainter& painter);
    ~Window();

    /// Runs frames, no faster than the target frame rate, until the application quits or the window is closed.
    void run();

    /// Runs the first rumble motor that the machine has, if any. `strength` runs from 0 to 1.
    static void rumble(int milliseconds, float strength);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The mouse pointer's picture.
struct Cursor {
    /// `rgba` has its bottom row first, as a `Bitmap` does; `hotSpot` is in pixels from the top left.
    static void setImage(const std::uint8_t* rgba, int width, int height, Vec2 hotSpot = {});
    static void reset();
    static void setVisible(bool visible);
    static bool isVisible();
    /// Keeps the pointer inside the window; headless it is only noted.
    static void setLocked(bool locked);
    static bool isLocked();
};

}  // namespace vq
