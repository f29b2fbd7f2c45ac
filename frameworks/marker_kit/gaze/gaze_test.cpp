/*
 * Plays small inline scenes through a Driver and checks how reticles, triggers and the pop-up
 * countdown behave together as time passes. Most scenes carry a tally that events add to, so its
 * value tells how many came and from where. A test either moves the head, the camera or a target
 * and waits, or sends SetEventDelta straight to a trigger with no reticle between. A dwell runs
 * only on a target that the gaze has moved onto, hence the turns by twice GazeOnset::turnDegrees
 * before a click is expected.
 */
#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"

#include "frameworks/marker_kit/gaze/reticles.h"
#include "frameworks/marker_kit/gaze/view_triggers.h"
#include "frameworks/marker_kit/tally_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/sight.h"

namespace vq::app::marker_kit {

// The dwell lasts one second here, so half a second fills half the ring. Three seconds more still
// give one click, as the trigger stays latched until a report of 0 reaches it.
TEST(KitGaze, ADwellClicksOncePerVisitAndTheReticleKeepsItsSize) {
    Driver driver;
    loadWithTally(driver, R"(
- Reticle: {use: reticle, seconds: 1}
- Panel:
    use: theme/world_canvas
    children:
      - Go: {use: gaze_button, text: 시작, run: Tally.NumberAddint(1), CheckEnable_m210001017: {m_objEnable: Tip}}
- Tip: {active: false}
)");
    MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);  // the head turns onto the button; the camera stays
    driver.wait(0.5f);
    EXPECT_NEAR(driver.get<Image>("Ring")->fillAmount(), 0.5f, 0.05f);
    // The camera has not turned, so the reticle is still at the middle of the screen with its rim
    // 28 pixels to the right, the default m_fLength of C_Reticle.
    EXPECT_NEAR(Camera::main()->worldToScreen(driver.find("Rim")->position()).x, Screen::width() / 2.0f + 28, 0.5f);
    // The check point answers to the gaze being there, not to a finished dwell: Tip is up while
    // the tally is still 0.
    EXPECT_TRUE(driver.find("Tip")->active());
    EXPECT_EQ(tally(driver), 0);
    driver.wait(3);
    EXPECT_EQ(tally(driver), 1);

    // Turning the camera by 40 degrees takes the button off the line of sight. The trigger then
    // gets a 0, which empties its gauge and lets it click again on the next visit.
    driver.find("Camera")->setEuler({0, 40, 0});
    driver.wait(0.6f);
    EXPECT_EQ(driver.get<Image>("Gauge")->fillAmount(), 0);
    EXPECT_FALSE(driver.find("Tip")->active());
    driver.find("Camera")->setEuler(Vec3::zero);
    // The head turns as the button comes back into sight, so the gaze counts as moved onto it; 1.1
    // s is then just enough for a second dwell of 1 s.
    MotionFeed::turn(-2 * GazeOnset::turnDegrees, 0);
    driver.wait(1.1f);
    EXPECT_EQ(tally(driver), 2);
}

// In the viewer the eyes meet on the board they look at; a reticle drawn nearer or farther stands apart in the two
// pictures, on another button in each. Here it last met a fade just before the eyes, and then rests on a button not
// yet gazeable at 1 m; then on nothing.
TEST(KitGaze, TheReticleStandsAtTheDepthItsLineOfSightMeets) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        driver.scene(R"(
- Camera:
    tag: MainCamera
    Camera: {}
    children:
      - Reticle: {use: reticle}
      - Fade:
          position: [0, 0, 0.35]
          Canvas: {mode: World, alwaysOnTop: true}
          size: [1600, 1000]
          scale: 0.001
          Collider: {boxSize: [1600, 1000, 10]}
          children: [{Shade: {anchor: fill, Image: {color: "#10141c"}}}]
- Board:
    use: theme/world_canvas
    position: [0, 0, 1]
    scale: 0.0005
    children:
      - Go: {use: gaze_button, icon: play}
)",
                     {"marker_kit"});
        if (inViewer) {
            Stereo::loadDevice("Calder");
            Stereo::setEnabled(true);
        }
        // One step lets the reticle meet the fade, 0.35 m off, before the fade is hidden; a
        // reticle that kept that place would fail below.
        driver.step();
        driver.find("Fade")->hide();
        // With its collider off the button gives no hit, so the reticle's place has to come from
        // the graphics of the board.
        driver.get<Collider>("Go")->setEnabled(false);
        driver.holdStill(1);
        expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>("Reticle/ReticleCanvas/Dot"),
                                           *driver.get<Graphic>("Go"), inViewer ? 2 : 1);
        // The distance is taken between two points on the screen, because the reticle rescales
        // itself to hold 28 pixels there at whatever depth it stands.
        const float rim = Camera::main()->worldToScreen(driver.find("Rim")->position()).x;
        EXPECT_NEAR(rim - Camera::main()->worldToScreen(driver.find("Reticle")->position()).x, 28, 0.5f);

        // With neither a hit nor a board left, the reticle goes back to the distance it had at its
        // first step.
        driver.find("Board")->hide();
        driver.step();
        EXPECT_NEAR(distance(driver.find("Reticle")->position(), driver.find("Camera")->position()), 3, 0.01f);
    }
}

