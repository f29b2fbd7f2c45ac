/*
 * Drives small scenes through simulated time, taps, drags, pinches and shakes, and checks what the
 * lesson helpers leave behind. Most tests share one stage and gather their callbacks in a string,
 * so a single comparison shows which ran, how often and in what order. The others build a scene of
 * their own, for tracking, shadows, music and singletons. Waits are chosen just before or after a
 * moment of interest, so a change to a delay or a clip length in a scene also changes the waits
 * that depend on it.
 */
#include "frameworks/state_lesson/state_lesson.h"

#include <gtest/gtest.h>

#include "frameworks/state_lesson/accelerometer.h"
#include "frameworks/state_lesson/cast_shadow.h"
#include "frameworks/state_lesson/local_storage.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"

namespace vq::app::state_lesson {

// The positions and sizes here are the source of the numbers in the tests: Ball and Goal stand at
// x -3 and 3, Piece has a return delay of 2 s, and Board reaches up to y -5. Ball glows itself, in
// a red without green or blue.
constexpr const char* stage = R"(
- Camera: {tag: MainCamera, Camera: {}}
- Sound: {use: state_lesson/sound, assets: {AudioClip: {Sound_NA_Long: {text: 안녕, length: 3.2}, Sound_NA_Fail: 다시}}}
- Ball: {shape: sphere, position: [-3, 0, 10], color: "#808080", collider: sphere,
         ObjectTouch: {Obj_Glow: ., tarGetColor: "#ff0000"}, ObjectMouseMove: {ColliderName: Goal}}
- Goal: {position: [3, 0, 10], Collider: {boxSize: 1, isTrigger: true}}
- Model: {position: [0, 3, 10], TovinPinchScaleLimit: {Camera: ~, minScale: 0.5, maxScale: 1.5}}
- Piece: {shape: cube, position: [0, -3, 10], Collider: {boxSize: 1},
          ObjectMouseMove: {returnsHome: true, ColliderName: Home, Colliders: [Home, Wrong], returnDelay: 2, dragSize: 0.5,
                           restSize: 2}}
- Home: {position: [3, -3, 10], Collider: {boxSize: 1, isTrigger: true}}
- Wrong: {position: [-3, -3, 10], Collider: {boxSize: 1, isTrigger: true}}
- Tile: {shape: cube, position: [6, -6, 10], Collider: {boxSize: 1},
         ObjectMouseMove: {judgesAtRelease: true, ColliderName: Board, XCollider: Line, YCollider: ~, snapX: -1.5}}
- Board: {position: [0, -6, 10], Collider: {boxSize: [6, 2, 1], isTrigger: true}}
- Line: {position: [-1.5, -6, 10], Collider: {boxSize: [0.4, 2, 1], isTrigger: true}}
)";

struct StateLesson : testing::Test {
    void SetUp() override { driver.scene(stage, {"state_lesson"}); }
    // The callback holds a pointer to the fixture, so it must not run after the test has ended.
    Callback<> note(const char* what) {
        return [this, what] { calls += what; };
    }

    Driver driver;
    String calls;
};

TEST_F(StateLesson, OnlyTheLastNarrationCallsBackASecondAfterItsClip) {
    narrate("Sound_NA_AR", note("replaced"));
    narrate("Sound_NA_Long", note("long"));
    // The long clip lasts 3.2 s and the callback comes 1 s later, at 4.2 s: not yet at 4.1, but
    // done at 4.3.
    driver.wait(4.1f);
    EXPECT_EQ(calls, "");
    driver.wait(0.2f);
    EXPECT_EQ(calls, "long");

    narrate("Sound_NA_Long", note("stopped"));
    SoundManager::Instance()->StopSound();
    // Longer than the 4.2 s after which the callback would have come, had it not been forgotten.
    driver.wait(5);
    // With the scene's manager gone, the next narration makes one on demand. It has no clips, so
    // the callback comes after the delay of 1 s alone.
    driver.find("Sound")->destroyNow();
    narrate("Sound_NA_Missing", note(" missing"));
    driver.wait(1.1f);
    EXPECT_EQ(calls, "long missing");
}

TEST_F(StateLesson, AMissingNarrationCanCallBackAtOnceAndLeaveTheOneHeard) {
    const Ref<SoundManager> sound = SoundManager::Instance();
    sound->missingCallsBackAtOnce = true;
    narrate("Sound_NA_Long", note("long"));
    narrate("Sound_NA_Missing", note("missing"));
    EXPECT_EQ(calls, "missing");
    driver.wait(5);
    EXPECT_EQ(calls, "missing");  // the end of the first was cancelled
    narrate("Sound_NA_Long");
    driver.wait(1);
    narrate("Sound_NA_Missing");
    // One second into a clip of 3.2 s, the missing narration has not interrupted it.
    EXPECT_EQ(sound->NarrationPlaying(), "Sound_NA_Long");
}

