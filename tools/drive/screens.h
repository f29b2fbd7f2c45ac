#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "tools/drive/driver.h"

namespace vq {

/// Plays `play(driver, width, height)` on each screen size in turn, with a driver of its own, the size named in what
/// fails.
template <class Play>
void onEachScreen(std::initializer_list<std::pair<int, int>> sizes, const Play& play) {
    for (const auto [width, height] : sizes) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Driver driver;
        play(driver, width, height);
    }
}

}  // namespace vq
