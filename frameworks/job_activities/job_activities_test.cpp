/*
 * Plays small scenes, written as text, through a driver and checks what they report. A scene's
 * events are wired to hidden report nodes, so a report that is on proves that its event started.
 * The tests then let time pass, turn the head or send messages by name, and look at the reports
 * and at component state. Several scenes leave fields unset on purpose, to check that the
 * components carry on without them.
 */
#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "frameworks/job_activities/ai_learning.h"
#include "frameworks/job_activities/ai_matching.h"
#include "frameworks/job_activities/cars.h"
#include "frameworks/job_activities/displays.h"
#include "frameworks/job_activities/fashion.h"
#include "frameworks/job_activities/item_pairing.h"
#include "frameworks/job_activities/lobby_robot.h"
#include "frameworks/job_activities/selections.h"
#include "tools/drive/driver.h"

namespace vq::app::job_activities {

// GoogleTest builds a new fixture for each test, so each has its own driver and scene.
class JobActivities : public testing::Test {
protected:
    /// Adds a head, and for each of the reports an event "On…" that shows the node of that name.
    void play(const String& reports, const String& scene) {
        // For "Half, Done" this makes the hidden nodes Half and Done and the events OnHalf and
        // OnDone. The test's own scene text is appended after them and can use those names as well
        // as the template "look".
        driver.scene("- let: {reports: [" + reports + "]}" + R"(
- Head: {use: head}
- templates:
    look:
      size: [1, 1]
      RawImage: {}
      ButtonTexture: {Normal: ⚪, Positive: ⭕, Negative: ❌}
- for report in reports:
    - $report: {active: false}
    - On$report: {use: call, calls: "$(report).show"}
)" + scene,
                     {"job_activities"});
    }
    // A report stays on once shown, so a test that expects it a second time has to hide it in
    // between.
    bool isOn(const char* name) { return driver.find(name)->active(); }

    Driver driver;
};

// The two waits bracket the end of the film: at 1.3 seconds the action for index 1 has run but the
// end has not been reported, and by 2.3 seconds it has.
TEST_F(JobActivities, ASequenceReportsItsFramesAndKeepsTheLast) {
    play("Half, Done", R"(
- Film:
    RawImage: {}
    TextureSequence:
      {sequenceImages: [🌑, 🌓, 🌕], playSpeed: 0.5, isAutoPlay: true, endCallBackEvent: OnDone, sequenceAction: [[1, Half.show]]})");
    driver.wait(1.3f);
    EXPECT_TRUE(isOn("Half"));
    EXPECT_FALSE(isOn("Done"));
    driver.wait(1);
    EXPECT_TRUE(isOn("Done"));
    EXPECT_EQ(driver.get<RawImage>("Film")->texture, driver.get<TextureSequence>()->sequenceImages.last());
    // The three pictures have the indices 0 to 2, so 3 lies one past the last. It must be kept
    // without causing a fault.
    driver.find("Film")->send("SetIndex", toValue(3));
    driver.step();
    EXPECT_EQ(Faults::count(), 0);
    EXPECT_EQ(driver.get<TextureSequence>()->GetIndex(), 3) << "past the end, where it stopped";
}

// Two lines share a single pair of points, so one line is drawn and the other finds no free pair.
TEST_F(JobActivities, ALineReachesItsEndAndOneWithoutAFreePairIsSkipped) {
    play("Done", R"(
- Board:
    use: theme/canvas
    DrawLearnLineManager: {lines: Line*, startPoints: [[From]], endPoints: [[To]], lineComplete: OnDone}
    children:
      - From: {size: [9, 9], offset: [100, 0], active: false}
      - To: {size: [9, 9], offset: [-200, 400], active: false}
      - for i in 1..2:
          - Line$i: {size: [1, 4], pivot: [0, 0.5], active: false})");
    driver.wait(3.4f);
    EXPECT_TRUE(isOn("Done"));
    // Either line may have taken the pair, so the test asks only that exactly one is on and goes
    // on with that one.
    ASSERT_NE(isOn("Line1"), isOn("Line2"));
    const Ref<UiRect> line = driver.get<UiRect>(isOn("Line1") ? "Line1" : "Line2");
    EXPECT_LT(distance(line->node().toWorldPoint({line->width(), 0, 0}), driver.find("To")->position()), 0.5f);
}

