#include <gtest/gtest.h>

#include <vector>

#include "frameworks/phase_scene/vr_menu_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq {
namespace {

void start(Driver& driver, const char* mode) {
    driver.launch("e151001043");
    driver.until(mode);
    driver.tap(mode);
    driver.until("Btn_Start");
    driver.wait(1);
}

/// Until the finding phase lets the pupil pick.
void untilPicking(Driver& driver, const char* pick) {
    const Ref<Node> area = driver.find(pick);
    driver.waitFor([&] { return area->active(); }, "picking", 60);
}

/// The tools at the top right of the screen in 3D mode that the node's area on the screen meets.
List<String> toolsMet(Driver& driver, Node& node, std::initializer_list<const char*> tools) {
    List<String> met;
    const Rect area = *Sight::screenArea(node);
    for (const char* tool : tools) {
        const Rect both = area.intersection(*Sight::screenArea(*driver.find(tool)));
        if (both.width > 0 && both.height > 0) met.add(tool);
    }
    return met;
}

}  // namespace

TEST(E151001043, FindsTheBigDipperByGazeAfterAWrongPickAndTracesItInFire) {
    Driver driver;
    start(driver, "Btn_HmdMode");
    driver.holdStill(Driver::stillSeconds);
    driver.gaze("Btn_Find");
    driver.until("Phase2_Task", 10);
    EXPECT_FALSE(driver.find("BigDipper_Pick")->active());
    untilPicking(driver, "BigDipper_Pick");

    driver.gaze("LittleBear_Pick");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("LittleBear_Line_0"));  // the lines of what is looked at light up
    driver.until("Wrong", 2);
    driver.wait(0.1f);
    EXPECT_TRUE(driver.isVisible("Card_smallbear"));
    EXPECT_FALSE(driver.isVisible("Card_kasi"));
    EXPECT_FALSE(driver.find("BigDipper_Pick")->active());  // no picking during the answer
    EXPECT_FALSE(driver.isVisible("LittleBear_Line_0"));
    driver.wait(3.2f);
    EXPECT_FALSE(driver.isVisible("Wrong"));
    EXPECT_FALSE(driver.isVisible("Card_smallbear"));
    driver.holdStill(Driver::stillSeconds);  // the wrong pick waits for the gaze to move onto it again
    EXPECT_FALSE(driver.isVisible("Wrong"));

    driver.gaze("BigDipper_Pick");
    driver.wait(2.2f);
    EXPECT_FALSE(driver.find("BigDipper_Pick")->active());
    const auto& fires = [&] { return driver.find("Sky")->childCount(); };
    const int before = fires();
    driver.wait(1.5f);
    EXPECT_GT(fires(), before);            // fire and bursts along the lines
    driver.until("BigDipper_Figure", 12);  // as it fades in
    driver.wait(3.2f);
    EXPECT_NEAR(driver.get<Image>("BigDipper_Figure")->color.a, 0.6f, 0.02f);
    driver.until("Card_bukdu", 2);
    driver.until("Phase3_Task", 60);  // the Little Bear next, without a fade
    EXPECT_TRUE(driver.isVisible("Day"));
}

TEST(E151001043, LeavingDuringATraceStopsItAfterItsBurst) {
    Driver driver;
    start(driver, "Btn_3DMode");
    driver.tap("Btn_Phase_3");
    driver.until("Phase3_Task", 10);
    untilPicking(driver, "LittleBear_Pick");
    driver.gaze("LittleBear_Pick");
    driver.wait(2.5f);
    EXPECT_TRUE(driver.find("LittleBear_Line_0")->active());
    driver.tap("Btn_Phase_1");
    driver.until("Film", 6);
    driver.wait(1.2f);
    EXPECT_FALSE(driver.find("LittleBear_Line_0")->active());
    driver.wait(6);
    EXPECT_FALSE(driver.find("LittleBear_Figure")->active());  // the figure never fades in
}

