#include <gtest/gtest.h>

#include "frameworks/state_lesson/gestures.h"
#include "frameworks/state_lesson/state_lesson_test.h"

namespace vq::app::e100001095 {

namespace {

/// Where the ray of sunlight that grazes the stick's top meets the board.
Vec3 shadowTip(Driver& driver) {
    const Vec3 top = driver.find("Obj_SunLine")->position();
    const Vec3 light = driver.find("Obj_SunLight")->forward();
    return top + light * ((driver.find("Obj_SunAnglrator")->position().y - top.y) / light.y);
}

void slideToTheShadowsTip(Driver& driver, const String& tool) {
    driver.waitFor([&] { return driver.get<state_lesson::TovinDragMove>(tool)->zFlag; }, tool + " to come free");
    driver.strokeAt({900, 300}, {Vec2(-420, 0)});
    EXPECT_LT(distance(driver.find(tool)->position(), shadowTip(driver)), 0.02f) << tool;
}

}  // namespace

TEST(E100001095, MeasuresTheSunThroughTheDay) {
    Driver driver;
    driver.launch("e100001095");
    state_lesson::tapWhenEnabled(driver, "Btn_Start");
    driver.marker("SunMeter");
    driver.wait(8);
    driver.stroke("Obj_SunProtractor", {Vec2(0, -330)});
    driver.until("UI_Warnning", 1);
    driver.until("UI_Des_Mission");
    driver.untilHidden("UI_Des_Mission");
    driver.stroke("Obj_SunProtractor", {Vec2(0, -80)});
    driver.until("UI_SunArrow", 1);
    slideToTheShadowsTip(driver, "Obj_SunAnglrator");
    slideToTheShadowsTip(driver, "Obj_SunLineRig");

    String altitudes;
    for (int time = 0; time < 7; ++time) {
        slideToTheShadowsTip(driver, "Obj_SunAnglrator");
        slideToTheShadowsTip(driver, "Obj_SunLineRig");
        altitudes += driver.text("Txt_Godo") + " ";
    }
    EXPECT_EQ(altitudes, "35 44 50 52 49 42 33 ");
    EXPECT_EQ(driver.text("Txt_Cm"), "15.4");
    EXPECT_EQ(trim(driver.text("Txt_Ondo")), "27.1");

    for (int graph = 1; graph <= 3; ++graph) state_lesson::tapWhenEnabled(driver, "Btn_Result_Next");
    driver.wait(20);
    EXPECT_TRUE(driver.isVisible("Graph_4"));
    EXPECT_FALSE(driver.isVisible("Btn_Result_Next"));
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::e100001095
