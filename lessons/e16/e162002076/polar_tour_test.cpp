#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e16/e162002076/polar_tour.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002076 {
namespace {
using enum EGameState;

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
Ref<MainController> lesson(Driver& driver) { return driver.get<MainController>("Lesson"); }
String textOf(Driver& driver, const String& name) { return driver.get<Text>(name)->text(); }

void untilState(Driver& driver, EGameState state, float seconds = 6) {
    driver.waitFor([&] { return lesson(driver)->gameState == state && !shows(driver, "CanvasNonTouch"); },
                   "state " + std::to_string(int(state)), seconds);
}

/// Launches the lesson in the 3D view, to its start.
void startIn3D(Driver& driver) {
    driver.launch("e162002076");
    driver.until("3D로 보기", 10);
    driver.tap("3D로 보기");
    untilState(driver, eGAME_START);
}

/// Picks an animal, checks that its own clip streams round the pupil in place of the group, and waits for the clip's
/// end, or ends it with the back button.
void meet(Driver& driver, Pupil& pupil, const String& animal, const String& player, const String& file, bool back) {
    pupil.press(animal + "/Figure");
    driver.waitFor([&] { return shows(driver, player); }, animal + "'s video", 3);
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>(player);
    EXPECT_TRUE(video->url().ends_with("/e162002076/video/" + file)) << video->url();
    EXPECT_FALSE(shows(driver, animal)) << "the group makes way for the video";
    EXPECT_TRUE(shows(driver, "ButtonBack"));
    if (back) {
        pupil.press("ButtonBack");
    } else {
        driver.waitFor([&] { return !shows(driver, player); }, animal + "'s video to end", 25);
    }
    EXPECT_TRUE(shows(driver, animal));
    EXPECT_FALSE(shows(driver, "ButtonBack"));
    EXPECT_FALSE(driver.get<Collider>(animal + "/Figure")->enabled()) << "each animal counts once";
}

/// From the south's menu through the Jang Bogo station's animals, each met and its film closed, back to the station.
void meetTheAntarcticsAnimals(Driver& driver, Pupil& pupil) {
    pupil.press("ButtonMenuJangBogo");
    untilState(driver, eGAME_SOUTH2, 6);
    driver.waitFor([&] { return shows(driver, "SouthAnimal"); }, "the Antarctic's animals", 3);
    meet(driver, pupil, "Penguin", "VideoPlayerAnimal360", "clipPenguinlow.mp4", true);
    meet(driver, pupil, "Seal", "VideoPlayer", "clipSeal.mp4", true);
    pupil.press("ButtonMenuSelectMenu");
    untilState(driver, eGAME_SOUTH3);
}

// In the 3D view the polar bear's video names its place in the sky below the bar of stages along the top, however far
// the pupil looks round to either side, where with the head turned 20 to 60 degrees right the name, seen towards the
// side of the view, rose under the bar.
TEST(E162002076Sky, ThePolarBearsPlaceStandsBelowTheBarOfStagesAllRound) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        startIn3D(driver);
        Pupil pupil{driver, false};
        pupil.press("ButtonSelectNorth");
        untilState(driver, eGAME_NORTH, 4);
        driver.waitFor([&] { return shows(driver, "NorthAnimal"); }, "the Arctic's animals", 3);
        pupil.press("Polarbear/Figure");
        driver.waitFor([&] { return shows(driver, "VideoPlayer"); }, "the polar bear's video", 3);
        // From the bear, level, then round to either side.
        driver.turn(0, -toDegrees(std::asin(Camera::main()->node().forward().y)));
        driver.wait(1);
        for (int look = -90; look <= 90; look += 10) {
            driver.turn(float(look), 0);
            driver.wait(0.3f);
            EXPECT_EQ(darkPixelsUnderTheBar(driver), 0) << "looking " << look << " degrees round";
            driver.turn(float(-look), 0);
        }
    }
}

