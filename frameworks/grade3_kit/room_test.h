#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/xr/desk.h"
#include "tools/drive/driver.h"

namespace vq::app::grade3_kit {

/// What stands before the card lessons' camera stands in the room: it goes the other way on the screen as the device
/// turns and tilts, and comes back where it was with the device at rest again. (It turns about the desk's upright,
/// which leans away from the view, so off the middle it goes up or down a little too: `expectKeepsToTheCard` follows
/// it.)
inline void expectStandsInTheRoom(Driver& driver, const char* part) {
    const auto onScreen = [&] { return Camera::main()->worldToScreen(driver.find(part)->position()); };
    const Vec3 atRest = onScreen();
    driver.turn(20, 0);
    driver.wait(0.5f);
    const Vec3 turned = onScreen();
    EXPECT_LT(turned.x, atRest.x - 150) << part << " to the left as the device turns to the right";
    driver.turn(-20, 10);
    driver.wait(0.5f);
    EXPECT_NEAR(onScreen().x, atRest.x, 20) << part;
    EXPECT_LT(onScreen().y, atRest.y - 80) << part << " lower as the device tilts up";
    driver.rest();
    driver.wait(0.5f);
    EXPECT_NEAR(onScreen().x, atRest.x, 2) << part;
    EXPECT_NEAR(onScreen().y, atRest.y, 2) << part;
}

/// What stands before the card lessons' camera keeps its place against the card on the desk, which the camera's
/// picture shows going aside as the device turns, tilts and leans: seen from the card, it stands where it stood.
inline void expectKeepsToTheCard(Driver& driver, const char* part, const char* card) {
    const auto& markers = MarkerCamera::markers();
    const auto marker = std::ranges::find(markers, String(card), &Marker::name);
    ASSERT_NE(marker, markers.end()) << card;
    const Ref<Node> camera = driver.find("ARCamera");
    // The part's way from the camera, in the card's axes as the camera sees the card.
    const auto fromTheCard = [&]() -> std::optional<Vec3> {
        const std::optional<MarkerPose> pose = Desk::poseOf(**marker);
        if (!pose) return {};
        const Vec3 seen = camera->rotation().inverse() * (driver.find(part)->position() - camera->position());
        return pose->rotation.inverse() * seen;
    };
    const std::optional<Vec3> atRest = fromTheCard();
    ASSERT_TRUE(atRest) << card << " in view";
    const struct {
        float yaw, pitch, roll;
    } turns[] = {{20, 0, 0}, {-20, 10, 0}, {10, -10, 15}, {-10, 0, -15}};
    for (const auto& turn : turns) {
        driver.turn(turn.yaw, turn.pitch, turn.roll);
        driver.wait(0.5f);
        const std::optional<Vec3> now = fromTheCard();
        ASSERT_TRUE(now) << card << " in view after turning by " << turn.yaw << ", " << turn.pitch << ", " << turn.roll;
        EXPECT_LT((*now - *atRest).length(), 0.005f * atRest->length())
            << part << " seen from " << card << " after turning by " << turn.yaw << ", " << turn.pitch << ", "
            << turn.roll << ": moved by " << (*now - *atRest).length() << " of " << atRest->length();
    }
}

}  // namespace vq::app::grade3_kit
