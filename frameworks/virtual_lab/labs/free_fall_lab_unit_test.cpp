/*
 * Builds small scenes from inline text through a Driver, calls the components' methods directly,
 * lets time pass and compares the resulting nodes, sounds, bodies and log lines with expected
 * values. The first three tests pin down the simple animations, on which the pinch sequence of the
 * free fall experiment is then built. That experiment is played as one long run, air first and
 * vacuum second, so its later checks depend on the state the earlier ones left behind. The
 * remaining tests take one small component or a few each, with a Driver and scene of their own.
 * Waits are chosen against the lengths given in the scenes, so a change to a length has to be
 * matched by the waits.
 */
#include <gtest/gtest.h>

#include "frameworks/virtual_lab/lab_copy.h"
#include "frameworks/virtual_lab/labs/free_fall_lab.h"
#include "frameworks/virtual_lab/scene_manager.h"
#include "tools/drive/driver.h"

namespace vq::app::virtual_lab {
namespace {

// The mover has no settings, so its defaults are under test as well: a run from the origin to (10,
// 10, 10) that is still going after 0.3 s and over after 0.7 s.
TEST(SimpleAnimations, AForwardRunStartsAtOnceAndEndsExactlyOnTheEndValue) {
    Driver driver;
    driver.scene(R"(
- Mover: {SimplePositionAnimation: {}}
- Turner: {SimpleRotationAnimation: {endAngle: [0, 0, 60], useLocal: true, length: 1}}
- Grower: {SimpleScaleAnimation: {startSize: [1, 1, 1], endSize: [2, 2, 2]}}
)",
                 {"virtual_lab"});
    const Ref<SimplePositionAnimation> mover = driver.get<SimplePositionAnimation>();
    // Put away from the start value first, so the next check passes only if Play itself writes the
    // start position, without waiting for a frame.
    mover->node().setLocalPosition({5, 5, 5});
    mover->Play();
    EXPECT_EQ(mover->node().localPosition(), Vec3()) << "the start value at once";
    EXPECT_TRUE(mover->isPlaying);
    driver.wait(0.3f);
    const Vec3 halfway = mover->node().localPosition();
    // The bounds are wide on purpose: the check is that the run is under way, whatever the exact
    // frame times and easing.
    EXPECT_GT(halfway.x, 1);
    EXPECT_LT(halfway.x, 9);
    driver.wait(0.4f);
    EXPECT_EQ(mover->node().localPosition(), Vec3(10, 10, 10));
    EXPECT_FALSE(mover->isPlaying);

    const Ref<SimpleRotationAnimation> turner = driver.get<SimpleRotationAnimation>();
    turner->PlayReverse();
    EXPECT_NEAR(turner->node().localEuler().z, 60, 0.01f) << "a backward run starts on the end value";
    // The length is 1, so 0.5 s falls inside the run and the further 0.7 s, 1.2 s in total, falls
    // past its end.
    driver.wait(0.5f);
    EXPECT_TRUE(turner->isPlaying);
    driver.wait(0.7f);
    EXPECT_NEAR(turner->node().writtenEuler().z, 0, 0.001f);
    EXPECT_FALSE(turner->isPlaying);

    const Ref<SimpleScaleAnimation> grower = driver.get<SimpleScaleAnimation>();
    EXPECT_EQ(grower->node().localScale(), Vec3(1, 1, 1)) << "the start size on the first frame";
    // For this component GoTo counts from the end size: 0 gives endSize and 1 gives startSize.
    grower->GoTo(0);
    EXPECT_EQ(grower->node().localScale(), Vec3(2, 2, 2));
    grower->GoTo(1);
    EXPECT_EQ(grower->node().localScale(), Vec3(1, 1, 1));
    // The scale animation answers this call with a Fault instead of ignoring it.
    EXPECT_THROW(grower->SetStartFromObject(), Fault);
}

// The curves leave the range 0 to 1 deliberately. The position has to be held between its two
// ends, while the light's intensity is allowed to go past them.
TEST(SimpleAnimations, AnOvershootHoldsTheTransformKindsButNotTheLightOrTheEmission) {
    Driver driver;
    driver.scene(R"(
- Mover: {SimplePositionAnimation: {startPosition: [0, 0, 0], endPosition: [0, 1, 0], curve: [[0, 0], [0.5, 1.5], [1, 1]]}}
- Lamp: {Light: {intensity: 0}, SimpleLightAnimation: {aLight: ., startIntensity: 0, endIntensity: 1, curve: [[0, -0.5], [1, 1]]}}
- Motes: {Particles: {}, SimpleParticleEmissionAnimation: {startCount: 0, endCount: 50}}
)",
                 {"virtual_lab"});
    const Ref<SimplePositionAnimation> mover = driver.get<SimplePositionAnimation>();
    mover->GoTo(0.5f);
    // The curve is 1.5 at the halfway point, so without the hold y would be 1.5 and not 1.
    EXPECT_FLOAT_EQ(mover->node().localPosition().y, 1) << "held on the end value";
    const Ref<SimpleLightAnimation> lamp = driver.get<SimpleLightAnimation>();
    lamp->GoTo(0);
    // The curve is -0.5 at 0, and GoTo counts from the end intensity: 1 + (0 - 1) * -0.5 = 1.5.
    // Counted from the start intensity it would be -0.5.
    EXPECT_FLOAT_EQ(lamp->aLight->intensity, 1.5f) << "past the end value";