// In the 3D view the start's words stand whole below the bar of stages and the Dasan station's words above its
// slideshow, where the board's top ran under the bar and its corners under the names of both regions.
TEST(E162002076Sky, TheDialogueStandsBelowTheBarOfStagesAndAboveTheSlides) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        startIn3D(driver);
        driver.wait(1);
        EXPECT_TRUE(driver.isVisible("PanelDialogue/Board"));
        EXPECT_EQ(darkPixelsUnderTheBar(driver), 0) << "at the start";
        Pupil pupil{driver, false};
        pupil.press("ButtonSelectNorth");
        untilState(driver, eGAME_NORTH, 4);
        driver.waitFor([&] { return shows(driver, "NorthAnimal"); }, "the Arctic's animals", 3);
        meet(driver, pupil, "Polarbear", "VideoPlayer", "clipPolarbear.mp4", true);
        meet(driver, pupil, "Reindeer", "VideoPlayer2", "clipReindeer.mp4", true);
        pupil.press("ButtonMenuSelectMenu");
        untilState(driver, eGAME_NORTH2);
        driver.gaze("PanelDialogue");
        driver.waitFor([&] { return shows(driver, "Dasan2"); }, "the slideshow", 60);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(darkPixelsUnderTheBar(driver), 0) << "at the slideshow";
        const Rect board = *Sight::screenArea(*driver.find("PanelDialogue/Board"));
        const Rect slide = *Sight::screenArea(*driver.find("Slide"));
        EXPECT_GE(board.y, slide.max().y) << "the words above the slide, y up";
    }
}

// In the 3D view the choice of the Antarctic's stations stands below the eyes with the other boards, where it stood
// above them; and, the head still lowered to the 남극 just chosen, its buttons lie whole below the bar of stages,
// where the bar lay over them.
TEST(E162002076Sky, TheChoiceOfStationsStandsBelowTheBarOfStages) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        startIn3D(driver);
        Pupil{driver, false}.press("ButtonSelectSouth");
        untilState(driver, eGAME_SOUTH, 6);
        driver.until("ButtonMenuJangBogo", 5);
        Sight::lookAgain();
        const Rect bar = *Sight::screenArea(*driver.find("Bar"));
        for (const char* button : {"ButtonMenuSejong", "ButtonMenuJangBogo"}) {
            const Ref<Node> node = driver.find(button);
            EXPECT_EQ(outsideTheScreen(*node), List<String>{}) << button;
            EXPECT_FALSE(Sight::screenArea(*node)->overlaps(bar)) << button << " under the bar";
        }
        driver.rest();
        driver.wait(1);
        Sight::lookAgain();
        const float middle = float(Screen::size().y) / 2;
        for (const char* board : {"PanelSelectSouthBase/Board", "SejongButtons"})
            if (driver.isVisible(board))
                EXPECT_LT(Sight::screenArea(*driver.find(board))->center().y, middle) << board << " above the eyes";
    });
}

class E162002076 : public testing::TestWithParam<bool> {};

