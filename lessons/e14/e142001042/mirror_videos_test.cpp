#include <gtest/gtest.h>

#include "frameworks/stage_menu/vr_lesson_test.h"
#include "lessons/e14/e142001042/mirror_videos.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e142001042 {
namespace {

Ref<VideoPlayer> video(Driver& driver) { return driver.get<VideoPlayer>("Video360"); }
bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }

void expectVideo(Driver& driver, const char* file) {
    EXPECT_TRUE(video(driver)->url().ends_with(String("/e142001042/video/") + file)) << video(driver)->url();
}

float turn(Driver& driver) { return deltaAngle(0, video(driver)->node().localEuler().y); }

// In the room's film each light is a lamp: down the middle of its place its bulb glows in its colour over a grey
// stand, where a ball of its colour stood on the floor.
void expectLampsOfTheirColours(Driver& driver) {
    const VideoPicture picture = videoPictureAt(MediaSource{.address = video(driver)->url()}, 1);
    ASSERT_TRUE(picture);
    // Of each light, its yaw and the signs of its colour's blue and red differences.
    struct Light {
        const char* name;
        float yaw;
        int blue, red;
    };
    for (const auto& [name, yaw, blue, red] : {Light{"초록빛", 300, -1, -1}, Light{"파란빛", 340, 1, -1},
                                               Light{"빨간빛", 20, -1, 1}, Light{"보랏빛", 60, 1, 1}}) {
        const int x = int((yaw / 360 + 0.5f) * float(picture.width)) % picture.width;
        // The stand: a run of grey rows, as tall as a fifth of the lamp or more.
        int bulb = -1, stand = -1, greyRows = 0;
        for (int y = picture.height / 3; y < picture.height * 3 / 4 && stand < 0; ++y) {
            const int grey = picture.planes[0][y * picture.strides[0] + x];
            const int du = picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128;
            const int dv = picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128;
            if (bulb < 0 && du * blue > 15 && dv * red > 15 && std::max(std::abs(du), std::abs(dv)) > 40)
                bulb = y;
            else if (bulb >= 0)
                greyRows = std::abs(du) < 14 && std::abs(dv) < 10 && grey < 150 ? greyRows + 1 : 0;
            if (greyRows >= 20) stand = y;
        }
        EXPECT_GE(bulb, 0) << name << ": no light of its colour";
        EXPECT_GE(stand, 0) << name << ": no stand under its bulb";
    }
}

void launch(Driver& driver, bool viewer) {
    driver.launch("e142001042");
    driver.step();
    EXPECT_TRUE(driver.isVisible("CanvasIntro"));
    driver.until("3D로 보기", 10);
    driver.tap(viewer ? "VR 기기로 보기" : "3D로 보기");
    driver.waitFor([&] { return shows(driver, "PanelSelect"); }, "the choice of the walks", 5);
}

class E142001042 : public testing::TestWithParam<bool> {};

