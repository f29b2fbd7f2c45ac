/*
 * Drives the lab's components in small scenes written as text, and whole labs launched by their
 * codes, then checks what a gaze, a tap, a drag or a turn of the head brings about. Each test has
 * its own `Driver`, lets input and game time run through it, and reads back names, events and
 * components. The gaze tests put items before a shared camera rig and gather their events in one
 * string, so that a single comparison checks both which events came and in what order. Where log
 * lines are counted, recording starts before the calls that write them.
 */
#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/virtual_lab/lab_input.h"
#include "frameworks/virtual_lab/labs/molecule_lab.h"
#include "frameworks/virtual_lab/labs/sublimation_lab.h"
#include "frameworks/virtual_lab/panels.h"
#include "frameworks/virtual_lab/platforms.h"
#include "tools/drive/driver.h"
#include "tools/drive/gaze_dot.h"
#include "tools/drive/sight.h"

namespace vq::app::virtual_lab {
namespace {

// The eye stands 1.6 up, so items at that height lie straight ahead. A test appends its items to
// this text, so they must start at the left margin to become the eye's siblings.
const char* const eye = R"(
- Eye:
    tag: MainCamera
    position: [0, 1.6, 0]
    Camera: {}
    RotationByGyro: {}
    VREyeRaycaster: {m_Camera: ., m_Reticle: Gaze, m_VrInput: ~}
    children:
      - Gaze: {use: reticle}
)";

// Writes "+" for an enter, "-" for an exit and "!" for a full fill, each after the item's label.
// The handlers keep a pointer to this object, so it must stay where it is once `note` has run.
struct Visits {
    String log;
    float entered = 0, filled = 0;  ///< game seconds of the last enter and full fill
    void note(Ref<VRInteractive> item, const char* what) {
        item->OnReticleEnter += [this, what] {
            log += String(what) + "+ ";
            entered = Time::now();
        };
        item->OnReticleExit += [this, what] { log += String(what) + "- "; };
        item->OnReticleFullFilled += [this, what] {
            log += String(what) + "! ";
            filled = Time::now();
        };
    }
};

}  // namespace

TEST(LabMarkers, MarkConditionsInTheirNames) {
    Driver driver;
    driver.scene("- Cup");
    const Ref<Node> cup = driver.find("Cup");
    Log::record();
    // Completing what never ran changes no name and leaves one line in the log.
    StaticMethods::ChangeNameToComplete(cup);
    EXPECT_EQ(cup->name(), "Cup");
    EXPECT_EQ(Log::count("Cup : COMPLETE without CONRUNNING"), 1);
    StaticMethods::ChangeNameToRunning(cup);
    // The second call must not add a second prefix.
    StaticMethods::ChangeNameToRunning(cup);
    EXPECT_EQ(cup->name(), "[CONRUNNING] Cup");
    StaticMethods::ChangeNameToComplete(cup);
    // Completion replaces the whole name, "Cup" included, so from here the node is reached through
    // the reference and not by its name.
    EXPECT_EQ(cup->name(), "[COMPLETE]");
    StaticMethods::ChangeNameToRunning(cup);
    EXPECT_EQ(cup->name(), "[CONRUNNING] [COMPLETE]");

    const Ref<Node> lamp = Node::create("Lamp");
    StaticMethods::ChangeNameTo_Complete(lamp);
    EXPECT_EQ(lamp->name(), "Lamp");
    StaticMethods::ChangeNameTo_Running(lamp);
    EXPECT_EQ(lamp->name(), "[RUNNING] Lamp");
    StaticMethods::ChangeNameTo_Complete(lamp);
    EXPECT_EQ(lamp->name(), "[COMPLETE]");
    // The text also matches the line the long markers logged above, so a count still at 1 shows
    // that the short ones added none.
    EXPECT_EQ(Log::count("COMPLETE without"), 1) << "the short markers complete silently";
}