// The Arctic with its two animals and the Dasan slideshow, then the Antarctic from Jang Bogo, its two animals and
// both stations with their buildings, and back to the start.
TEST_P(E162002076, ToursBothPolarRegionsAndTheirStations) {
    const bool viewer = GetParam();
    Driver driver;
    driver.launch("e162002076");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    untilState(driver, eGAME_START);
    driver.step();
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_EQ(shows(driver, "CanvasOverlay3D"), !viewer) << "the stage bar in the 3D view only";
    EXPECT_NE(textOf(driver, "PanelDialogue/Board/Text").find("극지방을 탐험해 보자!"), String::npos);
    Pupil pupil{driver, viewer};

    pupil.press("ButtonSelectNorth");
    driver.wait(1);
    EXPECT_GT(driver.find("Player")->position().z, 20) << "the walk over the snow";
    untilState(driver, eGAME_NORTH, 4);
    EXPECT_FALSE(shows(driver, "NorthAnimal")) << "the animals come two seconds later";
    driver.waitFor([&] { return shows(driver, "NorthAnimal"); }, "the Arctic's animals", 3);
    EXPECT_EQ(driver.find("Player")->position(), Vec3(0, 1.7f, -1));
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    meet(driver, pupil, "Polarbear", "VideoPlayer", "clipPolarbear.mp4", true);
    EXPECT_FALSE(shows(driver, "ButtonMenuSelectMenu")) << "one animal of two";
    meet(driver, pupil, "Reindeer", "VideoPlayer2", "clipReindeer.mp4", false);
    EXPECT_EQ(textOf(driver, "ButtonMenuSelectMenu/Text"), "다산기지 둘러보기");

    pupil.press("ButtonMenuSelectMenu");
    untilState(driver, eGAME_NORTH2);
    driver.wait(3);
    EXPECT_EQ(lesson(driver)->gameState, eGAME_NORTH2) << "eyes resting where the way on was do not press it again";
    EXPECT_TRUE(shows(driver, "Dasan1"));
    EXPECT_FALSE(shows(driver, "NorthAnimal"));
    EXPECT_EQ(textOf(driver, "ButtonMenuSelectMenu/Text"), "시작화면으로 돌아가기");
    driver.gaze("PanelDialogue");
    driver.waitFor([&] { return shows(driver, "Dasan2"); }, "the slideshow after the station's words", 60);
    EXPECT_NE(textOf(driver, "PanelDialogue/Board/Text").find("북극해 해빙 분석"), String::npos);
    driver.wait(15.5f);
    EXPECT_EQ(driver.get<SpriteRenderer>("Slide")->sprite->name(), "dasan_3");
    EXPECT_NE(textOf(driver, "PanelDialogue/Board/Text").find("생태계 모니터링"), String::npos);
    pupil.press("ButtonMenuSelectMenu");
    untilState(driver, eGAME_START);

    pupil.press("ButtonSelectSouth");
    untilState(driver, eGAME_SOUTH);
    if (!viewer) EXPECT_EQ(litStage(driver), 2);
    pupil.press("ButtonMenuJangBogo");
    untilState(driver, eGAME_SOUTH2, 6);
    EXPECT_FALSE(lesson(driver)->boCenterSelect);
    EXPECT_EQ(textOf(driver, "ButtonMenuSelectMenu/Text"), "장보고기지 둘러보기");
    driver.waitFor([&] { return shows(driver, "SouthAnimal"); }, "the Antarctic's animals", 3);
    meet(driver, pupil, "Penguin", "VideoPlayerAnimal360", "clipPenguinlow.mp4", true);
    meet(driver, pupil, "Seal", "VideoPlayer", "clipSeal.mp4", true);

    pupil.press("ButtonMenuSelectMenu");
    untilState(driver, eGAME_SOUTH3);
    driver.wait(3);
    EXPECT_EQ(lesson(driver)->gameState, eGAME_SOUTH3) << "nor at the second station";
    EXPECT_TRUE(shows(driver, "JangBogo"));
    EXPECT_FALSE(shows(driver, "Sejong"));
    EXPECT_EQ(textOf(driver, "ButtonMenuSelectMenu/Text"), "세종기지 둘러보기");
    pupil.press("JangBogoBuilding5");
    EXPECT_TRUE(shows(driver, "PopUpJangBogo"));
    EXPECT_EQ(textOf(driver, "TextJangBogo"), "우주기상관측소");
    EXPECT_EQ(driver.get<Image>("ImageJangBogo")->sprite()->name(), "jangbogo_5");
    EXPECT_EQ(driver.get<AudioTextController>("Lesson")->currentAudioVoice, S27_02_09_06);
    driver.wait(5.2f);
    EXPECT_FALSE(shows(driver, "PopUpJangBogo")) << "up for five seconds";

    pupil.press("ButtonMenuSelectMenu");
    untilState(driver, eGAME_SOUTH4);
    EXPECT_TRUE(shows(driver, "Sejong"));
    EXPECT_FALSE(shows(driver, "JangBogo"));
    EXPECT_EQ(textOf(driver, "ButtonMenuSelectMenu/Text"), "시작화면으로 돌아가기");
    pupil.press("SejongBuilding0");
    EXPECT_EQ(textOf(driver, "TextSejong"), "중장비정비동");
    EXPECT_EQ(driver.get<AudioTextController>("Lesson")->currentAudioVoice, S27_02_07_01_00);
    pupil.press("ButtonMenuSelectMenu");
    untilState(driver, eGAME_START);
    EXPECT_TRUE(shows(driver, "PanelSelectMenu2"));

    pupil.press("ButtonMenuExit");
    driver.untilScene("Main");
}

INSTANTIATE_TEST_SUITE_P(Modes, E162002076, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Viewer" : "Handheld"; });

// The start plays its three lines one after another; a building pressed while a line plays drops the rest.
// In the viewer on a small tablet the sign over the Arctic's ice that asks the pupil to find its animals stood 11
// pixels high in each eye.
TEST(E162002076Viewer, TheSignOverTheIceReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e162002076");
    driver.until("3D로 보기", 10);
    driver.tap("VR 기기로 보기");
    untilState(driver, eGAME_START);
    Pupil pupil{driver, true};
    pupil.press("ButtonSelectNorth");
    untilState(driver, eGAME_NORTH, 6);
    driver.waitFor([&] { return shows(driver, "NorthAnimal"); }, "the Arctic's animals", 3);
    driver.gaze("NorthSign/Board");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("NorthSign/Board/Text")), ScreenCheck::smallestLetters);
}

