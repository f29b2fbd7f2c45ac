/*
 * Drives a PlayerController in a small scene with simulated finger strokes and checks the pivot's
 * rotation, once for the pitch limit and once for the view after a teleport.
 */
#include <gtest/gtest.h>

#include "common/vr/player_controller.h"
#include "tools/drive/driver.h"

namespace vq::app {
namespace {

const char* const playerScene = R"(
- Spot: {position: [4, 1.6, 9]}
- Player:
    children:
      - Pivot: {children: [{Main Camera: {tag: MainCamera, Camera: {}, position: [0, 1.6, 0]}}]}
    PlayerController:
      playerCamera: "Main Camera"
      tfRotate: Pivot
      image: ~
      CharacterAniCtr: ~
      stage01Ballon: ~
      stage02Under: ~
      fadeSpaceObj: ~
)";

TEST(PlayerView, AFingerTipsTheViewToStraightUpOrDownButNeverOverIt) {
    Driver driver;
    driver.scene(playerScene);
    const Ref<PlayerController> player = driver.get<PlayerController>("Player");
    const Vec2 middle = Screen::size() / 2;
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way > 0 ? "dragging up" : "dragging down");
        // The second direction starts from the pole the first one reached, so its strokes have to
        // cover the full 180 degrees.
        for (int stroke = 0; stroke < 8; ++stroke) driver.strokeAt(middle - Vec2(0, way * 300), {Vec2(0, way * 600)});
        EXPECT_EQ(std::abs(player->y), 90) << "the pitch stops at the pole";
        const Vec3 up = driver.find("Pivot")->rotation() * Vec3(0, 1, 0);
        // A pitch of 90 gives an up.y of zero but for rounding, hence the tolerance; a pitch of
        // 120 would give -0.5.
        EXPECT_GE(up.y, -1e-4f) << "the view is not upside down";
    }
}

// A teleport leaves the pupil facing the place's forward, whichever way a finger had turned the view to choose it.
TEST(PlayerView, ATeleportArrivesFacingForward) {
    Driver driver;
    driver.scene(playerScene);
    const Ref<PlayerController> player = driver.get<PlayerController>("Player");
    const Vec2 middle = Screen::size() / 2;
    driver.strokeAt(middle, {Vec2(300, 0), Vec2(0, 200)});
    driver.step();
    ASSERT_GT(angleBetween(driver.find("Pivot")->rotation(), Quat::identity), 5) << "the finger turned the view";
    // fade() writes to the image, which this scene leaves null. Without the fade, the teleport
    // places the player and calls back before it returns.
    player->ableFade = false;
    bool arrived = false;
    player->CharacterTeleport([&] { arrived = true; }, driver.find("Spot"));
    // The teleport only zeroes x and y; the next update() carries them over to Pivot.
    driver.step();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(player->node().position(), Vec3(4, 1.6f, 9));
    EXPECT_LT(angleBetween(driver.find("Pivot")->rotation(), Quat::identity), 0.1f);
}

}  // namespace
}  // namespace vq::app
