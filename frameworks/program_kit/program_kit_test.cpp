/*
 * Runs the kit's components in small scenes written as text, with a driver that loads the scene,
 * lets time pass and turns the head. The tests act through public methods or the gaze, then read
 * nodes, fields or recorded log lines. Waits are measured against lengths in the scene, such as a
 * gaze time of 2 s or clips of 0.5 s and 2 s, so a change to one means checking the other. The
 * sound and narration tests share one scene.
 */
#include <gtest/gtest.h>

#include "frameworks/program_kit/narration.h"
#include "frameworks/program_kit/object_pool.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/scene_manager.h"
#include "tools/drive/driver.h"

namespace vq::app::program_kit {
namespace {

TEST(ProgramKitSingletons, TheFirstManagerStaysAndALaterOneRemovesItsOwnObject) {
    Driver driver;
    driver.scene(R"(
- ProgramManager: {Frax_ProgramManager: {isStart: true}}
- Second: {Frax_ProgramManager: {}})",
                 {"program_kit"});
    const Ref<Frax_ProgramManager> kept = Frax_ProgramManager::Instance();
    EXPECT_EQ(kept->node().name(), "ProgramManager");
    // `isStart` is set on the first manager only, so it proves which component was kept.
    EXPECT_TRUE(kept->isStart);
    driver.step();
    // Checked after a step, which gives the duplicate time to remove its node.
    EXPECT_FALSE(findNode("Second"));
}

TEST(ProgramKitSingletons, AMissingManagerIsMadeOnANodeNamedAfterItsClass) {
    Driver driver;
    driver.scene("- Empty", {"program_kit"});
    const Ref<Frax_SceneManager> made = Frax_SceneManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->node().name(), "program_kit.Frax_SceneManager");
    // A second call must find the manager just made, not add another.
    EXPECT_EQ(Frax_SceneManager::Instance(), made);
    EXPECT_EQ(made->sceneKind, SCENE_KIND::Intro);
}

// Three copies wait from the start; a returned copy comes back switched off and is handed out as it is, while a
// numbered get switches its copy on. A number the pool has no template for hands out nothing.
TEST(ProgramKitPool, HandsOutCopiesAndRefusesATemplateItDoesNotHave) {
    Log::record();
    Driver driver;
    // Without a `poolParentTr` the pool's own node takes that part. The template is inactive,
    // which lets the test tell a copy that was switched on from one that was not.
    driver.scene(R"(
- Pool:
    Frax_ObjectPool: {targetObject: [Ball], poolParentTr: ~, useParentTr: Out}
    children:
      - Ball: {active: false}
- Out)",
                 {"program_kit"});
    driver.step();
    const Ref<Frax_ObjectPool> pool = driver.get<Frax_ObjectPool>("Pool");
    EXPECT_EQ(pool->poolList.size(), 3);
    List<Ref<Node>> taken;
    // One more than the three waiting, so the fourth get has to make its copy. No parent is given,
    // so all four land under `Out`.
    for (int i = 0; i < 4; ++i) taken.add(pool->Func_GetObject(Ref<Node>()));
    EXPECT_TRUE(pool->poolList.empty());
    for (const Ref<Node>& each : taken) {
        ASSERT_TRUE(each);
        EXPECT_EQ(each->parent(), driver.find("Out"));
    }
    pool->Func_ReturnObject(taken[0]);
    EXPECT_EQ(taken[0]->parent(), driver.find("Pool"));
    // The returned copy is the only idle one, so this get must give back the same node, still
    // hidden.
    const Ref<Node> again = pool->Func_GetObject(driver.find("Pool"));
    EXPECT_EQ(again, taken[0]);
    EXPECT_FALSE(again->active());
    const Ref<Node> numbered = pool->Func_GetObject(0, Ref<Node>());
    ASSERT_TRUE(numbered);
    EXPECT_TRUE(numbered->active());
    // The numbers on either side of 0, the only template, and each logs one refusal.
    for (const int number : {-1, 1}) EXPECT_FALSE(pool->Func_GetObject(number, Ref<Node>())) << number;
    EXPECT_EQ(Log::count("Exceeded pooling number"), 2);
}

