/*
 * Loads small scenes written as text and checks how a procedure moves through its modules and when
 * single conditions hold. The fixture's tests start an inactive executor, let simulated time pass
 * and then compare the recorded step changes, `step` and the log. The condition tests run no
 * executor: they call `CheckCondition` themselves, so each call is exactly one check, and a kind
 * that consumes its answer shows it on the next call.
 */
#include <gtest/gtest.h>

#include "frameworks/virtual_lab/gaze.h"
#include "frameworks/virtual_lab/lab_copy.h"
#include "frameworks/virtual_lab/labs/procedure_lab.h"
#include "tools/drive/driver.h"

namespace vq::app::virtual_lab::procedure {
namespace {

/// A procedure on an inactive object, so that the test can listen before it starts.
class Procedure : public testing::Test {
protected:
    // `modules` lands under the `children:` of Steps and so needs six spaces of indent, while
    // `extra` adds top-level objects and starts at column zero. Listening begins here, while Steps
    // is still inactive, so that the very first change is recorded too.
    void load(const String& modules, const String& extra = "") {
        driver.scene(
            "- Music: {AudioSource: {}, procedure.SoundManager: {}}\n"
            "- Steps:\n    active: false\n    procedure.ProceduralLogicModuleExecutor: {}\n    children:\n" +
                modules + extra,
            {"virtual_lab"});
        pe = driver.get<ProceduralLogicModuleExecutor>();
        pe->OnStepChange += [this](Ref<LogicModule> module) { changes.add(module->node().name()); };
    }
    // Activation is what starts the procedure, through the executor's `onEnable`.
    void begin() { pe->node().setActive(true); }
    // Reads the name as it is now; `changes` holds the names as they were when each event was
    // raised.
    String name(int index) { return pe->procedure[index]->node().name(); }