// The route's anchors lie at z 0, 15 and 25, and each has its entry in stepInfo. At speed 10 the
// car needs 1.5 seconds to the stop; after 4 seconds it would be far past it if it did not wait
// there.
TEST_F(JobActivities, ACarWaitsAtItsStopWhileTheCityMovesAhead) {
    play("Stop, Goal", R"(
- Route: {BezierPath: {anchors: [[[0, 0, 0]], [[0, 0, 15]], [[0, 0, 25]]]}}
- Car: {MoveCarWithBezier: {moveToBezier: Route, speed: 10, move: true, stepInfo: [{}, [OnStop], [OnGoal]]}}
- City:
    BuildingGroup: {target: Car, groupDistance: 10, buildingGroups: Block*}
    children: [Block1, {Block2: {z: 10}}])");
    driver.wait(4);
    EXPECT_TRUE(isOn("Stop"));
    EXPECT_FLOAT_EQ(driver.find("Car")->position().z, 15);
    // The car at 15 has left Block1 at 0 more than groupDistance behind, so that block has jumped
    // ahead by 20, two blocks of 10. Block2 at 10 is only 5 behind and stays.
    EXPECT_FLOAT_EQ(driver.find("Block1")->position().z, 20);
    EXPECT_FLOAT_EQ(driver.find("Block2")->position().z, 10);
    // The remaining 10 units take one second. With the car at 25, Block2 is 15 behind and goes
    // from 10 to 30.
    driver.get<MoveCarWithBezier>()->SetMove(true);
    driver.wait(2);
    EXPECT_TRUE(isOn("Goal"));
    EXPECT_FLOAT_EQ(driver.find("Block2")->position().z, 30);
}

// Follows one pick through both targets. A match starts Check, which leads by way of Count to the
// group's CheckComplete, and that starts OnDone as the single item is matched.
TEST_F(JobActivities, AnItemIsRefusedByTheWrongTargetAndTakenByItsOwn) {
    play("Wrong, Done", R"(
- Finger
- Pointer
- Group:
    SelectItemButtonGroup: {selectItemButton: Item, selectTargetItemButton: [Bin, Shelf], completEvent: OnDone}
- Item:
    {shape: cube, collider: box, tag: EventObject, z: 6,
     SelecItemtButton: {myGroupState: Selected1, buttonGroup: Group, targetRenderer: ., handObject: Finger, handPosition: .,
                        Indicator: Pointer, selectObject: Pointer, autoDeactiveSelf: false, others: ~}}
- for name, x, state in [[Bin, -3, Selected2], [Shelf, 3, Selected1]]:
    - $name:
        {shape: cube, collider: box, tag: EventObject, position: [$x, 0, 6],
         children: [{Marker: {shape: sphere, y: 1}}],
         SelectTargetItemButton: {myGroupState: $state, buttonGroup: Group, linkItemButton: Item, eventRoot: .,
                                  indicatorRenderer: Marker, executeEvent: Check, failedEvent: OnWrong, handObject: ~, others: ~}}
- Check: {use: event, then: Count}
- Count: {use: call, calls: Group.CheckComplete})");
    driver.step();
    // One step has run the group's update, which hides the targets as long as nothing is selected.
    EXPECT_FALSE(isOn("Shelf"));
    driver.find("Head")->lookAt(driver.find("Item")->position());
    MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);  // the head turned there
    // The shelf appears once the item is selected, which takes the dwell and then two seconds of
    // the pointing hand.
    driver.until("Shelf", 5);
    driver.find("Head")->lookAt(driver.find("Bin")->position());
    MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);  // the head turned there
    // Long enough for the dwell and the two seconds of blinking, since failedEvent starts only
    // after the blinking. The targets have no hand here, so there is no wait for one.
    driver.wait(4.5f);
    EXPECT_TRUE(isOn("Wrong"));
    EXPECT_FALSE(isOn("Done"));
    // The refusal has left the selection in place, so the shelf can be tried without picking the
    // item again.
    driver.find("Head")->lookAt(driver.find("Shelf")->position());
    MotionFeed::turn(2 * GazeOnset::turnDegrees, 0);  // the head turned there
    driver.wait(2.5f);
    EXPECT_TRUE(isOn("Done"));
    // The match cleared the selection, and with it the group hides the refused target too.
    EXPECT_FALSE(isOn("Bin"));
}