// The hover reticle stands as the other does, just before what its line of sight meets, a board or what it hits, or
// back at rest 3 m ahead, as large in the eye: it kept its last place, or stood 0.2 m before what it hit, so that in
// the viewer each eye saw the dot on another spot.
TEST(KitGaze, TheHoverReticleStandsAtTheDepthItsLineOfSightMeets) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        driver.scene(R"(
- Camera:
    tag: MainCamera
    Camera: {}
    children:
      - Reticle: {use: reticle, C_Reticle: false, Reticle_O: {m_texFill: Ring, others: ~}}
- Board:
    use: theme/world_canvas
    position: [0, 0, 1]
    scale: 0.0005
    children:
      - Go: {use: gaze_button, icon: play, C_ViewTrigger: false, ViewOverTrigger_O: {others: ~}}
- Far: {shape: cube, collider: box, position: [0, 0, 8], ViewTrigger_O: {others: ~}}
)",
                     {"marker_kit"});
        if (inViewer) {
            Stereo::loadDevice("Calder");
            Stereo::setEnabled(true);
        }
        const Ref<Graphic> dot = driver.get<Graphic>("Reticle/ReticleCanvas/Dot");
        driver.get<Collider>("Go")->setEnabled(false);
        // The cube must be out of the way: with the button's collider off, the ray would pass
        // through the board and hit the cube, and a hit goes before a board.
        driver.find("Far")->hide();
        driver.holdStill(1);
        const float seen = expectTheDotOnTheSameSpotInEachEye(*dot, *driver.get<Graphic>("Go"), inViewer ? 2 : 1);
        // Now the ray hits the button itself, so the place comes from the hit point, drawn back by
        // 0.01 m, and has to agree with the one found from the graphics.
        driver.get<Collider>("Go")->setEnabled(true);
        driver.holdStill(1);
        expectTheDotOnTheSameSpotInEachEye(*dot, *driver.get<Graphic>("Go"), inViewer ? 2 : 1,
                                           "the dot over the button");

        driver.find("Board")->hide();
        driver.find("Far")->show();
        driver.holdStill(1);
        // The cube is 1 m deep around z = 8, so its near face is at 7.5 and the reticle stands
        // 0.01 before it.
        EXPECT_NEAR(driver.find("Reticle")->position().z, 7.49f, 0.005f) << "just before the cube";
        expectTheDotOnTheSameSpotInEachEye(*dot, *driver.get<Renderer>("Far"), inViewer ? 2 : 1, "the dot on the cube");
        driver.find("Far")->hide();
        driver.holdStill(1);
        EXPECT_NEAR(distance(driver.find("Reticle")->position(), driver.find("Camera")->position()), 3, 0.01f);
        Sight::lookAgain();
        // The first width was taken just before the board at 1 m, this one at 3 m. The scale grows
        // with the distance, so the drawn width stays the same.
        EXPECT_NEAR(DrawnRecord::of(*dot)[0].area.width, seen, 0.5f) << "as large in the eye";
    }
}

// A touch makes the same calls as a dwell, and is shut out with it when the button's collider is switched off.
TEST(KitGaze, AGazeButtonTakesATouchOnlyWhileItsColliderIsOn) {
    Driver driver;
    loadWithTally(driver, R"(
- Panel:
    use: theme/world_canvas
    children:
      - Go: {use: gaze_button, text: 시작, run: Tally.NumberAddint(1)}
)");
    driver.tap("Go");
    EXPECT_EQ(tally(driver), 1);
    driver.get<Collider>("Go")->setEnabled(false);
    driver.tap("Go");
    EXPECT_EQ(tally(driver), 1);
    // The tap that was shut out is not made up for later: the tally goes to 2, not 3.
    driver.get<Collider>("Go")->setEnabled(true);
    driver.tap("Go");
    EXPECT_EQ(tally(driver), 2);
}

