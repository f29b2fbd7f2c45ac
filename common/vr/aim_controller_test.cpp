/*
 * Drives the gaze aim through small scenes written as text and checks what resting the eyes on a
 * target does to clicks, sounds, outline and reticle. Each scene has a main camera, a DummyCamera
 * node that the gaze leaves from, and an aim; a test sets the camera's heading and steps frames so
 * that the gaze follows. Waits of 1.6 s end just past one dwell, as aimDuration is left at its
 * default of 1.5 s. The Aim fixture shares one outlined button and a click counter, while tests
 * that need other targets build their own driver.
 */
#include <gtest/gtest.h>

#include "common/vr/aim_controller.h"
#include "engine/render/drawn_record.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/sight.h"

namespace vq::app {
namespace {

// Sets the heading and separately reports a turn of twice GazeOnset::turnDegrees. The reported
// turn does not depend on yaw, so a call that keeps the old heading still counts as a moving head.
// Two steps are needed because DummyCamera takes the camera's pose in lateUpdate: the first frame
// passes the new heading on, and the second is the first in which the aim can use it.
void turnHead(Driver& driver, float yaw) {
    driver.find("Main Camera")->setRotation(Quat::euler(0, yaw, 0));
    MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);
    driver.step();
    driver.step();
}

/// A gaze from the origin, a ring to fill and one outlined button ahead.
class Aim : public testing::Test {
protected:
    // Options are pasted into the AimController's map and button into the Vase's, so both must be
    // written as map entries, such as "entersAtOnce: true".
    void open(const String& options, const String& button = "VRInteractionButton: {}") {
        driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Gaze: {DummyCamera: {}}
- Aim:
    AudioSource: [{clip: common_gaze_enter}, {clip: common_gaze_select}]
    AimController: {objAimForQAND: ~, objAimForYELT: Ring, aimAudioSource: ["Aim:AudioSource", "Aim:AudioSource#2"], )" +
                     options + R"(}
- UI: {use: theme/canvas, children: [{Ring: {size: [50, 50], Image: {fill: Radial, fillAmount: 0}}}]}
- Vase: {shape: cube, position: [0, 0, 5], collider: box, Outline: {enabled: false}, )" +
                     button + R"(}
)");
        // The lookup is by base class, so it finds a plain clickctrl and a VRInteractionButton
        // alike. The listener belongs to the button just loaded and has to be added again with
        // each scene.
        driver.get<clickctrl>("Vase")->Click.add([this] { ++clicks; });
    }
    /// The head turns to that heading. The camera follows no device here, so the test sets it as the device turns.
    void look(float yaw) { turnHead(driver, yaw); }
    Ref<Outline> outline() { return driver.get<Outline>("Vase"); }

    Driver driver;
    // Counts on across calls of open, so a test that loops over several scenes sets it back to 0
    // itself.
    int clicks = 0;
};

TEST_F(Aim, ADwellClicksOnceAndLookingAwayLeavesTheOutlineAsTheLessonAsks) {
    for (const bool staysYellow : {false, true}) {
        SCOPED_TRACE(staysYellow ? "stays yellow" : "switched off");
        clicks = 0;
        open(staysYellow ? "blinkSeconds: 1, outlineStaysYellow: true" : "");
        look(0);
        driver.step();
        EXPECT_TRUE(outline()->enabled()) << "the outline blinks from the second frame on";
        driver.wait(1.6f);
        EXPECT_EQ(clicks, 1);
        // Two more seconds would hold another full dwell of 1.5 s, so a button that fired
        // repeatedly would show a count of 2 here.
        driver.wait(2);
        EXPECT_EQ(clicks, 1) << "a gaze button fires again only after the gaze left it";
        EXPECT_TRUE(GazeOnset::lastChoice().ends_with("Vase"));
        // Nothing stands at that heading, so the gaze leaves the vase without entering another
        // target.
        look(90);
        EXPECT_EQ(outline()->enabled(), staysYellow);
        if (staysYellow) EXPECT_EQ(outline()->color, Color::bytes(255, 255, 0));
        EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
    }
}