    Driver driver;
    Ref<ProceduralLogicModuleExecutor> pe;
    List<String> changes;
};

TEST_F(Procedure, StepsWithoutConditionsFollowAtOnceAfterTheFirstFrame) {
    load("      - for n in [A, B, C]:\n          - $n: {procedure.LogicModule: {condition: ~}}\n");
    begin();
    EXPECT_EQ(changes, List<String>{"(runing)A"}) << "the start, before the first frame has ended";
    // Shorter than the default `waitTime` of 0.1 s, so B and C can only be reached in time if no
    // step takes a pause.
    driver.wait(0.05f);
    EXPECT_EQ(changes, (List<String>{"(runing)A", "(runing)A", "(runing)B", "(runing)C"}));
    // One past the last index, 2: the procedure has run out of steps.
    EXPECT_EQ(pe->step, 3);
    EXPECT_EQ(name(0), "A");
    EXPECT_EQ(name(2), "(runing)C") << "the last step keeps its mark";
}

TEST_F(Procedure, ALoopOfStepsDoneAtOnceLetsTheFramesGoOn) {
    // `NotSelected` takes no pause, so nothing in the modules themselves gives the frame back.
    load("      - for n in [A, B]:\n          - $n: {procedure.LogicModule: {condition: ~, checkMode: NotSelected}}\n");
    pe->isLoop = true;
    begin();
    driver.wait(0.2f);  // would never come back if a pass of the loop held the frame
    // A pass has two modules, so more than 4 entries means that the loop has come round again.
    EXPECT_GT(changes.size(), 4);
    EXPECT_LT(changes.size(), 100) << "one pass a frame at most";
}

TEST_F(Procedure, ASkipEndsAStepThatNeverHoldsWithItsEventAndSound) {
    load(
        R"(      - Wait: {procedure.LogicConditionAnimationEnd: {}, procedure.LogicModule: {condition: ., excution: [Done.show], playOnExcution: {trasform: Music, clip: Proc_Ding}}}
      - Next: {procedure.LogicConditionAnimationEnd: {}, procedure.LogicModule: {condition: .}}
)",
        "- Done: {active: false}\n");
    begin();
    driver.wait(1);
    EXPECT_EQ(pe->step, 0) << "an animation's end never comes by itself";
    pe->SkipThisStep();
    // `SkipThisStep` only sets a flag. The wait is longer than the 0.1 s between two checks, so
    // the executor has come by to act on it.
    driver.wait(0.15f);
    EXPECT_TRUE(driver.find("Done")->activeInHierarchy());
    EXPECT_TRUE(driver.find("Music")->getInChildren<InstanceSound>()) << "the step's sound plays under its transform";
    EXPECT_EQ(pe->step, 1);
    EXPECT_EQ(pe->thisStepModule->node().name(), "(runing)Next");
    // One request ends one step. Were the flag still set, Next, whose condition never holds
    // either, would be passed as well.
    EXPECT_FALSE(pe->isSkiping);
}

TEST_F(Procedure, AJumpOutsideTheProcedureIsRefusedAndTheStepGoesOn) {
    load(
        "      - for n in [A, B]:\n          - $n: {procedure.LogicConditionTimer: {time: 0.5}, procedure.LogicModule: "
        "{condition: .}}\n");
    begin();
    driver.wait(0.2f);
    Log::record();
    // With two modules the valid indices are 0 and 1, so 2 is the first one refused.
    pe->StartSpecificProcedure(2);
    EXPECT_EQ(Log::count("has no step 2"), 1);
    // 0.7 s have now passed since the start: enough for A's timer of 0.5 s, but not for B's, which
    // starts only after A is done.
    driver.wait(0.5f);
    EXPECT_EQ(pe->step, 1) << "the timer still ended the first step";
    // `ChangeStep` clamps where `StartSpecificProcedure` refuses: -3 becomes 0, and 99 becomes 2,
    // the size of the list, which is allowed and stands for the end.
    pe->ChangeStep(-3);
    EXPECT_EQ(pe->step, 0);
    pe->ChangeStep(99);
    EXPECT_EQ(pe->step, 2);
}

TEST_F(Procedure, TheSkipButtonsStopAtASkipPointOrJumpOnlyInALongEnoughProcedure) {
    // No condition here ever holds, so every advance comes from a skip. The skip point has index 3
    // of five modules.
    load(R"(      - for n in [A, B, C]:
          - $n: {procedure.LogicConditionAnimationEnd: {}, procedure.LogicModule: {condition: .}}
      - Point: {procedure.SkipPointCatcher: {}, procedure.LogicConditionAnimationEnd: {}, procedure.LogicModule: {condition: .}}
      - Last: {procedure.LogicConditionAnimationEnd: {}, procedure.LogicModule: {condition: .}}
)",
         "- Skips: {active: false, procedure.SkipHandler: {objsToBeActivated: [Shown]}}\n- Shown: {active: false}\n");
    begin();
    const Ref<SkipHandler> skips = driver.get<SkipHandler>();
    skips->node().setActive(true);  // it finds the procedure when it wakes
    driver.wait(0.05f);
    skips->SkipTillThere();
    driver.wait(1);
    EXPECT_EQ(pe->step, 3) << "A, B and C passed, the skip point waits";
    EXPECT_EQ(changes.size(), 4);
    skips->SkipTillThere();
    driver.wait(0.5f);
    EXPECT_EQ(pe->step, 3) << "a skip point is not skipped";
    Log::record();
    // The jump goes to index 11, which five modules don't have. The refusal must come before any
    // side effect, so Shown stays inactive and the step stays where it was.
    skips->SkipAndStartOnIndex();
    EXPECT_EQ(Log::count("needs a procedure of more than 11 steps"), 1);
    EXPECT_FALSE(driver.find("Shown")->activeInHierarchy());
    EXPECT_EQ(pe->step, 3);
}

TEST_F(Procedure, ConditionsWithNothingToResetKeepTheirStepChecking) {
    load(
        "      - Match: {procedure.LogicConditionUITextMatch: {targetText: Label, match: 다}, procedure.LogicModule: "
        "{condition: .}}\n",
        "- Label: {Text: {text: 가}}\n");
    begin();
    // Long enough for several checks at the default 0.1 s, all of them with the wrong text; the
    // step must still be checked after them to notice the new one.
    driver.wait(0.5f);
    EXPECT_EQ(pe->step, 0);
    driver.find("Label")->get<Text>()->setText("다");
    driver.wait(0.15f);
    EXPECT_EQ(pe->step, 1);
}

