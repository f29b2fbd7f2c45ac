#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m231001073/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m231001073 {

namespace {

using video_lobby::selectAtOnce;
using video_lobby::selectByGaze;

ContentStates state() { return GameManager::Instance()->StateMachine()->CurrentState(); }
Models& models() { return *Models::Instance(); }

bool shows(Driver& driver, const String& name) { return driver.find(name)->activeInHierarchy(); }
/// Until it is shown, wherever the view looks.
void untilShown(Driver& driver, const String& name, float timeout) {
    driver.waitFor([&] { return shows(driver, name); }, name, timeout);
}

/// Title and mode by touch; then the rig waits a second high above the map and flies to the overview.
void start(Driver& driver, bool inViewer) {
    driver.launch("m231001073");
    driver.until("시작하기", 30);
    driver.tap("시작하기");
    driver.tap(inViewer ? "Btn_Mode2" : "Btn_Mode1");
    driver.waitFor([] { return state() == ContentStates::MISSION; }, "the mission", 5);
    EXPECT_EQ(Stereo::isActive(), inViewer);
    EXPECT_NEAR(ComponentInit::Instance()->CameraRig->localPosition().y, 281.9f, 0.01f) << "high above the map first";
    untilShown(driver, "Btn_Step1_Start", 10);
    EXPECT_NEAR(ComponentInit::Instance()->CameraRig->localPosition().z, 53.8f, 0.01f) << "at the overview";
    EXPECT_TRUE(shows(driver, "UI_Exit"));
}

/// A tour of the low or the high: the close-up with its description, then back to the overview.
void tour(Driver& driver, const char* choice, const String& description, const char* air, const bool& done) {
    selectByGaze(driver, choice);
    untilShown(driver, "UI_Des", 5);
    EXPECT_EQ(driver.get<Text>("UI_Des/Txt_Des")->text(), description);
    EXPECT_TRUE(shows(driver, air));
    driver.waitFor([&] { return done; }, String(choice) + " toured", 60);
    EXPECT_FALSE(shows(driver, air));
    EXPECT_FALSE(shows(driver, "UI_Des"));
}

/// A front stage: which of the step-2 objects show.
void expectStage(Driver& driver, int stage, bool airColdHot, bool airLow, bool clouds) {
    driver.waitFor([&] { return shows(driver, "UI_Step2/Btn_Next"); }, "the stage panel", 10);
    EXPECT_EQ(models().Step2_Stage, stage);
    EXPECT_EQ(shows(driver, "Obj_Step2_Air_ColdHot"), airColdHot) << stage;
    EXPECT_EQ(shows(driver, "Obj_Step2_Air_Low"), airLow) << stage;
    EXPECT_EQ(shows(driver, "Obj_Step2_Cloud_Air"), clouds) << stage;
    EXPECT_EQ(shows(driver, "Obj_Step2_Air_Arrow"), clouds) << stage;
    EXPECT_TRUE(shows(driver, "Obj_Step2_Txt_Cold"));
    EXPECT_FALSE(shows(driver, "Obj_Step2_ABC"));
}

/// Opens the quiz of a point from the final view, chooses the answers and hands them in; then the result view, the
/// mark and the return sign, which goes back to the final view.
void quiz(Driver& driver, char point, const List<int>& answers, bool isRight) {
    const String letter(1, point);
    untilShown(driver, "UI_Final", 20);
    selectByGaze(driver, "Btn_Quiz_" + letter);
    EXPECT_EQ(driver.get<Text>("Txt_Quiz_Title")->text(), letter + "지점의 기상 상황으로\n맞는 것을 3개 고르세요.");
    for (const int answer : answers) selectAtOnce(driver, "UI_Quiz/Answers/Btn_" + std::to_string(answer));
    selectAtOnce(driver, "Btn_Quiz_Next");
    EXPECT_FALSE(shows(driver, "UI_Quiz")) << "three or more answers are handed in";
    untilShown(driver, "UI_ZoomDes", 10);
    EXPECT_TRUE(shows(driver, isRight ? "Img_O" : "Img_X")) << point;
    EXPECT_FALSE(shows(driver, isRight ? "Img_X" : "Img_O")) << point;
    EXPECT_TRUE(shows(driver, "UI_Canvas_2D/UI_Result"));
    EXPECT_FALSE(shows(driver, "Btn_Return_" + letter)) << "the way back waits 4 s";
    untilShown(driver, "Btn_Return_" + letter, 6);
    selectByGaze(driver, "Btn_Return_" + letter);
    EXPECT_FALSE(shows(driver, "UI_Canvas_2D/UI_Result"));
    for (const bool chosen : UI_Canvas::Instance()->IsBtn_Quiz) EXPECT_FALSE(chosen);
}

class M231001073 : public testing::TestWithParam<bool> {};

TEST_P(M231001073, ToursThePressuresStepsThroughTheFrontsAndEndsTheQuizInTheSummary) {
    Driver driver;
    Log::record();
    start(driver, GetParam());

    // Step 1: both tours, in any order, open the way to step 2.
    selectByGaze(driver, "Btn_Step1_Start");
    untilShown(driver, "Btn_Step1_Low", 5);
    EXPECT_EQ(driver.get<Text>("UI_Des/Txt_Des")->text(), ContentsDes::Des_Start);
    tour(driver, "Btn_Step1_Low", ContentsDes::Des_Step1_Low, "Obj_Step1_Air_Up", models().isComplete_Step1_Low);
    EXPECT_FALSE(shows(driver, "Btn_Detail_Low")) << "one tour is not enough";
    tour(driver, "Btn_Step1_High", ContentsDes::Des_Step1_High, "Obj_Step1_Air_Down", models().isComplete_Step1_High);
    EXPECT_TRUE(shows(driver, "Btn_Detail_Low"));
    // A tour taken again: the way to step 2 is not there to be chosen while the view flies, and is back after.
    selectByGaze(driver, "Btn_Step1_Low");
    untilShown(driver, "UI_Des", 5);
    EXPECT_FALSE(shows(driver, "Btn_Detail_Low"));
    driver.waitFor([&] { return shows(driver, "Btn_Step1_Low"); }, "the low toured again", 60);
    selectByGaze(driver, "Btn_Detail_Low");
    selectByGaze(driver, "Btn_Step2_Start");
    EXPECT_FALSE(shows(driver, "Obj_Giap_Step1"));

    // Step 2: four stages, then the final view with the points.
    expectStage(driver, 1, true, true, false);
    EXPECT_FALSE(shows(driver, "Btn_Detail_Low"));
    selectByGaze(driver, "UI_Step2/Btn_Next");
    expectStage(driver, 2, false, true, false);
    selectByGaze(driver, "UI_Step2/Btn_Next");
    expectStage(driver, 3, false, false, true);
    selectByGaze(driver, "UI_Step2/Btn_Next");
    expectStage(driver, 4, false, false, true);
    selectByGaze(driver, "UI_Step2/Btn_Next");
    untilShown(driver, "UI_Final", 10);
    EXPECT_EQ(models().Step2_Stage, 5);
    EXPECT_TRUE(shows(driver, "Obj_Step2_ABC"));
    EXPECT_TRUE(shows(driver, "UI_Retry"));
    EXPECT_EQ(driver.get<Text>("UI_Des/Txt_Des")->text(), ContentsDes::Des_Final);

    // A hand-in with fewer than three answers keeps the quiz open.
    selectByGaze(driver, "Btn_Quiz_A");
    selectAtOnce(driver, "Btn_Quiz_Next");
    EXPECT_TRUE(shows(driver, "UI_Quiz"));
    EXPECT_EQ(Log::count("한개 이상의 답을 체크하거라!!"), 1);
    selectAtOnce(driver, "UI_Quiz/Answers/Btn_3");
    selectAtOnce(driver, "Btn_Quiz_Next");
    EXPECT_TRUE(shows(driver, "UI_Quiz"));
    EXPECT_EQ(Log::count("세개의 답을 체크하거라!!"), 1);
    for (const int answer : {4, 6}) selectAtOnce(driver, "UI_Quiz/Answers/Btn_" + std::to_string(answer));
    selectAtOnce(driver, "Btn_Quiz_Next");
    untilShown(driver, "UI_ZoomDes", 10);
    EXPECT_TRUE(shows(driver, "Img_O"));
    untilShown(driver, "Btn_Return_A", 6);
    EXPECT_EQ(driver.get<Text>("UI_Result/Words/Dab_2")->text(), "적란운");
    selectByGaze(driver, "Btn_Return_A");

    // B answered wrongly still shows its result; C with all eight chosen is right.
    quiz(driver, 'B', {0, 1, 2}, false);
    quiz(driver, 'C', {0, 1, 2, 3, 4, 5, 6, 7}, true);

    // The summary comes instead of the point panel; its pages, then the retry.
    untilShown(driver, "UI_Canvas/UI_Result", 20);
    EXPECT_FALSE(shows(driver, "UI_Final"));
    EXPECT_TRUE(shows(driver, "Img_Result_1"));
    selectByGaze(driver, "Btn_Result_Next");
    EXPECT_TRUE(shows(driver, "Img_Result_2"));
    selectByGaze(driver, "Btn_Result_Confirm");
    selectByGaze(driver, "Btn_Retry");
    EXPECT_FALSE(shows(driver, "Obj_Step2_ABC"));
    EXPECT_EQ(models().Step2_Stage, 1);
    untilShown(driver, "Btn_Step1_Start", 10);
    EXPECT_EQ(state(), ContentStates::MISSION);

    // The exit leaves for the catalogue.
    selectByGaze(driver, "Btn_Exit");
    driver.untilScene("Main", 10);
}

TEST_P(M231001073, ADragAfterTheDevicesTurnCountsThatTurnOnce) {
    Driver driver;
    start(driver, GetParam());
    video_lobby::expectADragCountsTheDeviceOnce(driver, "Main Camera", "Main Camera");
}

INSTANTIATE_TEST_SUITE_P(Modes, M231001073, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Viewer" : "Handheld"; });

}  // namespace

/// A retry during a result leaves nothing of the quiz behind: no chosen answer, no return sign that could fly back to
/// the final view during step 1, no mark.
TEST(M231001073Retry, ARetryDuringAResultClearsTheQuiz) {
    Driver driver;
    start(driver, false);
    const Ref<UI_Canvas> world = UI_Canvas::Instance();
    models().Obj_Giap_Step2->show();
    models().Spawn_Step2_QuizA();
    for (const int answer : {3, 4, 6}) world->CheckQuizButton(answer);
    world->Btn_Quiz_Next->onClick();
    untilShown(driver, "Btn_Return_A", 12);
    world->UI_Retry->show();
    world->Btn_Retry->onClick();
    EXPECT_FALSE(driver.find("Btn_Return_A")->activeInHierarchy());
    EXPECT_FALSE(driver.find("Img_O")->activeInHierarchy());
    for (const bool chosen : world->IsBtn_Quiz) EXPECT_FALSE(chosen);
    untilShown(driver, "Btn_Step1_Start", 10);
    EXPECT_EQ(models().Step2_Stage, 1);
    EXPECT_FALSE(models().isResultA);
}

/// Whether a text reads from left to right where the camera sees it, not mirrored from behind its board.
bool readsForwards(const Text& text) {
    const Ref<Camera> camera = Camera::main();
    const Vec3 left = camera->worldToScreen(text.node().toWorldPoint(Vec3(-50, 0, 0)));
    const Vec3 right = camera->worldToScreen(text.node().toWorldPoint(Vec3(50, 0, 0)));
    return left.z > 0 && right.z > 0 && right.x > left.x;
}

/// Once the board of the low and the high has risen over the country, the names painted on the map beneath lie clear
/// of it, where the board covered most of "대한민국" and left its last letters standing beside it.
TEST(M231001073Screens, TheMapsNamesLieClearOfTheBoardOfTheLowAndTheHigh) {
    Driver driver;
    start(driver, false);
    selectByGaze(driver, "Btn_Step1_Start");
    untilShown(driver, "Btn_Step1_Low", 5);
    const Bounds board = driver.get<Renderer>("Obj_Giap_Step1/Base")->bounds();
    const Bounds ground = driver.get<Renderer>("Map/Ground")->bounds();
    // The board stands in the map's middle, so that its footprint reads the same however the picture lies turned.
    ASSERT_NEAR(board.center.x, ground.center.x, 0.01f);
    ASSERT_NEAR(board.center.z, ground.center.z, 0.01f);
    const Shared<Texture> picture = driver.get<Renderer>("Map/Ground")->material()->texture();
    const Vec2 size = picture->paintedSize();
    const float perPixel = ground.size.x / size.x;
    const auto inks = paintedTexts(*picture);
    ASSERT_FALSE(inks.empty());
    for (const auto& [name, ink] : inks) {
        const Vec2 low = (ink.min() - size / 2) * perPixel, high = (ink.max() - size / 2) * perPixel;
        const bool under = low.x < board.extents().x && high.x > -board.extents().x && low.y < board.extents().z &&
                           high.y > -board.extents().z;
        EXPECT_FALSE(under) << name << " lies under the board";
    }
}

/// The way out stays in sight from the close-ups of the low and the high, and its caption reads from there, facing
/// the pupil, on a small and a 4:3 tablet and a wide phone, before the eyes and in each eye of the viewer: it stood 8
/// to 12 pixels high, and the camera, flown past its board, saw it mirrored from behind.
TEST(M231001073Screens, TheExitsCaptionReadsFromTheCloseUps) {
    for (const bool inViewer : {false, true}) {
        onEachScreen({{1024, 600}, {1600, 1200}, {2400, 1080}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
            start(driver, inViewer);
            selectByGaze(driver, "Btn_Step1_Start");
            untilShown(driver, "Btn_Step1_Low", 5);
            for (const char* choice : {"Btn_Step1_Low", "Btn_Step1_High"}) {
                selectByGaze(driver, choice);
                untilShown(driver, "UI_Des", 5);
                driver.wait(3);
                video_lobby::readCaptionAndLookAway(driver, "Btn_Exit/Caption/Text", [&] {
                    ASSERT_TRUE(driver.isVisible("Btn_Exit/Caption/Text")) << choice;
                    EXPECT_TRUE(readsForwards(*driver.get<Text>("Btn_Exit/Caption/Text"))) << choice;
                    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Exit/Caption/Text")), ScreenCheck::smallestLetters)
                        << choice;
                });
                driver.waitFor([&] { return shows(driver, "Btn_Step1_Low"); }, "the overview again", 60);
            }
        });
    }
}

/// The ways out and back to the start, in the bottom corners of the panel before the overview, stand clear of the
/// quiz's board and of the summary's, as seen from the overview from 4:3 to 21:9.
TEST(M231001073Screens, TheExitAndRetryStandClearOfTheBoards) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        start(driver, false);
        const Ref<UI_Canvas> world = UI_Canvas::Instance();
        world->UI_Retry->show();
        for (const char* board : {"UI_Quiz", "UI_Result"}) {
            driver.find(String("UI_Canvas/") + board)->show();
            driver.step();
            const Rect area = *Sight::screenArea(*driver.find(String("UI_Canvas/") + board + "/Board"));
            for (const char* button : {"Btn_Exit", "Btn_Retry"}) {
                ASSERT_TRUE(driver.isVisible(button));
                EXPECT_FALSE(area.overlaps(*Sight::screenArea(*driver.find(button)))) << button << " on " << board;
            }
            driver.find(String("UI_Canvas/") + board)->hide();
        }
    }
}

