/*
 * Each test writes a small scene as text, lets a Driver run it in lab time, and checks component
 * state, node names, events or logged messages. The first three cover the phase chains: a
 * MultipleCondition starts its children in order, and a PhaseController does the same for its own
 * list. The rest cover narration, the heating grid, the grabbed plate, the vapour's colours with
 * the delayed actions, and the volcano's bubble with the gray view. Time moves through `wait` and
 * `step`, so the order of taps, waits and checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include "frameworks/virtual_lab/labs/conduction_lab.h"
#include "frameworks/virtual_lab/phases.h"
#include "frameworks/virtual_lab/sound.h"
#include "tools/drive/driver.h"

namespace vq::app::virtual_lab {
namespace {

/// The n-th condition below the controller's top one; their names change as they run.
template <class T = ListenInterCondition>
Ref<T> step(Driver& driver, int index) {
    // Goes by position, from 0, because a finished child's name becomes plain "[COMPLETE]" and a
    // lookup by its old name would no longer fit. The child must carry a `T`; the default suits
    // the children that wait for an interaction.
    return driver.find("Phases")->child(0)->child(index)->get<T>();
}

Ref<MultipleCondition> top(Driver& driver) { return driver.find("Phases")->child(0)->get<MultipleCondition>(); }

}  // namespace

TEST(NestedConditions, OnesThatCompleteInTheirOwnStartMoveOnAndTheSkipNeedsFive) {
    Driver driver;
    driver.scene(R"(
- Phases:
    PhaseController: {multipleCondition: Steps}
    children:
      - Steps:
          MultipleCondition: {conditions: []}
          children:
            - Quick: {WaitCondition: {timer: 0}}
            - Empty: {MultipleCondition: {conditions: []}}
            - Ask: {ListenInterCondition: {}}
)",
                 {"virtual_lab"});
    // The chain has already run its first steps by now, with no call from the test. `curIndex` is
    // one past the child started last: Quick (0) and Empty (1) have passed and Ask (2) is running,
    // so it reads 3.
    const Ref<MultipleCondition> steps = top(driver);
    EXPECT_EQ(steps->curIndex, 3) << "a wait of no time and an empty chain complete in their start, once each";
    EXPECT_EQ(driver.find("Phases")->child(0)->child(0)->name(), "[COMPLETE]");
    EXPECT_EQ(driver.find("Phases")->child(0)->child(1)->name(), "Empty") << "completed without running: logged";
    EXPECT_EQ(driver.find("Phases")->child(0)->child(2)->name(), "[CONRUNNING] Ask");
    Log::record();
    // The skip aims at the child with index 4, which a chain of three does not have, so it must
    // leave `curIndex` at 3 and Ask running.
    steps->OnSkipButtonClicked();
    EXPECT_EQ(Log::count("nothing to skip to"), 1) << "fewer than five sub-conditions";
    EXPECT_EQ(steps->curIndex, 3);
    // Ask is the last child, so completing it completes the chain too, and the parent's own name
    // changes.
    step(driver, 2)->CompleteCondition();
    EXPECT_EQ(driver.find("Phases")->child(0)->name(), "[COMPLETE]");
}

TEST(NestedConditions, TheSkipStartsTheFifthForwardOrBack) {
    Driver driver;
    driver.scene(R"(
- Phases:
    PhaseController: {multipleCondition: Steps}
    children:
      - Steps:
          MultipleCondition: {conditions: []}
          children:
            - for i in 0..6:
                - Ask$i: {ListenInterCondition: {}}
)",
                 {"virtual_lab"});
    const Ref<MultipleCondition> steps = top(driver);
    int fifthStarts = 0;
    // Subscribed before the chain gets anywhere near index 4, so that the count takes in every
    // start of that child during the test.
    step(driver, 4)->onPhaseStarted += [&] { ++fifthStarts; };
    driver.step();
    step(driver, 0)->CompleteCondition();
    step(driver, 1)->CompleteCondition();
    // With 0 and 1 complete, child 2 is running and `curIndex` is 3. The skip passes over child 3,
    // starts child 4 and leaves `curIndex` at 5.
    steps->OnSkipButtonClicked();
    EXPECT_EQ(fifthStarts, 1);
    EXPECT_EQ(steps->curIndex, 5);
    // Child 2 was running when the skip came and can still be completed late. If that moved the
    // chain, `curIndex` would go to 6 while child 4 was still waiting.
    step(driver, 2)->CompleteCondition();
    EXPECT_EQ(steps->curIndex, 5) << "the skipped one no longer moves the chain";
    // Completing 4 and then 5 moves the chain one place each time, from 5 to 7, which puts it
    // beyond the skip's target for the jump back.
    step(driver, 4)->CompleteCondition();
    step(driver, 5)->CompleteCondition();
    EXPECT_EQ(steps->curIndex, 7);
    // The same button now goes backwards, from 7 to 5. Only the index moves: child 4 is already
    // complete, so its start event is not raised a second time.
    steps->OnSkipButtonClicked();
    EXPECT_EQ(steps->curIndex, 5);
    EXPECT_EQ(fifthStarts, 1) << "a completed interaction ignores a second start";
}

TEST(PhaseList, WaitsOfNoTimePassAtOnceAndClicksCountOnlyInTheirPhase) {
    Driver driver;
    driver.scene(R"(
- Copy: {LabCopy: {ways: {shortMarkers: true}}}
- Camera: {tag: MainCamera, Camera: {}}
- Button: {shape: cube, position: [0, 0, 4], collider: box, QuestableObject: {condition: ~}, click: QuestableObject.OnPointerClicked}
- Phases:
    PhaseController: {multipleCondition: ~}
    children:
      - Now: {WaitCondition: {time: 0}}
      - Press: {ObjectCondition: {objectToListen: Button}}
      - Later: {WaitCondition: {time: 1}}
- Empty: {PhaseController: {multipleCondition: ~}}
)",
                 {"virtual_lab"});
    // The button's collider is the evidence here: an accepted click switches it off, so a collider
    // that is still on shows that the click was not counted.
    driver.tap("Button");
    EXPECT_TRUE(driver.find("Button")->get<Collider>()->enabled()) << "a click before its phase does nothing";
    // No MultipleCondition is named in this scene, so the test starts the list by hand. Now has no
    // time to wait and completes within the call, which leaves Press running.
    driver.get<PhaseController>("Phases")->StartFuckingers();
    const Ref<Node> phases = driver.find("Phases");
    EXPECT_EQ(phases->child(0)->name(), "[COMPLETE]");
    EXPECT_EQ(phases->child(1)->name(), "[RUNNING] Press") << "the next phase starts in the same step";
    driver.tap("Button");
    EXPECT_FALSE(driver.find("Button")->get<Collider>()->enabled());
    EXPECT_EQ(phases->child(1)->name(), "[COMPLETE]");
    Log::record();
    // Later began its one second when Press completed, so 1.1 s is enough to finish it and, with
    // it, the whole list.
    driver.wait(1.1f);
    EXPECT_EQ(phases->child(2)->name(), "[COMPLETE]");
    EXPECT_EQ(Log::count("FINISHED"), 1);
    driver.get<PhaseController>("Empty")->StartFuckingers();
    EXPECT_EQ(Log::count("no phase to start"), 1) << "a controller without phases logs and starts nothing";
}

TEST(LabSound, ANarrationEndsByItsLengthAndADuplicateManagerGoes) {
    Driver driver;
    driver.scene(R"(
- Sound: {AudioSource: {}, AudioManagery: {skipButton: ~}}
- Second: {AudioSource: {}, AudioManagery: {skipButton: ~}}
- Voice: {TTSPlayer: {tts: Heat_Intro}}
)",
                 {"virtual_lab"});
    EXPECT_EQ(AudioManagery::Instance()->node().name(), "Sound");
    EXPECT_FALSE(driver.find("Second")->get<AudioManagery>()) << "the second manager removes itself";
    const Ref<TTSPlayer> voice = driver.get<TTSPlayer>();
    // Both start at -1, which no time taken after `start` can equal, so an event that never came
    // would fail the checks at the end.
    float ended = -1, acted = -1;
    voice->onTTSEnd += [&] { ended = Time::now(); };
    voice->onActionEnd += [&] { acted = Time::now(); };
    const float start = Time::now();
    voice->PlayTTS();
    // A one-shot is played over the narration, and the manager must still report that it is
    // playing.
    AudioManagery::Instance()->PlayOneShot(Assets::find<AudioClip>("Swish"));
    EXPECT_TRUE(AudioManagery::Instance()->GetIsPlaying());
    driver.wait(1);
    // The narration is stopped after about 1 s, yet its end event is expected at 7 s: the end is
    // timed from the clip's length and not from the sound falling silent.
    AudioManagery::Instance()->StopTTS();
    EXPECT_FALSE(AudioManagery::Instance()->GetIsPlaying());
    // Together with the first second this reaches 9 s, past the narration's end at 7 s and the
    // action's end 1.25 s later, at 8.25 s.
    driver.wait(8);
    EXPECT_NEAR(ended - start, 7, 0.05f) << "the clip's length, though it was cut off";
    EXPECT_NEAR(acted - ended, 1.25f, 0.05f);
}

TEST(ConductionLab, TheGridBuildsOnceAndHeatsRowByRow) {
    Driver driver;
    driver.scene(R"(
- Atoms:
    TotalAtomController: {}
    children:
      - Grid:
          AtomController: {instanciableAtom: Template}
          children: [{Template: {shape: sphere, size: 0.05, active: false, Atom: {}}}]
)",
                 {"virtual_lab"});
    const Ref<AtomController> grid = driver.get<AtomController>("Grid");
    driver.get<TotalAtomController>()->ActivateAtomController(grid);
    // Asserted rather than expected, because the lines below index into the rows and must not run
    // on an empty grid.
    ASSERT_EQ(grid->atoms.size(), 10);
    EXPECT_EQ(grid->atoms[0].size(), 5);
    // The moment is chosen to catch three stages at once: at 7.6 s row 0 is fully heated, row 1 is
    // on its way and row 2 has not begun.
    driver.wait(7.6f);
    EXPECT_GE(grid->atoms[0][0]->HeatParam(), 1);
    EXPECT_GT(grid->atoms[1][4]->HeatParam(), 0.3f);
    EXPECT_EQ(grid->atoms[2][0]->HeatParam(), 0) << "row 2 starts at 10 s";
    // 10 rows of 5 atoms. The same count after the second activation shows that no atoms were
    // added.
    EXPECT_EQ(grid->node().getAllInChildren<Atom>().size(), 50);
    driver.get<TotalAtomController>()->ActivateAtomController(grid);
    EXPECT_EQ(grid->node().getAllInChildren<Atom>().size(), 50) << "the same grid is reset, not built again";
    EXPECT_EQ(grid->atoms[0][0]->HeatParam(), 0);
    driver.wait(0.5f);
    EXPECT_GT(grid->atoms[0][0]->HeatParam(), 0) << "and heats again from its first row";
    EXPECT_EQ(grid->atoms[1][0]->HeatParam(), 0);
}

TEST(ConductionLab, AGrabbedPlateFollowsTheHandDropsOnAClickAndGoesAtAFreeTarget) {
    Driver driver;
    driver.scene(R"(
- Input: {InputManageria: {}}
- Camera: {tag: MainCamera, Camera: {}}
- Hand: {position: [0, 0, 3]}
- Plate: {shape: cube, size: 0.2, position: [-1, 0, 3], collider: box, RigidBody: {}, Grabbable: {hand: ~, IsGrabbable: true}}
- Used: {position: [1, 0, 3], Collider: {boxSize: 0.5, isTrigger: true}, Collidee: {hasCollided: true}}
- Free: {position: [2, 0, 3], Collider: {boxSize: 0.5, isTrigger: true}, Collidee: {}}
- Cup: {position: [0, -5, 3], AnimatableObject: {condition: ~}, Animator: {Idle: {}, Pour: {trigger: CONDUCT, length: 1}}}
)",
                 {"virtual_lab"});
    const Ref<Grabbable> plate = driver.get<Grabbable>("Plate");
    int reached = 0;
    plate->onTriggerEnter += [&] { ++reached; };
    // The plate has no hand set and starts at x = -1; within half a second of the grab it must
    // have reached the Hand node at x = 0.
    plate->ChangeGrabState();
    driver.wait(0.5f);
    EXPECT_LT(distance(plate->node().position(), {0, 0, 3}), 0.01f);
    driver.tapAt({10, 10});
    EXPECT_FALSE(plate->IsGrabbed()) << "the first click lets go";
    EXPECT_FALSE(plate->node().get<RigidBody>()->isKinematic);
    // Letting go made the body dynamic, so gravity would carry it off during the waits. Kinematic
    // again, it stays where the test puts it.
    plate->node().get<RigidBody>()->isKinematic = true;
    // Used starts with `hasCollided` set and Free does not. Visiting Used first shows that the
    // plate is neither reported nor hidden there, so the single report later must come from Free.
    plate->node().setPosition({1, 0, 3});
    driver.wait(0.2f);
    EXPECT_EQ(reached, 0) << "a used target lets it pass";
    plate->node().setPosition({2, 0, 3});
    driver.wait(0.2f);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(plate->node().active());

    const Ref<AnimatableObject> cup = driver.get<AnimatableObject>("Cup");
    cup->IsAnimatable = true;
    cup->StartAnimation();
    // Pour lasts 1 s, so 1.2 s takes the cup past the end of its animation, when it is hidden.
    driver.wait(1.2f);
    EXPECT_FALSE(cup->node().active()) << "without a condition it still goes, and nothing faults";
}

}  // namespace vq::app::virtual_lab

#include "frameworks/virtual_lab/labs/distillation_lab.h"

namespace vq::app::virtual_lab {

TEST(DistillationLab, TheParticlesColourInFourRampsAndTheDelaysNeverFireAtOnce) {
    Driver driver;
    driver.scene(R"(
- Vapour: {Particles: {}, DistillationParticle: {}}
- Later: {DelayActivation: {delayTime: 2}}
- Now: {DelayActivation: {delayTime: 0}}
- Tagger: {NameTagActivator: {nameTag: Tag}, active: false}
- Tag: {Animator: {Shown: {}}, active: false}
)",
                 {"virtual_lab"});
    const Ref<Particles> vapour = driver.get<Particles>("Vapour");
    driver.wait(5.9f);
    EXPECT_FALSE(vapour->colorOverLifetime) << "six seconds first";
    driver.wait(0.5f);
    // Stops the test if there is no gradient yet, since the next line reads through it. The time
    // is about 6.4 s, shortly after the first ramp begins.
    ASSERT_TRUE(vapour->colorOverLifetime);
    EXPECT_EQ(vapour->colorOverLifetime->stops.first().color, Color::green);
    // Brings the time to about 20.4 s, by which the gradient has grown to five stops, running from
    // red to white.
    driver.wait(14);
    const List<Gradient::Stop>& stops = vapour->colorOverLifetime->stops;
    ASSERT_EQ(stops.size(), 5);
    EXPECT_EQ(stops[0].color, Color::red);
    EXPECT_NEAR(stops[0].position, 0.153f, 0.002f);
    EXPECT_EQ(stops[4].color, Color::white);
    EXPECT_EQ(stops[4].position, 0.81f);

    List<float> raised;
    driver.get<DelayActivation>("Later")->onDelayedAction += [&] { raised.add(Time::now()); };
    const float start = Time::now();
    driver.get<DelayActivation>("Later")->DoAction();
    driver.wait(1);
    // The second call comes while the first is still pending. Each keeps its own two seconds:
    // calls at 0 s and 1 s are raised at 2 s and 3 s, both inside the 3.1 s waited.
    driver.get<DelayActivation>("Later")->DoAction();
    driver.wait(2.1f);
    ASSERT_EQ(raised.size(), 2);
    EXPECT_NEAR(raised[0] - start, 2, 0.05f);
    EXPECT_NEAR(raised[1] - start, 3, 0.05f) << "calls do not merge";
    bool now = false;
    driver.get<DelayActivation>("Now")->onDelayedAction += [&] { now = true; };
    // A delay of zero still puts the action off to the next step, so a caller can finish its own
    // work before any listener runs.
    driver.get<DelayActivation>("Now")->DoAction();
    EXPECT_FALSE(now) << "not inside the call";
    driver.step();
    EXPECT_TRUE(now);

    // Showing the Tagger is the only trigger: it finds the node named by `nameTag`, although that
    // node is inactive, and activates it.
    driver.find("Tagger")->show();
    EXPECT_TRUE(driver.find("Tag")->active());
}

}  // namespace vq::app::virtual_lab

#include "common/camera/grayscale_filter.h"
#include "frameworks/virtual_lab/labs/volcano_lab.h"

namespace vq::app::virtual_lab {

TEST(VolcanoLab, TheBubbleSwellsInGrowingStepsAndOneRemovalClearsTheGrayView) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Bubble: {model: volcano_bubble, scale: 0.5, VolcanoBubbleAni: {}}
- Gray: {GrayScaleCamera: {}}
)",
                 {"virtual_lab"});
    const Ref<SkinnedMeshRenderer> bubble = driver.get<SkinnedMeshRenderer>("Bubble");
    driver.wait(3);
    EXPECT_GT(driver.find("Bubble")->localScale().x, 1);
    EXPECT_EQ(bubble->blendShapeWeight(0), 97.5f) << "85 steps from 0";

    const Ref<GrayScaleCamera> gray = driver.get<GrayScaleCamera>();
    // Added twice but removed once: both calls share one filter on the main camera and no count is
    // kept, so the first removal switches it off.
    gray->GrayScaleAdd();
    gray->GrayScaleAdd();
    EXPECT_EQ(Camera::main()->node().getAll<GrayScale>().size(), 1);
    gray->GrayScaleRemove();
    EXPECT_FALSE(gray->filter->enabled()) << "one filter, so one removal gives the colours back";
}

}  // namespace vq::app::virtual_lab