TEST(LogicConditions, ARotationMatchesEachSelectedAxisWithinItsToleranceTheShortWayRound) {
    Driver driver;
    // With no target given, the condition reads its own object, which is why the loop below turns
    // that node. `isLocal` is true by default, so local angles are compared.
    driver.scene("- Dial: {procedure.LogicConditionRotation: {targetTramsform: ~}}\n", {"virtual_lab"});
    const Ref<LogicConditionRotation> rotation = driver.get<LogicConditionRotation>();
    struct Case {
        Vec3 angles, target;
        bool x, y, z, holds;
    };
    // The tolerance is the default of 5 degrees. 358 against 2 is 4 degrees apart the short way
    // round, though the plain difference is 356. In the third case X is 40 degrees off, yet Y
    // alone is enough.
    const Case cases[] = {
        Case{{0, 358, 0}, {0, 2, 0}, false, true, false, true},    // across 0/360
        Case{{0, 90, 0}, {0, 80, 0}, false, true, false, false},   // 10 degrees off
        Case{{40, 90, 0}, {0, 90, 0}, true, true, false, true},    // X outside, Y inside
        Case{{0, 0, 181}, {0, 0, 179}, false, false, true, true},  // Z like the others
        Case{{0, 0, 90}, {0, 0, 0}, false, false, true, false},
    };
    for (const Case& each : cases) {
        rotation->node().setLocalEuler(each.angles);
        rotation->roation = each.target;
        rotation->matchX = each.x;
        rotation->matchY = each.y;
        rotation->matchZ = each.z;
        // The case number is a pointer difference, which works only while `each` is a reference
        // into `cases` and not a copy.
        EXPECT_EQ(rotation->CheckCondition(), each.holds) << "case " << (&each - cases);
    }
}

TEST(LogicConditions, PointerClicksFlipAndTheTimerHoldsOnceAfterItsTime) {
    Driver driver;
    driver.scene(
        "- Target: {procedure.LogicConditionEventTriggerPointerClick: {}, procedure.LogicConditionTimer: {time: 1}}\n",
        {"virtual_lab"});
    const Ref<LogicConditionEventTriggerPointerClick> click = driver.get<LogicConditionEventTriggerPointerClick>();
    // The flag goes from false to true and back to false.
    click->ClickInstantly();
    click->ClickInstantly();
    EXPECT_FALSE(click->CheckCondition()) << "two clicks cancel out";
    click->ClickInstantly();
    EXPECT_TRUE(click->CheckCondition());
    EXPECT_FALSE(click->CheckCondition()) << "the answer consumed the click";

    const Ref<LogicConditionTimer> timer = driver.get<LogicConditionTimer>();
    EXPECT_FALSE(timer->CheckCondition()) << "the first check starts it";
    // The time counts from the check above, not from loading: 0.9 s is short of the timer's 1 s,
    // and the next wait brings it to 1.1 s.
    driver.wait(0.9f);
    EXPECT_FALSE(timer->CheckCondition());
    driver.wait(0.2f);
    EXPECT_TRUE(timer->CheckCondition());
    EXPECT_FALSE(timer->CheckCondition()) << "and the next starts it again";
}