// The first step's board and the captions under the gaze buttons read from the overview, on the screen and in each
// eye of the viewer: the start's and the way out's stood 10 to 11 pixels high on a small tablet, and in the viewer the
// board's words 10 and the way out's 11 on a 4:3 one.
TEST(M231001073Screens, TheFirstBoardAndTheGazeButtonsCaptionsAreLargeEnoughToRead) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1024, 768}, {2400, 1080}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            for (const String text : {"UI_Step1_Start/Board/Title", "UI_Step1_Start/Board/Text",
                                      "Btn_Step1_Start/Caption/Text", "Btn_Exit/Caption/Text"}) {
                driver.gaze(text);
                ASSERT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
        });
    }
}

// The description board before the eyes lies within each eye of the viewer as the low's tour tells of it, its words
// large enough to read, on a 16:10 and a 4:3 tablet, where it ran past the eyes' inner edges.
TEST(M231001073Screens, TheDescriptionBoardLiesWithinEachEyeOfTheViewer) {
    onEachScreen({{1280, 800}, {1024, 768}, {2048, 1536}}, [](Driver& driver, int, int) {
        start(driver, true);
        selectByGaze(driver, "Btn_Step1_Start");
        untilShown(driver, "Btn_Step1_Low", 5);
        selectByGaze(driver, "Btn_Step1_Low");
        untilShown(driver, "UI_Des", 5);
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible("UI_Des/Txt_Des"));
        EXPECT_EQ(outsideEachEye(*driver.find("UI_Des")), List<String>{});
        EXPECT_GE(letterPixels(*driver.get<Text>("UI_Des/Txt_Des")), ScreenCheck::smallestLetters);
    });
}

