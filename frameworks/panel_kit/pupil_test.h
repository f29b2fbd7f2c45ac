#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::panel_kit {

/// A pupil who chooses by a tap on the screen, or in the viewer by resting the gaze until the dwell presses it:
/// for the walks of the lessons that stand on the kit's gaze points. The parameter says whether it is the viewer.
class Pupil : public testing::TestWithParam<bool> {
protected:
    bool viewer() const { return GetParam(); }

    void choose(const String& name) {
        if (viewer()) {
            // What lies outside the view is turned to.
            driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, 60);
            // A point takes the gaze again only once the gaze has left it; a "Next" stays where the last one was.
            if (name == lastChoice) driver.turn(45, 0);
            lastChoice = name;
            const int64_t choices = GazeOnset::choices();
            driver.gaze(name);
            driver.waitFor([&] { return GazeOnset::choices() > choices; }, "the dwell on " + name, 12);
        } else {
            driver.until(name, 60);
            driver.tap(name);
        }
        driver.wait(0.3f);
    }

    /// A still gaze, wherever the last choice left it, chooses nothing on the new screen.
    void holdStill() {
        if (viewer()) driver.holdStill(6);
    }

    bool shown(const String& name) { return driver.find(name)->activeInHierarchy(); }

    Driver driver;
    String lastChoice;
};

}  // namespace vq::app::panel_kit