// With atOnce set neither items nor targets wait for a hand, so the scene can leave handObject
// unset. Each gaze that rests on its object after the choice must not choose again.
TEST_F(JobActivities, PairsTakenAtOnceWaitForTheGazeToLeaveBeforeTheyAreTakenAgain) {
    play("Wrong, Done", R"(
- Group:
    SelectItemButtonGroup: {selectItemButton: Item, selectTargetItemButton: [Bin, Shelf], completEvent: OnDone, atOnce: true}
- Item:
    {shape: cube, collider: box, tag: EventObject, position: [0, 1.5, 6],
     SelecItemtButton: {myGroupState: Selected1, buttonGroup: Group, targetRenderer: ., autoDeactiveSelf: false, others: ~}}
- for name, x, state in [[Bin, -3, Selected2], [Shelf, 3, Selected1]]:
    - $name:
        {shape: cube, collider: box, tag: EventObject, position: [$x, -1.5, 6],
         children: [{Marker: {shape: sphere, y: 1}}],
         SelectTargetItemButton: {myGroupState: $state, buttonGroup: Group, linkItemButton: Item, eventRoot: .,
                                  indicatorRenderer: Marker, executeEvent: Check, failedEvent: OnWrong, others: ~}}
- Check: {use: event, then: Count}
- Count: {use: call, calls: Group.CheckComplete})");
    const Ref<SelectItemButtonGroup> group = driver.get<SelectItemButtonGroup>("Group");
    Stereo::loadDevice("cardboard");  // the head follows the device
    driver.step();
    Stereo::setEnabled(true);
    driver.gaze("Item");
    driver.wait(2.2f);
    EXPECT_EQ(group->groupState, ButtonGroupState::Selected1);
    // Picking is a toggle, so a second pick would show up here as None.
    driver.holdStill(Driver::stillSeconds);  // picked again, it would be put back
    EXPECT_EQ(group->groupState, ButtonGroupState::Selected1);
    driver.gaze("Bin");
    driver.wait(2.2f);
    // The answer comes after the blinking, so it is awaited rather than expected at the end of the
    // dwell.
    driver.waitFor([&] { return isOn("Wrong"); }, "the wrong target's answer", 5);
    // Hidden so that a second answer would be seen.
    driver.find("Wrong")->hide();
    driver.holdStill(Driver::stillSeconds);  // tried again, it would answer again
    EXPECT_FALSE(isOn("Wrong"));
    // The selection is still Selected1 after the wrong try, and the shelf carries the same state.
    driver.gaze("Shelf");
    driver.wait(2.2f);
    EXPECT_TRUE(isOn("Done"));
}

// Pilot has no keywords and Cook has one, and both go through the same steps.
TEST_F(JobActivities, ABoardTakesOnlyAnExpertWithKeywords) {
    play("Failed, Filled, Any", R"(
- Link
- Job:
    LearnAI: {others: ~}
    LearnAIType: {line: Row, callBackKeywordEvent: OnAny}
- Row:
    ChipLineUI: {chipTexts: Slot*, learnAIType: Job, executeEvent: OnFilled, failedEvent: OnFailed, others: ~}
    children: [{Slot1: {text: 빈칸}}, {Slot2: {text: 빈칸}}]
- Pilot: {use: look, AIExpertUI: {selectLinkObject: Link, others: ~}}
- Cook: {use: look, AIExpertUI: {Keywords: [불], selectLinkObject: Link, others: ~}}
- for name in [Pilot, Cook]:
    - Try$name: {use: call, calls: [Job.OnSelectExpertUI($name), Job.OnActivateKeywords]})");
    // Selects the expert and activates the keywords through the event, then executes the row. The
    // waits give each stage time to finish before the next one or the checks.
    const auto apply = [&](const char* event) {
        driver.get<GameEvent>(event)->OnStartEvent();
        driver.wait(2.1f);
        driver.get<EventObject>("Row")->OnExecute();
        driver.wait(0.6f);
    };
    apply("TryPilot");
    EXPECT_TRUE(isOn("Failed"));
    EXPECT_FALSE(isOn("Filled"));
    apply("TryCook");
    EXPECT_TRUE(isOn("Filled"));
    EXPECT_EQ(driver.get<Text>("Slot1")->text(), "불");
    // One keyword fills one slot; the second keeps the text it had in the scene.
    EXPECT_EQ(driver.get<Text>("Slot2")->text(), "빈칸");
}