TEST(LabInput, APressEndsInAClickOrAfterAHoldOrAMoveInAnUp) {
    Driver driver;
    driver.scene(R"(
- Input: {InputManageria: {}}
- Camera: {tag: MainCamera, Camera: {}}
- Pad: {shape: cube, position: [0, 0, 5]}
)",
                 {"virtual_lab"});
    const Ref<InputManageria> input = InputManageria::Instance();
    String seen;
    input->OnFingerClick += [&](CustomEventData data) { seen += "click" + toText(data.eventId) + " "; };
    input->OnFingerUp += [&](CustomEventData) { seen += "up "; };
    input->OnFingerDrag += [&](CustomEventData) { seen += "d"; };
    // The exact match below also shows that a quick tap raises neither a drag nor an up.
    driver.tapAt({300, 200});
    EXPECT_EQ(seen, "click0 ");
    EXPECT_EQ(input->curEventData.position, Vec2(300, 200));
    // Emptied so that the hold is judged without the tap's click.
    seen = "";
    driver.hold("Pad", 0.6f);
    // One more frame, so that events raised after the release are in the log as well.
    driver.step();
    EXPECT_TRUE(seen.ends_with("dup ")) << seen << ": held past half a second, it drags and ends in an up";
    EXPECT_FALSE(contains(seen, "click"));
}

TEST(LabGaze, FillsOverThreeSecondsAndPassesFromOneObjectToTheNext) {
    Driver driver;
    driver.scene(String(eye) + R"(
- A: {shape: cube, size: 0.4, position: [0, 1.6, 3], collider: box, VRInteractive: {}}
- B: {shape: cube, size: 0.4, position: [0.4, 1.6, 3], collider: box, VRInteractive: {}}
)",
                 {"virtual_lab"});
    Visits visits;
    visits.note(driver.get<VRInteractive>("A"), "A");
    visits.note(driver.get<VRInteractive>("B"), "B");
    // Four seconds would fill a three-second ring, so an empty log means that none had started.
    driver.wait(4);
    EXPECT_EQ(visits.log, "") << "what lay under the gaze from the start waits for the gaze to move";
    driver.gaze("B");
    driver.wait(2);
    EXPECT_TRUE(contains(visits.log, "B+")) << visits.log;
    EXPECT_FALSE(contains(visits.log, "!")) << "two seconds fill no ring";
    // Drops B's enter, so that the log holds only the passage from B to A.
    visits.log = "";
    driver.gaze("A");
    EXPECT_EQ(visits.log, "A+ B- ") << "A's enter comes before B's exit";
    // A little over the three seconds, so that the fill falls inside the wait.
    driver.wait(3.2f);
    EXPECT_EQ(visits.log, "A+ B- A! ");
    // Both times are A's by now: its enter was the last enter, and its fill the only one.
    EXPECT_NEAR(visits.filled - visits.entered, 3, 0.05f) << "the ring fills in three seconds";
    driver.wait(4);
    EXPECT_EQ(visits.log, "A+ B- A! ") << "the ring stays empty until the gaze comes back";
    // The gaze still rests on A, so B gets its full fill without an enter or an exit.
    driver.tap("B");
    EXPECT_EQ(visits.log, "A+ B- A! B! ") << "a tap counts as a full dwell, wherever the gaze is";
}

TEST(LabGaze, SomethingThatAppearsUnderAStillGazeIsNotChosen) {
    Driver driver;
    // The wall stands behind the target, at 5 against 3, so the gaze already rests on something
    // when the target appears in front of it.
    driver.scene(String(eye) + R"(
- Wall: {shape: cube, size: [6, 4, 0.1], position: [0, 1.6, 5], collider: box}
- Target: {shape: cube, size: 0.4, position: [0, 1.6, 3], collider: box, VRInteractive: {}, active: false}
- Other: {shape: cube, size: 0.4, position: [1.5, 1.6, 3], collider: box, VRInteractive: {}}
)",
                 {"virtual_lab"});
    Visits visits;
    visits.note(driver.get<VRInteractive>("Target"), "T");
    driver.wait(1);
    driver.find("Target")->show();
    // Twice the time a ring needs to fill.
    driver.wait(6);
    for (int frame = 0; frame < 20; ++frame) {
        // Even frames turn one way and odd frames back, so the twenty turns cancel out and the
        // gaze ends where it began.
        driver.turn(frame % 2 ? 0.1f : -0.1f, 0);
    }
    EXPECT_EQ(visits.log, "") << "neither a still gaze nor a trembling hand takes it";
    // Looking away and back is the movement that makes the target eligible. `Other` is not noted,
    // so its own events stay out of the log.
    driver.gaze("Other");
    driver.gaze("Target");
    driver.wait(3.2f);
    EXPECT_EQ(visits.log, "T+ T! ");
    EXPECT_TRUE(GazeOnset::lastChoice().ends_with("Target")) << "a filled ring counts as the gaze's choice";
}

