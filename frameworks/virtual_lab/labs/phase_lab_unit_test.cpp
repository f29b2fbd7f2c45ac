/*
 * Builds small scenes from text, drives them through a `Driver` and checks what the phase lab's
 * components leave behind. The scenes name components as text, and the tests then start a
 * condition, press a button or move a node, and let simulated time pass. Results are read from
 * event counters, log counts, node names and positions. Handlers are attached before the action
 * that should raise them, because several conditions complete inside the very call that starts
 * them. Waits are chosen from the speeds and durations in the scene, with a margin for whole
 * frames.
 */
#include <gtest/gtest.h>

#include "frameworks/virtual_lab/gaze.h"
#include "frameworks/virtual_lab/lab_copy.h"
#include "frameworks/virtual_lab/lab_input.h"
#include "frameworks/virtual_lab/labs/conduction_lab.h"
#include "frameworks/virtual_lab/labs/phase_lab.h"
#include "frameworks/virtual_lab/platforms.h"
#include "frameworks/virtual_lab/sound.h"
#include "tools/drive/driver.h"

namespace vq::app::virtual_lab {
namespace {

// Four phases are written and three take part. Heat holds at once, so the first step already ends
// at Press, index 1. One press leaves Press, enters Last and leaves that too, which brings the
// index to 3 with no current phase.
TEST(PhaseControl, EntersTheActivePhasesInTurnAndEndsOnce) {
    Driver driver;
    driver.scene(R"(
- Control:
    PhaseControl: {logicType: Procedural}
    children:
      - Heat: {Phase: {condition: Heat/Now, onEnter: "Log.text = a"}, children: [Now: {DebugCondition: {}}]}
      - Skipped: {active: false, Phase: {condition: Skipped/Now}, children: [Now: {DebugCondition: {}}]}
      - Press: {Phase: {condition: Press/Ask}, children: [Ask: {ButtonCondition: {}, VRInteractive: {}, collider: box}]}
      - Last: {Phase: {condition: Last/Now}, children: [Now: {DebugCondition: {}}]}
- Log: {Text: ""}
)",
                 {"virtual_lab"});
    const Ref<PhaseControl> control = driver.get<PhaseControl>();
    int started = 0;
    // Attached before the first step, since `start` runs `StartProcedural` and a later handler
    // could miss the event.
    control->onProceduralStarted += [&] { ++started; };
    Log::record();
    driver.step();
    ASSERT_EQ(control->phases.size(), 3) << "the inactive phase is left out";
    EXPECT_EQ(control->curIndex, 1) << "a condition that holds at once leads straight on";
    EXPECT_EQ(control->curPhase->node().name(), "(Running)Press");
    EXPECT_EQ(driver.find("Control")->child(0)->name(), "Heat");
    // Walked by child index because the running mark has changed the node's name. The inactive
    // phase still counts as a child, so Press is child 2 although it is phase 1.
    const Ref<VRInteractive> button = driver.find("Control")->child(2)->child(0)->get<VRInteractive>();
    button->ReticleFullFilled();
    EXPECT_EQ(control->curIndex, 3);
    EXPECT_FALSE(control->curPhase);
    // `ButtonCondition` updates on every press, so this sends a second completion to a phase that
    // has been left. The index must stay at 3 and the finishing line must not be logged again.
    button->ReticleFullFilled();
    EXPECT_EQ(control->curIndex, 3) << "a second completion leaves no phase twice";
    EXPECT_EQ(Log::count("Finish Procedural : Everything has been finished"), 1);
    EXPECT_EQ(Log::count(" : COMPLETE without CONRUNNING"), 1) << "the button's second press";
    EXPECT_EQ(started, 1) << "raised before the last phase, not after it";
}

// Covers conditions that finish within `InitiateChecking`, where a chain must go from link to link
// without waiting for a frame. Counting completions, rather than noting that one came, catches a
// chain that reports once per link.
TEST(PhaseConditions, AChainOfInstantOnesAndAnEmptyChainCompleteInTheirStart) {
    Driver driver;
    driver.scene(R"(
- Chain:
    MultipleCondition: {conditions: [A, B, C]}
    children: [A: {DebugCondition: {}}, B: {DebugCondition: {}}, C: {DebugCondition: {}}]
- Empty: {MultipleCondition: {conditions: []}}
- Item: {position: [0, 0, 3]}
- Move: {SimpleMoveCondition: {}}
- Nothing: {SimpleMoveCondition: {}}
- Eye: {tag: MainCamera, position: [0, 0, 0], Camera: {}}
)",
                 {"virtual_lab"});
    const Ref<MultipleCondition> chain = driver.get<MultipleCondition>("Chain");
    int done = 0;
    chain->OnCompleteCondition += [&] { ++done; };
    // Set before the start, because the chain passes its object on to its links while it runs
    // them.
    chain->questObject = driver.find("Item");
    chain->InitiateChecking();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(chain->node().child(0)->get<DebugCondition>()->questObject, driver.find("Item")) << "handed on";
    const Ref<MultipleCondition> empty = driver.get<MultipleCondition>("Empty");
    empty->InitiateChecking();
    EXPECT_EQ(empty->node().name(), "Empty") << "completed without running: logged, not renamed";