// The order asked for is Chip2, then Chip1. Chip1 first is refused, Chip2 is then accepted, and
// only the following Chip1 completes the row.
TEST_F(JobActivities, ChipsCountOnlyInTheirOrder) {
    play("Failed, Done, Any", R"(
- for name in [Guest, Chip1, Chip2]:
    - $name: {use: look, EventObject: {others: ~}}
- Game:
    MatchingAIUI:
      {fashionButtons: Guest, fashionButtonTexture: Guest, chefButtonTexture: Guest, fashionButtonsObjects: Chip*,
       fashionOKButtons: [Chip2, Chip1], fashionOKCallBackEvent: [OnAny, OnAny], firstCallBackEvent: OnAny,
       successCallBackEvent: OnDone, failedCallBackEvent: OnFailed, others: ~})");
    const Ref<Node> game = driver.find("Game");
    // Sends the message by name with the chip as its argument, as a scene's event would call it.
    const auto press = [&](const char* chip) {
        game->send("OnButton", toValue(driver.get<EventObject>(chip)));
        driver.wait(0.1f);
    };
    game->send("SelectFashionButton");
    press("Chip1");
    EXPECT_TRUE(isOn("Failed"));
    press("Chip2");
    EXPECT_FALSE(isOn("Done"));
    // Switches the chips on again except the one already placed, so Chip1 can be chosen and Chip2
    // cannot.
    game->send("EnableButtonObjects");
    EXPECT_TRUE(driver.get<EventObject>("Chip1")->isEnableEvent);
    EXPECT_FALSE(driver.get<EventObject>("Chip2")->isEnableEvent);
    press("Chip1");
    EXPECT_TRUE(isOn("Done"));
    // Both chips are placed by now, so this press has no entry left to be compared with. Nothing
    // is expected of it but that it does no harm.
    press("Chip1");  // past the end
}

// The gaps are a picture list with one entry, an unset button in a list, an unset first chip, and
// all the fields covered by "others".
TEST_F(JobActivities, TheChipScreenSkipsWhatTheSceneLeftUnsetOrTooShort) {
    play("Right", R"(
- Job: {use: look, RawImage: {texture: ⭕}, EventObject: {others: ~}}
- Chip: {use: look, EventObject: {others: ~}}
- Screen:
    SelectAIUI:
      {step2chefButton: Job, step2chefImage: Job, step2chefTexture: [⚪], eventButtons: [Chip, ~], buttonTextures: Chip,
       chefOKButton: Chip, callBackSuccess: OnRight, others: ~}
- Chips: {UpggradeChip: {Chips: [~, Chip]}}
- Plant: {EnergyProduction: {sequence3: Job, others: ~}})");
    const Ref<Node> screen = driver.find("Screen");
    const Shared<Texture> unpicked = driver.get<RawImage>("Job")->texture;
    // The steps are sent in this order on one screen, so a step that broke on a gap would also
    // spoil the checks after it.
    for (const char* step : {"SetStep2", "SelectJobChef", "ActivateChips", "WhenShownButtons", "DeactivateOnlyChip"}) {
        screen->send(step);
    }
    EXPECT_EQ(driver.get<SelectAIUI>()->selectJobType, SelectAIUI::SelectJob::Chef);
    // The job still counts as picked although its look cannot change.
    EXPECT_EQ(driver.get<RawImage>("Job")->texture, unpicked);  // there is no picture for "picked"
    screen->send("CheckCorrect", toValue(driver.get<EventObject>("Chip")));
    screen->send("CheckComplete");
    driver.step();
    EXPECT_TRUE(isOn("Right"));

    const Ref<Node> chips = driver.find("Chips");
    chips->send("UpgradeChip");
    chips->send("ResetChip");
    // The unset first entry must not keep the reset from reaching the second.
    EXPECT_FALSE(isOn("Chip"));
    // Sequence3 is the only field set on the plant, so the calls have to get along with the unset
    // ones before the node can be relied on.
    for (int call = 0; call < 4; ++call) driver.find("Plant")->send("UpdateProduction");
    EXPECT_TRUE(isOn("Job"));
}