TEST_F(Aim, TheClickctrlOptionFiresAPlainClickctrlAndItsSoundFlag) {
    open("", "clickctrl: {}");
    look(0);
    // Longer than a dwell, so a count of 0 means that the button was passed over, not that time
    // was short.
    driver.wait(2);
    EXPECT_EQ(clicks, 0) << "without the option only interaction buttons are clicked";

    open("firesClickctrl: true", "clickctrl: {ButtonSuoud: false}");
    int overs = 0, exits = 0;
    driver.get<clickctrl>("Vase")->Over.add([&] { ++overs; });
    driver.get<clickctrl>("Vase")->Exit.add([&] { ++exits; });
    look(0);
    // The camera already faces the button when the scene opens, so the two frames of the look
    // suffice to meet it and then enter it.
    EXPECT_EQ(overs, 1);
    driver.wait(1.6f);
    EXPECT_EQ(clicks, 1);
    // Index 1 is the second source on the node, which aimAudioSource lists as the one for
    // selecting.
    EXPECT_FALSE(driver.find("Aim")->getAll<AudioSource>()[1]->isPlaying()) << "its sound flag is clear";
    look(90);
    EXPECT_EQ(exits, 1);
}

// With the option, a button under a canvas group that takes no touches is passed through, to the one behind it; as
// soon as the group takes touches again, it is chosen. Without the option it is chosen while it takes none.
TEST(AimPastUntouchable, TheGazePassesAButtonWhoseGroupTakesNoTouchesToTheOneBehind) {
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes ? "passing" : "not passing");
        Driver driver;
        // The text goes through formatText, so literal braces are doubled and {0} receives the
        // option. Near stands at depth 3 on the straight line to Far at depth 6. With the board's
        // scale of 0.005 its collider of 100 units is 0.5 wide, enough to cover the middle of the
        // view.
        driver.scene(formatText(R"(
- Main Camera: {{tag: MainCamera, Camera: {{}}}}
- Gaze: {{DummyCamera: {{}}}}
- Aim:
    AudioSource: [{{clip: common_gaze_enter}}, {{clip: common_gaze_select}}]
    AimController: {{objAimForQAND: ~, objAimForYELT: Ring, aimAudioSource: ["Aim:AudioSource", "Aim:AudioSource#2"], passesUntouchable: {0}}}
- UI: {{use: theme/canvas, children: [{{Ring: {{size: [50, 50], Image: {{fill: Radial, fillAmount: 0}}}}}}]}}
- Board:
    use: theme/world_canvas
    position: [0, 0, 3]
    size: [200, 200]
    scale: 0.005
    CanvasGroup: {{blocksRaycasts: false}}
    children:
      - Near: {{size: [100, 100], Collider: {{kind: Box, boxSize: [100, 100, 10]}}, VRInteractionButton: {{}}}}
- Far: {{shape: cube, position: [0, 0, 6], collider: box, VRInteractionButton: {{}}}}
)",
                                passes ? "true" : "false"));
        int near = 0, far = 0;
        driver.get<clickctrl>("Near")->Click.add([&] { ++near; });
        driver.get<clickctrl>("Far")->Click.add([&] { ++far; });
        turnHead(driver, 0);
        driver.wait(1.6f);
        EXPECT_EQ(near, passes ? 0 : 1);
        EXPECT_EQ(far, passes ? 1 : 0);
        driver.get<CanvasGroup>("Board")->blocksRaycasts = true;
        // The gaze has to leave before it can choose again: when not passing, Near has already
        // been clicked by the dwell above and would stay silent under a resting gaze.
        turnHead(driver, 90);
        turnHead(driver, 0);
        driver.wait(1.6f);
        // The count runs on from the first dwell: 0 + 1 when passing, 1 + 1 when not.
        EXPECT_EQ(near, passes ? 1 : 2) << "taking touches again, it is chosen";
    }
}

/// Records what the aim tells its targets, in order.
class HandingAim : public AimController {
public:
    // Set here rather than in the scene text, since the two overrides below are heard from only in
    // this mode.
    HandingAim() { handsOverTargets = true; }
    List<String> heard;

private:
    void enterTarget(Ref<Node> target) override { heard.add("enter " + target->name()); }
    void leaveTarget(Ref<Node> target) override { heard.add("leave " + target->name()); }

    VQ_EXPOSE(HandingAim)
};