// At the overview, with the head at rest on the first step's board, the board and the way out lie whole in each eye
// of the viewer on a small phone and on a 4:3 tablet: the way out's caption ran past each eye's outer edge.
TEST(M231001073Screens, TheFirstBoardAndTheWayOutLieWithinEachEyeAtRest) {
    onEachScreen({{1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        start(driver, true);
        driver.wait(1);
        for (const char* part : {"UI_Step1_Start", "Btn_Exit"})
            EXPECT_EQ(outsideEachEye(*driver.find(part)), List<String>{}) << part;
    });
}

/// From step 1 once both tours are done, through the four stages of the fronts, to the final view with the points.
void throughTheFronts(Driver& driver) {
    selectByGaze(driver, "Btn_Detail_Low");
    selectByGaze(driver, "Btn_Step2_Start");
    for (int stage = 1; stage <= 4; ++stage) {
        driver.waitFor([&] { return shows(driver, "UI_Step2/Btn_Next"); }, "the stage panel", 10);
        selectByGaze(driver, "UI_Step2/Btn_Next");
    }
    untilShown(driver, "UI_Final", 10);
}

/// Both tours of step 1 and the four stages of the fronts, to the final view with the points.
void toTheFinalView(Driver& driver) {
    selectByGaze(driver, "Btn_Step1_Start");
    untilShown(driver, "Btn_Step1_Low", 5);
    tour(driver, "Btn_Step1_Low", ContentsDes::Des_Step1_Low, "Obj_Step1_Air_Up", models().isComplete_Step1_Low);
    tour(driver, "Btn_Step1_High", ContentsDes::Des_Step1_High, "Obj_Step1_Air_Down", models().isComplete_Step1_High);
    throughTheFronts(driver);
}

// From the final view, the front model's air masses and its low read on a small tablet, on the screen and in each eye
// of the viewer, clear of each other and of the points' pins: the air masses' names stood 10 to 12 pixels high, and
// the low's mark lay under the warm air's name.
TEST(M231001073Screens, TheFrontModelsNamesReadFromTheFinalView) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1280, 720}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            toTheFinalView(driver);
            const String names[] = {"Obj_Step2_Txt_Cold/Plate/Text", "Obj_Step2_Txt_Hot/Plate/Text",
                                    "Centre/Plate/Text"};
            for (const String& text : names) {
                driver.gaze(text);
                EXPECT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
            // Nor does any of them stand on another, or on the points' pins.
            driver.gaze("Centre/Plate/Text");
            const String plates[] = {"Obj_Step2_Txt_Cold/Plate", "Obj_Step2_Txt_Hot/Plate", "Centre/Plate",
                                     "Obj_Step2_ABC/A/Plate",    "Obj_Step2_ABC/B/Plate",   "Obj_Step2_ABC/C/Plate"};
            for (int i = 0; i < 6; ++i) {
                for (int j = i + 1; j < 6; ++j) {
                    const std::optional<Rect> one = Sight::screenArea(*driver.find(plates[i]));
                    const std::optional<Rect> other = Sight::screenArea(*driver.find(plates[j]));
                    ASSERT_TRUE(one && other) << plates[i] << " " << plates[j];
                    EXPECT_FALSE(one->overlaps(*other)) << plates[i] << " on " << plates[j];
                }
            }
        });
    }
}