TEST(E151001043, OpensWithItsFilmAndTheSkyThenFindsTheFirstConstellation) {
    Driver driver;
    start(driver, "Btn_3DMode");
    driver.gaze("Btn_Start");
    driver.until("Film", 10);
    const Ref<Director> opening = driver.get<Director>("Opening");
    EXPECT_TRUE(opening->isPlaying());
    driver.wait(1);
    EXPECT_TRUE(driver.get<VideoPlayer>("Film")->isPlaying());
    driver.until("Popup", 40);
    EXPECT_FALSE(driver.isVisible("Film"));
    EXPECT_TRUE(driver.isVisible("Stars"));
    driver.until("Compass", 60);
    driver.until("Phase2_Task", 8);
}

TEST(E151001043, TellsCassiopeiasStoryInFiveScenesAndEnds) {
    Driver driver;
    start(driver, "Btn_3DMode");
    driver.tap("Btn_Phase_4");
    driver.until("Phase4_1_Task", 10);
    untilPicking(driver, "Cassiopeia_Pick");
    driver.gaze("Cassiopeia_Pick");
    const Ref<Node> story = driver.find("Story");
    driver.waitFor([&] { return story->active(); }, "the story's button", 60);  // the last finding phase waits
    driver.wait(1);
    driver.gaze("Btn_Story");
    driver.until("Story_1", 6);
    EXPECT_FLOAT_EQ(Camera::main()->farClip, 500);
    EXPECT_FALSE(driver.isVisible("Finish"));
    // Each scene shows what its caption tells, where all five showed one queen standing alone.
    const auto shows = [&](const String& scene, const std::vector<const char*>& cast) {
        const Ref<Node> root = driver.find(scene);
        for (const char* who : cast) {
            const Ref<Node> one = root->findDescendant(who);
            EXPECT_TRUE(one && driver.isVisible(one))
                << scene << " shows no " << who << ": " << (one ? Sight::whyHidden(*one) : "none such");
        }
    };
    const std::pair<const char*, std::vector<const char*>> scenes[] = {
        {"Story_1", {"Queen", "Column_1", "Roof"}},                       // the queen in her palace
        {"Story_2", {"Queen", "Princess", "Nymph_1", "Nymph_2", "Sea"}},  // boasting before the sea's nymphs
        {"Story_3", {"Queen", "Monster", "Sea"}},                         // the sea god's monster
        {"Story_4", {"Hero", "Sword", "Shield", "Princess", "Monster"}},  // the hero and the monster he beats
    };
    for (const auto& [scene, cast] : scenes) {
        driver.until(scene, 12);
        driver.wait(3);
        shows(scene, cast);
        for (const char* person : {"Man", "Girl"})  // the sky's people stand aside, out of the story's scenes
            EXPECT_FALSE(driver.find(person)->activeInHierarchy()) << person << " stands in " << scene;
    }
    driver.until("Story_5", 12);
    EXPECT_FALSE(driver.isVisible("Story_4"));
    EXPECT_FALSE(driver.isVisible("Finish"));
    driver.until("Finish", 10);
    driver.wait(1);
    // The queen has risen to the night sky as the five stars of her W.
    shows("Story_5", {"Night", "Star_1", "Star_2", "Star_3", "Star_4", "Star_5"});
    EXPECT_FALSE(driver.isVisible(driver.find("Story_5")->findDescendant("Queen")));
    driver.gaze("Btn_Finish");
    driver.untilQuit(5);
}