TEST(AimHandingOver, EachTargetHearsOfTheGazeOnItsFirstFrameBeforeTheLastOneHearsItHasGone) {
    Driver driver;
    driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Gaze: {DummyCamera: {}}
- Aim: {HandingAim: {objAimForQAND: ~, objAimForYELT: ~, aimAudioSource: []}}
- Vase: {shape: cube, position: [0, 0, 5], collider: box, VRInteractionButton: {}}
- Bowl: {shape: cube, position: [5, 0, 0], collider: box}
)");
    int clicks = 0;
    driver.get<VRInteractionButton>("Vase")->Click.add([&] { ++clicks; });
    HandingAim& aim = *driver.get<HandingAim>("Aim");
    const auto look = [&](float yaw) { turnHead(driver, yaw); };
    look(0);
    // The look lasts two frames, so a single entry shows that a target is not told again while the
    // gaze stays on it.
    EXPECT_EQ(aim.heard, List<String>({"enter Vase"})) << "once, from the first frame";
    // Yaw 90 faces along positive x, where the bowl stands; the opposite heading below meets
    // nothing.
    look(90);
    look(-90);
    aim.endGaze();
    // Going straight from vase to bowl gives "enter Bowl" before "leave Vase". The turn to empty
    // space and endGaze together yield one "leave Bowl", not two.
    EXPECT_EQ(aim.heard, List<String>({"enter Vase", "enter Bowl", "leave Vase", "leave Bowl"}));
    driver.wait(3);
    EXPECT_EQ(clicks, 0) << "the targets dwell for themselves";
}

TEST_F(Aim, ATargetTakenAtOnceIsFilledFromTheFirstFrameTheGazeMeetsIt) {
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "at once" : "a frame later");
        clicks = 0;
        open(atOnce ? "entersAtOnce: true" : "");
        int overs = 0;
        driver.get<clickctrl>("Vase")->Over.add([&] { ++overs; });
        look(90);
        // The scene opens facing the vase, so the gaze may have entered it before the turn away
        // took effect; such an event must not count.
        overs = 0;
        look(0);  // two frames, the gaze following the camera one frame late
        // The second frame is the first to meet the vase. Taken at once, it is entered in that
        // frame; otherwise in the next, which has not run yet.
        EXPECT_EQ(overs, atOnce ? 1 : 0);
        // The spare 0.1 s also covers the entry that comes a frame later, so both cases end with
        // one click.
        driver.wait(1.6f);
        EXPECT_EQ(clicks, 1);
    }
}

// In the viewer the eyes meet on the button they look at; the reticle and its dot, drawn on their canvas's plane,
// nearer, lay on another spot of it in each eye.
TEST(AimInTheViewer, TheReticlesDotLiesOnTheGazedButtonAtTheSameSpotInBothEyes) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        driver.scene(R"(
- Main Camera: {tag: MainCamera, Camera: {}}
- Gaze: {DummyCamera: {}}
- Aim:
    AudioSource: [{clip: common_gaze_enter}, {clip: common_gaze_select}]
    AimController: {objAimForQAND: Legacy, objAimForYELT: Ring, aimAudioSource: ["Aim:AudioSource", "Aim:AudioSource#2"]}
- HeadUI:
    use: theme/camera_canvas
    children:
      - Dot: {use: common/reticle_dot}
      - Ring: {use: common/reticle_ring}
      - Legacy: {use: common/reticle_ring}
      - Note: {use: theme/popup, text: 인터넷에 연결되어 있지 않습니다., active: false}
- Menu:
    use: theme/world_canvas
    position: [0, 0, 5]
    children:
      - Go: {use: common/aim_button, text: 시작, offset: [-40, 0]}
)");
        if (inViewer) {
            Stereo::loadDevice("Calder");
            Stereo::setEnabled(true);
        }
        driver.holdStill(1);
        Sight::lookAgain();
        // Keeps the dot's drawn width while it lies on the button, to compare with its width back
        // on the canvas.
        const float seen = expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>("Dot"), *driver.get<Graphic>("Go"),
                                                              inViewer ? 2 : 1);
        // Note is a child of the same canvas as the dot, so sharing the canvas must not be enough
        // to be moved in depth with the reticles.
        EXPECT_EQ(driver.find("Note")->localPosition().z, 0) << "a popup on the reticle's canvas stays on it";

        turnHead(driver, 90);  // onto nothing: back on the canvas, as large in the eye
        Sight::lookAgain();
        EXPECT_NEAR(driver.find("Dot")->localPosition().z, 0, 0.01f);
        // The dot's depth has changed but its width on the screen must match to half a pixel, so
        // its scale has to change along with the depth.
        EXPECT_NEAR(DrawnRecord::of(*driver.get<Graphic>("Dot"))[0].area.width, seen, 0.5f);
    }
}

}  // namespace
}  // namespace vq::app