// Through the four stages of the fronts, the air masses' names and the low's mark read on a small tablet, on the screen
// and in each eye of the viewer, as the pupil turns to them: in the viewer the cold air's name stood under 12 pixels
// once the stand had turned to the second stage.
TEST(M231001073Screens, TheFrontModelsNamesReadThroughTheStages) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        const ScreenSize screen(1024, 600);
        Driver driver;
        start(driver, inViewer);
        selectByGaze(driver, "Btn_Step1_Start");
        untilShown(driver, "Btn_Step1_Low", 5);
        tour(driver, "Btn_Step1_Low", ContentsDes::Des_Step1_Low, "Obj_Step1_Air_Up", models().isComplete_Step1_Low);
        tour(driver, "Btn_Step1_High", ContentsDes::Des_Step1_High, "Obj_Step1_Air_Down",
             models().isComplete_Step1_High);
        selectByGaze(driver, "Btn_Detail_Low");
        selectByGaze(driver, "Btn_Step2_Start");
        for (int stage = 1; stage <= 4; ++stage) {
            driver.waitFor([&] { return shows(driver, "UI_Step2/Btn_Next"); }, "the stage panel", 10);
            driver.wait(1);
            for (const char* text :
                 {"Obj_Step2_Txt_Cold/Plate/Text", "Obj_Step2_Txt_Hot/Plate/Text", "Centre/Plate/Text"}) {
                driver.gaze(text);
                driver.wait(0.5f);
                if (!driver.isVisible(text)) continue;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters)
                    << text << " at stage " << stage;
            }
            selectByGaze(driver, "UI_Step2/Btn_Next");
        }
        untilShown(driver, "UI_Final", 10);
    }
}

