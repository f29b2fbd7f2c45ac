#include <gtest/gtest.h>

#include "lessons/m21/m210001014/rocks.h"
#include "tools/drive/driver.h"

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

}  // namespace vq::app::m210001014