    const Ref<SimpleParticleEmissionAnimation> motes = driver.get<SimpleParticleEmissionAnimation>();
    // The scene names no system for the animation, so it must have found the Particles beside it.
    // The assertion is fatal because the lines below read through the reference.
    ASSERT_TRUE(motes->system) << "its own object's particles";
    motes->Play();
    EXPECT_FLOAT_EQ(motes->system->rate, 0);
    driver.wait(0.25f);
    // A quarter of a second in, the rate must be clearly between 0 and 50; by 0.65 s the default
    // length has to be over.
    EXPECT_GT(motes->system->rate, 5);
    EXPECT_LT(motes->system->rate, 45);
    driver.wait(0.4f);
    EXPECT_FLOAT_EQ(motes->system->rate, 50);
}

TEST(SimpleAnimations, ALoopRunsAgainWithItsFlagClearedAndAShorterLengthEndsTheRun) {
    Driver driver;
    driver.scene(R"(
- Loop: {SimplePositionAnimation: {isLoop: true, length: 0.5}}
- Short: {SimplePositionAnimation: {length: 2}}
)",
                 {"virtual_lab"});
    const Ref<SimplePositionAnimation> loop = driver.get<SimplePositionAnimation>("Loop");
    loop->PlayReverse();
    // With a length of 0.5, 0.7 s lies about 0.2 s into the second cycle. The position is then
    // away from both ends, which tells a running cycle from a stopped one.
    driver.wait(0.7f);
    EXPECT_FALSE(loop->isPlaying) << "the flag clears at the first cycle's end";
    EXPECT_GT(loop->node().localPosition().x, 0.5f) << "the second cycle goes from the end value again";
    EXPECT_LT(loop->node().localPosition().x, 9.5f);

    const Ref<SimplePositionAnimation> shortened = driver.get<SimplePositionAnimation>("Short");
    shortened->Play();
    driver.wait(0.2f);
    // About 0.2 s have been played when the length drops from 2 to 0.1, so the run is already
    // beyond its new end. It has to finish on the end value, not stop where it was.
    shortened->SetLength(0.1f);
    driver.wait(0.1f);
    EXPECT_FALSE(shortened->isPlaying);
    EXPECT_EQ(shortened->node().localPosition(), Vec3(10, 10, 10));
}

// The scene for the whole pinch and fall sequence. Short lengths of 0.2 keep the grip quick, and
// equal start and end sizes keep the scale parts at size 1. Step colliders start disabled, so
// finding one enabled proves that the sequence reached that point. References set to ~ stay empty,
// so the sequence must also run without those objects. The ball's drag of 0.5 differs from both
// values the feather is expected to get, 3 and 0.
const char* const chamber = R"(
- for name in [L1, L2, R1, R2]:
    - $name: {SimpleRotationAnimation: {length: 0.2}}
- for name in [LeftPos, RightPos]:
    - $name: {SimplePositionAnimation: {length: 0.2}}
- for name in [LeftScale, RightScale]:
    - $name: {SimpleScaleAnimation: {startSize: [1, 1, 1], endSize: [1, 1, 1], length: 0.2}}