// Once Cassiopeia is traced, the button to her story stands where the pupil still looks, above her card and below her
// stars, whole on the screen in 3D mode and in each eye of the viewer, and the still gaze on her chooses nothing: it
// stood straight ahead, past the left edge of the screen and out of each eye.
TEST(E151001043, TheStorysButtonStandsWhereThePupilLooksAtCassiopeia) {
    for (const char* mode : {"Btn_3DMode", "Btn_HmdMode"}) {
        SCOPED_TRACE(mode);
        const ScreenSize screen(1024, 768);
        Driver driver;
        start(driver, mode);
        const bool onTheScreen = String(mode) == "Btn_3DMode";
        if (onTheScreen)
            driver.tap("Btn_Phase_4");
        else
            driver.gaze("Btn_Phase_4");
        untilPicking(driver, "Cassiopeia_Pick");
        driver.gaze("Cassiopeia_Pick");
        const Ref<Node> story = driver.find("Story");
        driver.waitFor([&] { return story->active(); }, "the story's button", 60);
        driver.wait(0.5f);
        Sight::lookAgain();
        EXPECT_EQ(join(onTheScreen ? outsideTheScreen(*story) : outsideEachEye(*story), "; "), "");
        driver.holdStill(Driver::stillSeconds);
    }
}

/// A phase chosen from the menu as the story fades in to its second scene ends the story there: no later scene of it
/// comes up, nor takes the camera, in the phase chosen.
TEST(E151001043, AStoryLeftAsItFadesToItsNextSceneStaysBehind) {
    Driver driver;
    start(driver, "Btn_3DMode");
    driver.tap("Btn_Phase_4");
    untilPicking(driver, "Cassiopeia_Pick");
    driver.gaze("Cassiopeia_Pick");
    const Ref<Node> story = driver.find("Story");
    driver.waitFor([&] { return story->active(); }, "the story's button", 60);
    driver.wait(1);
    driver.gaze("Btn_Story");
    const Ref<Node> next = driver.find("Story_2");
    driver.waitFor([&] { return next->activeInHierarchy(); }, "the fade to the second scene", 60);
    driver.tap("Btn_Phase_2");
    driver.until("Phase2_Task", 10);
    const Ref<Node> eye = Camera::main()->node().parent();
    for (int second = 0; second < 20; ++second) {
        driver.wait(1);
        for (int k = 1; k <= 5; ++k) {
            ASSERT_FALSE(driver.find("Story_" + std::to_string(k))->activeInHierarchy()) << k << " after " << second;
        }
        ASSERT_EQ(Camera::main()->node().parent(), eye) << "after " << second << " s";
    }
    untilPicking(driver, "BigDipper_Pick");  // the phase chosen goes on as ever
}

/// The phase menu stays within reach while the story plays and once it has ended; a phase chosen there ends the story.
TEST(E151001043, ThePhaseMenuLeavesTheStoryWhileItPlaysOrAfter) {
    for (const bool afterTheEnd : {false, true}) {
        SCOPED_TRACE(afterTheEnd ? "after the end" : "while it plays");
        Driver driver;
        start(driver, "Btn_HmdMode");
        driver.gaze("Btn_Phase_4");
        untilPicking(driver, "Cassiopeia_Pick");
        driver.gaze("Cassiopeia_Pick");
        const Ref<Node> story = driver.find("Story");
        driver.waitFor([&] { return story->active(); }, "the story's button", 60);
        driver.wait(1);
        const float far = Camera::main()->farClip;
        driver.gaze("Btn_Story");
        driver.until(afterTheEnd ? "Finish" : "Story_2", 60);
        driver.gaze("Btn_Phase_2");
        driver.wait(2.2f);
        app::phase_scene::levelTheHead(driver);
        driver.until("Phase2_Task", 10);
        EXPECT_EQ(Camera::main()->farClip, far);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(driver.find("Story_" + std::to_string(k))->activeInHierarchy()) << k;
        EXPECT_FALSE(driver.find("Finish")->activeInHierarchy());
        for (const char* person : {"Man", "Girl"}) EXPECT_TRUE(driver.isVisible(person)) << person << " is back";
        untilPicking(driver, "BigDipper_Pick");
        driver.gaze("BigDipper_Pick");  // picking is on again
        driver.wait(2.2f);
        EXPECT_FALSE(driver.find("BigDipper_Pick")->active());
        app::phase_scene::levelTheHead(driver);
    }
}