TEST(ProgramKitHeadRotation, SelfKeepsTheRigsTurnAndWorldReplacesIt) {
    Driver driver;
    driver.scene(R"(
- Rig:
    rotation: [0, 90, 0]
    children:
      - Eye: {tag: MainCamera, Camera: {}, XRRotate: {isTracking: true, rotateSpace: Self, rotateTarget: ~, rotateTarget2: ~}}
- Other: {XRRotate: {isTracking: true, rotateTarget: ~, rotateTarget2: ~}})",
                 {"program_kit"});
    // The rig already stands at 90 degrees, so an eye that lost its parent's turn would miss the
    // expected direction by far more than the 0.1 degrees allowed.
    driver.turn(30, 0);
    driver.wait(0.1f);
    const Quat head = Stereo::headRotation();
    EXPECT_LT(angleBetween(driver.find("Eye")->forward(), Quat::euler(0, 90, 0) * head * Vec3::forward), 0.1f);
    EXPECT_LT(angleBetween(driver.find("Other")->forward(), head * Vec3::forward), 0.1f);
    // Shows that the head really turned; with the head at rest, the check on `Other` would prove
    // nothing.
    EXPECT_GT(angleBetween(head * Vec3::forward, Vec3::forward), 20);
}

/// The rig with its gaze ring, the pointer module and the ring's picture, to which a test adds its targets.
constexpr const char* gazingRig = R"(
- EventSystem: {EventSystem: {}, CustomVizoPointerInputModule: {}}
- Player:
    Frax_PlayerController: {playerCamera: Eye, image_Gaze: Ring, gazeTime: 2, fade: ~, motionBlur: ~, gyro: ~, canvasPos: ~,
                            joystic: ~, canvasPos2: ~, ballPos: ~, bowPos: ~}
    children:
      - Eye:
          tag: MainCamera
          Camera: {}
          XRRotate: {rotateSpace: Self, isTracking: true, rotateTarget: ~, rotateTarget2: ~}
          RigGazePointer: {}
          CustomVizoPointerPhysicsRaycaster: {}
- use: theme/canvas
  children: [{Ring: {size: [60, 60], Image: {fill: Radial, fillAmount: 0, raycastTarget: false}}}]
)";

/// A target that comes under a gaze held still fills no ring until the pupil turns onto it; then it is chosen once.
TEST(ProgramKitGaze, ATargetUnderAStillGazeWaitsForATurnOntoIt) {
    Log::record();
    Driver driver;
    driver.scene(String(gazingRig) + R"(
- Target:
    active: false
    position: [0, 0, 4]
    shape: cube
    size: [3, 3, 0.2]
    Collider: {kind: Box}
    EventTrigger: {enter: Player.Func_GazeOn, exit: Player.Func_GazeOff})",
                 {"program_kit"});
    // The gaze comes to rest while the target is still hidden.
    driver.wait(1.5f);
    driver.find("Target")->show();
    // Longer than the gaze time of 2 s, so a ring that had started would have filled and chosen.
    driver.wait(3);
    EXPECT_EQ(Log::count("Gaze choice: Target"), 0) << "it came under the resting gaze";
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
    // The target is 3 wide at a distance of 4, so from the origin it reaches about 20 degrees to
    // each side, and a turn of 5 stays well within it.
    driver.turn(5, 0);  // still on the target
    // Read before the ring can fill, so that the difference below counts this one choice; a second
    // choice by the pointer module would make it 2.
    const int64_t choices = GazeOnset::choices();
    driver.wait(2.5f);
    EXPECT_EQ(Log::count("Gaze choice: Target"), 1);
    driver.holdStill(Driver::stillSeconds);
    EXPECT_EQ(Log::count("Gaze choice: Target"), 1) << "a gaze that stays chooses it once";
    EXPECT_EQ(GazeOnset::choices(), choices + 1) << "the ring's dwell alone chooses: the pointer module leaves it";
}

