#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::grade3_kit {

/// What stands before the card lessons' camera stands in the room: it goes the other way on the screen as the device
/// turns and tilts, and comes back where it was with the device at rest again.
inline void expectStandsInTheRoom(Driver& driver, const char* part) {
    const auto onScreen = [&] { return Camera::main()->worldToScreen(driver.find(part)->position()); };
    const Vec3 atRest = onScreen();
    driver.turn(20, 0);
    driver.wait(0.5f);
    const Vec3 turned = onScreen();
    EXPECT_LT(turned.x, atRest.x - 150) << part << " to the left as the device turns to the right";
    EXPECT_NEAR(turned.y, atRest.y, 40) << part;  // off the middle, perspective lifts it a little
    driver.turn(-20, 10);
    driver.wait(0.5f);
    EXPECT_NEAR(onScreen().x, atRest.x, 20) << part;
    EXPECT_LT(onScreen().y, atRest.y - 80) << part << " lower as the device tilts up";
    driver.rest();
    driver.wait(0.5f);
    EXPECT_NEAR(onScreen().x, atRest.x, 2) << part;
    EXPECT_NEAR(onScreen().y, atRest.y, 2) << part;
}

}  // namespace vq::app::grade3_kit