- Feather: {RigidBody: {isKinematic: false, useGravity: false}, free_fall.VelocityToTorque: {}, SimplePositionAnimation: {length: 0.2}}
- Ball: {RigidBody: {isKinematic: false, useGravity: false, drag: 0.5}, SimplePositionAnimation: {length: 0.2}}
- Lamp: {Light: {}, SimpleLightAnimation: {aLight: ., length: 0.5}}
- Warning: {active: false}
- Step1: {collider: box, Collider: {enabled: false}}
- Step2: {collider: box, Collider: {enabled: false}}
- Marks:
    children:
      - FeatherMark: {Animator: {Idle: {}, FALLFEATHER: {}, VACFALLFEATHER: {}}}
      - Graph: {active: false}
- Experiment:
    AudioSource: {}
    PinchAnimation:
      leftRotPart1: L1
      leftRotPart2: L2
      rightRotPart1: R1
      rightRotPart2: R2
      leftPos: LeftPos
      rightPos: RightPos
      leftScale: LeftScale
      rightScale: RightScale
      aPos: Feather
      bPos: Ball
      narration: .
      ttsNo3: FF_No3
      ttsNo5: FF_No5
      ttsNo4: FF_No4
      ttsNo45: FF_No45
      ttsNo6_LetusGoToTheMoon: FF_No6
      winEffectSound: FF_Win
      step1collider: Step1
      step2collider: Step2
      graphObj: Graph
      warning: Warning
      graph2Obj: ~
      reflectionProbe: ~
      aircompresseorSound: ~
      vacuumParticle: ~
      capsule: ~
      bgObj: ~
      SummeryCanvas: ~
      boardStepText: ~
      uis: ~
      result: ~
    StepCatcher: {feather: FeatherMark, ball: ~, buttonBlinker: ~}
)";

// Gives the name of the clip held by the experiment's audio source, or an empty string while it
// holds none, so a comparison fails cleanly instead of reading through an empty pointer.
String clipPlayed(Driver& driver) {
    const Shared<AudioClip> clip = driver.get<AudioSource>("Experiment")->clip();
    return clip ? clip->name() : String();
}

TEST(FreeFallExperiment, OneSequenceAtATimeAndTheFeatherGetsDragOnlyInAir) {
    Driver driver;
    driver.scene(chamber, {"virtual_lab"});
    const Ref<free_fall::PinchAnimation> pinch = driver.get<free_fall::PinchAnimation>();
    const Ref<RigidBody> feather = driver.get<RigidBody>("Feather"), ball = driver.get<RigidBody>("Ball");
    int intros = 0;
    // Counts finished grips. The waits below use the count to tell the first grip, in air, from
    // the second, in the vacuum.
    pinch->onIntroFinished += [&] { ++intros; };

    pinch->StartPinchAni_1();
    EXPECT_TRUE(feather->isKinematic && ball->isKinematic) << "held";
    EXPECT_FALSE(driver.find("Feather")->get<free_fall::VelocityToTorque>()->enabled());
    // Pressed while the grip is still running. Three seconds later the feather must still be held,
    // and the test presses again once the grip has ended.
    pinch->FallButtonAction();
    driver.wait(3);
    EXPECT_TRUE(feather->isKinematic) << "the fall waits for the grip to end";
    EXPECT_EQ(clipPlayed(driver), "FF_No3");
    driver.waitFor([&] { return intros == 1; }, "the grip ends", 20);
    EXPECT_EQ(clipPlayed(driver), "FF_No5");
    EXPECT_TRUE(driver.get<Collider>("Step1")->enabled());

    // The catcher drives the marker on the board and the pinch drives the real bodies, so the test
    // calls both. The marker's state depends on the medium: FALLFEATHER here, VACFALLFEATHER in
    // the second run.
    driver.get<free_fall::StepCatcher>()->OnFallButtonClicked();
    driver.wait(0.05f);
    EXPECT_TRUE(driver.get<Animator>("FeatherMark")->state().isName("FALLFEATHER"));
    pinch->FallButtonAction();
    driver.wait(2.4f);
    EXPECT_FALSE(feather->isKinematic);
    // The scene gives the feather no drag, so the 3 is set by the sequence. The ball must come
    // through with its 0.5 untouched.
    EXPECT_FLOAT_EQ(feather->drag, 3);
    EXPECT_FLOAT_EQ(ball->drag, 0.5f) << "the ball keeps the scene's drag";
    EXPECT_TRUE(driver.find("Feather")->get<free_fall::VelocityToTorque>()->enabled());
    EXPECT_FALSE(driver.get<Collider>("Step1")->enabled());
    driver.wait(10);
    EXPECT_TRUE(driver.find("Graph")->activeInHierarchy());
    // The second collider marks the end of the air run. The vacuum flag is read a moment later,
    // and the pump sequence below starts from that state.
    driver.waitFor([&] { return driver.get<Collider>("Step2")->enabled(); }, "the air run ends", 30);
    driver.wait(0.1f);
    EXPECT_TRUE(pinch->isVacuum);

    // The pump waits for its light before it grips again, and blocks the others meanwhile.
    pinch->StartPinchAni_3(driver.get<SimpleLightAnimation>());
    driver.wait(1);
    EXPECT_TRUE(driver.find("Warning")->activeInHierarchy()) << "the light has not started";
    driver.get<SimpleLightAnimation>()->Play();
    // The light's length is 0.5, so 1.2 s is enough for it to finish and for the warning to go
    // away again.
    driver.wait(1.2f);
    EXPECT_FALSE(driver.find("Warning")->activeInHierarchy());
    driver.waitFor([&] { return intros == 2; }, "the second grip ends", 20);
    EXPECT_EQ(clipPlayed(driver), "FF_No5") << "in the vacuum only the call to drop";
    driver.get<free_fall::StepCatcher>()->OnFallButtonClicked();
    driver.wait(0.05f);
    EXPECT_TRUE(driver.get<Animator>("FeatherMark")->state().isName("VACFALLFEATHER"));
    pinch->FallButtonAction();
    driver.wait(2.4f);
    // The drag of 3 from the air run must be taken back to 0, otherwise the feather would still
    // fall slowly in the vacuum.
    EXPECT_FLOAT_EQ(feather->drag, 0);
}

