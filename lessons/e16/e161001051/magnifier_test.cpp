#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/drawn_record.h"

#include "lessons/e16/e161001051/touch_puzzle.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001051 {
namespace {

using Game = MainController;

struct Lesson {
    Driver driver;
    Ref<MainController> game;
    Ref<TouchControllScript> room;

    Lesson() {
        driver.launch("e161001051");
        driver.until("마커 없이 시작하기", 10);
        game = driver.get<MainController>();
        room = driver.get<TouchControllScript>("Environment");
    }

    void reach(int state, float timeout = 60) {
        driver.waitFor([&] { return game->gameState == state; }, formatText("state {0}", state), timeout);
    }
    bool shows(const char* name) { return driver.isVisible(name); }
    /// Without the card, from the start into the room's puzzle, the room at rest.
    void intoTheRoomWithoutTheCard() {
        driver.tap("마커 없이 시작하기");
        reach(Game::eGAME_TUTORIAL_START, 3);
        intoThePuzzle();
        idle();
    }
    /// Without the card, from the start to the first stage's video.
    void toTheFirstVideo() {
        driver.tap("마커 없이 시작하기");
        reach(Game::eGAME_TUTORIAL_START, 3);
        driver.tap("영상 보기");
        reach(Game::eGAME_TUTORIAL_1, 3);
    }
    /// Into the room by the stage bar, through the tutorial's forty seconds to the quiz.
    void intoTheQuiz() {
        driver.tap("볼록 렌즈로 보물 찾기");
        reach(Game::eGAME_LENS_TUTORIAL_1, 5);
        reach(Game::eGAME_QNA, 45);
        driver.until("PanelQnA", 2);
    }
    /// The quiz answered right and the demonstration watched, up to the puzzle taking the touches.
    void intoThePuzzle() {
        intoTheQuiz();
        driver.tap("ButtonAnswer2");
        driver.tap("확인");
        reach(Game::eGAME_LENS_TUTORIAL_2, 3);
        driver.until("보물 찾으러 가기", 35);
        driver.tap("보물 찾으러 가기");
        reach(Game::eGAME_LENS_TUTORIAL_3, 3);
        driver.waitFor([&] { return room->enabled(); }, "the puzzle", 3);
    }
    void idle() {
        driver.waitFor([&] { return !room->answerIsPlaying && !room->wrongIsPlaying; }, "the room at rest", 15);
    }
};

// The card found after the intro starts the first stage: the magnifier sweeps over the card, showing its writing
// larger than the card does, then the intro video and the four videos, in any order and one twice.
TEST(E161001051, TheMagnifierShowsTheCardsWritingLargerAndTheFourVideosLeadToTheRoom) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    ASSERT_TRUE(driver.isVisible("PanelMarker/Frame/Picture")) << "the guide shows the card that it asks for";
    EXPECT_EQ(driver.get<Image>("PanelMarker/Frame/Picture")->sprite()->emoji, "🗝️");
    driver.marker("TreasureCard");
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    EXPECT_TRUE(lesson.shows("Card") && lesson.shows("Magnify"));
    EXPECT_TRUE(driver.get<ImageTargetControllerCustom>("TreasureCard")->isTracking);

    // The lens shows what its camera sees of the card's copy: a smaller piece of the writing over a larger disc.
    const Ref<Camera> view = driver.get<Camera>("MagnifyRender");
    const Ref<Node> lens = driver.find("Magnify/Lens");
    const float depth = dot(driver.find("CardCopy")->position() - view->node().position(), view->node().forward());
    const float seenHeight = 2 * depth * std::tan(toRadians(view->fieldOfView / 2));
    const float lensHeight = lens->worldScale().x * lens->get<MeshRenderer>()->size().x;  // a disc
    EXPECT_GT(lensHeight / seenHeight, 1.5f) << "the writing is enlarged";
    const float before = driver.find("Magnify")->localPosition().x;
    driver.wait(5);
    const float swept = driver.find("Magnify")->localPosition().x;
    EXPECT_GT(swept, before + 0.3f) << "the magnifier sweeps to the right";
    EXPECT_NEAR(driver.find("MagnifyRender")->localPosition().x - swept, -13.56f, 0.01f) << "its view keeps up";