// No row of the descriptions holds a lone word, from the first board to the final view, on a small tablet, a 4:3 one
// and a wide phone, on the screen and in each eye of the viewer, their letters large enough to read: the low's second
// line left "들어오고," alone on a row of its own, and the high's and the final one their last words likewise, and in
// the viewer, whose eye is narrower than the board on the screen, they did so again.
TEST(M231001073Screens, TheDescriptionsLeaveNoWordAloneOnARow) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            const auto expectNoWordAlone = [&](const char* when) {
                untilShown(driver, "UI_Des", 5);
                driver.wait(0.5f);
                Text& text = *driver.get<Text>("UI_Des/Txt_Des");
                const auto& rows = text.layout().lines();
                float widest = 0;
                for (const auto& row : rows) widest = std::max(widest, row.width);
                for (const auto& row : rows) EXPECT_GE(row.width, widest / 4) << when;
                EXPECT_GE(letterPixels(text), ScreenCheck::smallestLetters) << when;
            };
            selectByGaze(driver, "Btn_Step1_Start");
            untilShown(driver, "Btn_Step1_Low", 5);
            expectNoWordAlone("at the start");
            for (const char* choice : {"Btn_Step1_Low", "Btn_Step1_High"}) {
                selectByGaze(driver, choice);
                expectNoWordAlone(choice);
                driver.waitFor([&] { return shows(driver, choice); }, String(choice) + " toured", 60);
            }
            throughTheFronts(driver);
            expectNoWordAlone("in the final view");
        });
    }
}