// Three changes are asked of an avatar with two outfits, so the third finds nothing left to put on
// and must not take off the second.
TEST_F(JobActivities, TheAvatarKeepsItsLastOutfit) {
    play("Any", R"(
- Avatar:
    FemaleCustomization: {skinnedMeshRenderers: Outfit*, DissolveHeightMax: 2, others: ~}
    children:
      - for i in 1..2:
          - Outfit$i: {shape: cube, material: {shader: Hologram}})");
    for (int change = 0; change < 3; ++change) {
        driver.get<FemaleCustomization>()->OnChangeCloth();
        driver.wait(2.2f);
    }
    EXPECT_FALSE(driver.get<Renderer>("Outfit1")->enabled());
    EXPECT_TRUE(driver.get<Renderer>("Outfit2")->enabled());
    // The height ends at DissolveHeightMax, which leaves the outfit drawn up to 2.
    EXPECT_FLOAT_EQ(driver.get<Renderer>("Outfit2")->material()->getFloat("_Height"), 2);
}

// The list holds an "x" that is not a number among its entries, and what follows it must still be
// played.
TEST_F(JobActivities, TheRobotPlaysEachReadableGestureOnce) {
    play("Any", R"(
- Robot:
    Animator: {states: {ZuzUr_Welcome_v02: {length: 1, loop: true}}, parameters: {Index: 1}}
    LobbyRobotAction: {Expressions: Face*}
    children: [Face0, Face1, Face2, Face3])");
    const auto robot = driver.get<LobbyRobotAction>();
    robot->InitializeZoveAnimation();
    robot->SetActionString("3,40,x,1,5,9,6,80,4");
    // The state lasts one second, so the checks at 0.5 and 1.5 seconds fall on either side of its
    // end. Face1 must be gone at the second check even though the state loops.
    driver.wait(0.5f);
    EXPECT_TRUE(isOn("Face1"));
    driver.wait(1);
    EXPECT_FALSE(isOn("Face1"));
    EXPECT_TRUE(isOn("Face3"));
    EXPECT_EQ(robot->pAnimator->getInt("Index"), LobbyRobotAction::Action_Explanation);
}

// The first doctor needs materials 0 and 1, the second only material 2. One of two right picks
// gives OnRight, the last one gives OnServed, and serving the second doctor as well gives OnDone.
TEST_F(JobActivities, ADoctorIsServedByAllOfTheRightMaterials) {
    play("Failed, Right, Served, Done, Caption", R"(
- for i in 0..2:
    - Material$i: {use: look, EventObject: {others: ~}}
- Doctor: {use: look}
- Desk:
    SelectDoctorMaterial:
      {materialsEventObject: Material*, TheracicDoctorOKButtons: [Material0, Material1], EyeDoctorOKButtons: Material2,
       TheracicDoctorButtonTexture: Doctor, EyeDoctorButtonTexture: Doctor, TheracicDoctorText: Caption,
       EyeDoctorText: Caption, callBackFailedEvent: OnFailed, callBackSuccessEvent: OnRight,
       callBackSuccessDoctorTypeEvent: OnServed, callBackCompleteEvent: OnDone, others: ~})");
    const Ref<Node> desk = driver.find("Desk");
    // Checks that the report is off before the pick as well as on after it, so that a report left
    // over from an earlier pick cannot pass for a new one.
    const auto pickShows = [&](int material, const char* report) {
        EXPECT_FALSE(isOn(report)) << report;
        desk->send("SelectButton", toValue(material));
        driver.wait(0.1f);
        EXPECT_TRUE(isOn(report)) << report;
    };
    desk->send("SelectTheracicDoctor");
    pickShows(2, "Failed");
    pickShows(0, "Right");
    pickShows(1, "Served");
    desk->send("SelectEyeDoctor");
    pickShows(2, "Done");
    // Without this the next pick would fail its first check.
    driver.find("Done")->hide();
    // There are three materials, so 7 is outside the list. With both doctors served it must simply
    // report completion again.
    pickShows(7, "Done");
}