    driver.tap("영상 보기");
    lesson.reach(Game::eGAME_TUTORIAL_1, 3);
    EXPECT_TRUE(driver.get<VideoPlayer>("VideoScreen")->url().ends_with("/e161001051/Video/Magnify_05_01.mp4"));
    EXPECT_FALSE(lesson.shows("Card")) << "the card makes room for the video";
    for (const char* button : {"ButtonAnt", "ButtonKeyHole", "ButtonAnt", "ButtonPhone", "ButtonWrappingPaper"}) {
        driver.until(button, 20);
        driver.tap(button);
        driver.waitFor([&] { return lesson.game->gameState == Game::eGAME_TUTORIAL_1_CHECK; }, "a video", 3);
    }
    lesson.reach(Game::eGAME_LENS_TUTORIAL_1, 20);
    EXPECT_TRUE(driver.get<VideoPlayer>("VideoScreen")->url().ends_with("Magnifier_Bag.mp4"));
    EXPECT_TRUE(lesson.shows("Environment") && lesson.shows("Box"));
    EXPECT_FALSE(lesson.shows("VideoScreen"));
}

// The stage bar taken while a video's button fades to its video brings the magnifier's start without the video over it.
TEST(E161001051, TheStageBarTakenAsAVideoOpensLeavesNoVideoOverTheStart) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    lesson.toTheFirstVideo();
    driver.until("ButtonPhone", 20);
    driver.tap("ButtonPhone");
    driver.tap("돋보기 살펴보기");
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    driver.wait(2);
    EXPECT_TRUE(lesson.shows("PanelDialogueTutorialStart"));
    EXPECT_FALSE(lesson.shows("VideoScreen"));
    EXPECT_EQ(lesson.game->gameState, Game::eGAME_TUTORIAL_START);
}

// The way back to the start taken during the first stage's video, or at its four videos' choice, brings the card's
// guide again with neither the video nor its buttons left over it.
TEST(E161001051, TheWayBackFromTheVideosLeavesNothingOverTheCardsGuide) {
    for (const bool atTheChoice : {false, true}) {
        SCOPED_TRACE(atTheChoice ? "at the choice" : "during the video");
        Lesson lesson;
        Driver& driver = lesson.driver;
        lesson.toTheFirstVideo();
        if (atTheChoice) driver.until("ButtonPhone", 20);
        driver.tap("처음으로");
        lesson.reach(Game::eGAME_START, 3);
        driver.wait(2);
        EXPECT_TRUE(lesson.shows("PanelMarker/Frame"));
        for (const char* over : {"VideoScreen", "ButtonPhone", "ButtonKeyHole", "ButtonWrappingPaper", "ButtonAnt"}) {
            EXPECT_FALSE(lesson.shows(over)) << over;
        }
        driver.tap("마커 없이 시작하기");
        lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    }
}

// The stage bar taken to the room while the four videos' choice stands leaves no empty choice panel over the room.
TEST(E161001051, TheStageBarTakenAtTheVideoChoiceLeavesNoChoicePanelInTheRoom) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    driver.tap("마커 없이 시작하기");
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    driver.tap("영상 보기");
    driver.until("ButtonPhone", 20);
    EXPECT_TRUE(lesson.shows("PanelBackground"));
    driver.tap("볼록 렌즈로 보물 찾기");
    lesson.reach(Game::eGAME_LENS_TUTORIAL_1, 5);
    driver.wait(2);
    EXPECT_FALSE(lesson.shows("PanelBackground"));
    EXPECT_FALSE(lesson.shows("돋보기로 무엇을 볼까요?"));
}

