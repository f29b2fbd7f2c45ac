/*
 * Takes the camel map fixture through finding, losing and finding its marker again, and checks
 * where the target and the camel stand after each change. Each marker call is followed by a wait,
 * since the scene answers in later frames.
 */
#include <gtest/gtest.h>

#include "lessons/e16/e162002074/fixtures/CamelMap/camel_map.h"
#include "tools/drive/driver.h"

namespace vq::app::CamelMap {
namespace {

TEST(CamelMapTarget, FollowsItsMarkerAndWaitsBeforeTheCameraWithTheMapModelInPlace) {
    Driver driver;
    driver.launchFixture("lessons/e16/e162002074/fixtures/CamelMap");
    driver.wait(0.2f);
    const Ref<ImageTargetControllerCustom> target = driver.get<ImageTargetControllerCustom>("CamelTarget");
    const Ref<Node> camel = driver.find("CamelMapObj");
    EXPECT_FALSE(driver.isVisible("Desert")) << "hidden until the marker is found";
    driver.marker("CamelCard", 0.5f, 0);
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Desert"));
    EXPECT_EQ(camel->localPosition(), Vec3(0, -0.9f, 3));
    // Moves the camel off its place and hides it, so that the check after the loss can tell a
    // camel left alone from one put back.
    camel->setLocalPosition(Vec3(1, 1, 1));
    camel->hide();
    driver.marker("-");
    driver.wait(0.3f);
    EXPECT_EQ(target->node().position(), Vec3(0, 0, 5));
    EXPECT_EQ(target->node().rotation(), Quat());
    EXPECT_EQ(camel->localPosition(), Vec3(1, 1, 1)) << "an inactive camel map keeps its place";
    EXPECT_TRUE(driver.isVisible("Desert")) << "the content stays on screen";

    driver.marker("CamelCard");
    driver.wait(0.3f);
    EXPECT_NE(target->node().position(), Vec3(0, 0, 5)) << "found again, it follows the marker at once";
}

}  // namespace
}  // namespace vq::app::CamelMap