// In the viewer of a phone and of a tall 4:3 tablet, the boards that the pupil reads and answers stand whole in each
// eye as the pupil looks at them: the words and the choice of the poles at the start, the choice of the Antarctic's
// stations and each station's buildings.
TEST(E162002076Viewer, ItsBoardsLieWholeInEachEye) {
    onEachScreen({{1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        const auto whole = [&](const char* board) {
            driver.gaze(board);
            driver.wait(0.3f);
            Sight::lookAgain();
            for (const String& fault : outsideEachEye(*driver.find(board))) ADD_FAILURE() << fault;
        };
        driver.launch("e162002076");
        driver.until("3D로 보기", 10);
        driver.tap("VR 기기로 보기");
        untilState(driver, eGAME_START);
        whole("PanelDialogue");
        whole("PanelSelectMenu2");
        Pupil pupil{driver, true};
        pupil.press("ButtonSelectSouth");
        untilState(driver, eGAME_SOUTH);
        whole("PanelSelectSouthBase");
        meetTheAntarcticsAnimals(driver, pupil);
        whole("JangBogoButtons");
        pupil.press("ButtonMenuSelectMenu");
        untilState(driver, eGAME_SOUTH4);
        whole("SejongButtons");
    });
}

TEST(E162002076Narration, TheStartsLinesFollowInTurnAndABuildingCutsThemShort) {
    Driver driver;
    startIn3D(driver);
    const Ref<AudioTextController> voice = driver.get<AudioTextController>("Lesson");
    EXPECT_EQ(voice->currentAudioVoice, S27_02_01);
    EXPECT_EQ(voice->queueClip, List<int>({S27_02_01_01, S27_02_01_02}));
    driver.waitFor([&] { return voice->currentAudioVoice == S27_02_01_02; }, "the third line", 40);
    EXPECT_FALSE(voice->IsPlayEnd());

    driver.tap("남극");
    untilState(driver, eGAME_SOUTH);
    driver.until("세종과학기지", 3);  // once the screen has faded in from black
    driver.tap("세종과학기지");
    untilState(driver, eGAME_SOUTH2);
    EXPECT_EQ(textOf(driver, "ButtonMenuSelectMenu/Text"), "세종기지 둘러보기");
    lesson(driver)->SetGameState(eGAME_SOUTH3);
    untilState(driver, eGAME_SOUTH3);
    EXPECT_TRUE(shows(driver, "Sejong"));
    EXPECT_EQ(voice->queueClip, List<int>({S27_02_07_01_W, S27_02_07_01}));
    driver.gaze("SejongBuilding3");
    driver.tap("SejongBuilding3");
    EXPECT_TRUE(voice->queueClip.empty());
    EXPECT_EQ(voice->currentAudioVoice, S27_02_07_04);
    driver.wait(3);
    driver.tap("SejongBuilding4");
    driver.wait(2.5f);
    EXPECT_FALSE(shows(driver, "PopUpSeJong")) << "the first press's timer hides it";
}

// A station's building pressed in either row or at either side shows its picture and name whole below the buttons,
// where the pupil looks, in each eye of the viewer and on the 3D view's screen, on a phone and on a small and a 4:3
// tablet: the picture stood high over the buttons and ran past the top, under the 3D view's bar of stages. Whatever
// the picture writes stands large enough to read: it repeated the building's name in letters 8 to 10 pixels high.
TEST(E162002076Course, TheBuildingsPictureShowsWholeBelowTheButtons) {
    for (const auto [width, height, viewer] : everyScreenInBothViews) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << (viewer ? " in the viewer" : " in the 3D view"));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("e162002076");
        driver.until("3D로 보기", 10);
        driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
        untilState(driver, eGAME_START);
        Pupil pupil{driver, viewer};
        const auto whole = [&](const char* building, const char* popup, const char* picture) {
            pupil.press(building);
            driver.wait(0.5f);
            Sight::lookAgain();
            EXPECT_TRUE(driver.isVisible(popup)) << building;
            const List<String> faults =
                viewer ? outsideEachEye(*driver.find(popup)) : outsideTheScreen(*driver.find(popup));
            EXPECT_EQ(join(faults, "; "), "") << building;
            // Whatever the picture writes, it writes large enough to read.
            const Ref<Image> image = driver.get<Image>(picture);
            const std::optional<Rect> shown = Sight::areaInPicture(image->node());
            ASSERT_TRUE(shown) << picture;
            const float letters = captionInkHeight(*image->sprite()) * shown->height / image->sprite()->paintedSize().y;
            EXPECT_TRUE(letters == 0 || letters >= ScreenCheck::smallestLetters) << building << ": " << letters;
        };
        pupil.press("ButtonSelectSouth");
        untilState(driver, eGAME_SOUTH);
        meetTheAntarcticsAnimals(driver, pupil);
        for (const char* building :
             {"JangBogoBuilding5", "JangBogoBuilding3", "JangBogoBuilding0", "JangBogoBuilding2"})
            whole(building, "PopUpJangBogo", "ImageJangBogo");
        pupil.press("ButtonMenuSelectMenu");
        untilState(driver, eGAME_SOUTH4);
        for (const char* building : {"SejongBuilding0", "SejongBuilding4"})
            whole(building, "PopUpSeJong", "ImageSeJong");
    }
}