// In the final view the way to point A, its name under it, stands clear of the way to point B below, on the screen and
// in each eye of the viewer, where the name's plate lay on the top of B's button.
TEST(M231001073Screens, TheWaysToThePointsStandApartInTheFinalView) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        start(driver, inViewer);
        toTheFinalView(driver);
        driver.gaze("Btn_Quiz_A/Caption/Text");
        driver.wait(0.3f);
        Sight::lookAgain();
        const std::map<Eye, Rect> name = areaInEachEye(*driver.find("Btn_Quiz_A/Caption"));
        const std::vector<DrawnShape> button = DrawnRecord::of(*driver.find("Btn_Quiz_B")->get<Graphic>());
        ASSERT_EQ(name.size(), inViewer ? 2u : 1u);
        ASSERT_EQ(button.size(), name.size()) << "B's button is in sight";
        for (const DrawnShape& face : button) EXPECT_FALSE(name.at(face.eye).overlaps(face.area));
    }
}

// In each point's close-up the warm air's name gives way, read from the final view: it filled the middle of the view,
// under the point's weather and its way back, on the screen and in each eye of the viewer. The cold air's name stands
// clear of the low's mark there, which lay on it.
TEST(M231001073Screens, TheWarmAirsNameGivesWayInThePointsCloseUps) {
    const String warm = "Obj_Step2_Txt_Hot/Plate/Text";
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1600, 720}, {2732, 2048}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            toTheFinalView(driver);
            driver.gaze(warm);
            EXPECT_TRUE(driver.isVisible(warm));
            for (const auto& [point, answers] : {std::pair{'A', List<int>{3, 4, 6}}, std::pair{'B', List<int>{0, 2, 7}},
                                                 std::pair{'C', List<int>{1, 4, 5}}}) {
                const String letter(1, point);
                SCOPED_TRACE(letter);
                untilShown(driver, "UI_Final", 20);
                selectByGaze(driver, "Btn_Quiz_" + letter);
                for (const int answer : answers) selectAtOnce(driver, "UI_Quiz/Answers/Btn_" + std::to_string(answer));
                selectAtOnce(driver, "Btn_Quiz_Next");
                untilShown(driver, "Btn_Return_" + letter, 12);
                video_lobby::restHead(driver);
                EXPECT_FALSE(driver.isVisible(warm));
                const std::optional<Rect> cold = Sight::screenArea(*driver.find("Obj_Step2_Txt_Cold/Plate"));
                const std::optional<Rect> low = Sight::screenArea(*driver.find("Centre/Plate"));
                EXPECT_TRUE(!cold || !low || !cold->overlaps(*low)) << "the low's mark on the cold air's name";
                EXPECT_TRUE(driver.isVisible("UI_Canvas_2D/UI_Result/Words/Dab_0"));
                selectByGaze(driver, "Btn_Return_" + letter);
            }
        });
    }
}

// Through the stages of the fronts the warm air's name stands whole, on the screen and in each eye of the viewer: in
// the viewer it stood faded to two thirds before the first two stages, taken for a close-up.
TEST(M231001073Screens, TheWarmAirsNameStandsWholeThroughTheStages) {
    const String warm = "Obj_Step2_Txt_Hot/Plate/Text";
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            selectByGaze(driver, "Btn_Step1_Start");
            untilShown(driver, "Btn_Step1_Low", 5);
            tour(driver, "Btn_Step1_Low", ContentsDes::Des_Step1_Low, "Obj_Step1_Air_Up",
                 models().isComplete_Step1_Low);
            tour(driver, "Btn_Step1_High", ContentsDes::Des_Step1_High, "Obj_Step1_Air_Down",
                 models().isComplete_Step1_High);
            selectByGaze(driver, "Btn_Detail_Low");
            selectByGaze(driver, "Btn_Step2_Start");
            for (int stage = 1; stage <= 4; ++stage) {
                driver.waitFor([&] { return shows(driver, "UI_Step2/Btn_Next"); }, "the stage panel", 10);
                driver.gaze(warm);
                ASSERT_TRUE(driver.isVisible(warm)) << stage;
                EXPECT_EQ(Sight::opacity(*driver.find(warm)), 1.0f) << stage;
                selectByGaze(driver, "UI_Step2/Btn_Next");
            }
        });
    }
}

