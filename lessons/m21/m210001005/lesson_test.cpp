#include <gtest/gtest.h>

#include "lessons/m21/m210001005/buoyancy.h"
#include "tools/drive/driver.h"

namespace vq::app::m210001005 {

namespace {

constexpr const char* handle = "DepthBar/Handle Slide Area/Handle";

void start(Driver& driver) {
    driver.launch("m210001005");
    driver.tap("시작하기");
    driver.marker("BuoyancyCard");
    driver.wait(0.5f);
}

/// Slides the bar to about that value.
void slideTo(Driver& driver, float value) {
    const auto bar = driver.get<Slider>("DepthBar");
    const auto track = UiRect::of(*driver.find("DepthBar/Handle Slide Area")).worldCorners();
    const float width = track[2].x - track[0].x;  // on the screen
    driver.stroke(handle, {Vec2((value - bar->value()) * width, 0)});
}

Ref<Node> arm(Driver& driver) { return driver.get<CopyObject_m210001005>()->m_objCopy->find("Arm_scale_grp"); }

}  // namespace

TEST(M210001005, TheBarLowersTheArmAndPastTheMiddleTheWaterPushesBack) {
    Driver driver;
    start(driver);
    const auto bar = driver.get<Slider>("DepthBar");
    EXPECT_EQ(driver.find("Stage")->childCount(), 1);  // the fresh copy
    EXPECT_FLOAT_EQ(arm(driver)->localPosition().y, 3);

    slideTo(driver, 0.4f);
    EXPECT_NEAR(arm(driver)->localPosition().y, 3 - 3 * bar->value(), 1e-4f);
    driver.wait(2.5f);  // not past the middle: the reading holds
    EXPECT_EQ(driver.text("Readout"), "저울 눈금 2.0 N");
    EXPECT_FALSE(driver.isVisible("Explain"));

    slideTo(driver, 0.8f);
    ASSERT_GT(bar->value(), 0.5f);
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Explain"));
    slideTo(driver, 0.3f);  // back before two seconds: no popup, and the reading starts again
    driver.wait(0.2f);
    EXPECT_EQ(driver.text("Readout"), "저울 눈금 2.0 N");
    slideTo(driver, 0.9f);
    driver.wait(2.2f);
    EXPECT_TRUE(driver.isVisible("Explain"));
    EXPECT_EQ(driver.text("Readout"), "저울 눈금 1.4 N");
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("Explain"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001005, EachVisitCopiesTheModelAfreshAndNoCopyMovesNothing) {
    Driver driver;
    start(driver);
    const auto copier = driver.get<CopyObject_m210001005>();
    const Ref<Node> first = copier->m_objCopy;
    slideTo(driver, 0.7f);
    driver.marker("-");
    driver.find("Lab")->hide();
    driver.find("Lab")->show();
    driver.step();
    EXPECT_FALSE(first);
    EXPECT_EQ(driver.find("Stage")->childCount(), 1);
    EXPECT_FLOAT_EQ(arm(driver)->localPosition().y, 3 - 3 * driver.get<Slider>("DepthBar")->value());

    // With the copy gone the bar still works, and nothing faults.
    copier->m_objCopy->destroy();
    driver.step();
    slideTo(driver, 0.2f);
    EXPECT_FALSE(driver.isVisible("Explain"));
}

}  // namespace vq::app::m210001005