// The maze: held on its first pictures until the start, the wrong ways bump and ask again, the right one leads on;
// the last video gives way to the room by time. The room's lights seek its video, and its end brings the end panel,
// whose replay starts a maze that faces the scene's way again.
TEST_P(E142001042, WalksTheMazeIntoTheRoomAndReplays) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    EXPECT_EQ(Stereo::enabled(), viewer);
    EXPECT_FALSE(video(driver)->node().active());
    expectPicturesOverNames(driver, {"ButtonMirrorMaze", "ButtonMirrorRoom"});

    pupil.press("ButtonMirrorMaze");
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze's start", 5);
    expectVideo(driver, "VideoMirrorMaze1.mp4");
    driver.waitFor([&] { return video(driver)->isPaused(); }, "the first pictures held", 5);
    EXPECT_GE(video(driver)->frame(), 20);
    if (!viewer) EXPECT_EQ(litStage(driver), 1);
    EXPECT_NEAR(turn(driver), 0, 0.1f);

    pupil.press("ButtonMirrorMazeStart");
    EXPECT_FALSE(video(driver)->isPaused());
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeSelect"); }, "the three ways", 20);
    expectVideo(driver, "VideoMirrorMaze2.mp4");
    EXPECT_NEAR(turn(driver), -90, 0.1f);
    pupil.press("ButtonMirrorMazeSelect");
    EXPECT_TRUE(shows(driver, "MirrorMazeSelectGroup"));
    for (const char* wrong : {"ButtonMirrorMaze2", "ButtonMirrorMaze3"}) {
        pupil.press(wrong);
        EXPECT_TRUE(shows(driver, "PanelMirrorMazeReCheck")) << wrong;
        EXPECT_TRUE(shows(driver, "MirrorMazeSelectGroup")) << "the options stay";
    }
    pupil.press("ButtonMirrorMaze1");
    EXPECT_FALSE(shows(driver, "PanelMirrorMazeReCheck"));
    EXPECT_FALSE(shows(driver, "MirrorMazeSelectGroup"));
    driver.waitFor([&] { return video(driver)->url().ends_with("VideoMirrorMaze3.mp4"); }, "the third video", 3);
    driver.waitFor([&] { return video(driver)->url().ends_with("VideoMirrorMaze5.mp4"); }, "the last video", 20);
    driver.wait(20);
    EXPECT_FALSE(shows(driver, "PanelMirrorRoom")) << "the room comes by time, 26 s after the last video began";
    driver.waitFor([&] { return shows(driver, "PanelMirrorRoom"); }, "the room", 8);
    expectVideo(driver, "VideoMirrorRoom.mp4");
    if (!viewer) EXPECT_EQ(litStage(driver), 2);

    pupil.press("ButtonStartMirrorRoom");
    EXPECT_FALSE(shows(driver, "PanelMirrorRoom"));
    expectLampsOfTheirColours(driver);
    pupil.press("ButtonMirrorRoomRedLight");
    driver.waitFor([&] { return video(driver)->frame() >= 396 && video(driver)->frame() < 420; }, "the red light", 3);
    driver.waitFor([&] { return shows(driver, "PanelCheck"); }, "the end panel", 30);
    driver.waitFor([&] { return video(driver)->frame() >= 61 && video(driver)->frame() < 120; },
                   "the first light again", 1);
    EXPECT_TRUE(video(driver)->isPlaying());

    pupil.press("ButtonCheckReplay");
    driver.waitFor([&] { return shows(driver, "PanelSelect"); }, "the choice again", 5);
    EXPECT_FALSE(shows(driver, "CanvasOverlayMirrorRoom"));
    EXPECT_FALSE(video(driver)->node().active());
    pupil.press("ButtonMirrorMaze");
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze's start again", 5);
    EXPECT_NEAR(turn(driver), 0, 0.1f) << "a second maze faces the scene's way";

    pupil.leave();
}

// Only a look chooses: the eyes that rest straight ahead, or on the button pressed last, pick no walk and no way.
TEST_P(E142001042, NothingIsChosenWithoutALook) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    driver.wait(4);
    EXPECT_EQ(driver.get<MainController>()->gameState, EGameState::eGAME_Start);
    Pupil pupil{driver, viewer};
    pupil.press("ButtonMirrorMaze");
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze's start", 5);
    driver.wait(4);
    EXPECT_TRUE(shows(driver, "PanelMirrorMazeStart")) << "the maze waits for its start button";
    pupil.press("ButtonMirrorMazeStart");
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeSelect"); }, "the three ways", 20);
    if (viewer) {
        pupil.press("ButtonMirrorMazeSelect");
    } else {
        driver.until("ButtonMirrorMazeSelect");  // once the three ways have faded in
        driver.tap("ButtonMirrorMazeSelect");
        driver.find("Head")->setLocalRotation(Quat());  // the device back straight ahead
    }
    driver.wait(4);
    EXPECT_FALSE(shows(driver, "PanelMirrorMazeReCheck")) << "no way was taken without a look";
    EXPECT_TRUE(shows(driver, "MirrorMazeSelectGroup"));
}

// A room left before its video's end for the maze (home starts the maze again) brings no end panel over the
// maze when the maze's own videos end.
TEST_P(E142001042, OnlyTheRoomWalkedToItsEndBringsTheEndPanel) {
    const bool viewer = GetParam();
    Driver driver;
    launch(driver, viewer);
    Pupil pupil{driver, viewer};
    pupil.press("ButtonMirrorRoom");
    pupil.press("ButtonStartMirrorRoom");
    pupil.press(viewer ? "ButtonMenuHome" : "ButtonReturn");
    pupil.press("ButtonMirrorMazeStart");
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeSelect"); }, "the three ways", 20);
    driver.wait(3);
    EXPECT_FALSE(shows(driver, "PanelCheck")) << "the maze's first video ended";
}

