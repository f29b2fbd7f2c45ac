#pragma once

#include "engine/core/basics.h"
#include "engine/core/event.h"

namespace vq {

struct Application {
    static constexpr const char* version = "6.0.132";

    /// The run ends after this frame.
    static void quit();
    static bool isQuitRequested();
    /// True from the moment the components get their quit step.
    static bool isQuitting();

    /// No window, and a virtual clock. True until a window opens.
    static bool isHeadless();
    static void setHeadless(bool headless);
    static bool hasFocus();
    static void setFocus(bool focused);
    /// The platform has sent the application to the background (true) or brought it back (false).
    static Event<bool>& paused();
    static bool isPaused();
    /// Raises `paused` when the state changes.
    static void setPaused(bool paused);

    /// The cap on a window's frames per second; 60 at first and for anything under 1.
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);

    /// The frame loop's side.
    static void setQuitState(bool requested, bool quitting);
};

}  // namespace vq