TEST(LabGaze, TheWebBridgeTakesNoTriggerBeforeThePlainWall) {
    Driver driver;
    driver.scene(R"(
- Eye:
    tag: MainCamera
    position: [0, 1.6, 0]
    Camera: {}
    RotationByGyro: {}
    VREyeRaycaster_WebBridge: {m_Camera: ., m_Reticle: ~, m_Reticle_WebBridge: Gaze, m_VrInput: ~}
    children:
      - Gaze: {use: reticle, kind: Reticle_WebBridge}
- Floor: {shape: cube, size: [2, 0.1, 2], position: [0, 0, 4], collider: box}
- A: {shape: cube, size: 0.4, position: [0, 1.6, 3], collider: box, VRInteractive: {}}
- B: {shape: cube, size: 0.4, position: [0.4, 1.6, 3], collider: box, VRInteractive: {}}
)",
                 {"virtual_lab"});
    Visits visits;
    visits.note(driver.get<VRInteractive>("A"), "A");
    visits.note(driver.get<VRInteractive>("B"), "B");
    driver.gaze("B");
    // Longer than a full dwell, so a ring that had begun to fill would have shown up in the log.
    driver.wait(4);
    EXPECT_EQ(visits.log, "") << "no trigger counts until the gaze has met a plain collider";
    // The floor has a collider but no `VRInteractive`, which makes it the plain thing the gaze has
    // to meet first.
    driver.gaze("Floor");
    driver.gaze("A");
    driver.wait(3.2f);
    EXPECT_EQ(visits.log, "A! ") << "the bridge sends the trigger its click; the item's own enter is not raised";
}

// In the viewer the eyes meet on what they look at; the gaze's dot, hung 1.2 m ahead, nearer, lay on another spot of
// it in each eye.
TEST(LabGaze, InTheViewerTheDotLiesOnTheGazedThingAtTheSameSpotInBothEyes) {
    // The same checks run for both views; only the number of eyes expected to see the dot differs,
    // two in the viewer and one on the screen.
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        driver.scene(R"(
- Eye:
    tag: MainCamera
    position: [0, 1.6, 0]
    Camera: {}
    RotationByGyro: {}
    VREyeRaycaster_WebBridge: {m_Camera: ., m_Reticle: ~, m_Reticle_WebBridge: Gaze, m_VrInput: ~}
    children:
      - Gaze: {use: reticle, kind: Reticle_WebBridge}
- A: {shape: cube, size: 0.4, position: [0.05, 1.6, 3], collider: box, EventTrigger: {}}
)",
                     {"virtual_lab"});
        if (inViewer) {
            Stereo::loadDevice("Calder");
            Stereo::setEnabled(true);
        }
        // The cube stands 0.05 to the side at a distance of 3, so the head has to turn about one
        // degree to face it.
        driver.gaze("A");
        driver.wait(0.5f);
        Sight::lookAgain();
        // The width measured on the cube is kept, to be compared with the dot's width once nothing
        // lies ahead.
        const float seen = expectTheDotOnTheSameSpotInEachEye(*driver.get<Graphic>("Gaze/Dot"),
                                                              *driver.get<Renderer>("A"), inViewer ? 2 : 1);

        driver.find("A")->hide();  // nothing ahead: back where it hangs, as large in the eye
        driver.step();
        Sight::lookAgain();
        EXPECT_NEAR(driver.find("Gaze")->localPosition().z, 1.2f, 0.01f);
        EXPECT_NEAR(DrawnRecord::of(*driver.get<Graphic>("Gaze/Dot"))[0].area.width, seen, 0.5f);
    }
}