// The timer keeps one callback for all its pending completions. Those due at 1 s and 2 s therefore
// both run "b", which was set last, and "a" is lost. Stopping the timer drops "c" before its
// second is over.
TEST_F(StateLesson, EveryPendingCompletionRunsTheLatestCallback) {
    startTimer(2, note("a"));
    startTimer(1, note("b"));
    driver.wait(2.1f);
    startTimer(1, note("c"));
    Timer::Instance()->Stop();
    driver.wait(2);
    EXPECT_EQ(calls, "bb");
    EXPECT_TRUE(findNode("@state_lesson.Timer"));
}

TEST_F(StateLesson, AnObjectTakesPressesAndGlowsOnlyWhileEnabled) {
    const Ref<ObjectTouch> touch = driver.get<ObjectTouch>();
    const Shared<Material> material = driver.get<Renderer>("Ball")->material();
    const Color resting = material->color();
    touch->AddClickListener([this](String name) { calls += name; });
    touch->RunGlow();
    driver.tap("Ball");
    // The glow is on, but the pulse also waits for presses to be enabled, so the colour has not
    // moved and the tap was not counted.
    EXPECT_EQ(material->color(), resting);

    touch->SetButtonEnable(true);
    driver.tap("Ball");
    driver.tap("Goal");
    EXPECT_EQ(calls, "Ball");
    // The target is pure red, so at any strength of the pulse green is 0, whereas the resting grey
    // has some.
    EXPECT_EQ(material->color().g, 0);
    touch->StopGlow();
    EXPECT_EQ(material->color(), resting);
}

// The ball starts at x -3 and Goal stands at 3, so beyond 1.5 it has come at least three quarters
// of the way. The exact place is left open; what counts is that a further stroke does not move it.
// The pinch asks for 3 times the size and is held at the limit of 1.5.
TEST_F(StateLesson, ADraggedObjectStopsAtItsTargetAndAPinchAtItsLimit) {
    driver.drag("Ball", "Goal");
    const Vec3 landed = driver.find("Ball")->position();
    EXPECT_GT(landed.x, 1.5f);
    driver.stroke("Ball", {Vec2(-300, 0)});
    EXPECT_EQ(driver.find("Ball")->position(), landed);

    driver.pinch(3);
    EXPECT_EQ(driver.find("Model")->localScale(), Vec3::one * 1.5f);
}

TEST(StateLessonPinch, ARelativePinchWithLimitsKeepsItsObjectInsideItsBounds) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Model: {position: [1, 3, 10], TovinPinchScaleLimit: {Camera: ~, minScale: 0.5, maxScale: 4, Relative: true,
          limitsMove: true, xmin: -5, xmax: 5, ymin: -5, ymax: 3.5}}
)",
                 {"state_lesson"});
    driver.pinch(2);
    const Vec3 at = driver.find("Model")->position();
    EXPECT_NEAR(at.y, 3.5f, 0.05f);  // spread about the middle, it would have risen to 6
    EXPECT_GT(at.x, 1.5f);           // sideways it follows the pinch
    EXPECT_NEAR(at.z, 10, 1e-3f);
}

TEST_F(StateLesson, AReturningPieceIsJudgedWhereItIsLetGoAndRestsAgainAfterItsDelay) {
    const Ref<ObjectMouseMove> piece = driver.get<ObjectMouseMove>("Piece");
    const Vec3 home = driver.find("Piece")->position();
    EXPECT_FALSE(piece->XCollider);  // left out, it is no guide
    driver.drag("Piece", "Wrong");
    // Dropping the piece is not enough: the verdict follows from an overlap, which must be
    // reported first.
    driver.wait(0.1f);  // for the physics step that reports the overlap
    EXPECT_EQ(driver.find("Piece")->position(), home);
    EXPECT_EQ(SoundManager::Instance()->NarrationPlaying(), "Sound_NA_Fail");
    EXPECT_FALSE(piece->arrangement);
    // The collider has its drag size of 0.5 until the return delay of 2 s is over, and then its
    // rest size of 2.
    EXPECT_EQ(driver.get<Collider>("Piece")->boxSize, Vec3::one * 0.5f);

    driver.stroke("Piece", {Vec2(0, 200)});  // within the delay: it stays
    EXPECT_EQ(driver.find("Piece")->position(), home);
    driver.wait(2);
    EXPECT_EQ(driver.get<Collider>("Piece")->boxSize, Vec3::one * 2);

    driver.drag("Piece", "Home");  // the right target, though it is also listed among the wrong ones
    driver.wait(0.1f);
    EXPECT_TRUE(piece->arrangement);
    EXPECT_EQ(driver.find("Piece")->position(), home);
    // The earlier narration of failure has ended, and the right target has not started another.
    EXPECT_EQ(SoundManager::Instance()->NarrationPlaying(), "");
}