// The stage bar from the intro video to the room, then the quiz: a wrong answer only sounds and speaks; the right one
// explains, its exit blinks twice after 16 s, and the water drop then shows the invitation's first word enlarged.
TEST(E161001051, TheQuizAndTheWaterDropThatEnlargesTheInvitation) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    lesson.toTheFirstVideo();
    driver.wait(1);
    lesson.intoTheQuiz();
    EXPECT_FALSE(lesson.shows("VideoScreen")) << "the stage bar leaves the intro video behind";
    EXPECT_EQ(driver.find("TreasureCard")->position(), ImageTargetControllerCustom::parkedPosition);
    driver.tap("ButtonAnswer1");
    driver.wait(1);
    EXPECT_FALSE(lesson.shows("PanelDialogueQNA")) << "a wrong answer shows no dialogue";
    EXPECT_TRUE(lesson.shows("PanelQnA"));
    driver.tap("ButtonAnswer2");
    EXPECT_TRUE(
        driver.get<Text>("PanelDialogueQNA/Window/Text")->text().starts_with("<color=#2be8df>맞았어요!</color>"));
    EXPECT_FALSE(lesson.shows("PanelQnA"));
    const Ref<Image> exit = driver.get<Image>("ButtonDialougeExit");
    const float bright = exit->color.a;
    driver.wait(15.5f);
    EXPECT_EQ(exit->color.a, bright) << "not before 16 s";
    int dims = 0;
    bool dim = false;
    for (int i = 0; i < 40; ++i) {
        driver.wait(0.1f);
        if (!dim && exit->color.a < bright) ++dims;
        dim = exit->color.a < bright;
    }
    EXPECT_EQ(dims, 2) << "two blinks, then none";

    driver.tap("확인");
    lesson.reach(Game::eGAME_LENS_TUTORIAL_2, 3);
    driver.wait(14);
    EXPECT_EQ(driver.get<Text3D>("CardTextRoomIn")->text, "행복  랜드  초대장");
    EXPECT_TRUE(lesson.shows("SpoidObj")) << "the dropper over the invitation";
    driver.wait(9);
    EXPECT_TRUE(lesson.shows("MiniMask"));
    EXPECT_EQ(driver.get<Text3D>("CardTextRoomIn")->text, "랜드  초대장");
    EXPECT_GT(driver.get<Text3D>("Enlarged")->size, 1.5f * driver.get<Text3D>("CardTextRoomIn")->size)
        << "the word under the drop is enlarged";
    driver.until("보물 찾으러 가기", 10);
    driver.wait(1.1f);
    EXPECT_EQ(driver.find("Player")->position(), Vec3()) << "the guided look ends at home";
}

// With the card laid and the letters' sizes checked, the demonstration and the puzzle after it play on: the word that
// the drop enlarged stays in the room as the invitation's writing does, a few pixels high from the room's overview,
// where the check stopped the play at it.
TEST(E161001051, WithTheCardTheInvitationsEnlargedWordStaysInTheRoomThroughThePuzzle) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    driver.checksLetterSizes = true;
    driver.marker("TreasureCard");
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    lesson.intoThePuzzle();
    EXPECT_TRUE(lesson.shows("MiniMask/Enlarged"));
    driver.wait(3);
    driver.tap("CoinBox");
    driver.wait(1);
}