TEST(LabPlatforms, SwitchingBuildsTheNewRigAndControllerOnce) {
    Driver driver;
    driver.scene(R"(
- Rig:
    PlaygroundManager:
      platforms: Tablet
      TabletSettingTemplate: {tag: MainCamera, Camera: {}}
      VRSettingTemplate: {tag: MainCamera, Camera: {}}
      PCSettingTemplate: ~
      QuorraSettingTemplate: ~
)",
                 {"virtual_lab"});
    // The scene calls the node "Rig"; the manager itself gives it the name and the tag "Player".
    const Ref<PlaygroundManager> manager = driver.get<PlaygroundManager>();
    EXPECT_EQ(manager->node().name(), "Player");
    EXPECT_EQ(manager->node().tag(), "Player");
    // Held across the switches: it tells a rig left alone from one rebuilt, and it turns empty
    // once its node is destroyed.
    const Ref<Node> rig = manager->m_Camera;
    ASSERT_TRUE(rig && manager->node().get<TabletSetting>());
    manager->SwitchPlatform(Platforms::Tablet);
    driver.step();
    EXPECT_EQ(manager->m_Camera, rig) << "the same platform is left as it is";
    // Choosing no platform must take away both the camera rig and the controller component, so
    // that the next platform does not end up beside the old one.
    manager->SwitchPlatform(Platforms::None);
    // The old rig and controller are looked for only after a frame, when their removal has taken
    // effect.
    driver.step();
    EXPECT_FALSE(rig);
    EXPECT_FALSE(manager->node().get<TabletSetting>());
    EXPECT_EQ(manager->currentPlatform, Platforms::None);
    manager->SwitchPlatform(Platforms::VR);
    driver.step();
    EXPECT_TRUE(manager->m_Camera && manager->node().get<VRSetting>());
}

// The rig turns as far as the device: it turned twice the rate's radians a second, read as degrees a frame.
TEST(LabPlatforms, TheGyroscopeTurnsTheRigAsFarAsTheDevice) {
    Driver driver;
    driver.scene(R"(
- Player: {tag: Player, VRSetting: {player: ~, centerCamera: ~}, children: [{Cam: {tag: MainCamera, Camera: {}}}]}
)",
                 {"virtual_lab"});
    // A first frame before any measurement, so that the rig is set up when the turning begins.
    driver.step();
    for (int frame = 0; frame < 30; ++frame) {
        // Measured anew for every frame. Thirty frames make half a second, so 0.5 radians a second
        // gives 0.25 radians, about 14.3 degrees; a negative rate about the y axis turns the rig
        // to positive yaw.
        MotionFeed::measure({0, -0.5f, 0}, {0, -1, 0});
        driver.step();
    }
    EXPECT_NEAR(driver.find("Player")->euler().y, toDegrees(0.25f), 0.2f) << "0.5 radians a second for half a second";
}

TEST(LabPlatforms, AFingerDraggedAcrossHalfTheScreenTurnsTheTabletRigHalfAround) {
    Driver driver;
    driver.scene(R"(
- Player: {tag: Player, TabletSetting: {player: ~, centerCamera: ~}, children: [{Cam: {tag: MainCamera, Camera: {}}}]}
)",
                 {"virtual_lab"});
    driver.step();
    const float width = float(Screen::width());
    // The full width stands for 360 degrees, so a quarter of it gives 90.
    driver.strokeAt({width * 0.25f, 300}, {{width * 0.25f, 0}});
    EXPECT_NEAR(driver.find("Player")->euler().y, 90, 2) << "a quarter of the width, doubled: a quarter turn";
    // Sideways strokes turn the player's node, upright ones tilt the camera below it. A quarter of
    // the height gives 45 degrees, half the rate of the sideways turn, and an upward tilt reads as
    // 360 - 45 = 315.
    driver.strokeAt({width * 0.5f, 200}, {{0, float(Screen::height()) / 4}});
    EXPECT_NEAR(driver.find("Cam")->localEuler().x, 360 - 45, 2) << "dragging up tilts the view up";
}