/// A target that hides while the gaze fills its ring hears nothing of the gaze leaving it: the ring stops there and
/// does not fill on the wall behind, which it chose with a click.
TEST(ProgramKitGaze, ARingStopsWhereItsTargetHidesUnderTheGaze) {
    Log::record();
    Driver driver;
    driver.scene(String(gazingRig) + R"(
- Wall: {position: [0, 0, 6], shape: cube, size: [8, 8, 0.2], Collider: {kind: Box}}
- Target:
    position: [0, 0, 4]
    shape: cube
    size: [3, 3, 0.2]
    Collider: {kind: Box}
    EventTrigger: {enter: Player.Func_GazeOn, exit: Player.Func_GazeOff})",
                 {"program_kit"});
    driver.wait(0.5f);
    driver.turn(5, 0);
    // Half the gaze time: the ring has begun to fill but has not chosen yet. An empty ring at the
    // end means something only because it was seen filling here.
    driver.wait(1);
    ASSERT_GT(driver.get<Image>("Ring")->fillAmount(), 0) << "the ring fills on the target";
    driver.find("Target")->hide();
    // Long enough for a whole new fill on the wall, which the gaze now meets: 5 degrees at a
    // distance of 6 is about half a unit off centre, and the wall is 8 wide.
    driver.wait(3);
    EXPECT_EQ(driver.get<Image>("Ring")->fillAmount(), 0);
    EXPECT_EQ(Log::count("Gaze choice: Wall"), 0);
}

/// The rig eases towards the look along the target's position, and stops where it is once it is disabled.
TEST(ProgramKitRig, ALookTurnsTowardsTheTargetUntilTheRigIsDisabled) {
    Driver driver;
    driver.scene(R"(
- Player:
    Frax_PlayerController: {playerCamera: ~, image_Gaze: ~, fade: ~, motionBlur: ~, gyro: ~, canvasPos: ~, joystic: ~,
                            canvasPos2: ~, ballPos: ~, bowPos: ~}
- Target: {position: [10, 0, 0]})",
                 {"program_kit"});
    const Ref<Frax_PlayerController> rig = driver.get<Frax_PlayerController>("Player");
    rig->Func_LookPosDynamic(driver.find("Target"));
    driver.wait(0.2f);
    const float partWay = angleBetween(rig->node().forward(), Vec3::right);
    // The rig starts 90 degrees away from the target. An angle between 10 and 85 shows that the
    // turn has begun and has not finished.
    EXPECT_GT(partWay, 10) << "it eases, it does not snap";
    EXPECT_LT(partWay, 85);
    driver.wait(3);
    EXPECT_LT(angleBetween(rig->node().forward(), Vec3::right), 1);
    // Moves the target a quarter turn away from where the rig now looks, so that a rig still
    // following it would leave the 1 degree allowed.
    driver.find("Target")->setPosition(Vec3(0, 0, -10));
    rig->setEnabled(false);
    driver.wait(1);
    EXPECT_LT(angleBetween(rig->node().forward(), Vec3::right), 1) << "a disabled rig keeps turning";
}

}  // namespace
}  // namespace vq::app::program_kit

