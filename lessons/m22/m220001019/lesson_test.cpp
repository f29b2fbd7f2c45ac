#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/display.h"
#include "engine/render/drawn_record.h"
#include "lessons/m22/m220001019/electroscope.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001019 {

namespace {

/// Slides the handle along the bar by that share of its track and lets go.
void slide(Driver& driver, float share) {
    const float track = driver.find("Slider_Move/Handle Slide Area")->get<UiRect>()->rect().width;
    driver.stroke("Slider_Move/Handle Slide Area/Handle", {Vec2(share * track, 0)});
    driver.wait(0.7f);
}

float leafAngle(Driver& driver, int scope) {
    float angle = driver.find(formatText("LeafL_{0}", scope))->localEuler().z;
    return angle > 180 ? angle - 360 : angle;
}

int shownState(Driver& driver) {
    for (int i = 0; i < 3; ++i) {
        if (driver.isVisible(formatText("StatePopup_{0}", i))) return i;
    }
    return -1;
}

void start(Driver& driver) {
    driver.launch("m220001019");
    driver.tap("시작하기");
    driver.marker("Electroscope");
    driver.wait(0.5f);
}

/// Of a colour as it reaches the eye, 0 for black to 1 for white.
float luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// How far the text's letters stand out from the ground that most pixels of its rectangle show, as a contrast ratio
/// from 1 to 21.
float contrastOf(Driver& driver, const char* name) {
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    const Ref<Text> text = driver.get<Text>(name);
    std::vector<float> ground;
    for (const DrawnShape& shape : DrawnRecord::of(*text)) {
        for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
            for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x)
                ground.push_back(luminance(shot.pixel(x, y)));
        }
    }
    if (ground.empty()) return 0;
    std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
    const float under = ground[ground.size() / 2], letters = luminance(text->color);
    return (std::max(under, letters) + 0.05f) / (std::min(under, letters) + 0.05f);
}

}  // namespace

/// The captions over the two groups of buttons read clearly against the camera's picture, from 4:3 to 21:9.
TEST(M220001019, TheButtonGroupsCaptionsReadClearly) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver);
        for (const char* caption : {"ScopeLabel", "StickLabel"}) {
            EXPECT_TRUE(driver.isVisible(caption)) << caption;
            EXPECT_GE(contrastOf(driver, caption), 4.5f) << caption << " at " << width << " x " << height;
        }
    }
}

TEST(M220001019, AStickBroughtNearAndTouchingMovesTheLeavesByTheCharges) {
    Driver driver;
    start(driver);
    EXPECT_EQ(driver.text("ScopeName/Text"), "대전되지 않은 검전기");
    EXPECT_FALSE(driver.isVisible("SliderBar"));

    // The neutral electroscope: a plus stick near opens its leaves, and its popup explains.
    driver.tap("(+) 대전체");
    EXPECT_TRUE(driver.isVisible("PlusMarks_1"));
    EXPECT_FALSE(driver.isVisible("StickBody_2"));
    const float rest = leafAngle(driver, 0);
    slide(driver, 0.1f);
    EXPECT_EQ(shownState(driver), -1);
    slide(driver, 0.4f);
    EXPECT_EQ(shownState(driver), 0);
    driver.until("StateHint_0", 2);
    EXPECT_GT(leafAngle(driver, 0), rest + 15);
    EXPECT_LT(driver.find("StickRig")->localPosition().x, 0.3f);

    // Touching: the leaves widen and stay so when the stick goes back.
    slide(driver, 1);
    EXPECT_TRUE(driver.isVisible("StatusWiden"));
    EXPECT_TRUE(driver.get<Electrode_m220001019>("Ball_0")->is_enter);
    slide(driver, -0.5f);
    EXPECT_FALSE(driver.isVisible("StatusWiden"));
    EXPECT_FALSE(driver.get<Electrode_m220001019>("Ball_0")->is_enter);
    EXPECT_GT(leafAngle(driver, 0), rest + 15);

    // The plus electroscope and a minus stick: the leaves close while near, and the popup goes from 0.8 on.
    driver.tap("(+)로 대전된 검전기");
    EXPECT_TRUE(driver.isVisible("Jar_1"));
    EXPECT_FALSE(driver.isVisible("Jar_0"));
    EXPECT_FALSE(driver.isVisible("SliderBar"));  // the stick is chosen anew
    driver.tap("(−) 대전체");
    EXPECT_TRUE(driver.isVisible("MinusMarks_2"));
    const float charged = leafAngle(driver, 1);
    slide(driver, 0.5f);
    EXPECT_EQ(shownState(driver), 2);
    EXPECT_LT(leafAngle(driver, 1), charged - 10);
    slide(driver, 0.35f);
    EXPECT_EQ(shownState(driver), -1);
    slide(driver, 1);
    EXPECT_TRUE(driver.isVisible("StatusClosed"));
    EXPECT_LT(leafAngle(driver, 1), 5);

    // The minus electroscope with a minus stick: the same kind, the leaves open wider.
    driver.tap("(−)로 대전된 검전기");
    driver.tap("(−) 대전체");
    slide(driver, 0.5f);
    EXPECT_EQ(shownState(driver), 1);
    EXPECT_GT(leafAngle(driver, 2), 30);

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::m220001019
