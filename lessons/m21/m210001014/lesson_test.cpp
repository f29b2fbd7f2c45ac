#include <gtest/gtest.h>

#include "lessons/m21/m210001014/rocks.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"

namespace vq::app::m210001014 {

namespace {

void slideToLight(Driver& driver, const char* slider) {
    driver.stroke(String(slider) + "/Handle Slide Area/Handle", {Vec2(400, 0)});
}

}  // namespace

TEST(M210001014, EachPlaceChoosesARockByColourAndZoomsInThreeSteps) {
    Driver driver;
    driver.launch("m210001014");
    driver.tap("시작하기");
    driver.marker("RockSampleCard");
    driver.wait(0.5f);

    driver.tap("화산암 보러 가기");
    EXPECT_TRUE(driver.isVisible("VolcanicRock_0"));
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_0"));
    driver.tap("Btn_ZoomMinus");  // already the least
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_0"));
    for (int i = 0; i < 3; ++i) driver.tap("Btn_ZoomPlus");  // the third does nothing more
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_2"));
    EXPECT_FALSE(driver.isVisible("View_volcanic_0_1"));
    driver.tap("Btn_ZoomMinus");
    EXPECT_TRUE(driver.isVisible("View_volcanic_0_1"));

    // The light colour: the other rock, back at the naked eye.
    slideToLight(driver, "VolcanicSlider");
    EXPECT_EQ(driver.get<Slider>("VolcanicSlider")->value(), 1);
    EXPECT_TRUE(driver.isVisible("VolcanicRock_1"));
    EXPECT_FALSE(driver.isVisible("VolcanicRock_0"));
    EXPECT_TRUE(driver.isVisible("View_volcanic_1_0"));

    driver.tap("처음으로");
    EXPECT_FALSE(driver.isVisible("VolcanicRock_1") || driver.isVisible("View_volcanic_1_0"));
    EXPECT_FALSE(driver.isVisible("ZoomButtons"));

    driver.tap("심성암 보러 가기");
    EXPECT_TRUE(driver.isVisible("PlutonicRock_0"));
    driver.tap("Btn_ZoomPlus");
    EXPECT_TRUE(driver.isVisible("View_plutonic_0_1"));
    slideToLight(driver, "PlutonicSlider");
    EXPECT_TRUE(driver.isVisible("PlutonicRock_1"));
    EXPECT_TRUE(driver.isVisible("View_plutonic_1_0"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// From 4:3 to 21:9 each place's note under its title and the zoom's name read clearly over the light table that the
// camera shows, as white letters on the picture they did not.
TEST(M210001014, EachPlacesNoteReadsOverTheCamerasPicture) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001014");
        driver.tap("시작하기");
        driver.marker("RockSampleCard");
        driver.wait(0.5f);
        for (const auto [place, ui] :
             {std::pair("화산암 보러 가기", "VolcanicUI"), std::pair("심성암 보러 가기", "PlutonicUI")}) {
            driver.tap(place);
            for (const Ref<Node> words : {driver.find(String(ui) + "/PlaceNote"), driver.find("ZoomLabel")}) {
                ASSERT_TRUE(driver.isVisible(words)) << words->name() << " of " << ui;
                EXPECT_GE(letterContrast(*words->getInChildren<Text>()), 4.5f)
                    << words->name() << " of " << ui << " at " << width << " x " << height;
            }
            driver.tap("처음으로");
        }
    }
}

}  // namespace vq::app::m210001014