namespace vq::app::program_kit {
namespace {

constexpr const char* soundScene = R"(
- ProgramManager:
    Frax_ProgramManager: {}
    Frax_SoundManager: {bgm: ~, effect: ~, voice: ~, clips: [Short, Long, 2-4-1, 2-4-2, 2-4-5, SolidShape]}
- assets:
    AudioClip:
      Short: {tone: 440, length: 0.5}
      Long: {tone: 440, length: 2}
      2-4-1: {tone: 440, length: 0.5}
      2-4-2: {tone: 440, length: 0.5}
      2-4-5: {tone: 440, length: 0.5}
      SolidShape: {tone: 440, length: 0.5}
- Narrator: {Frax_Naration: {soundManager: ~}})";

TEST(ProgramKitSound, AnActionWaitsForItsVoiceAndAStopWithFalseDropsIt) {
    Driver driver;
    driver.scene(soundScene, {"program_kit"});
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    int ran = 0;
    sound->VoicePlay("Long", [&] { ++ran; });
    // The clip lasts 2 s: at 1 s the action must still wait, and at 2.2 s it must have run once.
    driver.wait(1);
    EXPECT_EQ(ran, 0);
    driver.wait(1.2f);
    EXPECT_EQ(ran, 1);

    sound->VoicePlay("Long", [&] { ++ran; });
    sound->VoiceStop(false);
    // Waits past the clip's full length, so an action that was merely delayed would show.
    driver.wait(3);
    EXPECT_EQ(ran, 1) << "dropped";
    sound->VoicePlay("Long", [&] { ++ran; });
    sound->VoiceStop(true);
    // Far shorter than the clip, so the action can have run only because of the stop.
    driver.wait(0.1f);
    EXPECT_EQ(ran, 2) << "run at the next step";
}

TEST(ProgramKitSound, AnUnknownClipIsTheCallersErrorAndTheNarrationCounterStays) {
    Driver driver;
    driver.scene(soundScene, {"program_kit"});
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    int ran = 0;
    // Neither a sound nor the action may follow from a name without a clip.
    sound->VoicePlay("Missing", [&] { ++ran; });
    driver.wait(0.5f);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(sound->voice->isPlaying());

    // The fourth narration of the sequence, "2-4-6", is not among the clips.
    const Ref<Frax_Naration> narrator = driver.get<Frax_Naration>("Narrator");
    // Number 3 is the entry 2-4-6. Both calls below raise the counter to 4 and put it back to 3,
    // so the second meets the same missing clip, and neither action runs.
    narrator->Func_SetNarationNum(3);
    narrator->Func_PlayNaration([&] { ++ran; });
    narrator->Func_PlayNaration([&] { ++ran; });
    driver.wait(1);
    EXPECT_EQ(narrator->num, 3);
    EXPECT_EQ(ran, 0);
}

TEST(ProgramKitNarration, TheFirstNarrationLeadsIntoTheSecondAndLaterCallsRunNoAction) {
    Driver driver;
    driver.scene(soundScene, {"program_kit"});
    const Ref<Frax_Naration> narrator = driver.get<Frax_Naration>("Narrator");
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    int ran = 0;
    narrator->Func_PlayNaration([&] { ++ran; });
    EXPECT_EQ(sound->voice->clip()->name(), "2-4-1");
    // Just past the 0.5 s of the first clip: the second is playing, and the action still waits for
    // its end.
    driver.wait(0.7f);
    EXPECT_EQ(sound->voice->clip()->name(), "2-4-2");
    EXPECT_EQ(ran, 0);
    // 1.4 s in all, more than both clips together.
    driver.wait(0.7f);
    EXPECT_EQ(ran, 1);

    // The counter stands at 1, since the first call moved it once although two clips played. Entry
    // 1 is 2-4-2 again, and this time the action is not passed on.
    narrator->Func_PlayNaration([&] { ++ran; });
    EXPECT_EQ(sound->voice->clip()->name(), "2-4-2");
    driver.wait(1);
    EXPECT_EQ(ran, 1);

    // A guide number outside the six does not leave its caller waiting.
    narrator->Func_SoildNaration(6, [&] { ++ran; });
    // No clip plays for number 6, so the action needs only the next step.
    driver.wait(0.1f);
    EXPECT_EQ(ran, 2);
    narrator->Func_SoildNaration(0, [&] { ++ran; });
    EXPECT_EQ(sound->voice->clip()->name(), "SolidShape");
}

}  // namespace
}  // namespace vq::app::program_kit