    const Ref<SimpleMoveCondition> move = driver.get<SimpleMoveCondition>("Move");
    bool moved = false;
    move->OnCompleteCondition += [&] { moved = true; };
    move->questObject = driver.find("Item");
    move->InitiateChecking();
    // The item is 3 units from the camera and the default speed is 20 units a second, so the
    // flight takes 0.15 seconds and 0.3 leaves room for the last frame.
    driver.wait(0.3f);
    EXPECT_TRUE(moved);
    EXPECT_FALSE(move->questObject->active());
    EXPECT_EQ(move->questObject->position(), Vec3()) << "placed on the camera";

    const Ref<SimpleMoveCondition> nothing = driver.get<SimpleMoveCondition>("Nothing");
    bool ended = false;
    nothing->OnCompleteCondition += [&] { ended = true; };
    nothing->InitiateChecking();
    EXPECT_TRUE(ended) << "without an object to move it completes at once";
}

// A's condition stays open after the click while B's holds at once, so the two show both sides of
// the one-at-a-time rule: a tool in use locks the others, and starting another tool ends it.
TEST(PhaseConditions, QuestableToolsOneAtATimeAndTheirCondition) {
    Driver driver;
    driver.scene(R"yaml(
- Input: {InputManageria: {}}
- Helper: {ExToolPhaseHelper: {arrows: [ArrowA, ArrowB], objNames: [A, B], tools: [A, B]}}
- ArrowA: {active: false}
- ArrowB: {active: false}
- A: {QuestableObject: {condition: A/Hold, onInterStartEvents: "Helper:ExToolPhaseHelper.MakeArroTrue(A)"}, children: [Hold: {ListenInterCondition: {}}]}
- B: {QuestableObject: {condition: B/Now}, children: [Now: {DebugCondition: {}}]}
- Tools: {ObjectCondition: {objsToCheck: [A, B], objectToListen: ~}}
)yaml",
                 {"virtual_lab"});
    const Ref<QuestableObject> a = driver.get<QuestableObject>("A"), b = driver.get<QuestableObject>("B");
    const Ref<ObjectCondition> tools = driver.get<ObjectCondition>();
    int done = 0, aEnded = 0;
    tools->OnCompleteCondition += [&] { ++done; };
    a->onInterEndEvents += [&] { ++aEnded; };
    tools->InitiateChecking();
    EXPECT_TRUE(a->isInteractable && b->isInteractable);
    // Event id 1 stands for the right button and 0 for the left. The id is read from the shared
    // input object, so it must be set before each click.
    InputManageria::Instance()->curEventData.eventId = 1;
    a->InteractWithClick();
    EXPECT_TRUE(a->isInteractable) << "a right click does nothing";
    InputManageria::Instance()->curEventData.eventId = 0;
    a->InteractWithClick();
    EXPECT_FALSE(a->isInteractable || b->isInteractable) << "none while one is in use";
    EXPECT_EQ(aEnded, 0);

    // B's start ends A's interaction; B holds at once, so the tools are done within the click.
    b->isInteractable = true;
    b->InteractWithClick();
    EXPECT_EQ(aEnded, 1);
    EXPECT_EQ(done, 1);

    Log::record();
    // A's start event called `MakeArroTrue(A)`, so the helper holds A as used. B has no such event
    // in this scene and still counts as unused despite its click, which is why its arrow is the
    // one shown.
    driver.get<ExToolPhaseHelper>()->MakeFalseToActive();
    EXPECT_EQ(Log::count("A True"), 1);
    EXPECT_EQ(Log::count("B False"), 1);
    EXPECT_FALSE(driver.find("ArrowA")->active());
    EXPECT_TRUE(driver.find("ArrowB")->active());
}

