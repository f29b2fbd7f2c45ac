/*
 * Checks how things are chosen in the kit: by resting the gaze on a button in the viewer, or by a
 * tap without it. The driver loads a small scene, moves the gaze or taps and lets time pass, while
 * counters raised by the callbacks tell how often a choice went through. The gaze case needs the
 * stereo device that its fixture switches on.
 */
#include "frameworks/panel_kit/gaze.h"

#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::panel_kit {

// Two buttons side by side before the camera; the gauge's bool follows the gaze.
constexpr const char* twoButtons = R"(
- Camera:
    tag: MainCamera
    Camera: {}
    RaycastPoint: {}
    children:
      - Eye_gauge_ani: {Animator: {Idle: {}, Fill: {length: 3, when: status, to: {Idle: not status}}}}
- Board:
    Canvas: {mode: World}
    position: [0, 0, 3]
    size: [1200, 200]
    scale: 0.002
    children:
      - Left: {box: "#3366ff", size: [300, 150], offset: [-400, 0], Button: {}, collider: box, NextPoint: {}}
      - Right: {box: "#3366ff", size: [300, 150], offset: [400, 0], Button: {}, collider: box, NextPoint: {}})";

/// In the viewer, where the head turns the camera.
class PanelKitGaze : public testing::Test {
protected:
    void SetUp() override {
        // These are static calls, so the state is not tied to the fixture: TearDown has to undo
        // it, in reverse order, or it would carry over into later tests.
        Stereo::loadDevice("cardboard");
        Stereo::setEnabled(true);
    }
    void TearDown() override {
        Stereo::setEnabled(false);
        Stereo::loadDevice("None");
    }

    Driver driver;
};

TEST_F(PanelKitGaze, ADwellPressesTheButtonAndAPointTakesTheGazeAgainOnlyAfterItLeft) {
    driver.scene(twoButtons, {"panel_kit"});
    int left = 0, right = 0;
    driver.get<Button>("Left")->onClick.add([&] { ++left; });
    driver.get<Button>("Right")->onClick.add([&] { ++right; });
    const Ref<Animator> gauge = driver.get<Animator>("Eye_gauge_ani");

    driver.gaze("Left");
    driver.wait(1);
    EXPECT_TRUE(gauge->getBool("status"));
    // With the second above, the gaze has rested for 3.5 seconds, past the gauge's Fill length of
    // 3.
    driver.wait(2.5f);
    EXPECT_EQ(left, 1);
    // Four more seconds would be enough for another press if the dwell simply repeated.
    driver.wait(4);
    EXPECT_EQ(left, 1) << "the gaze has not left it";

    driver.get<Button>("Right")->setInteractable(false);
    // This also takes the gaze off Left, which is what arms Left for the last step.
    driver.gaze("Right");
    driver.wait(4);
    EXPECT_EQ(right, 0);
    EXPECT_FALSE(gauge->getBool("status")) << "a button that takes nothing does not fill the gauge";

    driver.get<Button>("Right")->setInteractable(true);
    driver.gaze("Left");
    driver.wait(3.5f);
    EXPECT_EQ(left, 2) << "leaving and coming back arms it again";
}

TEST(PanelKitTaps, ATapPicksAPointAtOnceExceptOnTheStones) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, RaycastPoint: {}}
- stone_End: {shape: cube, position: [-1, 0, 4], size: 0.8, collider: box, PointClient: {}}
- Plain: {shape: cube, position: [1, 0, 4], size: 0.8, collider: box, PointClient: {}})",
                 {"panel_kit"});
    driver.wait(0.1f);
    int stone = 0, plain = 0;
    driver.get<PointClient>("stone_End")->action = [&] { ++stone; };
    driver.get<PointClient>("Plain")->action = [&] { ++plain; };
    EXPECT_FALSE(Input::emulatesMouse());
    driver.tap("stone_End");
    driver.tap("Plain");
    driver.wait(0.1f);
    // The two cubes differ only in name and side, so it is the name that makes one of them pass
    // over the tap.
    EXPECT_EQ(stone, 0);
    EXPECT_EQ(plain, 1) << "no dwell for a tap";
    // The picker sits on the Camera node, so the camera goes with it and this step has to come
    // last.
    driver.get<RaycastPoint>()->node().destroy();
    driver.wait(0.1f);
    EXPECT_TRUE(Input::emulatesMouse()) << "the made-up mouse comes back with the last picker";
}

}  // namespace vq::app::panel_kit
