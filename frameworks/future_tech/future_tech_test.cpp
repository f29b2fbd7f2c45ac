#include <gtest/gtest.h>

#include "frameworks/future_tech/capsule_game.h"
#include "frameworks/future_tech/gaze.h"
#include "frameworks/future_tech/pupil_test.h"
#include "frameworks/future_tech/scene_manager.h"
#include "frameworks/future_tech/score_board.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/test_names.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::future_tech {

/// A rig with a button that arms after a second and a target of another tag beside it.
constexpr const char* gazeScene = R"(
- use: future_tech/rig
- Sounds: {use: future_tech/sounds, clips: [클릭01]}
- Manager: {FutureSceneManager: {leftCamera: LeftEye, rightCamera: RightEye, camera3DParent: camera3DParent, camera3D: camera3D, video: ~}}
- Pressed: {active: false}
- Button:
    use: future_tech/gaze_button
    text: 시작
    at: [0, 1.6, 4]
    active: true
    scale: [0.5, 0.5, 0.5]
    RayButton: {armDelay: 1, onPress: Pressed.show}
- Other: {position: [3, 1.6, 4], layer: Inside, Collider: {boxSize: [1, 1, 1]}, children: [{Mark: {shape: cube, size: 0.5}}]})";

TEST(FutureTechGaze, TheRingChoosesAnArmedButtonOnceAndNothingOfAnotherTag) {
    Driver driver;
    driver.scene(gazeScene, {"future_tech"});
    const auto ring = driver.get<c00030000_VRCircle>();
    const auto button = driver.get<RayButton>("Button");
    driver.gaze("Button");
    driver.wait(0.5f);
    EXPECT_EQ(ring->imgCircle->fillAmount(), 0) << "not armed yet, so not on the ring's layer";
    driver.wait(1);
    EXPECT_EQ(button->outline_Mat->getFloat("_OutlineEnabled"), 1) << "highlighted while looked at";
    driver.waitFor([&] { return button->isClicked; }, "the choice", 2);
    EXPECT_TRUE(driver.isVisible("Button/Face/Caption/Chosen"));
    EXPECT_EQ(button->outline_Mat->getFloat("_OutlineEnabled"), 0);
    EXPECT_FALSE(driver.find("Pressed")->active()) << "pressed half a second after the choice";
    driver.wait(0.6f);
    EXPECT_TRUE(driver.find("Pressed")->active());

    driver.find("Pressed")->hide();
    driver.find("Button")->setLayer(insideLayer());
    driver.wait(3);
    EXPECT_FALSE(driver.find("Pressed")->active()) << "a second choice does nothing";

    driver.gaze("Other");
    driver.wait(3);
    EXPECT_EQ(ring->imgCircle->fillAmount(), 1) << "full, and it stays so on a target of another tag";
    driver.turn(0, 60);
    driver.wait(0.1f);
    EXPECT_EQ(ring->imgCircle->fillAmount(), 0) << "empty at once when the gaze leaves";
}

TEST(FutureTechFrame, ASecondCommonObjectGoesAndTheFirstKeepsItsScores) {
    Driver driver;
    driver.scene("- Common: {FutureCommon: {}}", {"future_tech"});
    const Ref<FutureCommon> first = FutureCommon::Instance();
    first->setScene2Score(120);
    const Ref<Node> copy = Node::create("Copy");
    copy->add<FutureCommon>();
    driver.step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(FutureCommon::Instance(), first);
    EXPECT_EQ(first->Scene2Score(), 120);
}

TEST(FutureTechFrame, AChoiceWithoutThePackageLeavesTheLesson) {
    Driver driver;
    driver.scene(R"(
- Common: {FutureCommon: {}}
- Camera: {tag: MainCamera, Camera: {}}
- Chooser: {ModeChooser: {firstScene: Nowhere_Scene_1, assetBundle_Load_Panel: Panel}}
- Panel: {})",
                 {"future_tech"});
    driver.get<ModeChooser>()->SelectCameraMode(true);
    EXPECT_TRUE(FutureCommon::Instance()->IsVR());
    driver.untilQuit(5);  // a lesson not opened from the catalogue quits
}

