/*
 * Loads small scenes written as text, lets simulated time pass through a driver, and checks how a
 * scenario script and the widgets around it behave. Most tests hand a script to a frame in a
 * shared rig scene. The script queues commands, and the checks then read node states, scores and
 * captions at chosen moments. Scripts mark their groups and stop on pauses, so a widget that
 * finishes must jump to a named marker before the commands after it run. A score or a shown node
 * is the usual proof of such a jump. The script slot is static and the scores live in one global
 * Main, so each test clears Main and sets its script before loading a rig scene. The entry tests
 * load a scene without that frame and need no script.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/drawn_record.h"
#include "frameworks/scenario/entry.h"
#include "frameworks/scenario/pipe_set.h"
#include "frameworks/scenario/pupil_test.h"
#include "frameworks/scenario/space_games.h"
#include "frameworks/scenario/widgets.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/legibility.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"

namespace vq::app::scenario {
namespace {

/// A frame whose scenario the test writes.
class ScriptFrame : public SceneFrame {
public:
    // Static because the scene loader creates the frame from its name in the text, which leaves a
    // test no object to hand the function to. It must be set before a scene with this frame loads:
    // calling an empty std::function throws. It also outlives the test that set it.
    static inline std::function<void(UnitControl&, ScriptFrame&)> script;
    Ref<Node> Target;
    Ref<UiMissionInfo> Mission;

    // Hands over the frame's own control and the frame itself, so a script can queue commands on
    // nodes such as Target without looking them up.
    void ScenarioData() override { script(*uc, *this); }

private:
    VQ_EXPOSE(ScriptFrame, Target, Mission)
};

// Target starts inactive, so finding it active proves that a ShowObject command ran. It stands off
// to the side at x = 3, away from the panels that tests hang straight ahead at x = 0. The text
// ends in a newline and its entries start in the first column, so further entries can be appended
// to it directly.
constexpr const char* rigScene = R"(
- use: scenario/rig
  missions: [퀴즈, 제품, 부품, 심장]
- use: scenario/registries
- Frame: {ScriptFrame: {VRControlObject: VRControl, Mission: MissionInfo}}
- Target: {active: false, shape: cube, size: 0.2, position: [3, 0, 3]}
)";

class Scenario : public testing::Test {
protected:
    // `extra` is joined to the rig text as it stands, so its entries must also start in the first
    // column with "- ". A test may call this more than once: each call clears Main and replaces
    // both the script and the scene.
    void open(std::function<void(UnitControl&, ScriptFrame&)> script, const String& extra = "") {
        Main::Clear();
        // Stored before the scene is loaded, because the new frame calls it. The parameter hides
        // the static member of the same name, hence the qualified left side.
        ScriptFrame::script = std::move(script);
        driver.scene(String(rigScene) + extra, {"scenario"});
        // One frame passes here, so the waits in a test count from a scene that has already taken
        // its first step.
        driver.step();
    }
    void jump(const String& key) { Main::instance().gotoGroup(key); }
    bool shown() { return driver.find("Target")->active(); }

    // gtest builds a new fixture for each test, so each one starts with a driver of its own.
    Driver driver;
};

TEST_F(Scenario, TheRunnerWaitsStaysOnThePauseAndGoesOnAfterTheMarkerAJumpNames) {
    open([](UnitControl& uc, ScriptFrame& frame) {
        uc.__ScheduleGroup("step01");
        uc.Wait(0.5f);
        uc.ShowObject(frame.Target);
        uc.__SchedulePause();
        uc.__ScheduleGroup("step02");
        uc.HideObject(frame.Target);
        uc.__SchedulePause();
    });
    // The script waits 0.5 s before it shows Target. This check falls at 0.3 s, inside the wait,
    // and the next at 0.3 + 0.4 = 0.7 s, after it.
    driver.wait(0.3f);
    EXPECT_FALSE(shown()) << "the wait holds the runner";
    driver.wait(0.4f);
    EXPECT_TRUE(shown());
    driver.wait(2);
    EXPECT_TRUE(shown()) << "it stays on the pause";
    jump("nowhere");
    driver.wait(0.2f);
    EXPECT_TRUE(shown()) << "a name that no marker carries leaves the pause in force";
    jump("step02");
    driver.wait(0.2f);
    EXPECT_FALSE(shown()) << "the command after the marker ran";
}

TEST_F(Scenario, AJumpDuringAWaitedCommandLetsItEndAndTheLastOfSeveralDecides) {
    open([](UnitControl& uc, ScriptFrame&) {
        uc.__ScheduleGroup("a");
        uc.Wait(1);
        uc.__ScheduleGroup("b");
        // The three groups add 1, 10 and 100, so the total tells which of them ran. A result of 1
        // would mean the first jump won, 100 the second marker named c, and 11 that b ran on into
        // c.
        uc.AddMissionScore(1);
        uc.__SchedulePause();
        uc.__ScheduleGroup("c");
        uc.AddMissionScore(10);
        uc.__SchedulePause();
        uc.__ScheduleGroup("c");
        uc.AddMissionScore(100);
        uc.__SchedulePause();
    });
    driver.wait(0.3f);
    // Both jumps arrive while the one-second wait is running. The score is read at 0.6 s, when the
    // wait still holds, and again at 1.2 s, when it has ended and the later request has been
    // followed.
    jump("b");
    jump("c");
    driver.wait(0.3f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 0) << "the wait is not cut short";
    driver.wait(0.6f);
    EXPECT_EQ(Main::instance().contantData.MissonScore, 10) << "after the first of two markers named c";
}

TEST_F(Scenario, ACommandAppendedAfterTheRunnerStartedNeverRunsAndABackwardJumpLoops) {
    open([](UnitControl& uc, ScriptFrame&) {
        uc.__ScheduleGroup("loop");
        uc.AddMissionScore(1);
        uc.Wait(0.25f);
        uc.GotoGroup("loop");
    });
    // A pass takes 0.25 s, so the score rises at about 0, 0.25, 0.5, 0.75 and 1.0 s, which makes
    // 5. Waits end on whole frames and can each run a little long, so 4 is accepted too.
    driver.wait(1.1f);
    const int score = Main::instance().contantData.MissonScore;
    EXPECT_GE(score, 4);
    EXPECT_LE(score, 5);
    // The command is added to the list of a runner already under way. The next 0.6 s bring two or
    // three more passes worth 1 each, so a score of 1000 or more could come only from this
    // command.
    Main::instance().sceneFrame->uc->AddMissionScore(1000);
    driver.wait(0.6f);
    EXPECT_LT(Main::instance().contantData.MissonScore, 1000);
}

TEST(ScenarioTurns, TheShortWayThroughZeroOnlyWhereTheQuadrantsSayIt) {
    // Each row holds the angles passed in and the pair expected back. 350 to 10 becomes -10 to 10,
    // a turn of 20 degrees instead of 340. The choice does not rest on the shorter distance alone:
    // 200 to 10 stays a turn of 190, although the other way round would take 170. A negative input
    // such as -10 passes through unchanged.
    const struct {
        float start, end, wantStart, wantEnd;
    } turns[] = {{350, 10, -10, 10},   {10, 350, 10, -10},   {45, 315, 45, -45},   {100, 300, 100, -60},
                 {100, 270, 100, 270}, {300, 100, -60, 100}, {300, 150, 300, 150}, {200, 10, 200, 10},
                 {270, 0, -90, 0},     {-10, 20, -10, 20}};
    for (const auto& turn : turns) {
        const Vec2 got = UnitImplement::CalRot(turn.start, turn.end);
        EXPECT_EQ(got, Vec2(turn.wantStart, turn.wantEnd)) << turn.start << " to " << turn.end;
    }
}

TEST_F(Scenario, ScoresAddUpOnTheMissionPanelWhoseCaptionsTheCommandsChoose) {
    open([](UnitControl& uc, ScriptFrame&) {
        uc.ShowMissionUI(2);
        uc.AddMissionScore(-30);
        uc.Wait(0.2f);
        uc.HideMissionUI();
        uc.ShowMissionUINoSound();
        uc.__SchedulePause();
    });
    // Falls inside the script's 0.2 s wait, so the panel is seen as the first show left it, before
    // the hide.
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Mission_2"));
    EXPECT_FALSE(driver.isVisible("Mission_0"));
    EXPECT_EQ(driver.text("MissionInfo/Score/Value"), "-30") << "scores may go below 0";
    // These 5 points go to the quiz score while the script's -30 went to the mission score. The
    // panel shows the sum of both, -30 + 5 = -25.
    Main::instance().AddScore(5, true);
    EXPECT_EQ(driver.text("MissionInfo/Score/Value"), "-25");
    // At 0.4 s the hide and the second show have both run. That show takes no caption number, so
    // Mission_2 can be visible only because the earlier choice was kept.
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Mission_2")) << "the plain show keeps the captions";
    EXPECT_EQ(Main::instance().contantData.QuizScore, 5);
}

TEST_F(Scenario, MotionReachesItsEndPoseAndATimeOfZeroChangesNothing) {
    open(
        [](UnitControl& uc, ScriptFrame& frame) {
            const Ref<Node> to = findNode("To");
            // With a time of 0 neither the start scale of 0 nor the end scale of 2 may be applied.
            // The later check for a scale of 1 tells both mistakes apart.
            uc.LerpScale(false, frame.Target, Vec3(0, 0, 0), Vec3(2, 2, 2), 0);
            // Target is given as its own start pose, so the motion begins wherever the node
            // stands, here (3, 0, 3), and ends on To after 0.3 s.
            uc.LerpTransform(true, frame.Target, frame.Target, to, 0.3f);
            uc.__SchedulePause();
        },
        "- To: {position: [1, 2, 3], rotation: [0, 350, 0]}\n");
    driver.wait(0.6f);
    const Ref<Node> target = driver.find("Target");
    EXPECT_EQ(target->localScale(), Vec3(1, 1, 1));
    EXPECT_LT((target->position() - Vec3(1, 2, 3)).length(), 0.001f);
    // The end angle is read back as 350 and not as the equal angle -10, so this also fixes the
    // range in which the angle is reported.
    EXPECT_NEAR(target->localEuler().y, 350, 0.01f);
}

TEST_F(Scenario, TheCurtainClearsBesideTheScenarioAndIsSwitchedOffAfterTheFade) {
    open([](UnitControl& uc, ScriptFrame& frame) {
        uc.FadeIn(false);
        uc.ShowObject(frame.Target);
        uc.__SchedulePause();
    });
    // Both checks at 0.1 s belong together: Target is already shown while the curtain is still
    // active, so the two run side by side. By 0.9 s the fade must be over.
    driver.wait(0.1f);
    EXPECT_TRUE(shown()) << "the fade does not hold the runner";
    EXPECT_TRUE(driver.find("CurtainPanel")->active());
    driver.wait(0.8f);
    EXPECT_FALSE(driver.find("CurtainPanel")->active());
}

TEST_F(Scenario, AWaitedStreamingVideoThatNeverOpensGivesUp) {
    open([](UnitControl& uc, ScriptFrame& frame) {
        uc.StreamingVideoPlayHideStart(true, false, frame.VideoPanel(), "no_such_film.mp4");
        uc.ShowObject(frame.Target);
        uc.__SchedulePause();
    });
    // The video command gives up after 100 × 0.05 = 5 s. Target is therefore still hidden at 3 s
    // and shown at 7 s. A change to the number of checks or their spacing moves both limits.
    driver.wait(3);
    EXPECT_FALSE(shown());
    driver.wait(4);
    EXPECT_TRUE(shown()) << "after 100 checks of 0.05 s";
    Faults::take();
}

TEST_F(Scenario, AGazeClicksOnceAfterItsDwellAndAgainOnlyAfterLeavingButNotWhatComesUnderItStill) {
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- Panel:
    use: theme/world_canvas
    position: [0, 0, 3]
    size: [400, 200]
    children:
      - Btn: {use: theme/button, anchor: fill, text: 눌러요}
- Off:
    use: theme/world_canvas
    position: [2, 0, 3]
    size: [400, 200]
    children:
      - Btn_Off: {use: theme/button, anchor: fill, text: 못 눌러요, Button: {interactable: false}}
)");
    int clicks = 0;
    driver.get<Button>("Btn")->onClick.add([&] { ++clicks; });
    // Twice as long as the dwell measured further down needs, so a click would have come by now if
    // a motionless gaze could cause one.
    driver.wait(2);
    EXPECT_EQ(clicks, 0) << "it was under the gaze from the start, and the gaze has not moved";
    const Ref<Node> look = driver.find("ControlFrame");
    // The pupil turns the device, and the view comes to rest at `yaw`.
    const auto turnTo = [&](float yaw) {
        MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);
        driver.step();
        driver.step();
        look->setEuler(Vec3(0, yaw, 0));
    };
    // The panel named Off stands at x = 2, z = 3, and atan(2 / 3) is about 33.7 degrees, so the
    // view rests on the middle of the disabled button.
    turnTo(33.7f);
    driver.wait(1.5f);
    EXPECT_FALSE(VRControl::instance()->IsSelecting()) << "a button that takes no click is not a target";
    turnTo(0);
    // The dwell is bracketed between two checks: no click after 0.9 s, one click after 1.2 s.
    driver.wait(0.9f);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(driver.find("CircleBar")->active()) << "the gaze bar fills";
    driver.wait(0.3f);
    EXPECT_EQ(clicks, 1);
    driver.wait(2);
    EXPECT_EQ(clicks, 1) << "a still gaze clicks once";
    driver.find("Panel")->hide();
    driver.wait(0.2f);
    driver.find("Panel")->show();
    driver.wait(2);
    EXPECT_EQ(clicks, 1) << "shown again under the still gaze";
    // At a distance of 3 m, 3 degrees shift the gaze by about 0.16 m, which is still on the
    // button. The second click therefore comes from a gaze that moved and not from a different
    // target.
    turnTo(3);
    driver.wait(1.2f);
    EXPECT_EQ(clicks, 2) << "until the gaze moves on it";
}

// In the viewer the eyes meet on the button they look at; the gaze's dot and bar, hung 1.5 m ahead, nearer, lay on
// another spot of it in each eye.
TEST(ScenarioGaze, InTheViewerTheGazesDotLiesOnTheButtonAtTheSameSpotInBothEyes) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        // The test builds its own driver in each pass, after Main is cleared, so the stereo pass
        // does not inherit the scene or the view of the flat one.
        Main::Clear();
        ScriptFrame::script = [](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); };
        Driver driver;
        driver.scene(String(rigScene) + R"(
- Panel:
    use: theme/world_canvas
    position: [0, 0, 3]
    size: [400, 200]
    children:
      - Btn: {use: theme/button, anchor: fill, text: 눌러요}
)",
                     {"scenario"});
        driver.step();
        // The view mode, the stereo device and the stereo switch are set after the scene has
        // loaded and before the gaze moves, so the dot is placed with both eyes already in use.
        if (inViewer) {
            Main::instance().contantData.ViewMode = ViewModeData::ViewVR;
            Stereo::loadDevice("cardboard");
            Stereo::setEnabled(true);
        }
        MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);  // the gaze moves onto the button
        driver.wait(0.5f);
        // Asked for again after each change to the scene, before any drawn area is read, so that
        // the measurements belong to the present picture.
        Sight::lookAgain();
        ASSERT_TRUE(driver.find("CircleBar")->active()) << "the gaze bar fills";
        for (const char* mark : {"Reticle", "CircleBar/Fill"})
            expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>(mark), *driver.get<Graphic>("Btn"),
                                               inViewer ? 2 : 1, mark);
        // The width is taken while the dot lies on the button about 3 m away and compared with the
        // one at its resting depth of 1.5 m. Drawn width falls with distance, so the two agree
        // within half a pixel only if the dot is about twice as large on the button.
        const float seen = DrawnRecord::of(*driver.get<Graphic>("Reticle"))[0].area.width;
        driver.find("Panel")->hide();  // nothing ahead: back where it hangs, as large in the eye
        driver.step();
        Sight::lookAgain();
        EXPECT_NEAR(driver.find("Reticle")->localPosition().z, 1.5f, 0.01f);
        EXPECT_NEAR(DrawnRecord::of(*driver.get<Graphic>("Reticle"))[0].area.width, seen, 0.5f);
    }
}

TEST_F(Scenario, TheAlarmOverlaySettlesBeforeTheEyesAndGoesOrStaysWhenSwitchedOff) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "the alarm in the blink" : "an alarm routine of its own");
        // The text goes through formatText, so doubled braces stand for single ones and {0}
        // becomes true or false. The two passes differ in nothing but alarmInBlink.
        open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, formatText(R"(
- Alarm:
    use: theme/world_canvas
    active: false
    Image: {{color: "#ff000073"}}
    AudioSource: {{}}
    UiEmergencyCurtainScreen: {{imgBlock: ., audioSource1: ., audioClip: 경고음, alarmInBlink: {0}}}
)",
                                                                                     kept ? "true" : "false"));
        // The node is held by reference because it moves under the camera once shown. The same
        // reference later hides it, wherever it hangs by then.
        const Ref<Node> alarm = driver.find("Alarm");
        alarm->show();
        driver.wait(0.2f);
        EXPECT_TRUE(alarm->parent() == driver.find("UICameraL"));
        EXPECT_TRUE(alarm->get<AudioSource>()->isPlaying());
        driver.wait(1.2f);
        alarm->hide();
        driver.wait(0.1f);
        // With alarmInBlink the hidden alarm must still hang under the camera; without it, it must
        // be gone from there. The expected value is therefore the loop variable itself.
        EXPECT_EQ(bool(driver.find("UICameraL")->findDescendant("Alarm")), kept);
    }
}

TEST_F(Scenario, AMaterialBlinkThatBlinksStartsByItsFlagAndEndsOnTheNormalLook) {
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- Kit: {shape: cube, size: 0.3, color: "#3366cc",
        ObjectActiveSimpleEffect2: {blinks: true, EffectOnFlag: true, EmissionColor: "#ffcc00"}}
- Plain: {shape: cube, size: 0.3, ObjectActiveSimpleEffect2: {EffectOnFlag: true}}
)");
    const Ref<MeshRenderer> kit = driver.get<MeshRenderer>("Kit");
    // The material is looked up at each call, so the check sees whichever one the renderer carries
    // at that moment. A reference taken once would miss a swap between the glowing and the normal
    // copies.
    const auto glows = [&] { return kit->sharedMaterials()[0]->emission() == Color::hex(0xffcc00); };
    // The checks fall at 0.1, 0.6 and 1.1 s, half a second apart, and find the glow on, off and on
    // again: one full cycle.
    driver.wait(0.1f);
    EXPECT_TRUE(glows()) << "it blinks from its first frame";
    driver.wait(0.5f);
    EXPECT_FALSE(glows());
    EXPECT_EQ(kit->sharedMaterials()[0]->color(), Color::hex(0x3366cc));
    driver.wait(0.5f);
    EXPECT_TRUE(glows());
    driver.get<ObjectActiveSimpleEffect2>("Kit")->ActiveEffect(false);
    driver.wait(1.5f);
    EXPECT_FALSE(glows()) << "the cycle ends on the normal copies";
    // Plain sets EffectOnFlag but not `blinks`. The flag alone must not start the cycle, which
    // shows in no material copies having been made.
    EXPECT_TRUE(driver.get<ObjectActiveSimpleEffect2>("Plain")->currentMaterials.empty())
        << "the default only keeps its settings";
}

TEST_F(Scenario, APanelBeforeTheEyesHangsAtItsDepthUnderTheCameraOrTheFixedFrame) {
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- Near: {FixCameraView: {}}
- Far: {FixCameraView: {Depth: 2.4, onFixFrame: true}}
)");
    driver.step();
    // Near gives no settings, so it checks the defaults: under the camera at a depth of 1.7. Far
    // overrides both.
    EXPECT_TRUE(driver.find("Near")->parent() == driver.find("UICameraL"));
    EXPECT_FLOAT_EQ(driver.find("Near")->localPosition().z, 1.7f);
    EXPECT_TRUE(driver.find("Far")->parent() == driver.find("UIFixFrame"));
    EXPECT_FLOAT_EQ(driver.find("Far")->localPosition().z, 2.4f);
}

TEST_F(Scenario, WhatAChapterHungBeforeTheEyesLeavesWithItsSceneAndTheRigStays) {
    const auto pause = [](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); };
    open(pause, R"(
- Near: {FixCameraView: {}}
- Far: {FixCameraView: {onFixFrame: true}}
- Alarm:
    use: theme/world_canvas
    Image: {color: "#ff000073"}
    AudioSource: {}
    UiEmergencyCurtainScreen: {imgBlock: ., audioSource1: ., audioClip: 경고음, alarmInBlink: true}
)");
    driver.step();
    // Both nodes are kept so that the later comparison is one of identity. A rig rebuilt under the
    // same names would fail it.
    const Ref<Node> rig = driver.find("VRControl"), camera = driver.find("UICameraL");
    // These are assertions because the last checks look for the same nodes being gone. Had they
    // never hung under the rig, their absence would prove nothing.
    for (const char* name : {"Near", "Alarm"}) ASSERT_TRUE(driver.find(name)->parent() == camera) << name;
    ASSERT_TRUE(driver.find("Far")->parent() == driver.find("UIFixFrame"));

    // The next chapter, seen through the same rig.
    ScriptFrame::script = pause;
    // The driver is called directly instead of open(), which would run Main::Clear. The test is
    // about a plain change of scene within one running session.
    driver.scene(String(rigScene) + "- Later: {FixCameraView: {}}", {"scenario"});
    driver.step();
    EXPECT_TRUE(driver.find("VRControl") == rig && driver.find("UICameraL") == camera) << "the rig is kept";
    // The search goes through the rig's descendants because that is where leftovers would sit: the
    // nodes had moved there, away from the scene that brought them.
    for (const char* name : {"Near", "Far", "Alarm"}) EXPECT_FALSE(rig->findDescendant(name)) << name;
    EXPECT_TRUE(driver.find("Later")->parent() == camera);
}

// A caption painted in two lines is read line by line: the whole of its ink stands as high as letters that read on a
// small tablet, but each of its lines does not; a caption in one line of the same plate reads.
TEST_F(Scenario, APicturesCaptionOfTwoLinesReadsOnlyWhereEachLineDoes) {
    // Nothing reads this variable; it works by existing. It has to come before open(), so that the
    // scene is laid out for the small screen, and keep a name so that it lasts until the test
    // ends.
    const ScreenSize screen(1024, 600);
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- assets:
    Texture:
      two_lines: {emoji: 🧰, caption: 부목 · 붕대 · 가위 · 주사기 · 혈액 팩 · 식염수 · 의료 수건, color: "#fff5f5", size: [640, 300]}
      one_line: {emoji: 🧰, caption: 의료 키트, color: "#fff5f5", size: [640, 300]}
- Two: {use: scenario/panel, picture: two_lines, size: [700, 400], at: [-0.4, 0.1, 3.1], active: true}
- One: {use: scenario/panel, picture: one_line, size: [700, 400], at: [0.4, 0.1, 3.1], active: true}
)");
    driver.wait(0.5f);
    const Shared<Texture> two = driver.get<Image>("Two/Picture")->sprite();
    const Rect shown = *Sight::screenArea(*driver.find("Two/Picture"));
    // With a single line the ink of the whole caption would be as high as its tallest line. Half
    // as much again shows that the text did wrap, without which the test would check nothing.
    ASSERT_LT(tallestCaptionLine(*two) * 1.5f, captionInkHeight(*two)) << "the caption lies in two lines";
    // The ink height is measured in pixels of the painted picture, and the factor turns it into
    // screen pixels: a picture painted 300 high and shown 150 high halves its letters.
    EXPECT_GE(captionInkHeight(*two) * shown.height / two->paintedSize().y / 0.9f, ScreenCheck::smallestLetters)
        << "its whole ink reads";
    // One caption fails among the two, and the next check, with One alone, finds none, so the
    // failing one must be Two.
    EXPECT_EQ(captionsTooSmallToRead(driver, {"Two/Picture", "One/Picture"}).size(), 1u);
    EXPECT_EQ(captionsTooSmallToRead(driver, {"One/Picture"}), List<String>{});
}

TEST(ScenarioTaps, PressAndReleaseCountOnlyInOneCellOf80Pixels) {
    // Each coordinate is divided by 80 and rounded, and the two cells are compared. 119 / 80 =
    // 1.49 gives 1 and 121 / 80 = 1.51 gives 2, so these two points differ although they lie 2
    // pixels apart. 121 and 199 both give 2 and match at a distance of 78. 40 / 80 = 0.5 rounds to
    // 0.
    EXPECT_FALSE(Object3DButton::CheckPoint(Vec3(119, 0, 0), Vec3(121, 0, 0)));
    EXPECT_TRUE(Object3DButton::CheckPoint(Vec3(121, 40, 0), Vec3(199, 40, 0)));
    EXPECT_TRUE(Object3DButton::CheckPoint(Vec3(40, 0, 0), Vec3(0, 0, 0))) << "a half goes to the even cell";
}

TEST(ScenarioGrades, TheTotalChoosesOneOfThreePictures) {
    // Each limit belongs to the higher grade: 399 gives 0 and 400 gives 1, 519 gives 1 and 520
    // gives 2. A negative total stays in the lowest. The first pair names its type so that the
    // braced ones after it can take it over.
    for (const auto& [total, grade] : {std::pair{399, 0}, {400, 1}, {519, 1}, {520, 2}, {-50, 0}}) {
        EXPECT_EQ(TotalScoreUI::gradeOf(total, 400, 520), grade) << total;
    }
}

// After Cancel the licence card lies where the lesson puts it, without the photo, and is stamped before the script goes
// on.
TEST_F(Scenario, AfterCancelTheLicenceLiesWhereTheLessonSaysAndGoesOnStamped) {
    open(
        [](UnitControl& uc, ScriptFrame& frame) {
            uc.__SchedulePause();
            uc.__ScheduleGroup("step05");
            uc.ShowObject(frame.Target);
            uc.__SchedulePause();
        },
        R"(
- UILicense:
    use: theme/world_canvas
    UILicense: {GotoGroupKey1: step05, trButtons: Buttons, licenseImage: Card, imgPicture: Card/Photo,
                imgComplete: Card/Stamp, sprAvatars: [avatar_1], audioChannel: AudioObject3:AudioSource,
                audioClick: 클릭, audioClipCon: 완료도장, declinePosition: [0, 0, 1.7]}
    children:
      - Card:
          Image: {}
          children:
            - Photo: {active: false, Image: {}}
            - Stamp: {active: false, Image: {}}
      - Buttons: {}
)");
    const Ref<UILicense> card = driver.get<UILicense>("UILicense");
    // The card is started by hand, followed by one frame, before Cancel is pressed. The script
    // stands on its opening pause meanwhile and leaves it only when the card jumps to step05.
    card->ReOrder1();
    driver.step();
    card->OnClickCancel();
    // At 0.5 s the card must already lie at declinePosition. The stamp and the jump are checked 5
    // s later, so placing the card does not wait for them.
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("Card")->position(), Vec3(0, 0, 1.7f));
    driver.wait(5);
    EXPECT_TRUE(driver.find("Card/Stamp")->active());
    EXPECT_FALSE(driver.find("Card/Photo")->active());
    EXPECT_TRUE(shown()) << "the scenario goes on after the stamp";
}

TEST_F(Scenario, AMultipleChoiceQuizCostsForAWrongAnswerAndGoesOnAfterTheRightOne) {
    open(
        [](UnitControl& uc, ScriptFrame& frame) {
            uc.__SchedulePause();
            uc.__ScheduleGroup("after");
            uc.ShowObject(frame.Target);
            uc.__SchedulePause();
        },
        R"(
- Robot: {use: scenario/robot}
- Quiz: {use: scenario/quiz, question: 하나를 고르세요, answers: [가, 나, 다], result: 2, key: after, robotPlace: false, active: true}
)");
    // Answer 1 is wrong because `result` is 2. It costs 10 points and causes no jump, so Target
    // stays hidden and the quiz remains open.
    driver.tap("Answer_1");
    driver.wait(1);
    EXPECT_EQ(Main::instance().contantData.QuizScore, -10);
    EXPECT_FALSE(shown());
    driver.tap("Answer_2");
    driver.wait(1.5f);
    // The right answer brings 50 points on top of the earlier loss: -10 + 50 = 40.
    EXPECT_EQ(Main::instance().contantData.QuizScore, 40);
    EXPECT_TRUE(shown()) << "the jump after the right answer's sound";
    driver.tap("Answer_3");
    EXPECT_EQ(Main::instance().contantData.QuizScore, 40) << "the answers are locked";
}

TEST(ScenarioEntry, WithoutItsPackageAnEmbeddedLessonOffersRetryAndExit) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- OnKessaPlay
- use: scenario/entry_scene
  code: c999999999
  title: 시험
  videos: []
)",
                 {"scenario"});
    // The scene lists no videos, so the error panel cannot stem from a failed film; what is
    // lacking is the lesson's package.
    driver.until("ErrorPanel", 5);
    EXPECT_FALSE(driver.isVisible("ReadyPanel"));
    EXPECT_TRUE(driver.isVisible("다시 시도"));
    EXPECT_EQ(Main::instance().contantData.PublishType, PublishTypeData::Embed);
    Faults::take();
}

TEST(ScenarioEntry, FetchesEachMissingVideoWithItsCountAndShowsTheErrorPanelForOneThatFails) {
    const std::string folder = "/360vr/KessaAssetBundle/android/test/Video/";
    ScriptedServer server;
    server.on(folder + "a.mp4", {.body = "first film"});
    // The reply stops after 3 bytes until server.resume() is called. This holds the download in
    // the middle of the second film, so the counter can be read and the absence of a half-written
    // file checked without a race.
    server.on(folder + "b.mp4", {.body = "second film", .stallAfter = 3});
    server.on(folder + "c.mp4", {.status = 404, .body = "not here"});
    // The address is set before the scene is loaded, so that the requests go to the local scripted
    // server.
    Settings::set("content_address", server.url());
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/entry_scene
  code: test
  title: 시험
  videos: [a.mp4, b.mp4, c.mp4]
)",
                 {"scenario"});
    driver.until("동영상 다운로드 중입니다.(2/3)", 10);
    const Ref<MediaDownloadManager> download = MediaDownloadManager::Instance();
    EXPECT_EQ(Files::readText(download->GetMediaPath("a.mp4")), "first film");
    EXPECT_FALSE(Files::exists(download->GetMediaPath("b.mp4"))) << "nothing is stored before the whole body";
    server.resume();
    driver.until("ErrorPanel", 10);
    EXPECT_EQ(Files::readText(download->GetMediaPath("b.mp4")), "second film");
    EXPECT_FALSE(Files::exists(download->GetMediaPath("c.mp4")));
    // Three films, three requests: the failed one is not tried again until the user asks for it.
    EXPECT_EQ(server.requests(folder + "*").size(), 3u);
    EXPECT_FALSE(download->finishedDownload);

    // The new reply for c.mp4 has to be in place before the retry button is tapped, or the second
    // attempt would meet the 404 again.
    server.on(folder + "c.mp4", {.body = "third film"});
    driver.tap("다시 시도");
    driver.waitFor([&] { return download->finishedDownload; }, "the download to end", 10);
    EXPECT_EQ(server.requests(folder + "a.mp4").size(), 1u) << "a stored video is not fetched again";
    EXPECT_EQ(Files::readText(download->GetMediaPath("c.mp4")), "third film");
    Faults::take();
}

// Adds both counters, so the tests below need not know whether a widget books its points as
// mission or as quiz score.
int score() { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

/// A script that pauses in `first` (after starting the game, if there is one); the jump to `then` adds 1000, so that
/// each jump shows.
void countJumps(UnitControl& uc, Ref<IUnitOrder> game = {}, const String& first = "step01",
                const String& then = "step02") {
    // The pause after the 1000 points matters as much as the first one: the runner stops there, so
    // a second jump would add another 1000 and show up as a total above 2000.
    uc.__ScheduleGroup(first);
    if (game) {
        uc.Wait(0.1f);  // the game has started
        uc.UnitOrder_Init(game);
    }
    uc.__SchedulePause();
    uc.__ScheduleGroup(then);
    uc.AddMissionScore(1000);
    uc.__SchedulePause();
}

// The loops build four sets with Pipe_0 to Pipe_2 at x = -0.4, 0 and 0.4; Start and End exist in
// Laid alone. The lit guides in On begin switched off, so seeing one active means the game lit it.
// GotoGroupKey must stay equal to the default `then` of countJumps.
constexpr const char* pipeScene = R"(
- Pipes:
    PipeSet: {GotoGroupKey: step02, PipeFrame: Frame, GuideOffSet: Frame/Off, GuideOnSet: Frame/On, CompleteSet: Frame/Laid,
              TargetSet: Frame/Targets, ArrowUI: Arrow, ArrowButton: Arrow, segments: 3, RightMentClip: ~,
              WrongMentClip: ~, RightClip: ~, WrongClip: ~}
    GameTimer: {Timer: 20}
    children:
      - Frame:
          position: [0, 0, 3]
          children:
            - for set in [Off, On, Laid, Targets]:
                - $set:
                    active: false
                    children:
                      - if set == 'Laid':
                          - Start: {active: false}
                          - End: {active: false}
                      - for n in 0..2:
                          - Pipe_$n: {position: [$(n * 0.4 - 0.4), 0, 0], shape: cube, size: 0.2, collider: box, Button: {},
                                      active: $(set != 'On')}
      - Arrow: {active: false, shape: cube, size: 0.1, collider: box, Button: {}}
)";

// The lit guide walks ahead of the laid segments; a segment out of its order costs and leaves it; the last segment
// ends the game, which then takes no more clicks.
TEST_F(Scenario, APipeIsLaidInItsOrderBehindTheLitGuide) {
    // The game is looked up inside the script, when the scene already holds it, which is why
    // `this` is captured. The static slot keeps that pointer after the test has ended, so a later
    // test must store its own script before it loads a frame.
    open([this](UnitControl& uc, ScriptFrame&) { countJumps(uc, Ref<IUnitOrder>(driver.get<PipeSet>("Pipes"))); },
         pipeScene);
    const Ref<PipeSet> game = driver.get<PipeSet>("Pipes");
    driver.wait(2.8f);
    EXPECT_TRUE(driver.find("Laid/Start")->active() && driver.find("Laid/End")->active());
    EXPECT_TRUE(driver.find("On/Pipe_0")->active());
    EXPECT_FALSE(driver.find("On/Pipe_1")->active());
    game->OnClick(1);
    game->OnClick(7);  // no such segment
    driver.wait(0.3f);
    EXPECT_EQ(score(), -10);
    EXPECT_TRUE(driver.find("On/Pipe_0")->active()) << "a wrong segment leaves the guide";
    for (int n = 0; n < 3; ++n) {
        game->OnClick(n);
        driver.wait(0.3f);
        EXPECT_TRUE(driver.find("Laid/Pipe_" + toText(n))->active());
        EXPECT_FALSE(driver.find("On/Pipe_" + toText(n))->active());
        if (n < 2) EXPECT_TRUE(driver.find("On/Pipe_" + toText(n + 1))->active()) << "the guide moves on";
    }
    // 10 lost for the wrong segment, 3 × 30 for those laid and 1000 for the jump: -10 + 90 + 1000
    // = 1080.
    EXPECT_EQ(score(), 1080);
    EXPECT_FALSE(driver.find("Frame/Targets")->active());
    game->OnClick(0);
    // Longer than the 20 s of the GameTimer. A timer left running would jump again and add another
    // 1000.
    driver.wait(21);
    EXPECT_EQ(score(), 1080) << "a stopped game takes no clicks and its timer is off";
}

// At the time limit the game stops with the segments laid so far, and the script goes on once.
TEST_F(Scenario, APipeGameStopsAtItsTimeLimitWithWhatIsLaid) {
    open([this](UnitControl& uc, ScriptFrame&) { countJumps(uc, Ref<IUnitOrder>(driver.get<PipeSet>("Pipes"))); },
         pipeScene);
    const Ref<PipeSet> game = driver.get<PipeSet>("Pipes");
    driver.wait(2.8f);
    game->OnClick(0);
    // Together with the first wait this makes 20.8 s, just past the 20 s limit. One segment at 30
    // and one jump give 1030; a second jump would give 2030.
    driver.wait(18);
    EXPECT_EQ(score(), 1030);
    EXPECT_EQ(game->laid(), 1);
    EXPECT_FALSE(driver.find("Arrow")->active());
}

// Of six pieces five are served; a piece number out of range is let pass; five shots end the game.
TEST_F(Scenario, TheDebrisGameServesFivePiecesAndIgnoresANumberOutOfRange) {
    open([this](UnitControl& uc,
                ScriptFrame&) { countJumps(uc, Ref<IUnitOrder>(driver.get<GarbageGameSet>("Debris"))); },
         R"(
- Debris:
    GarbageGameSet: {GotoGroupKey: step02, Garbages: [Pieces/*], GarbagesEff: [Bursts/*], Laser: Laser}
    children:
      - Laser: {active: false}
      - Pieces:
          children:
            - for n in 1..6:
                - Garbage_$n:
                    position: [$(n * 0.3 - 1), 0, 3]
                    children:
                      - Piece:
                          shape: cube
                          size: 0.2
                          collider: box
                          Button: {}
                          GarbageScript: {}
                          Animator: {Fly: {length: 3, keys: {position: [[0, 0, 0], [0, 0.2, 0]]}}}
      - Bursts:
          children:
            - for n in 1..6:
                - Burst_$n: {active: false}
)");
    const Ref<GarbageGameSet> game = driver.get<GarbageGameSet>("Debris");
    driver.wait(8);
    EXPECT_TRUE(driver.find("Garbage_5/Piece")->get<GarbageScript>()->onStart);
    EXPECT_FALSE(driver.find("Garbage_6/Piece")->get<GarbageScript>()->onStart) << "only five start times";
    // 0 and 7 lie outside the six pieces. 6 is a valid number, but its piece has not started, so
    // it brings no points either.
    for (int num : {0, 7, 6}) game->OnClick(num);
    EXPECT_EQ(score(), 0);
    for (int num = 1; num <= 5; ++num) game->OnClick(num);
    driver.wait(0.5f);
    // Five shots at 30 points make 150, and the single jump adds 1000.
    EXPECT_EQ(score(), 1150);
    EXPECT_EQ(VRControl::instance()->SelectTime, 1.5f);
}

// After the time-out the pictures not found take no more clicks, so the game cannot end a second time.
TEST_F(Scenario, TheMountainSearchEndsOnceAtItsTimeOut) {
    open([](UnitControl& uc, ScriptFrame&) { countJumps(uc); }, R"(
- Search:
    use: theme/world_canvas
    position: [0, 0, 3]
    MtOlympusPanel: {GotoGroupKey1: step01, GotoGroupKey2: step02, MtOlympus: Now, MtOlympus_old: Old, images: [Slides/*],
                     pic01: Spot_1, pic02: Spot_2, pic03: Spot_3, timeText: Time, CenterTrans: Center, RightTrans: Right,
                     timeLimit: 1}
    children:
      - Now: {shape: cube, size: 0.2}
      - Old: {active: false}
      - Center: {}
      - Right: {position: [0.5, 0, 0]}
      - Slides: {children: [{for n in 1..5: [{Slide_$n: {Image: {}}}]}]}
      - for n in 1..3:
          - Spot_$n: {position: [$(n * 100 - 200), -100, 0], size: [80, 80], Image: {}, Button: {}}
      - Time: {use: theme/label, text: ""}
)");
    const Ref<MtOlympusPanel> panel = driver.get<MtOlympusPanel>("Search");
    // The script gets no game to start, so the panel is started by hand. Its first key leads back
    // to the marker of the opening pause, where the score does not change; its second leads to the
    // 1000 points.
    panel->ReOrder1();
    driver.wait(5.8f);
    // The click at 5.8 s still counts for 30 points, so the one-second limit cannot have run from
    // the start of the panel. It has expired 1.2 s later, and 1030 then means one picture and one
    // jump.
    panel->OnClick(1);
    driver.wait(1.2f);
    EXPECT_EQ(score(), 1030);
    for (const char* spot : {"Spot_2", "Spot_3"}) EXPECT_FALSE(driver.find(spot)->get<Button>()->isUsable()) << spot;
}

// With a scanner, the second effect switches its sweep, and off with the component.
TEST_F(Scenario, TheSecondEffectSwitchesItsScanner) {
    open([](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); }, R"(
- Suit:
    shape: cube
    size: 0.3
    ScannerObject: {m_FxType: FT_Additional, m_Standard: LightSweep, m_StripeTex: ~}
    ObjectActiveSimpleEffect2: {scans: true}
)");
    const Ref<ObjectActiveSimpleEffect2> effect = driver.get<ObjectActiveSimpleEffect2>("Suit");
    const Ref<ScannerObject> scanner = driver.get<ScannerObject>("Suit");
    effect->ActiveEffect(true);
    driver.wait(0.1f);
    EXPECT_TRUE(scanner->scaneActive && effect->EffectOnFlag);
    // The result is checked without another frame, so switching the component off must stop the
    // sweep at once and not at the next update.
    effect->setEnabled(false);
    EXPECT_FALSE(scanner->scaneActive || effect->EffectOnFlag);
}

// A board whose points come after each narration: none while it speaks, 30 after, and the script goes on after the
// second card. A card number out of range is let pass.
TEST_F(Scenario, ABoardCanGiveEachCardsPointsAfterItsNarration) {
    open([](UnitControl& uc, ScriptFrame&) { countJumps(uc); }, R"(
- Board:
    Comm_info: {GotoGroupKey: step02, InfoList: [Card_1, Card_2], Buttons: [Card_1/Btn, Card_2/Btn],
                AudioObject1: AudioObject1:AudioSource, clips: [정답, 실패], pointsAfterEachNarration: true}
    children:
      - for n in 1..2:
          - Card_$n:
              children:
                - Closed: {}
                - Open: {}
                - Btn: {shape: cube, size: 0.1, collider: box, Button: {}}
)");
    const Ref<Comm_info> board = driver.get<Comm_info>("Board");
    board->ReOrder1();
    // The second card is opened before the first, so the order is free. The call with 0 comes
    // while the narration runs and must neither score nor disturb it.
    board->OnClickButton(2);
    board->OnClickButton(0);
    driver.wait(0.5f);
    EXPECT_EQ(score(), 0);
    driver.wait(4);
    EXPECT_EQ(score(), 30);
    board->OnClickButton(1);
    driver.wait(5);
    // Two cards at 30 points and one jump: 60 + 1000. The earlier total of 30 shows that one card
    // alone does not send the script on.
    EXPECT_EQ(score(), 1060);
}

// An avatar number without a picture shows none on the card, and the card still goes on.
TEST_F(Scenario, ALicenceForAnAvatarWithoutAPictureShowsNoneAndGoesOn) {
    open([](UnitControl& uc, ScriptFrame&) { countJumps(uc, {}, "step04", "step05"); }, R"(
- Licence:
    use: theme/world_canvas
    UILicense: {GotoGroupKey1: step05, trButtons: Buttons, licenseImage: Card, imgPicture: Card/Photo,
                imgComplete: Card/Stamp, sprAvatars: [avatar_1], audioChannel: AudioObject3:AudioSource, audioClick: ~,
                audioClipCon: ~}
    children:
      - Card: {Image: {}, children: [{Photo: {active: false, Image: {}}}, {Stamp: {active: false, Image: {}}}]}
      - Buttons: {}
)");
    // The card lists a single picture, so number 3 has none. The number is set after open(),
    // because open() clears Main.
    Main::instance().contantData.AvatarID = 3;
    driver.get<UILicense>("Licence")->OnClickOk();
    EXPECT_FALSE(driver.find("Card/Photo")->active());
    driver.wait(6.5f);
    EXPECT_TRUE(driver.find("Card/Stamp")->active());
    // The licence gives no points of its own, so exactly 1000 stands for one jump to step05.
    EXPECT_EQ(score(), 1000);
}

// A media manager that starts before the loader and finds every film reports before the loader's runner: the report is
// kept, the loading object never shows and the script goes on to the mode choice.
TEST(ScenarioLoader, AReadinessReportedBeforeTheRunnerStartsIsKept) {
    Main::Clear();
    ScriptFrame::script = [](UnitControl& uc, ScriptFrame&) { uc.__SchedulePause(); };
    Driver driver;
    driver.scene(String(rigScene) + R"(
- Loading: {active: false}
)",
                 {"scenario"});
    const Ref<ContentLoader> loader = Node::create("Loader")->add<ContentLoader>();
    loader->loader = driver.find("Loading");
    loader->selectModeScene = "Nowhere";
    // Called straight after the loader is created, with no frame in between, so its runner cannot
    // have started yet. A step before this line would test a different order.
    loader->OnFinishedMediaDownload();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.find("Loading")->active());
    // The run number has reached the length of the command list, so the runner has passed its last
    // command and is not held by one that still waits for the media.
    EXPECT_EQ(UnitControl::instance()->scheduleRunNumber, UnitControl::instance()->scheduleList.size());
}

}  // namespace
}  // namespace vq::app::scenario