// The puzzle: a wrong object goes, a lens-like one shows a tag picture large, the side views and the floors, and
// the four wheels swiped to 4-3-2-6 open the box.
TEST(E161001051, TheRoomsLensesShowTheCodeAndTheWheelsOpenTheBox) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    const Ref<TouchControllScript> room = lesson.room;
    driver.tap("마커 없이 시작하기");
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    lesson.intoThePuzzle();

    driver.tap("Ball");
    EXPECT_FALSE(lesson.shows("Ball")) << "a wrong object leaves at once";
    EXPECT_EQ(driver.text("PanelObjName/Text"), "배구공");
    driver.wait(0.6f);
    EXPECT_EQ(driver.text("Dialogue/Text"), "좀 더 생각해 보세요.");
    lesson.idle();

    driver.tap("SM_Cup");
    driver.wait(3.5f);
    const Ref<SkinnedMeshRenderer> cup = driver.get<SkinnedMeshRenderer>("SM_Cup");
    EXPECT_FALSE(cup->captionShown()) << "close up, the cup's name tag would fill the top of the screen";
    EXPECT_LT(cup->color().a, 0.6f) << "the code tag behind it shows through the cup";
    int shown = 0;
    for (int n = 1; n <= 9; ++n) shown += lesson.shows(formatText("Tag_{0}", n).c_str());
    EXPECT_EQ(shown, 1) << "one tag picture, enlarged";
    EXPECT_EQ(driver.find("Box")->localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(driver.text("PanelObjName/Text"), "일회용투명커피컵");
    lesson.idle();
    EXPECT_FALSE(lesson.shows("SM_Cup")) << "a found object leaves the room";
    EXPECT_TRUE(cup->captionShown()) << "and takes its tag along for the next round";
    EXPECT_EQ(cup->color().a, 1);
    EXPECT_EQ(driver.find("Box")->localScale(), Vec3::one);

    driver.tap("◀ 왼쪽 보기");
    driver.until("↩ 가운데로", 3);
    EXPECT_TRUE(room->isLeft);
    driver.tap("↩ 가운데로");
    driver.wait(1.2f);
    EXPECT_FALSE(room->isLeft);
    driver.tap("⬆ 2층으로");
    driver.until("⬇ 1층으로", 10);
    EXPECT_NEAR(distance(driver.find("Player")->position(), Vec3(-3.9f, 2.72f, 2)), 0, 0.01f);
    driver.tap("⬇ 1층으로");
    driver.until("⬆ 2층으로", 12);
    EXPECT_NEAR(driver.find("Player")->position().length(), 0, 0.01f);
    lesson.idle();

    driver.tap("CoinBox");
    driver.until("ThinkPanel", 3);
    const struct {
        const char* wheel;
        int swipes;
        float dy;
    } code[] = {{"LockRollA", 4, -60}, {"LockRollB", 3, -60}, {"LockRollC", 2, -60}, {"LockRollD", 3, 60}};
    for (const auto& [wheel, swipes, dy] : code) {
        for (int i = 0; i < swipes; ++i) {
            driver.stroke(wheel, {Vec2(0, dy / 3), Vec2(0, dy / 3), Vec2(0, dy / 3)});
            driver.wait(0.3f);
        }
    }
    EXPECT_EQ(room->lockRollAngleIndexD, 0) << "the lock has reset its wheels' counts";
    lesson.reach(Game::eGAME_LENS_TUTORIAL_4, 3);
    driver.until("PanelDialogueComplete", 8);
    EXPECT_LT(driver.find("Lid")->localEuler().x, 300) << "the lid stands open";
    EXPECT_GT(driver.find("Lid")->localEuler().x, 200);

    driver.tap("다시 하기");
    lesson.reach(Game::eGAME_START, 3);
    driver.until("마커 없이 시작하기", 3);
    EXPECT_FALSE(lesson.shows("Environment"));
}

// In the room seen whole, the things' name tags stood 3 to 9 pixels high, dots and smudges that no pupil could read:
// a tag shows only where its words read, as the pupil brings the card nearer or the view goes closer, and reads there.
TEST(E161001051, TheRoomsNameTagsShowOnlyWhereTheyRead) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const ScreenSize screen(width, height);
        Lesson lesson;
        Driver& driver = lesson.driver;
        lesson.intoTheRoomWithoutTheCard();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "the tag of")) << fault;
        EXPECT_TRUE(lesson.shows("SM_Cup") && lesson.shows("Bear")) << "the things themselves stay in sight";
        // Upstairs, before the shelf, each name reads whole.
        driver.tap("⬆ 2층으로");
        driver.until("⬇ 1층으로", 10);
        driver.wait(1);
        for (const char* thing : {"SM_Magicbead", "Binoculars", "Mirror"}) {
            const auto tag = driver.get<SkinnedMeshRenderer>(thing)->captionPlace(*Camera::main());
            EXPECT_TRUE(tag && tag->alpha > 0.99f) << thing;
        }
    }
}