TEST(FutureTechBoard, CountsUpToTheExactScoresAndStampsTheRankOfTheTotal) {
    Driver driver;
    driver.scene(R"(
- Common: {FutureCommon: {}}
- Camera: {tag: MainCamera, Camera: {}}
- Sounds: {use: future_tech/sounds}
- Board: {use: future_tech/score_board, rankS: 320, rankA: 220, unit: ""})",
                 {"future_tech"});
    const auto board = driver.get<ScoreBoard>();
    const std::pair<int, const char*> ranks[] = {{320, "rankS"}, {319, "rankA"}, {220, "rankA"}, {219, "rankB"}};
    for (const auto& [total, face] : ranks) EXPECT_EQ(board->rankFor(total)->name(), face) << total;
    board->rankSFrom = 390;
    board->rankAFrom = 1000;  // a board that never gives A
    EXPECT_EQ(board->rankFor(390)->name(), "rankS");
    EXPECT_EQ(board->rankFor(389)->name(), "rankB");
    board->rankSFrom = 320;
    board->rankAFrom = 220;

    FutureCommon::Instance()->setScene2Score(150);
    FutureCommon::Instance()->setScene3Score(0);
    board->totalRate = 0.5f;
    board->run(board->showBoard());
    driver.wait(1.5f);
    const String halfway = driver.text("score2Text");
    EXPECT_GT(std::stoi(halfway), 0);
    EXPECT_LT(std::stoi(halfway), 150);
    driver.wait(3.3f);  // a second into the total, which counts for two
    EXPECT_GT(std::stoi(driver.text("totalText")), 40);
    EXPECT_LT(std::stoi(driver.text("totalText")), 110);
    driver.wait(2);
    EXPECT_EQ(driver.text("score2Text"), "150");
    EXPECT_EQ(driver.text("score3Text"), "0");
    EXPECT_EQ(driver.text("totalText"), "150");
    EXPECT_TRUE(driver.isVisible("rankB"));
    EXPECT_FALSE(driver.isVisible("rankS"));
}

