#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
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

/// A test fixture run on a small tablet's 1024 × 600 screen, set before the fixture's own set-up starts its driver.
template <class Fixture>
class OnASmallTablet : public Fixture {
protected:
    void SetUp() override {
        tablet_.emplace(1024, 600);
        Fixture::SetUp();
    }

private:
    std::optional<ScreenSize> tablet_;
};

}  // namespace vq