/// How much of the part's picture, as last drawn, lies on the board's card (without its soft shadow) in the same eye:
/// one share for each eye that draws it.
List<float> shareOnTheBoard(const Node& board, const Node& part) {
    List<float> shares;
    const std::vector<DrawnShape> boards = DrawnRecord::of(*board.get<Graphic>());
    for (const DrawnShape& shape : DrawnRecord::of(*part.get<Graphic>())) {
        float share = 0;
        for (const DrawnShape& face : boards) {
            const Rect card = face.fill.width > 0 ? face.fill : face.area;
            if (face.eye != shape.eye || !card.overlaps(shape.area)) continue;
            const Rect on = card.intersection(shape.area);
            share = std::max(share, on.width * on.height / (shape.area.width * shape.area.height));
        }
        shares.add(share);
    }
    return shares;
}

// The quiz's way to hand in stands with its name on the quiz's board, and the summary's ways on stand with theirs under
// its board, with the head at rest, on the screen and in each eye of the viewer: the names hung over the boards' foot,
// half on the map.
TEST(M231001073Screens, TheQuizsAndTheSummarysButtonsKeepOffTheBoardsFoot) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            toTheFinalView(driver);
            selectByGaze(driver, "Btn_Quiz_A");
            video_lobby::restHead(driver);
            Sight::lookAgain();
            for (const char* part : {"Btn_Quiz_Next", "Btn_Quiz_Next/Caption"}) {
                const List<float> shares = shareOnTheBoard(*driver.find("UI_Quiz/Board"), *driver.find(part));
                ASSERT_EQ(shares.size(), inViewer ? 2u : 1u) << part;
                for (const float share : shares) EXPECT_GE(share, 0.99f) << part;
            }
            for (const int answer : {3, 4, 6}) selectAtOnce(driver, "UI_Quiz/Answers/Btn_" + std::to_string(answer));
            selectAtOnce(driver, "Btn_Quiz_Next");
            untilShown(driver, "Btn_Return_A", 12);
            selectByGaze(driver, "Btn_Return_A");
            quiz(driver, 'B', {0, 2, 7}, true);
            quiz(driver, 'C', {1, 4, 5}, true);
            untilShown(driver, "UI_Canvas/UI_Result", 20);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            for (const char* part :
                 {"Btn_Result_Next", "Btn_Result_Next/Caption", "Btn_Result_Confirm", "Btn_Result_Confirm/Caption"}) {
                const List<float> shares =
                    shareOnTheBoard(*driver.find("UI_Canvas/UI_Result/Board"), *driver.find(part));
                ASSERT_EQ(shares.size(), inViewer ? 2u : 1u) << part;
                for (const float share : shares) EXPECT_EQ(share, 0.0f) << part;
            }
        });
    }
}

// The words drawn on the summary's two pages, the fronts' names and the points' weather, read with the head at rest
// on a small tablet, on the screen and in each eye of the viewer: the fronts' names stood 10 pixels high.
TEST(M231001073Screens, TheSummarysDrawnWordsAreLargeEnoughToRead) {
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}}, [&](Driver& driver, int, int) {
            start(driver, inViewer);
            toTheFinalView(driver);
            quiz(driver, 'A', {3, 4, 6}, true);
            quiz(driver, 'B', {0, 2, 7}, true);
            quiz(driver, 'C', {1, 4, 5}, true);
            untilShown(driver, "UI_Canvas/UI_Result", 20);
            for (const String page : {"Img_Result_1", "Img_Result_2"}) {
                if (page == "Img_Result_2") selectByGaze(driver, "Btn_Result_Next");
                video_lobby::restHead(driver);
                Sight::lookAgain();
                const Texture& picture = *driver.get<Image>(page)->sprite();
                const PictureStandIn drawing{.color = picture.color, .size = picture.size, .draw = picture.draw};
                const List<std::pair<String, Rect>> words = paintedTexts(drawing);
                ASSERT_FALSE(words.empty()) << page;
                const std::vector<DrawnShape> shown = DrawnRecord::of(*driver.get<Image>(page));
                ASSERT_EQ(shown.size(), inViewer ? 2u : 1u) << page;
                for (const DrawnShape& shape : shown) {
                    for (const auto& [text, ink] : words) {
                        // The ink of a line of Hangul stands some nine tenths of its letters' height.
                        const float letters = ink.height * shape.area.height / drawing.paintedSize().y / 0.9f;
                        EXPECT_GE(letters, ScreenCheck::smallestLetters) << page << ": " << text;
                    }
                }
            }
        });
    }
}

