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

    /// After a still gaze that chooses nothing, rests the eyes on it long enough for the dwell to click it.
    void dwellOn(const String& name) {
        driver.holdStill(Driver::stillSeconds);
        dwellAtOnce(name);
    }

    /// The same without the still gaze, for a choice that a film, a narration or a highlight does not wait for.
    void dwellAtOnce(const String& name) {
        driver.gaze(name);
        driver.wait(2);
    }

    /// Without a gyroscope: drags the view with a finger until it lies in the middle, then rests there.
    void dwellByFinger(const String& name) {
        const Ref<Node> target = driver.find(name);
        const Vec2 middle = Screen::size() / 2;
        const auto offset = [&] {
            const Vec3 seen = Camera::main()->worldToScreen(target->position());
            // Behind the eyes it may project onto the middle: turn round first.
            if (seen.z <= 0) return Vec2(middle.x * 2, 0);
            return Vec2(seen.x, seen.y) - middle;
        };
        Vec2 gain(0.5f, 0.5f);  // per axis, its sign found by trying
        for (int tries = 0; tries < 40 && offset().length() > 8; ++tries) {
            const Vec2 before = offset();
            // Short strokes: a long one can swing the view past the target, even over the top.
            const auto part = [](float pixels) { return std::clamp(pixels, -200.0f, 200.0f); };
            driver.strokeAt(middle, {Vec2(part(before.x * gain.x), part(before.y * gain.y))});
            driver.wait(0.1f);
            const Vec2 after = offset();
            if (std::abs(after.x) > std::abs(before.x) + 1) gain.x = -gain.x;
            if (std::abs(after.y) > std::abs(before.y) + 1) gain.y = -gain.y;
        }
        ASSERT_LE(offset().length(), 8) << "a finger does not bring " << name << " to the middle of the view";
        driver.wait(2);
    }

    Driver driver;
};

}  // namespace vq::app