// The choice's camera follows the head as the pupil turns to a button; the rig chosen then starts from that turn, so
// that with the head back at rest the lab stands ahead as it does after a tap with the head at rest.
TEST(LabPlatforms, TheLabFacesTheSameWayWhetherChosenByTheGazeOrByATap) {
    for (const char* code : {"c223001002", "c000201009"}) {
        for (const char* button : {"Btn_VR", "Btn_3D"}) {
            // Launches the lab afresh on each call, so the run by gaze and the run by tap share no
            // state.
            const auto headingAtRest = [&](bool byGaze) {
                Driver driver;
                driver.launch(code);
                driver.until(button, 30);
                if (byGaze) {
                    driver.gaze(button);
                    // Past the three seconds of a full dwell, so the button has been chosen by the
                    // time the head goes back.
                    driver.wait(3.3f);
                } else {
                    driver.tap(button);
                    driver.wait(0.2f);
                }
                // The panel must be gone first; otherwise the headings compared would be those of
                // the choice's camera and not of the chosen rig.
                EXPECT_FALSE(driver.isVisible("ChoicePanel")) << code << " " << button;
                driver.rest();
                const Vec3 ahead = Camera::main()->node().forward();
                // Yaw, then pitch, in degrees: looking along z gives a yaw of 0, looking along x
                // gives 90, and a level view has a pitch of 0.
                return Vec2(toDegrees(std::atan2(ahead.x, ahead.z)), toDegrees(std::asin(ahead.y)));
            };
            const Vec2 tapped = headingAtRest(false), gazed = headingAtRest(true);
            // The remainder takes the shorter way round: headings of 359.6 and 0.1 differ by
            // 359.5, which becomes -0.5 and passes.
            EXPECT_NEAR(std::remainder(gazed.x - tapped.x, 360.0f), 0, 1) << code << " " << button << ": yaw";
            EXPECT_NEAR(gazed.y, tapped.y, 1) << code << " " << button << ": pitch";
        }
    }
}

// With the viewer chosen and the head back at rest, a still gaze at the start of each lab chooses nothing: nothing to
// press lies on the resting line of sight, where the phase lab's goggles did and the gaze put them on unasked.
TEST(LabPanels, AStillGazeAtTheStartOfEachLabInTheViewerChoosesNothing) {
    for (const char* code : {"c000201009", "c010201003", "c010201004", "c010201007", "c010201008", "c020201001",
                             "c020201005", "c020201006", "c030201002", "c220001009", "c221001003", "c221001004",
                             "c221001007", "c221001008", "c222001001", "c222001005", "c223001002"}) {
        SCOPED_TRACE(code);
        Driver driver;
        // What the driver throws is turned into a failure of this one lab, so the labs after it
        // are still tried.
        try {
            driver.launch(code);
            if (String(code) == "c220001009") {
                driver.waitFor([] { return Stereo::isActive(); }, "the viewer", 10);  // no choice: opens in the viewer
            } else {
                driver.until("Btn_VR", 30);
                driver.gaze("Btn_VR");
                driver.wait(3.3f);
                EXPECT_TRUE(Stereo::isActive());
            }
            // The head was turned to the button for the choice; the line of sight under test is
            // the resting one.
            driver.rest();
            driver.holdStill(Driver::stillSeconds);
        } catch (const std::exception& fault) {
            ADD_FAILURE() << fault.what();
        }
    }
}

TEST(MoleculeLab, BuildsItsLatticeOnlyOnceAndNothingFromAMissingOne) {
    Driver driver;
    driver.scene(R"(
- Arrow: {active: false}
- Stick: {active: false}
- Display:
    position: [1, 2, 3]
    CreateMolecular: {originalObj: Molecule, onButtonArrow: Arrow, pickUpStick: Stick, rootObj: ~}
    children:
      - Molecule: {shape: sphere, scale: 0.1, MolecularMove: {}}
)",
                 {"virtual_lab"});
    const Ref<CreateMolecular> display = driver.get<CreateMolecular>();
    Log::record();
    // Both states are asked for before there is a lattice, which accounts for the two log lines
    // expected below.
    display->LiquidBody(true);
    display->GasBody();
    // Time for anything the two calls might have started to show itself.
    driver.wait(3);
    EXPECT_FALSE(display->rootObj);
    EXPECT_EQ(Log::count("no lattice"), 2) << "a state before the solid is logged and changes nothing";
    EXPECT_TRUE(driver.find("Display")->activeInHierarchy());

    // Showing the arrow sets off the building of the solid's lattice; until then `rootObj` stays
    // empty.
    driver.find("Arrow")->show();
    driver.step();
    driver.step();
    const List<Ref<MolecularMove>> molecules = display->rootObj->getAllInChildren<MolecularMove>();
    // Six molecules along each axis: 6 * 6 * 6 = 216.
    ASSERT_EQ(molecules.size(), 216);
    EXPECT_LT(distance(molecules.first()->initPos, {1, 2, 3}), 0.06f);
    // The far corner lies five gaps of 0.11 from the first molecule on each axis, hence 0.55.
    EXPECT_LT(distance(molecules.last()->initPos, Vec3(1, 2, 3) + Vec3(0.55f, 0.55f, 0.55f)), 0.06f);
    driver.wait(1);
    for (const Ref<MolecularMove>& molecule : molecules) {
        // The limit is just over half of the 0.11 between neighbours.
        ASSERT_LE(distance(molecule->initPos, molecule->node().position()), 0.056f) << "it never strays";
    }
}