/// The way back to the start, beside the way out, reads from the final view and from a point's close-up, facing the
/// pupil, on a small tablet, before the eyes and in each eye of the viewer: it stood 11 pixels high. So do the final
/// view's ways to the points and the summary's buttons, which stood just under 12.
TEST(M231001073Screens, TheRetryTheWaysToThePointsAndTheSummarysButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    const String caption = "Btn_Retry/Caption/Text";
    for (const bool inViewer : {false, true}) {
        SCOPED_TRACE(inViewer ? "in the viewer" : "on the screen");
        Driver driver;
        start(driver, inViewer);
        toTheFinalView(driver);
        const auto reads = [&](const char* where) {
            driver.gaze(caption);
            driver.wait(0.3f);
            ASSERT_TRUE(driver.isVisible(caption)) << where;
            EXPECT_TRUE(readsForwards(*driver.get<Text>(caption))) << where;
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters) << where;
        };
        reads("the final view");
        for (const char* way : {"Btn_Quiz_A", "Btn_Quiz_B", "Btn_Quiz_C"}) {
            for (const char* at : {"Btn_Quiz_A", "Btn_Quiz_C"}) {
                driver.gaze(String(at) + "/Caption/Text");
                driver.wait(0.3f);
                const Ref<Text> words = driver.get<Text>(String(way) + "/Caption/Text");
                if (driver.isVisible(words->node()))
                    EXPECT_GE(letterPixels(*words), ScreenCheck::smallestLetters) << way << ", looking at " << at;
            }
        }
        // The summary, as the last point's answers bring it in place of the final view.
        driver.find("UI_Canvas/UI_Final")->hide();
        driver.find("UI_Canvas/UI_Result")->show();
        for (const char* button : {"Btn_Result_Next", "Btn_Result_Confirm"}) {
            const String words = String(button) + "/Caption/Text";
            driver.gaze(words);
            driver.wait(0.3f);
            ASSERT_TRUE(driver.isVisible(words)) << words;
            EXPECT_GE(letterPixels(*driver.get<Text>(words)), ScreenCheck::smallestLetters) << words;
        }
        driver.find("UI_Canvas/UI_Result")->hide();
        driver.find("UI_Canvas/UI_Final")->show();
        selectByGaze(driver, "Btn_Quiz_A");
        for (const int answer : {3, 4, 6}) selectAtOnce(driver, "UI_Quiz/Answers/Btn_" + std::to_string(answer));
        selectAtOnce(driver, "Btn_Quiz_Next");
        untilShown(driver, "Btn_Return_A", 12);
        video_lobby::restHead(driver);
        if (driver.isVisible(caption)) reads("the point's close-up");
    }
}

/// A narration calls back a second after its clip's whole seconds; one cut short by the next never calls back.
TEST(M231001073Narration, CallsBackASecondAfterTheWholeSecondsAndNeverForACutOne) {
    Driver driver;
    driver.launch("m231001073");
    driver.until("시작하기", 30);
    const Ref<SoundManager> sound = SoundManager::Instance();
    Shared<AudioClip> clip;
    for (const Shared<AudioClip>& each : sound->audioNarrationClips) {
        if (each->name() == "Sound_NA_Step1_Low") clip = each;
    }
    ASSERT_TRUE(clip);
    const float whole = std::floor(clip->length());
    ASSERT_GT(clip->length() - whole, 0.15f) << "a clip with a fraction shows where it is dropped";
    String calls;
    sound->PlaySound("Sound_NA_Step1_Select", [&] { calls += "cut"; });
    driver.wait(0.5f);
    sound->PlaySound("Sound_NA_Step1_Low", [&] { calls += "low"; });
    driver.wait(whole + 0.9f);
    EXPECT_EQ(calls, "");
    driver.wait(0.2f);
    EXPECT_EQ(calls, "low");
    driver.wait(10);
    EXPECT_EQ(calls, "low");
}

}  // namespace vq::app::m231001073

namespace vq::app::m231001073 {

/// The season quiz: a shuffled order of its four questions, a wrong answer that asks again, and a right one that goes
/// on; past the last question it closes.
TEST(M231001073SeasonQuiz, RightAnswersGoOnAndTheLastOneClosesThePanel) {
    Driver driver;
    driver.launch("m231001073");
    driver.until("시작하기", 30);
    const Ref<Node> panel = driver.find("Season_Quiz");
    panel->show();
    const Ref<Quiz> quiz = panel->get<Quiz>();
    quiz->Reset();
    List<int> order = quiz->QuizIndex;
    order.sort();
    EXPECT_EQ(order, (List<int>{0, 1, 2, 3}));
    const int first = quiz->QuizIndex[0];
    quiz->Answer((first + 1) % 4);
    EXPECT_EQ(driver.get<Text>("Season_Quiz/Popup/Result/Title")->text(), "다시 한 번");
    driver.wait(3.1f);
    EXPECT_FALSE(driver.find("Season_Quiz/Popup")->active()) << "the popup closes by itself";
    for (int question = 0; question < 4; ++question) {
        quiz->Answer(quiz->QuizIndex[question]);
        EXPECT_EQ(driver.get<Text>("Season_Quiz/Popup/Result/Title")->text(), "정답") << question;
        driver.wait(3.1f);
    }
    EXPECT_FALSE(panel->active());
}

}  // namespace vq::app::m231001073