// Tracks belongs to the second group but is dropped with isUp true. That fills the second group
// while the first one's OnUpper starts; one group of two is filled, so OnHalf follows, and
// ActivatEvents brings back only Nozzle.
TEST_F(JobActivities, EquipmentFillsItsOwnSlotButReportsTheOneItWasDroppedOn) {
    play("Upper, Lower, Failed, Half, Ghost", R"(
- for name in [Nozzle, Tracks]:
    - $name: {DragEventObject: {dragObject: Ghost, activateObject: Ghost, eventRoot: ., others: ~}}
- Slots:
    EquipmentUI:
      equipmentGroups: [[[Nozzle], Nozzle, OnUpper], [[Tracks], Tracks, OnLower]]
      successCallBackEvent: OnHalf
      failedCallBack: OnFailed
      completeCallBackEvent: ~
- Drop:
    use: call
    calls: [Slots.SelectEquipmentEvent(Tracks), Slots.CheckCorrect(true), Slots.CheckAllCorrect, Slots.ActivatEvents])");
    driver.get<GameEvent>("Drop")->OnStartEvent();
    driver.wait(0.2f);
    for (const char* name : {"Upper", "Half", "Nozzle"}) EXPECT_TRUE(isOn(name)) << name;
    for (const char* name : {"Lower", "Failed", "Tracks"}) EXPECT_FALSE(isOn(name)) << name;
    // The same drop again finds the group of Tracks filled and no other that accepts it, so it
    // fails.
    driver.get<GameEvent>("Drop")->OnStartEvent();
    driver.wait(0.2f);
    EXPECT_TRUE(isOn("Failed"));
}

// Runs through the gaps in turn: a drop before any pick, a lower slot without a group, a robot arm
// and a first flame that cannot be found, and a second fire without flames.
TEST_F(JobActivities, EquipmentAndFiresIgnoreWhatTheSceneLeftOut) {
    play("Upper, Failed, Ghost", R"(
- Nozzle: {DragEventObject: {dragObject: Ghost, activateObject: Ghost, eventRoot: ., others: ~}}
- Slots:
    EquipmentUI: {equipmentGroups: [[[Nozzle], Nozzle, OnUpper]], failedCallBack: OnFailed, others: ~}
- Flame: {particles: fire}
- Fire: {FireParticleSystemScript: {robotAramAnimation: {id: Gone}, fire1: [{id: Gone}, Flame], fire2: ~, others: ~}}
- Drop:
    use: call
    calls: [Slots.CheckCorrect(true), Slots.SelectEquipmentEvent(Nozzle), Slots.CheckCorrect(false), Slots.CheckAllCorrect,
            Slots.ActivatEvents, Fire.EnableRobotArm, Fire.DestroyFire1, Fire.DestroyFire2])");
    driver.get<GameEvent>("Drop")->OnStartEvent();
    driver.wait(0.2f);
    EXPECT_EQ(Faults::count(), 0);
    EXPECT_FALSE(isOn("Failed")) << "a drop before any pick is no drop";
    EXPECT_FALSE(isOn("Upper")) << "the lower slot has no group to report";
    EXPECT_FALSE(isOn("Nozzle")) << "its slot is filled";
    // The flame goes out although the node listed before it cannot be found.
    EXPECT_FALSE(driver.get<Particles>("Flame")->isEmitting());
}