TEST(LabSceneManager, RefusesJumpsOutsideItsPanelsAndItemsAndHoldsAtTheThirdStage) {
    Driver driver;
    // Three panels but one item, a skip panel that is not in the list, and a checker whose stages
    // can be played without an animator: each sets up one of the refusals below.
    driver.scene(R"(
- Lab:
    LabSceneManager:
      UIs: [Start, Ask1, Ask2]
      AnimUIs: []
      InteractionNeededUIs: [Ask1, Ask2]
      InteractionItems: [Item]
      startUIElement: Start
      skipUIElement: Elsewhere
      skipButton: ~
      Experiment1: ~
      Experiment2: ~
      specialChecker: Stages
      iodineMaterial: ~
      iodineAreaMaterial: ~
      cbot: ~
    AnimationManager: {StartAnim: [], labSceneManager: ~}
    children:
      - Start
      - Ask1: {active: false}
      - Ask2: {active: false}
      - Item: {collider: box, Collider: {enabled: false}, children: [{Inter_Arrow: {active: false}}]}
      - Elsewhere
      - Stages: {LookLevel: {animator: ~}}
)",
                 {"virtual_lab"});
    const Ref<LabSceneManager> lab = driver.get<LabSceneManager>();
    Log::record();
    // The valid panels are 0 to 2. A refused jump must leave the current panel as it was.
    lab->SetPanel(7);
    lab->OnClickSkip();
    EXPECT_EQ(lab->nowUINum, 0);
    EXPECT_EQ(Log::count("no panel 7"), 1);
    EXPECT_EQ(Log::count("skip panel is not one of the panels"), 1);
    // Leads to `Ask1`, the first interaction panel, which takes the only item: its collider goes
    // on and its arrow appears.
    lab->OnClickStart();
    EXPECT_TRUE(driver.find("Item")->get<Collider>()->enabled());
    EXPECT_TRUE(driver.find("Inter_Arrow")->active());
    lab->CanGoNext();
    // The call only gives permission; the panel changes in the frame that follows.
    driver.step();
    EXPECT_EQ(lab->nowUINum, 2);
    // `Ask2` is the second interaction panel and finds no second item, so this is logged while the
    // panels still move on.
    EXPECT_EQ(Log::count("no interactive object left"), 1) << "an extra panel switches nothing on";

    const Ref<LookLevel> stages = driver.get<LookLevel>("Stages");
    int ends = 0;
    stages->onEndofIodin += [&] { ++ends; };
    // The event must come at the third call alone, not at the first two.
    for (int call = 0; call < 3; ++call) stages->AnimationPlay();
    EXPECT_EQ(ends, 1);
    // The checker now stands at its third stage, so this permission is refused, while `MustGoNext`
    // sets the flag without asking it.
    lab->CanGoNext();
    EXPECT_FALSE(lab->canGoNext) << "at the third stage the panels hold";
    lab->MustGoNext();
    EXPECT_TRUE(lab->canGoNext);
}