// Each event adds another power of ten, so the sum shows which of them came and how often.
TEST(KitGaze, TriggersDifferInWhatCountsAsAFullDwell) {
    Driver driver;
    loadWithTally(driver, R"(
- Exact: {C_ViewTrigger: {others: ~}, C_Event_Runner_k: Tally.NumberAddint(1)}
- AtLeast: {ViewTrigger_O: {others: ~}, C_Event_Runner_k: Tally.NumberAddint(10)}
- Button:
    ViewTrigger2_O: {OverStartEvent: Tally.NumberAddint(100), OverEndEvent: Tally.NumberAddint(1000), others: ~}
)");
    // A report of 1.3 is not exactly 1, so C_ViewTrigger ignores it, while ViewTrigger_O takes 1
    // or more and adds its 10.
    for (const char* name : {"Exact", "AtLeast"}) driver.find(name)->send("SetEventDelta", 1.3f);
    EXPECT_EQ(tally(driver), 10);
    // 0.5 starts the visit (+100), the first 1.0 clicks and ends it (+1000), the second 1.0 does
    // nothing, and 0.0 ends it again (+1000): 10 + 2100 = 2110.
    for (float progress : {0.5f, 1.0f, 1.0f, 0.0f}) driver.find("Button")->send("SetEventDelta", progress);
    EXPECT_EQ(tally(driver), 2110);
}

TEST(KitGaze, TheHoverReticleLeavesAHoverTriggerForADwellTrigger) {
    Driver driver;
    loadWithTally(driver, R"(
- Reticle: {use: reticle, C_Reticle: false, Reticle_O: {m_texFill: Ring, others: ~}}
- Hover: {shape: cube, collider: box, ViewOverTrigger_O: {OnEvent: Tip.show, OffEvent: Tip.hide}}
- Dwell:
    {shape: cube, collider: box, position: [0, 0, 3], ViewTrigger_O: {others: ~}, C_Event_Runner_k: Tally.NumberAddint(1)}
- Tip: {active: false}
)");
    driver.wait(2);
    EXPECT_TRUE(driver.find("Tip")->active());
    // Moving the front cube aside brings the one behind it under a gaze that has not moved. The
    // hover trigger gets its OffEvent, but no dwell may start.
    driver.find("Hover")->setPosition({5, 0, 0});
    driver.wait(2);
    EXPECT_FALSE(driver.find("Tip")->active());
    EXPECT_EQ(tally(driver), 0) << "the dwell trigger came under a still gaze";
    // The turn of the head makes the gaze count as moved onto the cube, and 2 s is longer than the
    // default dwell of 1.5 s.
    MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);
    driver.wait(2);
    EXPECT_EQ(tally(driver), 1);
    EXPECT_NEAR(driver.find("Reticle")->position().z, 2.49f, 0.005f) << "just before the cube";
}

TEST(KitGaze, APopupClosesItselfOnlyWithoutAGaze) {
    Driver driver;
    loadWithTally(driver, R"(
- Popup:
    use: theme/canvas
    VRPopupAutoClose: {CloseButton: Close, CloseFilledImage: Close, MainButton: ~}
    children:
      - Close: {box: white, size: [200, 80], ViewTrigger2_O: {OnClickEvent: Tally.NumberAddint(1), others: ~}}
)");
    // Any progress above 0 counts as a gaze on the button and stops the countdown, so 5 s pass
    // without a close though the limit is 3 s.
    driver.find("Close")->send("SetEventDelta", 0.2f);
    driver.wait(5);
    // The gaze leaves and the countdown starts from 0: nothing at 2.9 s, then the close. The 5 s
    // that follow would have room for a second click, but the count stays at 1.
    driver.find("Close")->send("SetEventDelta", 0.0f);
    driver.wait(2.9f);
    EXPECT_EQ(tally(driver), 0);
    driver.wait(5);
    EXPECT_EQ(tally(driver), 1);
}

}  // namespace vq::app::marker_kit