/// On a screen from 4:3 to 21:9, in the viewer or not.
class FutureOnEachScreen : public FuturePupil,
                           public testing::WithParamInterface<std::tuple<bool, std::pair<int, int>>> {
protected:
    const bool viewer = std::get<0>(GetParam());
    const ScreenSize screen{std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
};

// The exit button in the corner of the view shows whole to the pupil who looks the way the scene starts: on the
// screen, where further right it ran past the right edge of a 4:3 one, and in each eye of the viewer, past whose
// right edges it lay some 31 degrees right of ahead.
TEST_P(FutureOnEachScreen, TheExitButtonShowsWholeWhereThePupilFirstLooks) {
    begin("c000300003", viewer ? "Btn_VR" : "Btn_2D");
    driver.wait(1);
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Exit"));
    if (viewer) {
        EXPECT_EQ(outsideEachEye(*driver.find("Exit")), List<String>());
    } else {
        const Rect exit = *Sight::screenArea(*driver.find("Exit"));
        EXPECT_EQ(exit.intersection({0, 0, Screen::size().x, Screen::size().y}), exit);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FutureOnEachScreen,
                         testing::Combine(testing::Bool(), testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                                                           std::pair(2400, 1080))),
                         [](const auto& info) {
                             return modeAndScreenName(std::get<0>(info.param), std::get<1>(info.param), "Screen");
                         });

/// A lesson of the series: its code, its capsule game's scene, and the targets that its opening asks the pupil to
/// look into before its start button (`targets` of them, named `prefix` and a number from 0).
struct CapsuleLesson {
    const char* code;
    const char* scene;
    const char* prefix = "";
    int targets = 0;
};

/// A capsule game's lesson, in the viewer or not.
class CapsulePupil : public FuturePupil, public testing::WithParamInterface<std::tuple<CapsuleLesson, bool>> {
protected:
    const CapsuleLesson lesson = std::get<0>(GetParam());
    const bool viewer = std::get<1>(GetParam());

    /// Through the tutorial and the targets into the capsule game, up to its first stage.
    void intoTheGame() {
        begin(lesson.code, viewer ? "Btn_VR" : "Btn_2D");
        choose("tutorialOKBtn");
        for (int i = 0; i < lesson.targets; ++i) choose(lesson.prefix + toText(i), 60);
        driver.waitFor([&] { return armed("startBtn"); }, "startBtn to be armed", 60);
        choose("startBtn");
        driver.untilScene(lesson.scene);
        expectANightSky("the capsule game");  // where a daylight glow lay along the horizon
        choose("tutorialCapsuleObj");
    }

    /// From the first frame that the film's panel shows as it grows, its screen shows the film's first picture, where
    /// it stood bare white until the panel stood open and the film started.
    void expectTheFilmFromItsFirstPicture() {
        const Ref<Node> panel = driver.find("videoCanvas");
        driver.waitFor([&] { return panel->activeInHierarchy(); }, "the film's panel", 90);
        const Ref<RawImage> screen = driver.get<RawImage>("VideoScreen");
        const Ref<VideoPlayer> film = driver.get<VideoPlayer>("VideoScreen");
        driver.waitFor(
            [&] {
                Sight::lookAgain();
                return driver.isVisible("VideoScreen");
            },
            "the film's screen", 5);
        EXPECT_LT(panel->localScale().x, 0.5f) << "seen first as the panel opens";
        EXPECT_EQ(screen->texture, film->texture()) << "a bare screen";
        driver.wait(0.2f);
        EXPECT_EQ(film->frame(), 0) << "the first picture, still as the panel grows";
        EXPECT_FALSE(film->isPlaying()) << "the film starts once the panel stands open";
        driver.wait(0.5f);
        EXPECT_TRUE(film->isPlaying());
    }
};

/// Every lesson of the series with a capsule game, in the viewer and on the screen.
static auto capsuleLessonsInEachMode() {
    return testing::Combine(
        testing::Values(CapsuleLesson{"c000300001", "Flu_Scene_2", "Virus_", 4},
                        CapsuleLesson{"c000300002", "Weather_Scene_2"}, CapsuleLesson{"c000300003", "Space_Scene_2"},
                        CapsuleLesson{"c000300004", "Disaster_Scene_2"},
                        CapsuleLesson{"c000300005", "Personal_Scene_2"}, CapsuleLesson{"c000300006", "Aicare_Scene_2"}),
        testing::Bool());
}

static String capsulePlayName(const testing::TestParamInfo<std::tuple<CapsuleLesson, bool>>& info) {
    return String(std::get<0>(info.param).code) + (std::get<1>(info.param) ? "InTheViewer" : "OnTheScreen");
}

/// A capsule game's lesson, in the viewer and on the screen.
class FutureCapsuleSight : public CapsulePupil {};

// The laser sight that the capsule game shows with its tutorial capsule stands round the gaze's ring as the head turns,
// large enough to see on a small tablet: it was a dot of a few pixels far ahead.
TEST_P(FutureCapsuleSight, TheLaserSightStandsRoundTheAimAsTheHeadTurns) {
    const ScreenSize tablet(1024, 600);
    begin(lesson.code, viewer ? "Btn_VR" : "Btn_2D");
    Scenes::load(lesson.scene);
    driver.untilScene(lesson.scene);
    driver.waitFor([&] { return driver.find("laser_Target")->activeInHierarchy(); }, "the laser sight", 60);
    expectTheLaserSightRoundTheAim(driver, viewer);
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureCapsuleSight, capsuleLessonsInEachMode(), capsulePlayName);

/// A lesson whose opening tells of the job's world and of the job on two boards after its film.
class FutureJobBoards : public FuturePupil, public testing::WithParamInterface<const char*> {};

// Each board of the opening tells its whole sentences: where a sentence with a comma stood unquoted in the lesson's
// data, the board told it only up to the comma, "맞춤 서비스 전문가는 손님의 빅데이터를 모아 분석하고".
TEST_P(FutureJobBoards, EachTellsItsWholeSentences) {
    begin(GetParam(), "Btn_2D");
    choose("tutorialOKBtn");
    for (const char* board : {"analysis1Canvas", "analysis2Canvas"}) {
        driver.waitFor([&] { return driver.find(board)->activeInHierarchy(); }, board, 120);
        const String text = driver.text(String(board) + "/Face/Text");
        EXPECT_TRUE(text.ends_with("요.")) << board << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureJobBoards,
                         testing::Values("c000300002", "c000300003", "c000300004", "c000300005", "c000300006"));

/// On a small tablet.
class FutureCapsuleBoardOnASmallTablet : public CapsulePupil {
protected:
    const ScreenSize screen{1024, 600};
};

// Each capsule shot lights a picture on its stage's board with its caption, which stood 7 to 8 pixels high on a small
// tablet's screen and in the viewer's eyes. The pupil looks at each caption while the capsules still fly: it reads,
// and the board lies whole before the eyes. So does the mark ahead at the stage's end, which stood 11 pixels high, and
// so does each capsule's tag as long as it shows.
TEST_P(FutureCapsuleBoardOnASmallTablet, WhatTheGameWritesReadsWhereThePupilLooksAtIt) {
    intoTheGame();
    const int counts[] = {4, 4, 3};
    for (int stage = 1; stage <= 3; ++stage) {
        const String board = "capsule" + toText(stage) + "BG";
        // Each capsule shot goes at once with its tag, which shrank with the capsule's body through 8 to 11 pixels.
        driver.until("Capsule" + toText(stage) + "0", 30);
        int shot = 0;
        for (int i = 0; i < counts[stage - 1]; ++i) {
            const String capsule = "Capsule" + toText(stage) + toText(i);
            if (!driver.find(capsule)->activeInHierarchy()) continue;
            driver.waitFor([&] { return armed(capsule); }, capsule + " to be armed", 5);
            driver.gaze(capsule);
            for (int frame = 0; frame < 30; ++frame) {
                driver.step();
                Sight::lookAgain();
                for (const Ref<Text>& tag : driver.find(capsule)->getAllInChildren<Text>()) {
                    if (driver.isVisible(tag->node()))
                        EXPECT_GE(letterPixels(*tag), ScreenCheck::smallestLetters) << capsule << " at frame " << frame;
                }
            }
            ++shot;
        }
        EXPECT_GT(shot, 0);
        int read = 0;
        for (int i = 0; i < counts[stage - 1]; ++i) {
            const String caption = board + "/Face/Row/Image_" + toText(i) + "/Caption";
            if (!driver.find(caption)->activeInHierarchy()) continue;
            driver.gaze(caption);
            driver.wait(0.6f);
            Sight::lookAgain();
            ++read;
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << caption;
            if (viewer) EXPECT_EQ(outsideEachEye(*driver.find(board + "/Face")), List<String>()) << caption;
        }
        EXPECT_GT(read, 0) << board;
        // When the stage's time is up, the mark ahead shows where to look next.
        driver.until("centerTarget/Mark", 30);
        driver.gaze("centerTarget/Mark");
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>("centerTarget/Mark/Plate/Text")), ScreenCheck::smallestLetters);
        choose("level" + toText(stage) + "Btn", 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureCapsuleBoardOnASmallTablet, capsuleLessonsInEachMode(), capsulePlayName);

class FutureOpeningFilm : public CapsulePupil {};

TEST_P(FutureOpeningFilm, ShowsTheFilmsFirstPictureAsItsPanelOpens) {
    begin(lesson.code, viewer ? "Btn_VR" : "Btn_2D");
    choose("tutorialOKBtn");
    expectTheFilmFromItsFirstPicture();
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureOpeningFilm, capsuleLessonsInEachMode(), capsulePlayName);

/// A dark scene of a lesson of the series: its code and its name.
class FutureNightScene : public FuturePupil, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Under the dark sky of a laboratory, a film's room or a night, the dark reaches down to the horizon, where the rig's
// white daylight glow lay along it.
TEST_P(FutureNightScene, IsDarkDownToTheHorizon) {
    const auto [code, scene] = GetParam();
    begin(code, "Btn_2D");
    Scenes::load(scene);
    driver.untilScene(scene);
    expectANightSky(scene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FutureNightScene,
                         testing::Values(std::pair("c000300001", "Flu_Scene_6"),
                                         std::pair("c000300004", "Disaster_Scene_3"),
                                         std::pair("c000300006", "Aicare_Scene_5"),
                                         std::pair("c000300006", "Aicare_Scene_7")),
                         [](const auto& info) { return String(info.param.second); });

/// A scene of a lesson of the series whose film's screen stands in sight from the start: its code, its name and the
/// screen.
class FutureFilmOnItsScreen : public FuturePupil,
                              public testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {};

// From the first frame of the scene the film's screen shows the player's picture, its first one at once, where it
// stood bare white until the film began to play.
TEST_P(FutureFilmOnItsScreen, ShowsTheFilmsFirstPictureFromTheStart) {
    const auto [code, scene, screenName] = GetParam();
    begin(code, "Btn_2D");
    Scenes::load(scene);
    driver.untilScene(scene);
    const Ref<RawImage> screen = driver.get<RawImage>(screenName);
    const Ref<VideoPlayer> film = driver.get<VideoPlayer>(screenName);
    driver.waitFor(
        [&] {
            Sight::lookAgain();
            return driver.isVisible(screen->node());
        },
        "the film's screen", 5);
    EXPECT_EQ(screen->texture, film->texture()) << "a bare screen";
    driver.wait(0.2f);
    EXPECT_GE(film->frame(), 0) << "no picture yet";
}

INSTANTIATE_TEST_SUITE_P(Scenes, FutureFilmOnItsScreen,
                         testing::Values(std::tuple("c000300003", "Space_Scene_4", "Screen/Face/VideoScreen"),
                                         std::tuple("c000300004", "Disaster_Scene_3", "Screen/Face/Disaster3Video"),
                                         std::tuple("c000300006", "Aicare_Scene_7", "Screen/Face/AI7Video")),
                         [](const auto& info) { return String(std::get<1>(info.param)); });

/// On the widest phone's screen.
class FutureCapsuleBackdrop : public CapsulePupil {
protected:
    const ScreenSize screen{2400, 1080};
};

// Each level's backdrop fills the wide screen of the pupil who looks at each capsule of the stage and at the board
// that it lights: past its side edges showed the sky beyond, another colour.
TEST_P(FutureCapsuleBackdrop, FillsTheViewWhereThePupilLooks) {
    intoTheGame();
    const int counts[] = {4, 4, 3};
    for (int stage = 1; stage <= 3; ++stage) {
        driver.until("Capsule" + toText(stage) + "0", 30);
        List<String> looks;
        for (int i = 0; i < counts[stage - 1]; ++i) looks.add("Capsule" + toText(stage) + toText(i));
        looks.add("capsule" + toText(stage) + "BG/Face");
        for (const String& look : looks) {
            if (!driver.find(look)->activeInHierarchy()) continue;
            driver.gaze(look);
            driver.step();
            for (int level = 1; level <= 4; ++level) {
                const Ref<Node> backdrop = driver.find("bg" + toText(level) + "_L");
                if (!backdrop->activeInHierarchy()) continue;
                EXPECT_EQ(cornersPastTheBackdrop(*backdrop), List<String>()) << "looking at " << look;
                // The tool's own measure agrees, though some of the backdrop's corners lie behind the pupil's eye.
                const std::optional<Rect> seen = Sight::areaInPicture(*backdrop);
                const Rect picture = Camera::main()->pixelRect();
                EXPECT_TRUE(seen && seen->width >= picture.width - 1 && seen->height >= picture.height - 1)
                    << "looking at " << look << ", the backdrop spans " << (seen ? seen->width : 0) << " by "
                    << (seen ? seen->height : 0) << " of " << picture.width << " by " << picture.height;
            }
            driver.wait(0.3f);
        }
        choose("level" + toText(stage) + "Btn", 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureCapsuleBackdrop,
                         testing::Combine(testing::Values(CapsuleLesson{"c000300001", "Flu_Scene_2", "Virus_", 4},
                                                          CapsuleLesson{"c000300002", "Weather_Scene_2"},
                                                          CapsuleLesson{"c000300003", "Space_Scene_2"},
                                                          CapsuleLesson{"c000300004", "Disaster_Scene_2"},
                                                          CapsuleLesson{"c000300005", "Personal_Scene_2"},
                                                          CapsuleLesson{"c000300006", "Aicare_Scene_2"}),
                                          testing::Values(false)),
                         capsulePlayName);

/// On a wide phone.
class FutureCapsuleAlert : public CapsulePupil {
protected:
    const ScreenSize screen{1920, 1080};
};

// The alert after the last level-up blinks see-through: it stands above the mark ahead that each stage's end leaves
// up, whose words showed through it under its own (random play, seed 269).
TEST_P(FutureCapsuleAlert, TheAlertStandsClearOfTheMarkAhead) {
    intoTheGame();
    const int counts[] = {4, 4, 3};
    for (int stage = 1; stage <= 3; ++stage) {
        shootCapsules(stage, counts[stage - 1]);
        choose("level" + toText(stage) + "Btn", 40);
    }
    driver.waitFor([&] { return driver.isVisible("emergencyCanvas/Text"); }, "the alert", 40);
    driver.gaze("emergencyCanvas/Text");
    driver.checksScreen = Driver::ScreenChecks::Always;
    for (int blink = 0; blink < 4; ++blink) {
        driver.wait(0.5f);
        Sight::lookAgain();
        const std::optional<Rect> alert = Sight::screenArea(*driver.find("emergencyCanvas/Text")),
                                  mark = Sight::screenArea(*driver.find("centerTarget/Mark/Plate"));
        ASSERT_TRUE(alert && mark && driver.isVisible("centerTarget/Mark/Plate")) << "at blink " << blink;
        EXPECT_FALSE(alert->overlaps(*mark)) << "at blink " << blink;
    }
    expectTheFilmFromItsFirstPicture();
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureCapsuleAlert, capsuleLessonsInEachMode(), capsulePlayName);

class FutureLevelCaption : public FuturePlayOnEachScreen<> {};

// The level caption stands fixed in the world beside the level button: while the pupil looks at that button, the
// caption shows whole on the screen and in each eye of the viewer, where it ran past the eye's edge on a small tablet.
TEST_P(FutureLevelCaption, ShowsWholeWhileThePupilLooksAtTheLevelButton) {
    begin("c000300003", mode());
    choose("tutorialOKBtn");
    driver.waitFor([&] { return armed("startBtn"); }, "startBtn to be armed", 60);
    choose("startBtn");
    driver.untilScene("Space_Scene_2");
    choose("tutorialCapsuleObj");
    const int counts[] = {4, 4, 3};
    for (int stage = 1; stage <= 3; ++stage) {
        shootCapsules(stage, counts[stage - 1]);
        const String button = "level" + toText(stage) + "Btn";
        driver.waitFor([&] { return armed(button); }, button + " to be armed", 40);
        driver.gaze(button);
        driver.step();
        Sight::lookAgain();
        const Ref<Node> caption = driver.find("LevelCaption");
        ASSERT_TRUE(driver.isVisible(*caption)) << "looking at " << button;
        if (std::string_view(mode()) == "Btn_VR") {
            EXPECT_EQ(outsideEachEye(*caption), List<String>()) << "looking at " << button;
        } else {
            const Rect area = *Sight::screenArea(*caption);
            EXPECT_EQ(area.intersection({0, 0, Screen::size().x, Screen::size().y}), area) << "looking at " << button;
        }
        driver.wait(2.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FutureLevelCaption, playsOnEachScreen(), playName);

/// A task scene's first target, shown with the head at rest: the lesson, its scene and the target.
struct TargetAtRest {
    const char* code;
    const char* scene;
    const char* target;
};

/// A task scene's first target, in the viewer on a screen.
class FutureTargetAtRest : public FuturePupil,
                           public testing::WithParamInterface<std::tuple<TargetAtRest, std::pair<int, int>>> {
protected:
    const TargetAtRest lesson = std::get<0>(GetParam());
    const ScreenSize screen{std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
};

// The first target that a task scene shows with the head at rest stands whole in each eye, off the middle where the
// gaze rests: the customer's card button stood over the left edge of each eye ("손님 정보" cut to "님 정보"), as did
// the robot to wake and its hint, and the vital sign in the street.
TEST_P(FutureTargetAtRest, StandsWholeInEachEyeOffItsMiddle) {
    begin(lesson.code, "Btn_VR");
    Scenes::load(lesson.scene);
    driver.untilScene(lesson.scene, 30);
    driver.waitFor([&] { return armed(lesson.target); }, String(lesson.target) + " to be armed", 40);
    driver.wait(0.5f);
    Sight::lookAgain();
    const Ref<Node> target = driver.find(lesson.target);
    EXPECT_EQ(outsideEachEye(*target), List<String>());
    // The resting gaze, which chooses what it meets, passes it by.
    const Node& eye = Camera::main()->node();
    const RayHit met = Physics::raycast(Ray(eye.position(), eye.forward()), 300, LayerMask::only(insideLayer()));
    EXPECT_NE(met.node, target) << "on the line of sight";
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, FutureTargetAtRest,
    testing::Combine(testing::Values(TargetAtRest{"c000300005", "Personal_Scene_3", "customer1InfoIcon"},
                                     TargetAtRest{"c000300005", "Personal_Scene_4", "infoIcon"},
                                     TargetAtRest{"c000300006", "Aicare_Scene_4", "robot_Trigger"},
                                     TargetAtRest{"c000300004", "Disaster_Scene_5", "vitalSign/Point"}),
                     testing::Values(std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720),
                                     std::pair(2160, 1080))),
    [](const auto& info) {
        const TargetAtRest& lesson = std::get<0>(info.param);
        return String(lesson.scene) + "_" + toText(std::get<1>(info.param).first) + "x" +
               toText(std::get<1>(info.param).second);
    });

/// A scene that shows the running score, in the viewer on a screen.
class FutureScoreAtRest
    : public FuturePupil,
      public testing::WithParamInterface<std::tuple<std::pair<const char*, const char*>, std::pair<int, int>>> {
protected:
    const ScreenSize screen{std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
};

// With the head at rest, the running score shows whole in each eye, clear of the scene's panels, targets and labels:
// its caption stood over the left edge of each eye ("미션 점수" cut to "션 점수").
TEST_P(FutureScoreAtRest, StandsWholeInEachEyeClearOfWhatTheSceneShows) {
    const auto [code, scene] = std::get<0>(GetParam());
    begin(code, "Btn_VR");
    Scenes::load(scene);
    driver.untilScene(scene, 30);
    // Up to the scene's first target that can be chosen, when its panels stand open.
    const auto anyArmed = [&] {
        for (const Ref<RayButton>& button : findComponents<RayButton>())
            if (button->node().name() != "Exit" && armed(button->node().path())) return true;
        return false;
    };
    for (int second = 0; second < 30 && !anyArmed(); ++second) driver.wait(1);
    driver.wait(1.5f);
    // The display as a first score opens it.
    const Ref<Node> score = driver.find("scoreCanvas");
    score->setLocalScale(Vec3(0.00135f, 0.00135f, 0.00135f));
    score->show();
    driver.step();
    Sight::lookAgain();
    EXPECT_EQ(outsideEachEye(*score), List<String>());
    const std::map<Eye, Rect> display = areaInEachEye(*score);
    const auto under = [&](const Node& node) {
        if (&node == &*score) return true;
        for (Ref<Node> at = node.parent(); at; at = at->parent())
            if (at == score) return true;
        return false;
    };
    std::set<String> met;
    const auto meets = [&](const DrawnShape& shape) {
        const Rect both = display.contains(shape.eye) ? display.at(shape.eye).intersection(shape.area) : Rect();
        return shape.alpha > 0.05f && both.width > 1 && both.height > 1;
    };
    for (const Ref<Graphic>& graphic : findComponents<Graphic>()) {
        if (under(graphic->node()) || !Sight::isVisible(graphic->node())) continue;
        for (const DrawnShape& shape : DrawnRecord::of(*graphic))
            if (shape.eye != Eye::None && meets(shape)) met.insert(graphic->node().path());
    }
    for (const Ref<RayButton>& button : findComponents<RayButton>()) {
        if (!Sight::isVisible(button->node())) continue;
        for (const Ref<Renderer>& model : button->node().getAllInChildren<Renderer>())
            for (const DrawnShape& shape : DrawnRecord::of(*model))
                if (shape.eye != Eye::None && meets(shape)) met.insert(model->node().path());
    }
    List<String> covered;
    for (const String& name : met) covered.add(name);
    EXPECT_EQ(covered, List<String>()) << "under the score";
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, FutureScoreAtRest,
    testing::Combine(
        testing::Values(std::pair("c000300002", "Weather_Scene_2"), std::pair("c000300001", "Flu_Scene_3"),
                        std::pair("c000300001", "Flu_Scene_4"), std::pair("c000300001", "Flu_Scene_5"),
                        std::pair("c000300001", "Flu_Scene_6"), std::pair("c000300002", "Weather_Scene_3"),
                        std::pair("c000300002", "Weather_Scene_4"), std::pair("c000300002", "Weather_Scene_5"),
                        std::pair("c000300003", "Space_Scene_3"), std::pair("c000300003", "Space_Scene_5"),
                        std::pair("c000300003", "Space_Scene_6"), std::pair("c000300004", "Disaster_Scene_4"),
                        std::pair("c000300004", "Disaster_Scene_5"), std::pair("c000300004", "Disaster_Scene_6"),
                        std::pair("c000300004", "Disaster_Scene_7"), std::pair("c000300004", "Disaster_Scene_8"),
                        std::pair("c000300005", "Personal_Scene_3"), std::pair("c000300005", "Personal_Scene_4"),
                        std::pair("c000300006", "Aicare_Scene_3"), std::pair("c000300006", "Aicare_Scene_4"),
                        std::pair("c000300006", "Aicare_Scene_6")),
        testing::Values(std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080))),
    [](const auto& info) {
        return String(std::get<0>(info.param).second) + "_" + toText(std::get<1>(info.param).first) + "x" +
               toText(std::get<1>(info.param).second);
    });

/// A lesson's closing scene, in the viewer on a screen.
class FutureBoardInTheViewer
    : public FuturePupil,
      public testing::WithParamInterface<std::tuple<std::pair<const char*, const char*>, std::pair<int, int>>> {
protected:
    const ScreenSize screen{std::get<1>(GetParam()).first, std::get<1>(GetParam()).second};
};

// The pupil who looks up from the board's totals to its heading sees the way out whole in each eye of the viewer: it
// was cut at the bottom of the view.
TEST_P(FutureBoardInTheViewer, TheExitShowsWholeWhileThePupilReadsTheBoard) {
    const auto [code, scene] = std::get<0>(GetParam());
    begin(code, "Btn_VR");
    Scenes::loadInBackground(scene);
    driver.untilScene(scene, 30);
    const Ref<ScoreBoard> board = driver.get<ScoreBoard>("Board");
    board->run(board->showBoard());
    driver.waitFor([&] { return driver.find("rank")->activeInHierarchy(); }, "the stamp", 40);
    for (const char* line : {"totalBG", "score2BG", "scoreImage/Heading"}) {
        SCOPED_TRACE(line);
        driver.gaze(line);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("Exit")), List<String>());
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, FutureBoardInTheViewer,
                         testing::Combine(testing::Values(std::pair("c000300003", "Space_Scene_6"),
                                                          std::pair("c000300005", "Personal_Scene_4")),
                                          testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                                          std::pair(2160, 1080))),
                         [](const auto& info) {
                             return String(std::get<0>(info.param).first) + "_" +
                                    toText(std::get<1>(info.param).first) + "x" +
                                    toText(std::get<1>(info.param).second);
                         });

}  // namespace vq::app::future_tech