// The piece, its place and a single arrow for two options are set, while animations, sequences and
// the completion event are not.
TEST_F(JobActivities, APieceAndOptionsGoOnWithoutAnimationsOrPointers) {
    play("Failed", R"(
- for name in [Piece, Place]:
    - $name: {shape: cube, collider: box, EventObject: {others: ~}}
- Arrow
- Fix:
    PictureFixUI:
      {headInput: ~, linkObjects: [[Piece, ~, Place, ~]], textureSequence: ~, numberSequence: ~,
       callBackSelectTargetObjectFailed: OnFailed, others: ~}
- Options: {ModellingOption: {eventObjects: [Piece, Place], Indicators: [Arrow], completeEvent: ~}}
- Go: {use: call, calls: [Fix.SelectFixButton(Piece), Fix.SelectFixTargetButton(Place), Options.ResetIndicators]})");
    driver.get<GameEvent>("Go")->OnStartEvent();
    driver.wait(0.2f);
    EXPECT_EQ(Faults::count(), 0);
    EXPECT_FALSE(isOn("Failed"));
    // Choosing the piece and then its place is enough to complete the link.
    EXPECT_TRUE(driver.get<PictureFixUI>()->linkObjects[0].isComplete);
    EXPECT_TRUE(isOn("Arrow"));
}

// The car covers 30 units a second on a road of 100, and the pupil is at its start. It is about 9
// away at the first check, within 20 for Near, and about 39 at the second, within 60 for Far.
TEST_F(JobActivities, AFlyingCarShowsItsSpeedAndLosesDetailWithDistance) {
    play("Near, Far", R"(
- Pupil: {InAppPlayer: {isTouchScene: true, others: ~}}
- Road:
    LineRenderer: {}
    FlyingCarRoad: {startPos: Gate, endPos: Tower}
    children: [Gate, {Tower: {z: 100}}]
- Speed: {text: "0"}
- Car:
    FlyingCarWithRoad: {targetRoad: Road, speed: 30, lod: [[20, Near], [60, Far]]}
    MoveCar: {carTrans: ., speedText: Speed, speedArrow: Needle, pAnimator: ~}
    children: [Needle])");
    driver.wait(0.3f);
    EXPECT_TRUE(isOn("Near") && !isOn("Far"));
    EXPECT_EQ(driver.get<Text>("Speed")->text(), "162 (Km/h)");
    driver.wait(1);
    EXPECT_TRUE(!isOn("Near") && isOn("Far"));
    driver.wait(1.2f);
    // About 75 away, beyond the last level, so neither is shown.
    EXPECT_FALSE(isOn("Near") || isOn("Far"));
    // The line's second point lies halfway between the gate at 0 and the tower at 100.
    EXPECT_NEAR(driver.get<LineRenderer>("Road")->points[1].z, 50, 2);
    // By now the car has gone some 108 units, past the tower, and is about 8 from the gate again.
    driver.wait(1.1f);
    EXPECT_TRUE(isOn("Near")) << "it starts over";
}

// Sets up its own camera and needs no reports, so it loads the scene directly. The quad of size 4
// reaches from -2 to 2, so both points tested lie on it, one on each side of the height 0.
TEST_F(JobActivities, TheHologramDrawsOnlyBelowItsHeight) {
    driver.scene(R"(
- Camera: {tag: MainCamera, z: -5, Camera: {clear: Color, backgroundColor: "#0000ff"}}
- Outfit: {shape: quad, size: 4, material: {shader: Hologram, color: "#ff0000", properties: {_Height: 0}}})",
                 {"job_activities"});
    // Projects a point on the quad to the pixel that shows it, and takes a new screenshot each
    // time.
    const auto colorAt = [](float y) {
        const Vec3 point = Camera::main()->worldToScreen({0, y, 0});
        return Display::screenshot().pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    EXPECT_EQ(colorAt(1), Color::blue);
    // Only the balance of red and blue is compared, so the shader may tint or shade the colour
    // without failing the test.
    EXPECT_GT(colorAt(-1).r, colorAt(-1).b);
}

}  // namespace vq::app::job_activities