TEST(LogicConditions, AFieldMatchHoldsForGoodAndAPropertyMatchOnlyWhileItLasts) {
    Driver driver;
    // The timer serves only as a component with a bool to read. Values are compared as text, and a
    // true bool reads as "True" with a capital.
    driver.scene(R"(
- Flag: {procedure.LogicConditionTimer: {}}
- Field: {procedure.LogicConditionComponentField: {component: Flag, propertyName: isOver, match: "True"}}
- Property: {procedure.LogicConditionComponentProperty: {component: Flag, propertyName: isOver, match: "True"}}
- Nothing: {procedure.LogicConditionComponentProperty: {component: Flag, propertyName: noSuchField, match: ""}}
)",
                 {"virtual_lab"});
    const Ref<LogicConditionTimer> flag = driver.get<LogicConditionTimer>();
    const Ref<LogicConditionComponentField> field = driver.get<LogicConditionComponentField>();
    const Ref<LogicConditionComponentProperty> property = driver.get<LogicConditionComponentProperty>("Property");
    EXPECT_FALSE(field->CheckCondition());
    EXPECT_FALSE(property->CheckCondition());
    // Set by hand; the timer is never checked here, so it neither starts nor changes the flag
    // itself.
    flag->isOver = true;
    EXPECT_TRUE(field->CheckCondition());
    EXPECT_TRUE(property->CheckCondition());
    flag->isOver = false;
    EXPECT_TRUE(field->CheckCondition()) << "once matched, for good";
    EXPECT_FALSE(property->CheckCondition());
    EXPECT_FALSE(driver.get<LogicConditionComponentProperty>("Nothing")->CheckCondition()) << "no such member";
}

TEST(LogicConditions, AnAudioEndHoldsOnceItsSoundIsGoneAndStopsTheOtherOneShots) {
    Driver driver;
    driver.scene(R"(
- First: {procedure.LogicConditionAudioEnd: {clip: Proc_Intro}}
- Second: {procedure.LogicConditionAudioEnd: {clip: Proc_Ding}}
)",
                 {"virtual_lab"});
    const Ref<LogicConditionAudioEnd> first = driver.get<LogicConditionAudioEnd>("First");
    const Ref<LogicConditionAudioEnd> second = driver.get<LogicConditionAudioEnd>("Second");
    EXPECT_FALSE(first->CheckCondition()) << "the first check starts the clip";
    // A separate reference to this one sound, so that its removal can be seen whatever the
    // condition does with its own.
    const Ref<InstanceSound> sound = first->instanceAudio;
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->audioSource->isPlaying());
    // Must stay shorter than the intro clip, or the sound would end by itself and the check below
    // would hold.
    driver.wait(1);
    EXPECT_FALSE(first->CheckCondition()) << "still playing";
    // Starting the second clip is what stops the first, so this check must come before the wait.
    EXPECT_FALSE(second->CheckCondition());
    driver.wait(0.05f);
    EXPECT_FALSE(sound) << "the second clip stopped the first";
    EXPECT_TRUE(first->CheckCondition());
    EXPECT_FALSE(first->CheckCondition()) << "and the next check starts it again";
    EXPECT_TRUE(first->instanceAudio);
}

TEST(LogicConditions, AFullGazeFillOnATriggerPressesItsClickConditionOnce) {
    Driver driver;
    driver.scene(R"(
- Copy: {LabCopy: {ways: {gazeClicksConditions: true}}}
- Gaze: {Reticle_WebBridge: {m_Images: [Ring]}, children: [Ring: {Image: {}}]}
- Target: {EventTrigger: {}, procedure.LogicConditionEventTriggerPointerClick: {}}
)",
                 {"virtual_lab"});
    const Ref<Reticle_WebBridge> gaze = driver.get<Reticle_WebBridge>();
    const Ref<LogicConditionEventTriggerPointerClick> click = driver.get<LogicConditionEventTriggerPointerClick>();
    // The fill is started directly on the trigger, so the test needs no aiming. The wait adds 0.1
    // s to the fill time so that the fill is surely over.
    gaze->fillInTime(driver.get<EventTrigger>());
    driver.wait(gaze->timeToFilled + 0.1f);
    // Reads the field and not `CheckCondition`, which would clear the flag and make the second
    // fill set it again.
    EXPECT_TRUE(click->isClicked);
    gaze->fillInTime(driver.get<EventTrigger>());
    driver.wait(gaze->timeToFilled + 0.1f);
    EXPECT_FALSE(click->isClicked) << "a second fill with no check between flips it back";
}

}  // namespace
}  // namespace vq::app::virtual_lab::procedure