// Brings the cap onto the target three times: before the start, after it and once more. The middle
// entry alone may complete the condition. The waits give the physics steps time to report each
// contact.
TEST(PhaseConditions, ACollisionCountsOnceAfterTheStartAndOnlyACollidable) {
    Driver driver;
    driver.scene(R"(
- Target: {position: [0, 0, 0], Collider: {boxSize: [1, 1, 1], isTrigger: true}, SimpleCollisionCondition: {listenTo: ~}}
- Plain: {position: [5, 0, 0], collider: box, RigidBody: {isKinematic: true}}
- Cap: {position: [-5, 0, 0], collider: box, RigidBody: {isKinematic: true}, Collidable: {onTriggeredEvent: "Mark.text = 덮음"}}
- Mark: {Text: ""}
)",
                 {"virtual_lab"});
    const Ref<SimpleCollisionCondition> target = driver.get<SimpleCollisionCondition>();
    int done = 0;
    target->OnCompleteCondition += [&] { ++done; };
    driver.find("Cap")->setPosition({0, 0, 0});
    driver.wait(0.1f);
    EXPECT_EQ(driver.get<Text>("Mark")->text(), "") << "before the start";
    // Moved away again before the start, so that the later contact is a new entry and not one that
    // has lasted since before the condition was listening.
    driver.find("Cap")->setPosition({-5, 0, 0});
    driver.wait(0.1f);
    target->InitiateChecking();
    driver.find("Plain")->setPosition({0, 0, 0});
    driver.wait(0.1f);
    EXPECT_EQ(done, 0) << "no collidable";
    Log::record();
    driver.find("Cap")->setPosition({0.1f, 0, 0});
    driver.wait(0.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Log::count("Cap collided"), 1);
    EXPECT_EQ(driver.get<Text>("Mark")->text(), "덮음");
    driver.find("Cap")->setPosition({-5, 0, 0});
    driver.wait(0.1f);
    driver.find("Cap")->setPosition({0, 0, 0});
    driver.wait(0.1f);
    EXPECT_EQ(done, 1) << "a second entry does nothing";
}

// Compares the two ends of a narration. A skip completes the condition inside the press, stops the
// sound and hides the button; a natural end completes it too but leaves the button showing.
TEST(PhaseConditions, ASkippedNarrationStopsAndHidesTheButton) {
    Driver driver;
    driver.scene(R"(
- Sound: {AudioSource: {}, AudioManagery: {skipButton: Skip}}
- Skip: {active: false, collider: box, VRInteractive: {}}
- Talk: {TTSCondition: {tts: Ph_Intro}}
- Short: {TTSCondition: {tts: Ph_Wash}}
)",
                 {"virtual_lab"});
    const Ref<TTSCondition> talk = driver.get<TTSCondition>("Talk");
    int done = 0;
    talk->OnCompleteCondition += [&] { ++done; };
    talk->InitiateChecking();
    EXPECT_TRUE(driver.find("Skip")->active());
    // One second in, the clip must still be playing, otherwise the skip would have nothing to stop
    // and the check after it would prove nothing.
    driver.wait(1);
    EXPECT_TRUE(AudioManagery::Instance()->GetIsPlaying());
    driver.get<VRInteractive>("Skip")->ReticleFullFilled();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(AudioManagery::Instance()->GetIsPlaying());
    EXPECT_FALSE(driver.find("Skip")->active());
    EXPECT_EQ(talk->node().name(), "[CONRUNNING] Talk") << "skipped, it keeps its running mark";

    const Ref<TTSCondition> shortTalk = driver.get<TTSCondition>("Short");
    int ended = 0;
    shortTalk->OnCompleteCondition += [&] { ++ended; };
    // The skip has just hidden the button, so finding it active at the end also shows that this
    // start brought it back.
    shortTalk->InitiateChecking();
    driver.wait(4);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(driver.find("Skip")->active()) << "the button stays after a natural end";
}