// The back key asks to quit with time standing; a walk waits for the answer.
TEST(E162002076Quit, TheBackKeyHoldsTheWalkUntilNo) {
    Driver driver;
    startIn3D(driver);
    driver.tap("ButtonSelectNorth");
    driver.wait(0.5f);
    driver.key("back");
    const float z = driver.find("Player")->position().z;
    driver.wait(2);
    EXPECT_TRUE(shows(driver, "CanvasQuitConfirm"));
    EXPECT_EQ(driver.find("Player")->position().z, z) << "the walk stands still";
    driver.tap("아니요");
    untilState(driver, eGAME_NORTH, 5);
    driver.until("ButtonQuit");  // once the walk has faded in
    driver.tap("ButtonQuit");
    driver.tap("예");
    driver.untilScene("Main");
}

// In the viewer the back key's question shows in each eye, and a touch on its No where the eyes show it lets the walk
// go on: a question on the screen's overlay, which the viewer does not draw, would leave the pupil in a stopped walk.
TEST(E162002076Quit, InTheViewerTheBackKeysQuestionShowsAndItsNoLetsTheWalkGoOn) {
    Driver driver;
    driver.launch("e162002076");
    driver.until("VR 기기로 보기", 10);
    driver.tap("VR 기기로 보기");
    untilState(driver, eGAME_START);
    Pupil{driver, true}.press("ButtonSelectNorth");
    driver.key("back");
    const float z = driver.find("Player")->position().z;
    driver.wait(2);
    EXPECT_TRUE(driver.isVisible("아니요"));
    EXPECT_EQ(driver.find("Player")->position().z, z) << "the walk stands still";
    driver.tap("아니요");
    untilState(driver, eGAME_NORTH, 5);
}