TEST(SublimationLab, TheThermometerHeatsCoolsAndThenOnlyTicks) {
    Driver driver;
    // The gas, the note and the flask's collider all start switched off, so finding them on later
    // shows that the heating or the cooling did it.
    driver.scene(R"(
- Lab: {LabSceneManager: {UIs: [P], AnimUIs: [], InteractionNeededUIs: [P], InteractionItems: [], startUIElement: ~,
        skipUIElement: ~, skipButton: ~, Experiment1: ~, Experiment2: ~, specialChecker: Flask, iodineMaterial: ~,
        iodineAreaMaterial: ~, cbot: ~}, AnimationManager: {StartAnim: [], labSceneManager: ~}, children: [P]}
- Flask: {collider: box, Collider: {enabled: false}, LookLevel: {animator: ~}}
- Gas: {active: false}
- Note: {active: false}
- Display: {use: theme/world_canvas, children: [{Reading: {use: theme/label, text: ""}}],
            TempChange: {text: Reading, gasParticle: Gas, AlterText: Note, flask: Flask, bakeIodine: ~}}
)",
                 {"virtual_lab"});
    Log::record();
    const Ref<TempChange> heat = driver.get<TempChange>();
    heat->ActiveStart();
    driver.wait(0.12f);
    EXPECT_EQ(driver.get<Text>("Reading")->text(), "1℃");
    driver.wait(12.5f);
    EXPECT_EQ(heat->nowTemp, 100);
    EXPECT_TRUE(driver.find("Gas")->active() && driver.find("Note")->active());
    // Reaching the top temperature also gives the lab's panels permission to go on.
    EXPECT_TRUE(driver.get<LabSceneManager>()->canGoNext);
    // The same call now cools, because the heating is done: what a start does depends on the
    // starts before it.
    heat->ActiveStart();
    driver.wait(10);
    EXPECT_EQ(heat->nowTemp, heat->lowTemp);
    EXPECT_FALSE(driver.find("Gas")->active());
    // The flask has played one stage by the end of the cooling, and its collider is ready for the
    // pupil.
    EXPECT_EQ(driver.get<LookLevel>("Flask")->level, 1);
    EXPECT_TRUE(driver.find("Flask")->get<Collider>()->enabled());
    heat->ActiveStart();
    driver.wait(0.5f);
    EXPECT_EQ(heat->nowTemp, heat->lowTemp) << "every later start ends after one tick";
    EXPECT_EQ(driver.get<LookLevel>("Flask")->level, 2) << "and plays the flask's next stage";
}

TEST(SublimationLab, EachItemAnswersOneEnabledClickUnlessExcepted) {
    Driver driver;
    driver.scene(R"(
- Once: {shape: cube, position: [-1, 0, 5], collider: box, VRInteractive: {}}
- Always: {shape: cube, position: [1, 0, 5], collider: box, VRInteractive: {}}
- Camera: {tag: MainCamera, Camera: {}}
- Bridge: {WebToWeb: {excepts: [Always]}}
)",
                 {"virtual_lab"});
    int once = 0, always = 0;
    driver.get<VRInteractive>("Once")->OnReticleFullFilled += [&] { ++once; };
    driver.get<VRInteractive>("Always")->OnReticleFullFilled += [&] { ++always; };
    driver.find("Once")->get<Collider>()->setEnabled(false);
    // Aimed at the item's place on the screen while its collider is off. This tap must raise
    // nothing, nor use up the one answer the bridge gives.
    driver.tapAt(Camera::main()->worldToScreen(driver.find("Once")->position()).xy());
    driver.find("Once")->get<Collider>()->setEnabled(true);
    for (int tap = 0; tap < 2; ++tap) {
        driver.tap("Once");
        driver.tap("Always");
    }
    // Two taps give two from its own entry and one from the bridge. Had the tap on the disabled
    // collider used up the bridge's answer, the sum would be 2.
    EXPECT_EQ(once, 3) << "its own entry on every click, the bridge's on the first that it took";
    // Excepted from the limit, it gets both answers on both taps: 2 + 2.
    EXPECT_EQ(always, 4);
}

