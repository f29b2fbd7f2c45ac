#pragma once

#include <gtest/gtest.h>

#include "frameworks/viewer_scene/fade_manager.h"
#include "tools/drive/driver.h"

namespace vq::app::viewer_scene {

/// Plays a lesson of the family by gaze alone, on the screen or in the stereo viewer (the test's parameter).
class ViewerLessonTest : public testing::TestWithParam<bool> {
protected:
    bool inViewer() const { return GetParam(); }

    /// Launches the lesson, chooses the mode by gaze and goes through the mode scene into the main scene, in the
    /// viewer by the button `goOn`.
    void enter(const String& code, const String& goOn = "Loading") {
        driver.launch(code);
        const ViewerLesson& lesson = *ViewerLesson::find(code);
        dwell(inViewer() ? "Btn_VR" : "Btn_3D");
        if (inViewer()) {
            driver.untilScene(lesson.modeVR);
            dwell(goOn);
        }
        driver.untilScene(lesson.mainScene, 30);
        EXPECT_EQ(Stereo::isActive(), inViewer());
    }

    /// Waits for the scene's fade and the button, then rests the eyes on it until the ring has filled.
    void dwell(const String& name) {
        driver.waitFor([&] { return isClear() && driver.find(name)->activeInHierarchy(); }, name, 30);
        face(name);
        driver.gaze(name);
        driver.wait(2.3f);
    }

    /// Turns the device in small steps until the object lies within 25 degrees of the view's middle, so that the
    /// gaze's own steering can learn how far the look turns for a turn of the device.
    void face(const String& name) {
        float way = 8;  // degrees of the device; the viewer and the screen may turn the look either way
        float before = yawTo(name);
        for (int step = 0; step < 60 && std::abs(before) >= 25; ++step) {
            driver.turn(before > 0 ? way : -way, 0);
            const float now = yawTo(name);
            if (std::abs(now) > std::abs(before) && std::abs(now) < 150) way = -way;
            before = now;
        }
    }

    /// Degrees to the right of the view's middle.
    float yawTo(const String& name) {
        const Node& eye = Camera::main()->node();
        const Vec3 way = eye.rotation().inverse() * (driver.find(name)->position() - eye.position());
        return toDegrees(std::atan2(way.x, way.z));
    }

    /// No fade covers the scene.
    bool isClear() {
        const Ref<ScreenFadeManager> manager = findComponent<ScreenFadeManager>();
        return manager && !manager->GetIsFading() && manager->FadeMaterial()->color.a == 0;
    }

    /// Follows a fade-out into the scene and waits until it is clear.
    void untilClear(const String& scene) {
        driver.untilScene(scene, 30);
        driver.waitFor([&] { return isClear(); }, scene + " faded in", 10);
    }

    Driver driver;
};

/// Names the two runs of a test.
inline String modeName(const testing::TestParamInfo<bool>& info) { return info.param ? "InTheViewer" : "OnTheScreen"; }

}  // namespace vq::app::viewer_scene
