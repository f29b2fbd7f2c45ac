#pragma once

#include <optional>

#include "tools/drive/driver.h"

namespace vq {

/// A random play that once found a fault, kept so that it stays mended: its seed and its seconds, what was checked
/// as it played, and on what screen.
struct RandomPlay {
    unsigned seed = 0;
    float seconds = 0;
    Driver::ScreenChecks screen = Driver::ScreenChecks::Always;
    bool letters = false;  ///< the letters' sizes too
    /// The screen's size in pixels, as `velquin-drive --screen` gives it; 0 leaves the size that the caller has.
    int width = 0, height = 0;
};

/// Launches the lesson on the driver and plays it again at random, as `monkey` does with the seed, the screen checked
/// as the play asks and of its size, until it returns: it throws at the first act that shows a fault. It stops at a
/// quit or the lesson's end.
inline void replayRandomPlay(Driver& driver, const String& code, const RandomPlay& play) {
    std::optional<ScreenSize> size;
    if (play.width > 0 && play.height > 0) size.emplace(play.width, play.height);
    driver.checksScreen = play.screen;
    driver.checksLetterSizes = play.letters;
    driver.launch(code);
    driver.monkey(play.seed, play.seconds);
}

/// The same with a driver of its own, which starts as a fresh launch would.
inline void replayRandomPlay(const String& code, const RandomPlay& play) {
    Driver driver;
    replayRandomPlay(driver, code, play);
}

}  // namespace vq