// Each film of the maze and the room shows its running clock whole and uncovered as it starts, as the pupil looks
// then: it lay under the panels of the maze's start, of the three ways and of the room, or, the films turned a quarter
// by the maze, past the screen's left edge. After the maze the room faces the scene's way again: it stayed turned, its
// lights a quarter left of their buttons, the green one behind the pupil.
TEST_P(E142001042, EachFilmsClockShowsUncoveredAsItStarts) {
    const bool viewer = GetParam();
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
        launch(driver, viewer);
        Pupil pupil{driver, viewer};
        const auto expectClock = [&](const char* what) {
            driver.wait(0.5f);
            expectTheClockUncovered(driver, *video(driver), what);
        };
        pupil.press("ButtonMirrorMaze");
        driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze's start", 5);
        driver.waitFor([&] { return video(driver)->isPaused(); }, "the first pictures held", 5);
        expectClock("the maze's entrance, held");
        pupil.press("ButtonMirrorMazeStart");
        expectClock("the maze's entrance");
        driver.waitFor([&] { return video(driver)->url().ends_with("VideoMirrorMaze2.mp4"); }, "the three ways", 20);
        expectClock("the three ways");
        driver.waitFor([&] { return shows(driver, "PanelMirrorMazeSelect"); }, "the choice", 20);
        pupil.press("ButtonMirrorMazeSelect");
        pupil.press("ButtonMirrorMaze1");
        driver.waitFor([&] { return video(driver)->url().ends_with("VideoMirrorMaze3.mp4"); }, "the third video", 3);
        expectClock("the maze's inside");
        driver.waitFor([&] { return video(driver)->url().ends_with("VideoMirrorMaze5.mp4"); }, "the last video", 20);
        expectClock("the maze's exit");
        driver.waitFor([&] { return shows(driver, "PanelMirrorRoom"); }, "the room", 30);
        EXPECT_NEAR(turn(driver), 0, 0.1f) << "the room faces the scene's way, its lights before their buttons";
        driver.gaze("ButtonStartMirrorRoom");  // its panel lies away from where the maze's last way left the look
        expectClock("the room, held");
        pupil.press("ButtonStartMirrorRoom");
        expectClock("the room");
    });
    // Straight to the room.
    onEachScreen({{1280, 720}, {1024, 600}, {2160, 1080}}, [&](Driver& driver, int, int) {
        launch(driver, viewer);
        Pupil pupil{driver, viewer};
        pupil.press("ButtonMirrorRoom");
        driver.waitFor([&] { return shows(driver, "PanelMirrorRoom"); }, "the room", 5);
        driver.waitFor([&] { return video(driver)->isPaused(); }, "the first pictures held", 5);
        driver.wait(0.5f);
        expectTheClockUncovered(driver, *video(driver), "the room chosen, held");
        pupil.press("ButtonStartMirrorRoom");
        driver.wait(0.5f);
        expectTheClockUncovered(driver, *video(driver), "the room chosen");
    });
}

INSTANTIATE_TEST_SUITE_P(, E142001042, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

// The stage bar goes straight to the room, and back to the maze from its start; a start pressed before the first
// pictures are in is not undone by the hold.
TEST(E142001042Screen, TheStageBarRestartsAWalkAndAQuickStartKeepsPlaying) {
    Driver driver;
    launch(driver, false);
    driver.until("ButtonMirrorMaze");
    driver.tap("ButtonMirrorMaze");
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze", 5);
    const Ref<StageMenu> bar = driver.get<StageMenu>("Bar");
    driver.until(bar->listStageButton[1]->node());
    driver.tap(bar->listStageButton[1]->node());
    driver.waitFor([&] { return shows(driver, "PanelMirrorRoom"); }, "the room", 5);
    EXPECT_EQ(litStage(driver), 2);
    EXPECT_TRUE(shows(driver, "CanvasOverlayMirrorRoom"));
    driver.until(bar->listStageButton[0]->node());
    driver.tap(bar->listStageButton[0]->node());
    driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze", 5);
    EXPECT_FALSE(shows(driver, "PanelMirrorRoom"));
    EXPECT_FALSE(shows(driver, "CanvasOverlayMirrorRoom"));
    EXPECT_LT(video(driver)->frame(), 20);
    driver.gaze("ButtonMirrorMazeStart");
    driver.tap("ButtonMirrorMazeStart");
    driver.wait(2);
    EXPECT_FALSE(video(driver)->isPaused());
    EXPECT_GT(video(driver)->frame(), 40);
}

// On the screen, with the device held level, a wrong way's word stands whole below the three ways and clear of the
// stage bar at the top, from a small tablet to a wide phone: above the ways it ran under the bar's "거울 방".
TEST(E142001042Screen, AWrongWaysWordStandsClearOfTheStageBar) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        launch(driver, false);
        for (const char* button : {"ButtonMirrorMaze", "ButtonMirrorMazeStart", "ButtonMirrorMazeSelect"}) {
            driver.until(button, 20);
            driver.tap(button);
        }
        driver.until("ButtonMirrorMaze2");
        driver.tap("ButtonMirrorMaze2");
        driver.until("PanelMirrorMazeReCheck/Board");
        Sight::lookAgain();
        const Ref<Node> word = driver.find("PanelMirrorMazeReCheck/Board");
        EXPECT_EQ(outsideTheScreen(*word), List<String>{});
        const std::optional<Rect> area = Sight::screenArea(*word);
        ASSERT_TRUE(area);
        for (const char* above : {"Bar", "MirrorMazeSelectGroup"}) {
            const std::optional<Rect> other = Sight::screenArea(*driver.find(above));
            ASSERT_TRUE(other) << above;
            EXPECT_FALSE(area->overlaps(*other)) << "the word lies on " << above;
        }
    });
}