TEST(FreeFallPlayer, ARescueBelowTheFloorAndAMoveOneFrameLater) {
    Driver driver;
    driver.scene(R"(
- Spot: {position: [3, 0, 4], rotation: [0, 90, 0]}
- Player: {position: [0, 1, 0], rotation: [0, 45, 0], CharacterController: {}, free_fall.PlayerTeleport: {teleportSpot: Spot}}
)",
                 {"virtual_lab"});
    const Ref<Node> player = driver.find("Player");
    Log::setEnabled(true);
    // Pins the boundary: the rescue needs a height strictly below `lowest`, so a player standing
    // exactly on it is left alone.
    player->setPosition({0, free_fall::PlayerTeleport::lowest, 0});
    driver.wait(0.1f);
    EXPECT_FLOAT_EQ(player->position().y, free_fall::PlayerTeleport::lowest) << "at the line exactly it stays";
    player->setPosition({1, -50, 1});
    driver.wait(0.1f);
    EXPECT_EQ(player->position(), Vec3(0, 1, 0));
    // The player began turned by 45 degrees. Expecting 0 shows that the rescue restores the
    // starting position but resets the rotation.
    EXPECT_NEAR(player->euler().y, 0, 0.01f) << "upright and facing forward";

    const Ref<free_fall::PlayerTeleport> teleport = player->get<free_fall::PlayerTeleport>();
    // Called twice within one frame: the repeat must neither move the player early nor spoil the
    // single move that follows.
    teleport->DeleayTeleport();
    teleport->DeleayTeleport();
    EXPECT_EQ(player->position(), Vec3(0, 1, 0)) << "not before the frame's end";
    driver.wait(0.1f);
    EXPECT_NEAR(distance(player->position(), Vec3(3, 0, 4)), 0, 0.001f);
    // The player takes over the spot's rotation as well as its position.
    EXPECT_NEAR(player->euler().y, 90, 0.01f);
    player->setPosition({0, -60, 0});
    driver.wait(0.1f);
    // The rescue still leads to the player's original place (0, 1, 0), not to the spot it was
    // moved to in between.
    EXPECT_EQ(player->position(), Vec3(0, 1, 0)) << "the watch runs again after the move";
}