// In the viewer, with the head at rest before the main menu, the gaze pointer stands over the sky above the welcome
// board, where it sat on the letters of its heading.
TEST(E151001043, TheViewersGazePointerRestsClearOfTheWelcome) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int, int) {
        start(driver, "Btn_HmdMode");
        ASSERT_TRUE(driver.isVisible("Welcome/Heading"));
        for (const Ref<Graphic>& graphic : driver.find("Welcome")->getAllInChildren<Graphic>()) {
            for (const DrawnShape& shape : DrawnRecord::of(*graphic)) {
                if (shape.eye == Eye::None || shape.alpha <= 0.05f) continue;
                EXPECT_FALSE(shape.area.contains(shape.picture.center())) << graphic->node().path();
            }
        }
    });
}

// While the pupil chooses how to look, the gaze pointer, which picks nothing yet, leaves the middle of the screen,
// where it stood on the choice's text; it is back in either mode.
TEST(E151001043, TheModeChoiceShowsNoGazePointerOverItsText) {
    for (const char* mode : {"Btn_3DMode", "Btn_HmdMode"}) {
        SCOPED_TRACE(mode);
        Driver driver;
        driver.launch("e151001043");
        driver.until(mode);
        for (const char* mark : {"GazeDot", "GazeRing", "GazeProgress"})
            EXPECT_FALSE(driver.isVisible(mark)) << mark << " stands over the window";
        driver.tap(mode);
        driver.until("Btn_Start");
        EXPECT_TRUE(driver.isVisible("GazeDot"));
    }
}

// While the pupil chooses how to look, the sound bar up to the right, nearer than the choice's window, stays behind it:
// it stood on the window's words and took the touches meant for them.
TEST(E151001043, TheModeChoiceStandsOverTheSoundBar) {
    const ScreenSize screen(2960, 1440);
    Driver driver;
    driver.launch("e151001043");
    driver.until("Btn_3DMode");
    driver.turn(60, -48);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Btn_Mute")) << "the head turned to the sound bar";
    EXPECT_ANY_THROW(driver.tap("Btn_Mute")) << "the window lies over it";
}

// In the viewer, on a small tablet and on a tall 4:3 one, the opening film lies whole within each eye as the pupil
// looks at it: its screen, wider than an eye sees, ran past both side edges of each eye.
TEST(E151001043, TheFilmFitsEachEyeOfTheViewer) {
    onEachScreen({{1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        start(driver, "Btn_HmdMode");
        driver.gaze("Btn_Start");
        driver.until("Film", 10);
        driver.wait(1);
        driver.gaze("Film");
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("Opening/Screen")), "; "), "");
    });
}

// In the viewer the film's caption lies whole in each eye, on a small tablet and a 4:3 one as on a wide screen, with
// the film started by a touch, the head level, or by a gaze at the start button below, the head still bowed to it:
// started by the gaze it stood above the film past the top of each eye.
TEST(E151001043, TheFilmsCaptionLiesWholeInEachEyeOfTheViewer) {
    for (const bool gazed : {true, false}) {
        SCOPED_TRACE(gazed ? "gazed" : "touched");
        onEachScreen({{1280, 720}, {1024, 768}, {1024, 600}}, [&](Driver& driver, int, int) {
            start(driver, "Btn_HmdMode");
            if (gazed)
                driver.gaze("Btn_Start");
            else
                driver.tap("Btn_Start");
            driver.waitFor([&] { return driver.find("Opening/Caption")->activeInHierarchy(); }, "the caption", 10);
            driver.wait(1.5f);
            Sight::lookAgain();
            EXPECT_EQ(join(outsideEachEye(*driver.find("Opening/Caption")), "; "), "");
            EXPECT_EQ(join(outsideEachEye(*driver.find("Opening/Screen")), "; "), "") << "the film stays in sight";
        });
    }
}

