#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app {

/// A lesson on the VR menu played as a pupil does: the mode by touch once the download cover has gone, then the start
/// button and everything after it by gaze.
class VrMenuLessonTest : public testing::Test {
protected:
    /// Launches the lesson, picks the mode by its button's text and rests the eyes on the start button.
    void enter(const String& code, const String& mode = "3D로 보기") {
        driver.launch(code);
        driver.untilHidden("BackPanel");
        driver.tap(mode);
        driver.untilHidden("Loading");
        dwellOn("StartBtn");
    }

    /// Rests the eyes on it long enough for the dwell to click it.
    void dwellOn(const String& name) {
        driver.gaze(name);
        driver.wait(2);
    }

    Driver driver;
};

}  // namespace vq::app