// In the lock's view of a 4:3 tablet the bear's name and the bag's stood cut at the screen's edges: each name there
// shows whole or not at all.
TEST(E161001051, InTheLockViewEachNameShowsWholeOnTheScreenOrNotAtAll) {
    const struct {
        int width, height;
        bool bearNamed;  // the bear stands whole in the view
    } screens[] = {{1024, 768, false}, {1280, 720, true}};
    for (const auto [width, height, bearNamed] : screens) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const ScreenSize screen(width, height);
        Lesson lesson;
        Driver& driver = lesson.driver;
        lesson.intoTheRoomWithoutTheCard();
        driver.tap("CoinBox");
        driver.until("ThinkPanel", 3);
        driver.wait(1);
        Sight::lookAgain();
        bool bear = false;
        for (const auto& model : driver.find("Environment")->getAllInChildren<SkinnedMeshRenderer>()) {
            const auto place = model->captionPlace(*Camera::main());
            const std::vector<DrawnShape> drawn = DrawnRecord::of(*model);
            if (!place || place->alpha <= 0 || drawn.empty()) continue;
            const Rect &tag = drawn.back().whole, &picture = drawn.back().picture;  // its tag comes after its model
            EXPECT_TRUE(tag.x >= picture.x - 2 && tag.max().x <= picture.max().x + 2)
                << model->node().name() << "'s name runs from " << tag.x << " to " << tag.max().x;
            bear |= model->node().name() == "Bear";
        }
        EXPECT_EQ(bear, bearNamed);
    }
}

// The stage bar taken as the room moved (a wrong thing's feedback, a lens brought before the box, the turn to the
// lock) left the thing's name over the first stage's words, and the lock's hint and narration came over that stage.
TEST(E161001051, TheFirstStageTakenAsTheRoomMovesLeavesNothingOfTheRoom) {
    for (const char* thing : {"Ball", "SM_Cup", "CoinBox"}) {
        SCOPED_TRACE(thing);
        Lesson lesson;
        Driver& driver = lesson.driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        lesson.intoTheRoomWithoutTheCard();
        driver.tap(thing);
        driver.wait(0.3f);
        driver.tap("돋보기 살펴보기");
        lesson.reach(Game::eGAME_TUTORIAL_START, 3);
        driver.until("영상 보기", 5);
        driver.wait(3);
        EXPECT_FALSE(lesson.shows("PanelObjName"));
        EXPECT_FALSE(lesson.shows("ThinkPanel"));
        EXPECT_FALSE(lesson.shows("Dialogue"));
        EXPECT_EQ(Log::count("cannot start a routine"), 0);
    }
}

// Replayed while muted, the sound buttons still say muted. With the card in view, the room left in dial mode turns
// back to its own upright pose on the card, and seen from a side, it parks at that side's pose when the card goes.
TEST(E161001051, AMutedReplayKeepsTheMutedButtonAndTheCardsRoomTurnsHomeAndParksByItsView) {
    Lesson lesson;
    Driver& driver = lesson.driver;
    driver.marker("TreasureCard");
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    driver.tap("ButtonMute");
    EXPECT_EQ(AudioListener::volume, 0);
    driver.tap("처음으로");
    lesson.reach(Game::eGAME_START, 3);
    EXPECT_TRUE(lesson.shows("ButtonUnmute"));
    EXPECT_FALSE(lesson.shows("ButtonMute"));
    lesson.reach(Game::eGAME_TUTORIAL_START, 3);
    driver.tap("ButtonUnmute");
    EXPECT_EQ(AudioListener::volume, 1);

    lesson.intoThePuzzle();
    driver.wait(1);
    ASSERT_TRUE(driver.get<ImageTargetControllerCustom>("TreasureCard")->isTracking);
    driver.tap("CoinBox");
    driver.until("돌아가기", 3);
    driver.tap("돌아가기");
    driver.wait(1.5f);
    const Ref<Node> environment = driver.find("Environment");
    EXPECT_LT(angleBetween(environment->localRotation(), Quat::identity), 0.5f);
    EXPECT_LT(environment->localPosition().length(), 0.01f);

    // Seen from the left side, a card taken away parks the room at that side's pose before the camera.
    driver.tap("◀ 왼쪽 보기");
    driver.wait(1.2f);
    driver.marker("-");
    driver.wait(0.5f);
    EXPECT_EQ(driver.find("TreasureCard")->position(), ImageTargetControllerCustom::parkedPosition);
    EXPECT_LT(distance(environment->localPosition(), Vec3(-3.1f, 0, 9.1f)), 0.01f);
    EXPECT_TRUE(driver.get<ImageTrackerBehaviourCustom>("ARCamera")->startsOnEnable);

    driver.tap("ButtonQuit");
    driver.tap("예");
    driver.untilScene("Main", 5);
}

