#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app {

/// Plays a lesson on the VR kit as a pupil does: the viewing mode by touch, then everything by gaze.
class KitLessonTest : public testing::Test {
protected:
    KitLessonTest(String code, String startButton, float patience, float rest)
        : code_(std::move(code)), startButton_(std::move(startButton)), patience_(patience), rest_(rest) {}

    /// Launches the lesson, picks the mode by its button's text and looks at the start button.
    void enter(const String& mode) {
        driver.launch(code_);
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap(mode);
        driver.wait(2);
        dwell(startButton_);
    }

    /// Waits until the control is shown, then rests the eyes on it until the dwell has clicked it.
    void dwell(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name, patience_);
        driver.gaze(name);
        driver.wait(rest_);
    }

    Driver driver;

private:
    String code_, startButton_;
    float patience_, rest_;
};

}  // namespace vq::app
