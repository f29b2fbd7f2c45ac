#pragma once

#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::lobby_videos {

/// In the viewer, on a phone or a tablet, the summary that "정리하기" opens once the three videos have been watched
/// lies whole in each eye where the head was left on that button, below the lobby's question, and the eyes that rest
/// on it close nothing. On the way the letters of the lobby, its captions among them, stand at least 12 pixels high.
inline void expectSummaryWholeInEachEyeWhereTheHeadWas(const String& code) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
        driver.checksLetterSizes = true;
        driver.launch(code);
        driver.until("btn_Start", 30);
        driver.tap("btn_Start");
        driver.tap("btn_HMD");
        const Ref<AudioSource> voice = driver.get<AudioSource>("Main");
        driver.waitFor([&] { return !voice->isPlaying(); }, "the end of the first narration", 40);
        for (const char* button : {"bt1", "bt2", "bt3"}) {
            video_lobby::selectByGaze(driver, button);
            driver.waitFor([&] { return driver.find(button + String("/Check"))->activeInHierarchy(); }, button, 40);
        }
        video_lobby::selectByGaze(driver, "bt4");
        driver.until("UI_Result", 3);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("UI_Result")), List<String>{});
        // The lobby's question, which stays behind the summary, stands clear above it, not half hidden by its top.
        const auto summary = areaInEachEye(*driver.find("UI_Result")),
                   question = areaInEachEye(*driver.find("Question"));
        for (const auto& [eye, area] : question) {
            EXPECT_FALSE(summary.contains(eye) && summary.at(eye).overlaps(area))
                << "the question lies under the summary";
        }
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(driver.isVisible("UI_Result")) << "the resting eyes closed the summary";
    });
}

}  // namespace vq::app::lobby_videos
