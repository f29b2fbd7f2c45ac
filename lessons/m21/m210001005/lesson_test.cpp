#include <gtest/gtest.h>

#include "lessons/m21/m210001005/buoyancy.h"
#include "tools/drive/driver.h"
#include "tools/drive/open_mouth.h"
#include "tools/drive/sight.h"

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

/// In the frame of the model's copy, which the marker lays aslant.
Bounds boundsOf(Driver& driver, const char* part) {
    const Ref<Node> copy = driver.get<CopyObject_m210001005>()->m_objCopy;
    const Ref<Node> node = copy->find(part);
    return node->get<Renderer>()->localBounds().transformed(copy->worldMatrix().inverse() * node->worldMatrix());
}

/// The stand, its arm and the scale lie whole on the screen below the guide, the stand at least that high.
void expectTheStandInSight(Driver& driver, float height) {
    const std::optional<Rect> guide = Sight::screenArea(*driver.find("Guide"));
    ASSERT_TRUE(guide);
    for (const char* part : {"Pole", "Arm_scale_grp/Bar", "Arm_scale_grp/ScaleBody"}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.get<CopyObject_m210001005>()->m_objCopy->find(part));
        ASSERT_TRUE(area) << part;
        EXPECT_FALSE(area->overlaps(*guide)) << part << " under the guide";
        EXPECT_LE(area->max().y, Screen::height()) << part;
    }
    EXPECT_GE(Sight::screenArea(*driver.get<CopyObject_m210001005>()->m_objCopy->find("Pole"))->height, height);
}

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

// Out of the water a flattened arrowhead stood over "부력", as though the water pushed a weight that hung above it:
// the arrow shows only once the weight sinks past the middle, and grows to its full height.
TEST(M210001005, TheBuoyancyArrowGrowsOnlyOnceTheWaterPushes) {
    Driver driver;
    start(driver);
    for (const float value : {0.f, 0.4f}) {
        slideTo(driver, value);
        driver.wait(2.5f);
        EXPECT_FALSE(driver.isVisible("UpArrow")) << value;
    }
    slideTo(driver, 0.9f);
    driver.wait(2.2f);
    ASSERT_TRUE(driver.isVisible("UpArrow"));
    const std::optional<Rect> arrow = Sight::screenArea(*driver.find("UpArrow/Shaft"));
    ASSERT_TRUE(arrow);
    const auto box = UiRect::of(*driver.find("ArrowBox")).worldCorners();  // on the screen
    EXPECT_GT(arrow->height, 0.6f * (box[1].y - box[0].y)) << "the arrow stands at its full height";
}

// The spring scale hung in the air as the bar lowered it, the stand's arm left at the top of the pole, which stood
// above the base and ran up under the guide and off the screen. The arm slides down the pole with the scale, and the
// whole stand stands in sight below the guide.
TEST(M210001005, TheScaleHangsFromTheStandsArmAllTheWayDown) {
    Driver driver;
    start(driver);
    for (const float value : {0.f, 0.5f, 1.f}) {
        slideTo(driver, value);
        driver.wait(0.2f);
        const Bounds pole = boundsOf(driver, "Pole"), bar = boundsOf(driver, "Arm_scale_grp/Bar"),
                     clamp = boundsOf(driver, "Arm_scale_grp/Clamp"),
                     scale = boundsOf(driver, "Arm_scale_grp/ScaleBody");
        const float tolerance = 0.01f;
        EXPECT_NEAR(bar.min().y, scale.max().y, tolerance) << value << ": the scale hangs from the arm";
        EXPECT_GT(bar.max().x, scale.center.x) << value;
        EXPECT_LT(clamp.min().x, pole.center.x) << value << ": the arm is clamped to the pole";
        EXPECT_GT(clamp.max().x, pole.center.x) << value;
        EXPECT_LE(clamp.max().y, pole.max().y + tolerance) << value;
        EXPECT_GE(clamp.min().y, pole.min().y) << value;
    }
    EXPECT_NEAR(boundsOf(driver, "Pole").min().y, boundsOf(driver, "Base").max().y, 0.01f)
        << "the pole stands on the base";

    slideTo(driver, 0);
    driver.wait(0.2f);
    expectTheStandInSight(driver, 0);
}

// Without a card the stand stood small in the middle of the screen, under a third of its height: it stands as large as
// on a card seen near, whole below the guide.
TEST(M210001005, WithoutACardTheStandStandsLargeInSight) {
    Driver driver;
    driver.launch("m210001005");
    driver.tap("시작하기");
    driver.tap("마커 없이 보기");
    driver.wait(0.5f);
    expectTheStandInSight(driver, Screen::height() / 3.f);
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

// The beaker is open at the top: seen from above, its water and the weight hanging in it show through the mouth, where
// a milky lid lay over them.
TEST(M210001005, TheBeakerIsOpenAtTheTop) {
    Driver driver;
    start(driver);
    expectOpenAtTheTop(driver, "Beaker");
}

}  // namespace vq::app::m210001005