// A figure with one clip plays it again each time it ends; the minimap's marker moves only while the upper video is
// between its first second and its twentieth.
TEST(E162002076Helpers, AnimationsReplayAndTheMarkerFollowsTheVideosFirstSeconds) {
    Driver driver;
    VideoClip clip;
    clip.caption = "위";
    clip.seconds = 30;
    Files::writeText(Storage::path("up.mp4"), clip.encodeStandIn());
    driver.scene(R"(
- Bear: {active: false, ClipPlayer: {playOnEnable: false, clips: {Nod: {length: 1, keys: {position.y: [0, 0.5, 0]}}}}}
- MiniCamera: {rotation: [0, 40, 0], Camera: {}}
- Marker: {}
- Up: {VideoPlayer: {}}
- Map: {active: false}
)");
    const Ref<MakeAnimation> bear = driver.find("Bear")->add<MakeAnimation>();
    driver.find("Bear")->show();
    const Ref<VideoController> map = driver.find("Map")->add<VideoController>();
    map->miniMapPlayer = driver.find("Marker");
    map->miniCamera = driver.get<Camera>("MiniCamera");
    map->upVideo = driver.get<VideoPlayer>("Up");
    driver.find("Map")->show();
    driver.step();
    EXPECT_EQ(bear->animArray, List<String>({"Nod"}));
    driver.wait(2.5f);
    EXPECT_TRUE(driver.get<ClipPlayer>("Bear")->isPlaying()) << "played once, and then again";
    Log::record();
    const Ref<Node> still = Node::create("Still");
    still->add<ClipPlayer>();
    still->add<MakeAnimation>();
    driver.wait(0.5f);
    EXPECT_EQ(Log::count("No clip to play on Still"), 1) << "a figure without clips is told once and left alone";

    const Ref<VideoPlayer> up = driver.get<VideoPlayer>("Up");
    up->setUrl("file://" + Storage::path("up.mp4"));
    up->play();
    driver.waitFor([&] { return up->time() > 0; }, "the video", 5);
    EXPECT_EQ(driver.find("Marker")->position().z, 0) << "not in the first second";
    driver.waitFor([&] { return up->time() > 3; }, "three seconds", 10);
    const float z = driver.find("Marker")->position().z;
    EXPECT_LT(z, -50);
    EXPECT_EQ(driver.find("MiniCamera")->rotation(), Quat());
    driver.waitFor([&] { return up->time() > 21; }, "twenty seconds", 30);
    const float after = driver.find("Marker")->position().z;
    driver.wait(1);
    EXPECT_EQ(driver.find("Marker")->position().z, after) << "still after twenty seconds";
    EXPECT_NEAR(after, -50 * 19, 50);
}

// Without a gyroscope the viewer's choice stays on the screen: a finger turns the view, and a still tap presses a
// button.
TEST(E162002076Course, WithoutAGyroscopeAFingerTurnsTheViewAndATapPresses) {
    Driver driver;
    Device::profile().gyroscope = false;
    driver.launch("e162002076");
    driver.until("3D로 보기", 10);
    driver.tap("VR 기기로 보기");
    untilState(driver, eGAME_START);
    driver.step();
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_TRUE(driver.get<WithoutGyroController>("Head")->enabled());
    const float yaw = driver.find("Head")->localEuler().y;
    driver.strokeAt(Screen::size() / 2, {Vec2(-200, 0)});
    EXPECT_GT(std::abs(deltaAngle(yaw, driver.find("Head")->localEuler().y)), 5);
    driver.strokeAt(Screen::size() / 2, {Vec2(200, 0)});
    driver.tap("ButtonSelectSouth");
    untilState(driver, eGAME_SOUTH);
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E162002076Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e162002076",
                                               {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"});
}

// Each animal's 360 film, as it starts, shows its running clock whole and under none of the buttons and texts: it
// stood right of the animal ahead, which the lesson turns to the right of the view, past the screen's right edge.
TEST(E162002076Screen, EachAnimalsClockStandsClearOfTheButtons) {
    struct Film {
        const char* region;
        EGameState state;
        const char *group, *animal, *player;
    };
    for (const Film& film : {Film{"ButtonSelectNorth", eGAME_NORTH, "NorthAnimal", "Polarbear", "VideoPlayer"},
                             Film{"ButtonSelectNorth", eGAME_NORTH, "NorthAnimal", "Reindeer", "VideoPlayer2"},
                             Film{"ButtonMenuJangBogo", eGAME_SOUTH2, "SouthAnimal", "Penguin", "VideoPlayerAnimal360"},
                             Film{"ButtonMenuJangBogo", eGAME_SOUTH2, "SouthAnimal", "Seal", "VideoPlayer"}}) {
        onEachScreen({{1280, 720}, {1024, 600}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(film.animal);
            startIn3D(driver);
            Pupil pupil{driver, false};
            if (film.state == eGAME_SOUTH2) {
                pupil.press("ButtonSelectSouth");
                untilState(driver, eGAME_SOUTH);
            }
            pupil.press(film.region);
            untilState(driver, film.state, 6);
            driver.waitFor([&] { return shows(driver, film.group); }, film.group, 3);
            pupil.press(String(film.animal) + "/Figure");
            driver.waitFor([&] { return shows(driver, film.player); }, film.player, 3);
            driver.wait(0.5f);
            Sight::lookAgain();
            for (const String& over :
                 whatCoversTheClockRoundTheViewer(driver, *driver.get<VideoPlayer>(film.player), *Camera::main()))
                ADD_FAILURE() << "the clock under " << over;
        });
    }
}

}  // namespace
}  // namespace vq::app::e162002076