TEST_F(StateLesson, APieceJudgedAtItsReleaseSnapsToItsGuideAndCountsFromItsFirstDrop) {
    const Ref<ObjectMouseMove> tile = driver.get<ObjectMouseMove>("Tile");
    const Vec3 home = driver.find("Tile")->position();
    driver.drag("Tile", "Line");
    driver.wait(0.1f);
    EXPECT_TRUE(tile->arrangement);
    // The tile takes x from the guide's snap value, so the result is exact wherever the drop
    // landed.
    EXPECT_FLOAT_EQ(driver.find("Tile")->position().x, -1.5f);

    driver.stroke("Tile", {Vec2(0, 300)});  // off the board again
    driver.wait(0.1f);
    // Once placed, the tile stays counted even off the board, and it is not sent home as a
    // returning piece would be.
    EXPECT_TRUE(tile->arrangement);
    EXPECT_NE(driver.find("Tile")->position(), home);

    tile->objState = ObjectMouseMove::Obj_State::Stop;
    driver.stroke("Tile", {Vec2(0, -300)});
    // The board is 2 high about y -6, so its top edge is at -5. Above that, the tile has not
    // followed the stroke back.
    EXPECT_GT(driver.find("Tile")->position().y, -5);  // frozen
    tile->ResetObj();
    EXPECT_EQ(driver.find("Tile")->position(), home);
    EXPECT_FALSE(tile->arrangement);
}

// Stopping without having started must leave the detector usable. The quiet second shows that
// running alone reports nothing; how many reports a shake gives is left open.
TEST_F(StateLesson, AShakeIsStillNoticedAfterSeveralStops) {
    const Ref<Accelerometer> detector = Accelerometer::Instance();
    for (int round = 0; round < 3; ++round) detector->StopAccelerometer();
    detector->SetShakeEvent(note("!"));
    detector->RunAccelerometer();
    driver.wait(1);
    EXPECT_EQ(calls, "");
    driver.shake();
    driver.wait(0.5f);
    EXPECT_NE(calls, "");
}

TEST_F(StateLesson, KeepsValuesAndEveryScreenshotOfADay) {
    const Ref<LocalStorage> storage = LocalStorage::Instance();
    storage->SaveData("float", 3.5f);
    storage->SaveData("double", 3.5);
    EXPECT_EQ(std::get<float>(storage->LoadData("float", Data_Type::Float)), 3.5f);
    // A stored double is not converted on loading as a float: the result holds the variant's first
    // alternative instead of a value.
    EXPECT_EQ(storage->LoadData("double", Data_Type::Float).index(), 0u);

    // Both are taken within one frame, so the second must not overwrite the first; the step comes
    // before the files are counted.
    TakeScreenshot::Take();
    TakeScreenshot::Take();
    driver.step();
    EXPECT_EQ(Files::namesIn(Paths::join(Gallery::folder(), "Gallery")).size(), 2);
}

// Both nodes are present at once, and leaving must still end the application.
TEST_F(StateLesson, ATextbookLaunchQuitsEvenBesideTheCatalogue) {
    Node::create("OnKessaPlay");
    Node::create("OnHollinPlay");
    ExitController::Instance()->ApplicationExit();
    driver.untilQuit(1);
}

}  // namespace vq::app::state_lesson

namespace vq::app::state_lesson {

// Twin is a second target for the marker Hand, so its sighting runs the callback set for "Hand"
// too. Screen has no callback and adds nothing, and an event set for an unknown name stays silent.
TEST(StateLessonTracking, EachTargetCallsBackByItsNameAndShowsItsFirstChild) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}}
- Tracking: {ImageTrackControl: {handlesEachTarget: true, trackableBehaviours: [Hand, Screen, Twin]}}
- Hand: {ImageTarget: {}, children: [{Card: {shape: cube, active: false}}, Other]}
- Screen: {ImageTarget: {}}
- Twin: {ImageTarget: {marker: Hand}}
)",
                 {"state_lesson"});
    String calls;
    const Ref<ImageTrackControl> tracking = ImageTrackControl::Instance();
    tracking->SetTackedEvent("Hand", [&calls](String name) { calls += "+" + name; });
    tracking->SetUnTackedEvent("Hand", [&calls](String name) { calls += "-" + name; });
    tracking->SetTackedEvent("Nobody", [&calls](String) { calls += "?"; });
    const auto report = [&](const char* target, TrackingStatus status) {
        driver.get<ImageTarget>(target)->report(status);
    };

    report("Hand", TrackingStatus::Tracked);
    EXPECT_TRUE(driver.find("Card")->active());
    report("Twin", TrackingStatus::Tracked);
    report("Screen", TrackingStatus::Tracked);
    report("Hand", TrackingStatus::NoPose);
    EXPECT_FALSE(driver.find("Card")->active());
    // Hand and Twin were found, then Hand was lost: three calls, in that order.
    EXPECT_EQ(calls, "+Hand+Hand-Hand");

    // Reports that arrive after the control is destroyed must neither call back nor show the card.
    driver.find("Tracking")->destroyNow();
    report("Hand", TrackingStatus::Tracked);
    EXPECT_EQ(calls, "+Hand+Hand-Hand");
    EXPECT_FALSE(driver.find("Card")->active());
}

}  // namespace vq::app::state_lesson