// FF_No3 is listed twice on purpose: the first matching entry has to win.
TEST(FreeFallBoard, FollowsTheNarrationByItsClip) {
    Driver driver;
    driver.scene(R"(
- Voice: {AudioSource: {}}
- Board:
    Text: 처음
    BoardStepControl:
      narrationSource: Voice
      boardText: Board
      clipTexts: [{clip: FF_No3, text: 셋}, {clip: FF_No3, text: 둘째}, {clip: FF_No5, text: 다섯}]
)",
                 {"virtual_lab"});
    const Ref<Text> board = driver.get<Text>("Board");
    const Ref<AudioSource> voice = driver.get<AudioSource>("Voice");
    driver.wait(0.2f);
    EXPECT_EQ(board->text(), "처음") << "before the narration has played";
    voice->playClip(Assets::find<AudioClip>("FF_No3"));
    driver.wait(0.1f);
    EXPECT_EQ(board->text(), "셋") << "the first entry of a clip";
    voice->playClip(Assets::find<AudioClip>("FF_No5"));
    driver.wait(0.1f);
    EXPECT_EQ(board->text(), "다섯");
    voice->playClip(Assets::find<AudioClip>("FF_No4"));
    driver.wait(0.1f);
    // The board showed the text of FF_No5 just before, so an empty text proves that an unlisted
    // clip clears the board instead of leaving the old line.
    EXPECT_EQ(board->text(), "") << "a clip without an entry";
}

// Platform 11 appears twice in the label's pairs, and here the last match wins, the reverse of the
// board's rule for duplicate clips.
TEST(FreeFallSmallParts, TumbleLineAndPlatformText) {
    Driver driver;
    driver.scene(R"(
- Body: {RigidBody: {useGravity: false}, free_fall.VelocityToTorque: {}}
- A: {position: [1, 2, 3]}
- Line: {LineRenderer: {worldSpace: true}, LineRendererExtention: {transforms: [A, Body]}}
- Empty: {LineRenderer: {}, LineRendererExtention: {transforms: []}}
- Label:
    Text: 그대로
    PlatformDependentText: {m_TextComponent: ., m_PlatformTextPairs: [{m_Platform: 11, m_Text: 첫째}, {m_Platform: 2, m_Text: 창}, {m_Platform: 11, m_Text: 둘째}]}
)",
                 {"virtual_lab"});
    EXPECT_EQ(driver.get<Text>("Label")->text(), "둘째") << "on Android the later pair wins";
    driver.wait(0.1f);
    EXPECT_EQ(driver.get<LineRenderer>("Line")->pointCount(), 2);
    // Points follow the order of the transforms list, so the first is the position of A. An empty
    // list must give a line with no points.
    EXPECT_EQ(driver.get<LineRenderer>("Line")->points[0], Vec3(1, 2, 3));
    EXPECT_EQ(driver.get<LineRenderer>("Empty")->pointCount(), 0);

    const Ref<RigidBody> body = driver.get<RigidBody>("Body");
    body->velocity = {0, -0.1f, 0};
    driver.wait(0.1f);
    // A speed of exactly 0.1 still counts as too slow to tumble.
    EXPECT_EQ(body->angularVelocity, Vec3()) << "no spin at 0.1";
    body->velocity = {0, -2, 0};
    // Without angular drag, nothing damps the spin before it is read.
    body->angularDrag = 0;
    driver.wait(0.05f);
    EXPECT_GT(body->angularVelocity.length(), 0) << "a fast body tumbles";
}

TEST(FreeFallCopy, TheObjectControllerLogsItsDistanceEveryFrameNearOrFar) {
    Driver driver;
    driver.scene(R"(
- Copy: {LabCopy: {ways: {exitsToCatalogue: false, exitRestarts: true, logsDistance: true}}}
- Target: {position: [0, 0, 2]}
- Cbot: {ObjectsController: {touchObj: Target, animator: ~}}
)",
                 {"virtual_lab"});
    int close = 0;
    driver.get<ObjectsController>()->OnDistanceClose += [&] { ++close; };
    Log::record();
    // Taken as a baseline, so lines logged before the three steps do not count.
    const int before = Log::count("Dis 2");
    for (int i = 0; i < 3; ++i) driver.step();
    EXPECT_EQ(Log::count("Dis 2"), before + 3) << "one line a frame, far from the target";
    driver.find("Target")->setPosition({0, 0, 0.2f});
    for (int i = 0; i < 2; ++i) driver.step();
    EXPECT_EQ(Log::count("Dis 0.2"), 2);
    // The event is raised on each frame spent close to the target, not just on the frame of
    // arrival: two steps, two calls.
    EXPECT_EQ(close, 2);
}

}  // namespace
}  // namespace vq::app::virtual_lab
