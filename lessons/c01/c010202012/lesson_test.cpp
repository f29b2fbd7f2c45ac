#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/xr/desk.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c010202012 {

TEST(C010202012, ScenesFollowTheAnimatorAndPauseUnderTheirPopup) {
    Driver driver;
    driver.launch("c010202012");
    driver.tap("마커 없이 보기");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Cloud")) << "a speck of the cloud hangs in the sky before it gathers";
    driver.until("Title_2");
    EXPECT_TRUE(driver.get<Toggle>("Toggle_2")->isOn());
    EXPECT_FALSE(driver.isVisible("Title_1"));

    driver.marker("Marker");
    driver.tap("Toggle_3");
    driver.wait(3);
    driver.tap("InfoButton");
    const Vec3 paused = driver.find("Drop")->localPosition();
    driver.wait(10);
    EXPECT_TRUE(driver.isVisible("땅속으로 스며들거나"));
    EXPECT_EQ(driver.find("Drop")->localPosition(), paused);
    EXPECT_FALSE(driver.get<AudioSource>("Ambience_1")->isPlaying());
    driver.tap("Btn_Close");
    EXPECT_TRUE(driver.get<AudioSource>("Ambience_1")->isPlaying());

    driver.tap("Mute_Music");
    EXPECT_TRUE(driver.get<AudioSource>("Ambience_1")->mute);
    driver.marker("-");
    driver.until("Title_4");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// Without the marker the land, its sun and the grown cloud lie below the caption on wide screens as on narrow ones:
// shown without it from the start, or eased before the camera once a marker seen has gone, where the land stood
// larger and higher, its sun and cloud under the caption.
TEST(C010202012, WithoutTheMarkerTheSkyStaysBelowTheCaption) {
    for (const bool seenFirst : {false, true}) {
        SCOPED_TRACE(seenFirst ? "the marker seen and gone" : "without the marker");
        onEachScreen({{1280, 720}, {1366, 768}, {2960, 1440}}, [&](Driver& driver, int, int) {
            driver.launch("c010202012");
            if (seenFirst) {
                driver.marker("Marker");
                driver.until("Title_1");
            } else {
                driver.tap("마커 없이 보기");
            }
            driver.tap("Toggle_2");
            if (seenFirst) driver.marker("-");
            driver.wait(8);
            const float captionFoot = Sight::screenArea(*driver.find("Title_2/Story"))->min().y;
            for (const char* name : {"BG", "Cloud"}) {
                SCOPED_TRACE(name);
                EXPECT_LT(Sight::screenArea(*driver.find(name))->max().y, captionFoot);
            }
        });
    }
}

// The row of the water's steps stands above the strip of number keys that the desktop lays along the foot of the
// picture, where its bottom lay over the strip's words on every screen.
TEST(C010202012, TheRowOfStepsStandsAboveTheDesktopsMarkerStrip) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("c010202012");
        driver.tap("마커 없이 보기");
        driver.until("Title_2");
        ASSERT_FALSE(Desk::hint().empty());
        const Rect bar = *Sight::screenArea(*driver.find("Bar"));  // y up
        EXPECT_GE(bar.y, Desk::hintHeight(float(height))) << width << " x " << height;
    });
}

// Under the grown cloud the rain falls in streaks that the pupil sees across the mountain, where its drops were drawn
// a hair wide and only the one big drop was seen falling.
TEST(C010202012, TheRainUnderTheCloudIsSeen) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int width, int height) {
        driver.launch("c010202012");
        driver.tap("마커 없이 보기");
        driver.until("Title_1");
        driver.tap("Toggle_3");
        driver.until("Rain");
        driver.wait(1.5f);
        Sight::lookAgain();
        const Rect rain = *Sight::screenArea(*driver.find("Rain"));
        const Rect drop = *Sight::screenArea(*driver.find("Drop"));
        const Bitmap screen = Display::screenshot();
        int streaks = 0;
        for (int y = int(rain.y); y < int(rain.max().y); ++y) {
            for (int x = int(rain.x); x < int(rain.max().x); ++x) {
                if (drop.contains(Vec2(float(x), float(y)))) continue;
                const Color color = screen.pixel(x, y);
                streaks += color.r > 0.45f && color.b > 0.75f && color.b - color.g > 0.1f;
            }
        }
        EXPECT_GT(float(streaks) / (rain.width * rain.height), 0.0075f) << width << " x " << height;
    });
}

}  // namespace vq::app::c010202012
