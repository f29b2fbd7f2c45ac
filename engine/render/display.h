#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/render/bitmap.h"

namespace vq {

/// Where frames go. Without a window, OpenGL is started through EGL when pixels are first asked for, and a `Fault`
/// says so if there is none.
struct Display {
    /// Adopts the window's current OpenGL ES 3 context, which needs no depth buffer and no multisampling.
    /// Call it before anything is drawn. Returns a message for the user if the context will not do, else nothing.
    static std::string attachWindow();
    /// Draws a frame of `Screen`'s size, and fits it into the window's drawable. The window then swaps.
    static void present(int drawableWidth, int drawableHeight);
    /// Call before the context is destroyed.
    static void detachWindow();

    /// What to tell the user when no context can be made; `reason` is the library's own message.
    static std::string noOpenGlMessage(const std::string& reason);

    /// Draws the scene as it is now and returns the screen, opaque. A capture that would hand the driver all that the
    /// last one did is that one's picture again, undrawn.
    static Bitmap screenshot();
    /// Captures drawn, and taken again from the one before, since the program started.
    static inline std::atomic<uint64_t> capturesDrawn = 0, capturesKept = 0;
    /// For checks: a capture that would be taken again is drawn all the same, and a `Fault` says so if its pixels
    /// differ.
    static inline bool redrawKept = false;
    /// Has the driver make now what it would otherwise make in the middle of the first frame that needs it: its code
    /// for building mipmaps, and on the software driver, which draws live frames with one sample, a capture's code for
    /// a picture with several. A window calls it when it opens; without one, the context starts.
    static void prepare();
    /// Draws a frame off screen and waits for it, as `present` would.
    static void drawFrame();
};

}  // namespace vq