// In 3D mode the film's caption lies whole on the screen with the film started by a gaze at the start button below or
// by a touch with the device bowed further, and the film too: they stood where they stand with the device level, the
// caption above the film, past the top of the bowed view.
TEST(E151001043, TheFilmsCaptionLiesWholeOnTheScreenWhateverTheBow) {
    for (const float bow : {0.0f, 12.0f, 30.0f}) {
        SCOPED_TRACE(bow > 0 ? "bowed by " + std::to_string(int(bow)) : String("gazed"));
        onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}}, [&](Driver& driver, int, int) {
            start(driver, "Btn_3DMode");
            if (bow > 0) {
                driver.turn(0, -bow);
                driver.tap("Btn_Start");
            } else {
                driver.gaze("Btn_Start");
            }
            driver.waitFor([&] { return driver.find("Opening/Caption")->activeInHierarchy(); }, "the caption", 10);
            driver.wait(1.5f);
            Sight::lookAgain();
            EXPECT_TRUE(driver.isVisible("Opening/Caption/OpeningLine"))
                << Sight::whyHidden(*driver.find("OpeningLine"));
            EXPECT_EQ(join(outsideTheScreen(*driver.find("Opening/Caption")), "; "), "");
            EXPECT_EQ(join(outsideTheScreen(*driver.find("Opening/Screen")), "; "), "") << "the film stays in sight";
        });
    }
}

/// In the viewer the card of a constellation stands whole in each eye where the pupil looks at the sky, beside the
/// wrong pick's notice and under the Big Dipper once it is found, where the cards stood straight ahead: the Big
/// Dipper's ran past the right side of each eye, the eyes on the dipper.
TEST(E151001043, TheCardsStandBeforeTheEyesOnTheConstellation) {
    onEachScreen({{1024, 768}, {1280, 720}}, [](Driver& driver, int, int) {
        start(driver, "Btn_HmdMode");
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Btn_Find");
        untilPicking(driver, "BigDipper_Pick");
        driver.gaze("Cassiopeia_Pick");
        driver.until("Wrong", 4);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("Card_kasi")), "; "), "");
        EXPECT_EQ(join(outsideEachEye(*driver.find("Wrong")), "; "), "");
        driver.wait(3);
        driver.gaze("BigDipper_Pick");
        driver.until("Card_bukdu", 10);
        driver.wait(1);
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("Card_bukdu")), "; "), "");
    });
}

// The finding phase's task boards stand whole on a small tablet's screen in 3D mode and in each eye of the viewer,
// where their tops ran past the upper edge.
TEST(E151001043, TheFindingBoardsStandWholeOnTheScreenAndInEachEye) {
    for (const auto& [mode, width, height] :
         {std::tuple("Btn_3DMode", 1024, 600), std::tuple("Btn_HmdMode", 1280, 720)}) {
        SCOPED_TRACE(mode);
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, mode);
        driver.holdStill(Driver::stillSeconds);
        driver.gaze("Btn_Find");
        driver.until("Phase2_Task", 10);
        driver.wait(1);
        Sight::lookAgain();
        const Node& board = *driver.find("Phase2_Task");
        EXPECT_EQ(join(String(mode) == "Btn_3DMode" ? outsideTheScreen(board) : outsideEachEye(board), "; "), "");
    }
}

