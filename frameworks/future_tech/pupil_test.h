#pragma once

#include <gtest/gtest.h>

#include "frameworks/future_tech/frame.h"
#include "frameworks/future_tech/gaze.h"
#include "tools/drive/driver.h"

namespace vq::app::future_tech {

/// A pupil of a future-technology lesson, who acts by gaze alone.
class FuturePupil : public testing::Test {
protected:
    /// Launches the lesson and makes the choice of the start scene: "Btn_VR" or "Btn_2D".
    void begin(const char* code, const char* mode) {
        driver.checksScreen = Driver::ScreenChecks::InLessons;  // nothing cut or covered at any step
        driver.launch(code);
        driver.untilHidden("BackPanel", 60);  // the videos are in the media cache
        driver.until(mode, 30);
        driver.tap(mode);
        driver.waitFor([] { return FutureCommon::Instance() && Scenes::activeName().ends_with("_Scene_1"); }, "scene 1",
                       30);
    }

    /// Waits until the target can be chosen, holds the eyes still for `still` seconds (none in a timed search), then
    /// rests the view on it for the ring's dwell.
    void choose(const String& name, float timeout = 60, float still = Driver::stillSeconds) {
        driver.waitFor([&] { return armed(name); }, name + " to be armed", timeout);
        if (still > 0) driver.holdStill(still);
        driver.gaze(name);
        driver.wait(2.2f);
    }

    /// Shoots every capsule of the stage that still flies, as long as the stage lasts.
    int shootCapsules(int stage, int count) {
        driver.until("Capsule" + toText(stage) + "0", 30);
        int shot = 0;
        for (int i = 0; i < count; ++i) {
            const String name = "Capsule" + toText(stage) + toText(i);
            if (!driver.find(name)->activeInHierarchy()) continue;
            driver.waitFor([&] { return armed(name); }, name + " to be armed", 5);
            driver.gaze(name);
            driver.wait(0.3f);
            ++shot;
        }
        return shot;
    }

    /// Scene 1 and the capsule game of scene 2, up to `nextScene`: returns the capsules shot. `task` plays what a
    /// longer opening asks before its start button.
    int playOpeningAndCapsules(const String& capsuleScene, const String& nextScene,
                               const std::function<void()>& task = {}) {
        choose("tutorialOKBtn");
        driver.until("videoCanvas", 5);
        if (task) task();
        driver.waitFor([&] { return armed("startBtn"); }, "startBtn to be armed", 60);
        EXPECT_FALSE(driver.find("videoCanvas")->activeInHierarchy()) << "the folded video panel goes away";
        choose("startBtn");
        driver.untilScene(capsuleScene);
        choose("tutorialCapsuleObj");
        int shot = 0;
        const int counts[] = {4, 4, 3};
        for (int stage = 1; stage <= 3; ++stage) {
            shot += shootCapsules(stage, counts[stage - 1]);
            choose("level" + toText(stage) + "Btn", 40);
        }
        choose("emergencyBtn", 60);
        driver.untilScene(nextScene);
        return shot;
    }

    bool armed(const String& name) {
        const Ref<Node> node = driver.find(name);
        return node->activeInHierarchy() && node->layer() == insideLayer() && node->worldScale().x > 0.001f;
    }

    Ref<FutureCommon> common() { return FutureCommon::Instance(); }

    Driver driver;
};

}  // namespace vq::app::future_tech