// On the screen, with the device held level, the room's four lights stand whole below its board and the end's, clear of
// them and of the button home, from a small tablet to a wide phone: only the tops of their plates showed at the
// screen's foot.
TEST(E142001042Screen, TheRoomsLightsStandWholeOnTheScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        launch(driver, false);
        driver.until("ButtonMirrorMaze");
        driver.tap("ButtonMirrorMaze");
        driver.waitFor([&] { return shows(driver, "PanelMirrorMazeStart"); }, "the maze", 5);
        const Ref<Node> room = driver.get<StageMenu>("Bar")->listStageButton[1]->node();
        driver.until(room);
        driver.tap(room);
        driver.until("PanelMirrorRoom/Board", 5);
        const Ref<Node> lights = driver.find("CanvasOverlayMirrorRoom");
        driver.until(lights, 5);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*lights), List<String>{});
        const std::optional<Rect> area = Sight::screenArea(*lights);
        ASSERT_TRUE(area);
        const auto expectClearOf = [&](const char* other) {
            const std::optional<Rect> its = Sight::screenArea(*driver.find(other));
            ASSERT_TRUE(its) << other;
            EXPECT_FALSE(area->overlaps(*its)) << "the lights lie on " << other;
        };
        expectClearOf("PanelMirrorRoom/Board");
        expectClearOf("ButtonReturn");
        driver.tap("ButtonStartMirrorRoom");
        driver.until("PanelCheck/Board", 30);
        expectClearOf("PanelCheck/Board");
    });
}

// In the viewer the choice of the walks, looked at, and the room's four lights below the view, as the pupil looks down
// to them, lie whole in each eye from a small tablet to a 4:3 one: the choice's board reached the eyes' sides, and,
// 1100 wide, the lights' row ran past them with its green and purple light at the ends.
TEST(E142001042Viewer, TheChoiceOfWalksAndTheRoomsLightsLieWholeInEachEye) {
    onEachScreen({{1280, 720}, {1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        launch(driver, true);
        driver.gaze("PanelSelect/Board");
        driver.wait(0.5f);
        EXPECT_EQ(outsideEachEye(*driver.find("PanelSelect")), List<String>{});
        Pupil pupil{driver, true};
        pupil.press("ButtonMirrorRoom");
        driver.waitFor([&] { return shows(driver, "PanelMirrorRoom"); }, "the room", 5);
        pupil.press("ButtonStartMirrorRoom");
        driver.gaze("CanvasOverlayMirrorRoom");
        driver.wait(0.5f);
        EXPECT_EQ(outsideEachEye(*driver.find("CanvasOverlayMirrorRoom")), List<String>{});
    });
}

// In the viewer the gaze's dot and ring show over each button of the menu at the feet, from 4:3 to 21:9.
TEST(E142001042Viewer, TheGazeShowsOverTheMenuAtTheFeet) {
    stage_menu::expectGazeShowsOverInTheViewer("e142001042",
                                               {"ModeCommon/ButtonMenuHome", "ModeCommon/ButtonMenuExit"});
}

}  // namespace
}  // namespace vq::app::e142001042
