#pragma once

#include <gtest/gtest.h>

#include <map>

#include "engine/xr/stereo.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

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

    /// Launches the lesson and picks the mode by its button's text, before the start.
    void launchIn(const String& mode) {
        driver.launch(code_);
        driver.until("Btn_Screen");
        driver.wait(1);
        driver.tap(mode);
        driver.wait(2);
        driver.until(startButton_);
    }

    /// Looking ahead at the head's panel `panel`: each of the `buttons` that is shown lies whole within each eye of
    /// the viewer while it splits the view, and none lies on another nor on any of the `boards`.
    void expectWholeAndApart(const String& panel, const List<String>& buttons, const List<String>& boards = {}) {
        driver.gaze(panel);
        driver.wait(0.2f);
        Sight::lookAgain();
        List<String> shown;
        for (const String& name : buttons) {
            if (!driver.find(name)->activeInHierarchy()) continue;
            shown.add(name);
            if (Stereo::isActive()) EXPECT_EQ(outsideEachEye(*driver.find(name)), List<String>());
        }
        List<String> others = shown;
        for (const String& board : boards) others.add(board);
        for (const String& name : shown) {
            const std::map<Eye, Rect> seen = areaInEachEye(*driver.find(name));
            EXPECT_FALSE(seen.empty()) << name << " is not seen";
            for (const String& other : others) {
                if (other == name) continue;
                for (const auto& [eye, beside] : areaInEachEye(*driver.find(other))) {
                    const auto it = seen.find(eye);
                    EXPECT_FALSE(it != seen.end() && it->second.overlaps(beside)) << name << " lies on " << other;
                }
            }
        }
    }

    Driver driver;

private:
    String code_, startButton_;
    float patience_, rest_;
};

}  // namespace vq::app