// Under the sky, the board about the pole star and the compass that ends the introduction stand whole on the screen in
// 3D mode, the compass above the menu at the feet, and whole within each eye of the viewer, where the board stood up
// to the left past the edge of the screen and of each eye, and the compass at the feet below the view with only its
// letter showing behind the menu.
TEST(E151001043, TheSkysBoardAndCompassStandWholeInSight) {
    for (const auto& [mode, width, height] :
         {std::tuple("Btn_3DMode", 1024, 768), std::tuple("Btn_3DMode", 1024, 600),
          std::tuple("Btn_HmdMode", 1280, 720), std::tuple("Btn_HmdMode", 1024, 768)}) {
        SCOPED_TRACE(testing::Message() << mode << " " << width << "x" << height);
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, mode);
        driver.gaze("Btn_Start");  // the head stays where the film stood, as a pupil's would
        driver.until("Compass", 60);
        driver.wait(1);
        Sight::lookAgain();
        const Node &board = *driver.find("Popup"), &compass = *driver.find("Compass");
        ASSERT_TRUE(driver.isVisible("Popup"));
        if (String(mode) == "Btn_3DMode") {
            EXPECT_EQ(join(outsideTheScreen(board), "; "), "");
            EXPECT_EQ(join(modelsOutsideTheScreen(compass), "; "), "");
            const Rect menu = areaInEachEye(*driver.find("MainMenu"))[Eye::None];
            EXPECT_FALSE(areaInEachEye<Renderer>(compass)[Eye::None].overlaps(menu));
        } else {
            EXPECT_EQ(join(outsideEachEye(board), "; "), "");
            EXPECT_EQ(join(outsideEachEye<Renderer>(compass), "; "), "");
        }
    }
}

// In 3D mode on a 4:3 tablet, the film's picture lies clear of the tools at the top right, started by a touch with the
// device level or by a gaze at the start button below, where with the eyes on that button the sound and exit buttons
// lay over the picture's top right corner.
TEST(E151001043, TheFilmLiesClearOfTheToolsInThreeDMode) {
    for (const bool gazed : {false, true}) {
        SCOPED_TRACE(gazed ? "gazed" : "touched");
        const ScreenSize screen(1024, 768);
        Driver driver;
        start(driver, "Btn_3DMode");
        if (gazed)
            driver.gaze("Btn_Start");
        else
            driver.tap("Btn_Start");
        driver.until("Film", 10);
        driver.wait(2);
        Sight::lookAgain();
        EXPECT_EQ(join(toolsMet(driver, *driver.find("Film"), {"Btn_Capture", "Btn_Sound", "Btn_Exit"}), ", "), "");
        EXPECT_EQ(join(outsideTheScreen(*driver.find("Film")), "; "), "");
    }
}

/// On the screen, from 4:3 to 21:9, the film's caption above it lies clear of the tools at the top right, which at 4:3
/// lay over its end.
class E151001043OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E151001043OnEachScreen, TheFilmsCaptionKeepsClearOfTheTools) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    start(driver, "Btn_3DMode");
    driver.tap("Btn_Start");
    driver.until("Caption", 10);
    driver.wait(1);
    const Rect caption = *Sight::screenArea(*driver.find("Caption"));
    EXPECT_EQ(join(toolsMet(driver, *driver.find("Caption"), {"Btn_Capture", "Btn_Sound", "Btn_Exit", "Screen"}), ", "),
              "");
    EXPECT_GT(caption.y, 0);
    EXPECT_LT(caption.max().y, Screen::size().y);
}

INSTANTIATE_TEST_SUITE_P(Screens, E151001043OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2560, 1080)));

}  // namespace vq

namespace vq {

// The words of the main menu at the feet read in each eye of the viewer on a small tablet, the menu whole within each
// eye as the pupil looks down at it and off the middle of the view while the head rests.
TEST(E151001043Menu, TheViewersMainMenuReadsOnASmallTablet) {
    app::phase_scene::expectTheViewersMenuReadsOnEachScreen("e151001043");
}

}  // namespace vq

namespace vq {

// A pupil in the viewer who bows to the main menu and keeps the head down finds each next phase ahead and the menu at
// the same bow, and the sky ahead, not overhead, as the head lifts.
TEST(E151001043Menu, EachPhaseChosenInTheViewerStartsAsBowedAsTheHead) {
    app::phase_scene::expectEachChoiceAsksTheSameBow("e151001043", {"Btn_Phase_2", "Btn_Phase_3", "Btn_Phase_4"});
}

}  // namespace vq