namespace vq::app::state_lesson {

TEST(StateLessonShadow, GrowsAsTheObjectNearsTheLampAndFallsOnlyOnTheScreen) {
    Driver driver;
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -5]}
- Lamp: {position: [0, 0, 0]}
- Ball: {shape: sphere, position: [0, 0, 5], CastShadow: {Light: Lamp, Screen: Screen, screenSize: [4, 4], Silhouette: Dark}}
- Screen: {shape: quad, size: [4, 4, 1], position: [0, 0, 10], children: [{Dark: {shape: quad, color: black}}]}
)",
                 {"state_lesson"});
    const Ref<Node> ball = driver.find("Ball"), dark = driver.find("Dark");
    driver.step();
    EXPECT_TRUE(dark->active());
    // The shadow grows by the screen's distance from the lamp over the ball's: 10 / 5 = 2.
    EXPECT_NEAR(dark->localScale().x, 2, 1e-4f);
    EXPECT_NEAR(dark->position().z, 10, 0.02f);

    // Now the factor is 10 / 2.5 = 4, which also carries the shadow's centre from x 0.5 to 2. With
    // the ball at x 1 the centre would lie at 4, while the screen ends at 2.
    ball->setPosition({0.5f, 0, 2.5f});
    driver.step();
    EXPECT_NEAR(dark->localScale().x, 4, 1e-4f);
    EXPECT_NEAR(dark->position().x, 2, 1e-4f);

    ball->setPosition({1, 0, 2.5f});  // its shadow would fall beside the screen
    driver.step();
    EXPECT_FALSE(dark->active());
    ball->setPosition({0, 0, 12});  // behind the screen
    driver.step();
    EXPECT_FALSE(dark->active());
    ball->setPosition({0, 0, 5});
    driver.step();
    EXPECT_TRUE(dark->active());
    // Hiding the ball must take its shadow along, though the silhouette is a child of the screen
    // and not of the ball.
    ball->hide();
    driver.step();
    EXPECT_FALSE(dark->active());
}

}  // namespace vq::app::state_lesson

namespace vq::app::state_lesson {

TEST(StateLessonMusic, LoopsOnASourceOfItsOwnBesideTheNarration) {
    Driver driver;
    driver.scene(R"(
- Sound:
    use: state_lesson/sound
    SoundManager: {hasBGM: true, audioBGMClips: [Bgm_Forest]}
    assets: {AudioClip: {Bgm_Forest: 숲속의 아침}}
)",
                 {"state_lesson"});
    SoundManager::Instance()->PlayBGM("Bgm_Forest");
    narrate("Sound_NA_AR");
    const Ref<AudioSource> music = driver.get<AudioSource>("audioSourceBGM");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    SoundManager::Instance()->StopSound();
    // Stopping the narration does not reach the music, which has its own source.
    EXPECT_TRUE(music->isPlaying());
    SoundManager::Instance()->PlayBGM("Bgm_Missing");
    // An unknown tune replaces the current one with no clip, so the music falls silent.
    EXPECT_FALSE(music->isPlaying());
}

TEST(StateLessonSingleton, EachLessonHasItsOwnEvenWhenAnEarlierOneKeptItsObject) {
    Launcher::sceneText("- Sleeping: {active: false, LocalStorage: {}}", {"state_lesson"}, "e100000001");
    const Ref<LocalStorage> first = LocalStorage::Instance();
    EXPECT_EQ(first->node().name(), "Sleeping") << "one on an inactive object counts";
    // Kept alive, this storage is still there in the next lesson, where the search must pass it
    // over.
    first->node().keepAcrossScenes();

    Launcher::sceneText("- Empty", {"state_lesson"}, "e100000002");
    // The first must have survived the launch, or finding a different one would prove nothing.
    ASSERT_TRUE(first);
    const Ref<LocalStorage> second = LocalStorage::Instance();
    EXPECT_NE(second, first);
    // The second scene has no storage of its own, so one is made on a new object with the
    // generated name.
    EXPECT_EQ(second->node().name(), "@state_lesson.LocalStorage");
}

}  // namespace vq::app::state_lesson