// Checks the timed helpers by stopping partway and again just past the end, so that both the rate
// and the final value are covered.
TEST(PhaseTools, HotPlateLampCapWashAndMove) {
    Driver driver;
    driver.scene(R"(
- Input: {InputManageria: {}}
- Plate: {HotPlateExecution: {timer: 4, temperUI: Readout}}
- Readout: {Text: ""}
- Cap: {RigidBody: {}, Grabbable: {hand: ~}, Grabbable_Fire: {onReleased: "Readout.text = 놓음"}, LampCab: {}}
- Spot: {position: [0, 0, 10], PlayerMove2Point: {mover: Walker}}
- Walker: {position: [0, 0, 0]}
- Sink: {position: [1, 0, 0], HandWashCondition: {hand: Hand, particle: Water}}
- Hand: {position: [0, 0, 0], active: false}
- Water: {active: false}
)",
                 {"virtual_lab"});
    const Ref<HotPlateExecution> plate = driver.get<HotPlateExecution>();
    const auto readout = [&] { return driver.get<Text>("Readout")->text(); };
    plate->IncreaseTemper();
    // Half of the 4 second timer, so the read-out should be near 50. The further 2.2 seconds make
    // 4.2 in all, past the end of the heating.
    driver.wait(2);
    const int warm = std::stoi(readout());
    EXPECT_NEAR(warm, 50, 3);
    driver.wait(2.2f);
    EXPECT_GE(std::stoi(readout()), 100);
    plate->DecreaseTemper();
    // Cooling falls from 50 to 0 over 4 seconds, or 12.5 a second. After 0.05 seconds it has lost
    // less than 1, within the allowed 2.
    driver.wait(0.05f);
    EXPECT_NEAR(std::stoi(readout()), 50, 2) << "the cooling starts from 50";

    driver.get<LampCab>()->OnCollided();
    EXPECT_FALSE(driver.get<RigidBody>("Cap")->isKinematic) << "dropped though not held";
    EXPECT_EQ(readout(), "놓음");

    driver.get<PlayerMove2Point>()->StartMoving();
    // Ten units at 2 units a second take 5 seconds: at 4.5 the walker is still about one unit
    // short, and at 5.5 it has arrived and must stand exactly on the spot.
    driver.wait(4.5f);
    EXPECT_LT(driver.find("Walker")->position().z, 10);
    driver.wait(1);
    EXPECT_EQ(driver.find("Walker")->position(), Vec3(0, 0, 10));

    const Ref<HandWashCondition> wash = driver.get<HandWashCondition>();
    bool washed = false;
    wash->OnCompleteCondition += [&] { washed = true; };
    wash->InitiateChecking();
    EXPECT_TRUE(driver.find("Water")->active());
    // The water should stop at about 4.5 seconds and the hand be back at about 5, so the looks at
    // 4.6 and 5.6 fall on either side of the way back.
    driver.wait(4.6f);
    EXPECT_FALSE(driver.find("Water")->active()) << "half a second there, four seconds of washing";
    EXPECT_FALSE(washed);
    driver.wait(1);
    EXPECT_TRUE(washed);
    EXPECT_EQ(driver.find("Hand")->localPosition(), Vec3()) << "back at its start";
}

// With 10 degrees of yaw and a factor of 2.3 the player turns 23. The yaw lands on the player and
// the pitch on the eye below it, so each is read from its own node.
TEST(PhaseGyro, TurnsByTheLabsFactorAndOffsets) {
    Driver driver;
    driver.scene(R"(
- Copy: {LabCopy: {ways: {gyroTurn: 2.3}}}
- Player:
    tag: Player
    VRSetting: {player: ., centerCamera: Player/Eye, yDamping: 5}
    children: [Eye: {tag: MainCamera, Camera: {}}]
)",
                 {"virtual_lab"});
    const Ref<VRSetting> look = driver.get<VRSetting>();
    look->xAngle = 10;
    look->yAngle = 0;
    driver.step();
    EXPECT_NEAR(driver.find("Player")->euler().y, 23, 0.5f);
    EXPECT_NEAR(driver.find("Player/Eye")->localEuler().x, 11.5f, 0.5f) << "pitched by the offset alone";
}

}  // namespace
}  // namespace vq::app::virtual_lab
