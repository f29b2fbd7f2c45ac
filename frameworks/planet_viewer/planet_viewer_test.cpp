/*
 * Plays one session through the solar system scene with simulated taps, waits and pinches,
 * checking the view after each step. The steps build on one another: the tap on Earth opens the
 * detailed view, from there a satellite of Mars is chosen, and the last tap returns to the
 * overview for the pinches.
 */
#include <gtest/gtest.h>

#include "frameworks/planet_viewer/cameras.h"
#include "tools/drive/driver.h"

namespace vq::app::planet_viewer {

TEST(PlanetViewer, LeadsFromTheOverviewToAPlanetASatelliteAndBack) {
    Driver driver;
    driver.scene("- use: solar_system\n- Dust: {position: [0, 43, -61], Collider: {boxSize: 100}}", {"planet_viewer"});
    const Ref<Node> earth = driver.find("/Earth");
    const Vec3 start = earth->position();
    driver.wait(5);
    EXPECT_GT(distance(earth->position(), start), 10);
    EXPECT_NEAR(earth->position().length(), 34, 0.5);

    // Through a collider that is no body.
    driver.tapAt(Camera::main()->worldToScreen(earth->position()).xy());
    driver.wait(1);
    EXPECT_TRUE(contains(driver.text("Info"), "우리가 살고 있는"));
    EXPECT_TRUE(driver.isVisible("Moon") && !driver.isVisible("/Sun") && !driver.isVisible("EarthOrbit"));
    EXPECT_NEAR(distance(Camera::main()->node().position(), earth->position()), 2, 0.1);

    driver.tap("marsSatellites");
    driver.tap("Deimos");
    driver.wait(0.1f);
    EXPECT_TRUE(contains(driver.text("Info"), "데이모스는"));
    EXPECT_TRUE(driver.find("/Mars")->get<Renderer>()->enabled() && !earth->get<Renderer>()->enabled());

    driver.tap("태양계 보기");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("/Sun") && !driver.isVisible("Moon") && !driver.isVisible("Info"));
    // The overview has its own planet sizes, so Earth must be back at 5 whatever the detailed view
    // used.
    EXPECT_EQ(earth->localScale().x, 5);
    // Repeated pinches must not bring the camera distance down to zero or below.
    for (int count = 0; count < 3; ++count) driver.pinch(4);
    EXPECT_GT(driver.get<InputController>()->distance, 0);
}

}  // namespace vq::app::planet_viewer