TEST(LabUtilities, ThePoolNeverRunsDryAndTheTimerHidesForGood) {
    Driver driver;
    // The pool starts with no copies, so the first request has to make one.
    driver.scene(R"(
- Pool: {ObjectPool: {m_Templates: [Drop], m_NumberInPool: 0}}
- Drop: {shape: sphere}
- Note: {HideTimer: {}}
)",
                 {"virtual_lab"});
    const Ref<ObjectPool> pool = driver.get<ObjectPool>();
    const Ref<Node> drop = pool->GetObjectFromPool();
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->active());
    EXPECT_FALSE(drop->parent());
    // A copy that has been handed out is not in the pool's list until it is returned.
    EXPECT_TRUE(pool->m_Pool.empty());
    pool->ReturnObjectToPool(drop);
    EXPECT_EQ(pool->GetObjectFromPool(), drop) << "the idle copy goes out first";

    // This wait and the next end at 3.9 and 4.1 s, on either side of the timer's four seconds.
    driver.wait(3.9f);
    EXPECT_TRUE(driver.find("Note")->active());
    driver.wait(0.2f);
    EXPECT_FALSE(driver.find("Note")->active());
    // The time has already run out, so a note shown again is hidden by the next frame instead of
    // getting four more seconds.
    driver.find("Note")->show();
    driver.step();
    EXPECT_FALSE(driver.find("Note")->active()) << "the timer does not start again";
}

TEST(LabPanels, TheChoiceDestroysTheOtherRigAndTheViewerSplitsTheView) {
    Driver driver;
    driver.scene(R"(
- Panel: {Choice: {vrPlayer: Stereo, triDPlayer: Hand}}
- Stereo: {StereoRig: {}, children: [{Cam: {Camera: {}}}]}
- Hand
)",
                 {"virtual_lab"});
    // Both rigs were active in the scene; the panel switches them off until a choice is made.
    EXPECT_FALSE(driver.find("Stereo")->active());
    EXPECT_FALSE(driver.find("Hand")->active());
    driver.get<Choice>()->OnVRButtonClicked();
    driver.step();
    EXPECT_TRUE(driver.find("Stereo")->active());
    EXPECT_TRUE(Stereo::isActive());
    // `find` also returns hidden nodes, as the checks before the choice show, so a throw means
    // that the node is destroyed and not just hidden.
    EXPECT_THROW(driver.find("Hand"), std::exception);
    EXPECT_THROW(driver.find("Panel"), std::exception);
    driver.find("Stereo")->destroy();
    driver.step();
    EXPECT_FALSE(Stereo::isActive()) << "the viewer goes with its rig";
}

}  // namespace vq::app::virtual_lab

namespace vq::app::virtual_lab {

TEST(LabAnimationControls, AHandOnReadiesAnObjectWithoutAnArrowAndARingSelectsAfterItsTime) {
    Driver driver;
    // The lid has a disabled collider and no arrow child, so readying it must not depend on an
    // arrow being there.
    driver.scene(R"(
- Pot: {Animator: {Boil: {length: 1}}, AnimationToggle: {nextAnimatorObj: Lid, lastAnim: Boil, isNextAnimNeedFill: true, labSceneManager: ~}}
- Lid: {collider: box, Collider: {enabled: false}}
- Ring: {shape: quad, collider: box, RadialCutoutMenu: {timerDuration: 1}}
)",
                 {"virtual_lab"});
    // The animation lasts one second; the rest leaves frames in which its end can be noticed.
    driver.wait(1.2f);
    EXPECT_TRUE(driver.find("Lid")->get<Collider>()->enabled()) << "readied for the gaze, though it has no arrow";
    EXPECT_TRUE(driver.get<AnimationToggle>("Pot")->isDone);

    const Ref<RadialCutoutMenu> ring = driver.get<RadialCutoutMenu>("Ring");
    ring->SetGazedAt(true);
    // Half of the ring's one second, so it is partly filled when the gaze leaves.
    driver.wait(0.5f);
    ring->SetGazedAt(false);
    // The ring is emptied by the frame's update, not by the call that reports the gaze gone.
    driver.step();
    EXPECT_EQ(ring->lookTimer, 0) << "looking away empties it";
    ring->SetGazedAt(true);
    // Filling starts again from zero, so a whole second is needed once more. When full, the ring
    // hides its node and also switches its collider off.
    driver.wait(1.1f);
    EXPECT_FALSE(driver.find("Ring")->active());
    EXPECT_FALSE(driver.find("Ring")->get<Collider>()->enabled());
}

}  // namespace vq::app::virtual_lab