// A mesh of two materials, merged when its node wakes, draws as one sub-mesh the same size, also under a scale.
// The four video buttons come over the intro video's last frame: from 4:3 to 21:9 they lie on it whole, none of them
// across its edge.
TEST(E161001051, TheVideoButtonsLieWithinTheIntroVideo) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Lesson lesson;
        Driver& driver = lesson.driver;
        driver.tap("마커 없이 시작하기");
        lesson.reach(Game::eGAME_TUTORIAL_START, 3);
        driver.tap("영상 보기");
        driver.until("ButtonAnt", 30);
        ASSERT_TRUE(lesson.shows("VideoScreen"));
        const Rect video = *Sight::screenArea(*driver.find("VideoScreen"));
        for (const char* name : {"ButtonPhone", "ButtonKeyHole", "ButtonWrappingPaper", "ButtonAnt"}) {
            const Rect button = *Sight::screenArea(*driver.find(name));
            EXPECT_TRUE(button.x >= video.x && button.y >= video.y && button.max().x <= video.max().x &&
                        button.max().y <= video.max().y)
                << name << " at " << width << " x " << height;
        }
    }
}

TEST(E161001051Helpers, CombineMeshMergesTheSubMeshesInTheNodesOwnSpace) {
    Driver driver;
    driver.scene("- Holder: {scale: 2}");
    Shared<Mesh> mesh = make<Mesh>();
    mesh->vertices = {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(2, 1, 0), Vec3(3, 0, 0)};
    mesh->subMeshes = {{0, 1, 2}, {3, 4, 5}};
    const Ref<Node> holder = driver.find("Holder");
    const Ref<Node> shelf = Node::create("Shelf");
    shelf->hide();
    shelf->attachTo(holder);
    shelf->setLocalPosition(Vec3(1, 2, 3));
    shelf->add<MeshRenderer>()->setMesh(mesh);
    shelf->add<CombineMesh>();
    shelf->show();
    const Shared<Mesh> merged = shelf->get<MeshRenderer>()->sharedMesh();
    ASSERT_EQ(merged->subMeshes.size(), 1);
    EXPECT_EQ(merged->subMeshes[0].size(), 6);
    EXPECT_EQ(merged->bounds().max(), Vec3(3, 1, 0)) << "in the node's own units";
    EXPECT_EQ(shelf->localPosition(), Vec3(1, 2, 3));
}

// Two fingers zoom the object within half and four times, one finger turns it about its own vertical axis only.
TEST(E161001051Helpers, PinchToZoomScaleStaysInItsBoundsAndADragOnlyTurns) {
    Driver driver;
    driver.scene("- Gem: {shape: sphere, size: 0.5, position: [0, 0, 3]}");
    const Ref<PinchToZoomScript> zoom = driver.find("Gem")->add<PinchToZoomScript>();
    driver.pinch(3);
    EXPECT_GT(zoom->Scale, 1) << "spreading the fingers enlarges";
    for (int i = 0; i < 12; ++i) driver.pinch(0.2f);
    EXPECT_GE(zoom->Scale, 0.5f);
    EXPECT_LT(zoom->Scale, 0.6f) << "it comes near its least size";
    const float scale = zoom->Scale;
    driver.strokeAt(Vec2(200, 200), {Vec2(100, 0), Vec2(100, 0)});
    EXPECT_EQ(zoom->Scale, scale);
    EXPECT_NEAR(WithoutGyroController::WrapAngle(driver.find("Gem")->localEuler().y), -0.09f * 200, 0.5f);
}

// The catalogue's preview of the lock draws the room's coin box and its four brass wheels, where a red toolbox stood
// for it.
TEST(E161001051, ThePreviewOfTheLockDrawsTheCoinBoxsFourWheels) {
    Driver driver;
    expectDrawnPreviews(driver, "e161001051", 3, {{2, ""}});
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/e161001051");
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews[2]
                  ->draw.where([](const Figure& figure) { return figure.rect.size() == 4 && figure.rect[3] == 150; })
                  .size(),
              4)
        << "its four wheels";
    expectDrawnPreviewWordsReadable("e161001051", 2);
}

}  // namespace
}  // namespace vq::app::e161001051
