#include <gtest/gtest.h>

#include <map>

#include "engine/render/drawn_record.h"
#include "engine/ui/graphic.h"
#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300034/health.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300034 {
namespace {

int score() { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

class HealthPupil : public ScenarioPupil {
protected:
    /// Plays on to the game of the words to sort, until its words show.
    void toTheWordGame() {
        begin("c000300034", "HC01", 2);
        press("HealthCheck/Btn_Check");
        press("CliengInfo/Btn", true, 60);
        driver.untilScene("HC01_2_2", 60);
        for (int n = 1; n <= 4; ++n) press("Rows/Row_" + toText(n) + "/Btn", true, 60);
        press("Btn_Send", false, 60);
        driver.untilScene("HC01_2_3", 60);
        press("Quiz/Answers/Answer_2");
        driver.untilScene("HC01_3_1", 60);
        press("ClientInfo/Btn", true, 60);
        driver.untilScene("HC01_3_2", 60);
        driver.until("Words/Word_2/Card/Word", 60);
    }

    /// Plays on to the game of the words to sort and looks at each word in turn, which must read.
    void readsEachWordToSort() {
        toTheWordGame();
        for (const Ref<Node>& word : driver.find("Words")->children()) {
            const String text = word->path() + "/Card/Word";
            lookAt(text);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        }
    }

    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
};

void HealthPupil::playToTheEnd() {
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut, covered or too small at any step
    begin("c000300034", "HC01", 2);

    press("HealthCheck/Btn_Check");
    press("CliengInfo/Btn", true, 60);
    driver.untilScene("HC01_2_2", 60);
    EXPECT_EQ(VRControl::instance()->VRExitDepth, -0.95f);

    // The rows take their presses in order: the stress row before the temperature row changes nothing.
    for (int n = 1; n <= 4; ++n) press("Rows/Row_" + toText(n) + "/Btn", n == 1, 60);
    driver.waitFor([&] { return score() == 160; }, "40 for each of four signs", 60);
    EXPECT_TRUE(driver.isVisible("Rows/Row_4/Value"));
    press("Btn_Send", false, 60);
    driver.untilScene("HC01_2_3", 60);

    press("Quiz/Answers/Answer_2");
    driver.untilScene("HC01_3_1", 60);
    EXPECT_EQ(score(), 210);
    press("ClientInfo/Btn", true, 60);
    driver.untilScene("HC01_3_2", 60);

    // The pupil looks aside before the game begins; a wrong word's punch still comes before the eyes. A wrong word
    // costs nothing; five right words in the time pass the game.
    const auto lookAside = [&](float pixels) {
        driver.strokeAt(Vec2(Screen::size().x * 0.04f, Screen::size().y * 0.5f), {Vec2(pixels, 0), Vec2(pixels, 0)});
    };
    vr() ? driver.turn(-35, 0) : lookAside(130);
    press("Words/Word_2", false, 60);
    const Node& eyes = VRControl::instance()->UICameraL->node();
    EXPECT_TRUE(driver.isVisible("PunchUI/Punch/Text"));
    EXPECT_GT(dot((driver.find("PunchUI/Punch")->position() - eyes.position()).normalized(), eyes.forward()), 0.99f);
    if (!vr()) lookAside(-130);
    for (int n : {1, 3, 5, 7, 9}) press("Words/Word_" + toText(n) + "_o", false, 10);
    driver.wait(0.3f);
    EXPECT_EQ(driver.get<c000300034_TextGame>("TextGame")->GameScore, 5);
    driver.waitFor([&] { return score() == 310; }, "100 for the words", 60);
    press("Quiz/Answers/Answer_2", true, 60);
    driver.untilScene("HC01_4_1", 60);
    EXPECT_EQ(score(), 360);

    press("HealthCheck/Btn_OK", true, 60);
    driver.untilScene("HC01_4_2", 60);
    // A run's button goes off at its press, so a second press cannot start the next run.
    const Ref<c000300034_Running_HC01_4_02> runs = driver.get<c000300034_Running_HC01_4_02>("RunningUI");
    for (int n = 1; n <= 3; ++n) {
        press("Runs/Run_" + toText(n) + "/Off", n == 1, 60);
        EXPECT_FALSE(driver.find("Runs/Run_" + toText(n) + "/Off")->get<Button>()->isUsable());
        driver.wait(0.5f);
        EXPECT_EQ(runs->GameStep, n);
    }
    press("Btn_Stop", false, 60);
    driver.until("Complete", 10);
    driver.untilScene("HC01_4_3", 60);

    press("StatusCheck/Btn_OK", true, 60);
    // The glasses come with their hint below them, where they stood over the top of its words.
    driver.until("Glass/Glasses/Tag/Plate/Text", 60);
    Sight::lookAgain();
    const std::optional<Rect> glasses = Sight::screenArea(*driver.find("Glass/Glasses")),
                              hint = Sight::screenArea(*driver.find("Glass/Glasses/Tag/Plate"));
    ASSERT_TRUE(glasses && hint);
    EXPECT_FALSE(glasses->overlaps(*hint));
    press("Glass/Glasses", true, 60);
    driver.untilScene("HC01_4_4", 60);
    // The glasses' band reads in both of its tints, where its white words stood on a pale wash over the wall.
    driver.until("Glass/Frame/Text", 60);
    for (const char* tint : {"Off", "On"}) {
        const Ref<Image> image = driver.get<Image>(String("Glass/Frame/") + tint);
        driver.waitFor([&] { return image->enabled(); }, String("the band's tint ") + tint, 3);
        driver.step();
        EXPECT_GE(letterContrast(*driver.get<Text>("Glass/Frame/Text")), 4.5f) << tint;
    }

    press("Foods/Rice/Btn", false, 60);
    EXPECT_TRUE(driver.isVisible("Foods/Rice")) << "the rice stays on the table";
    press("Foods/Pickles/Btn", false, 10);
    press("FoodSelect1/Answers/Answer_2", false, 60);
    EXPECT_TRUE(driver.isVisible("FoodSelect1")) << "a wrong answer only sounds";
    press("FoodSelect1/Answers/Answer_1", false, 10);
    press("Foods/Ham/Btn", false, 60);
    press("FoodSelect2/Answers/Answer_2", false, 60);
    driver.waitFor([&] { return score() == 460; }, "100 for the meal", 60);
    EXPECT_TRUE(driver.isVisible("Table/Meal"));
    driver.untilScene("HC01_4_5", 60);

    press("HealthMap/Answers/Answer_1", true, 60);
    press("SaveApp/Answers/Answer_2", true, 60);
    press("OXQuiz/Answer_X", true, 90);
    driver.untilScene("HC01_5_1", 60);
    EXPECT_EQ(score(), 610);

    end(610, false);
}

TEST_P(HealthPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// In 3D, a wrong word's punch, hung before the eyes, stood with its words on the resting dot: it now hangs a little
// lower, still before the eyes, its words under the dot.
TEST_P(HealthPupil, AWrongWordsPunchLeavesTheRestingDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's dot is not the screen's middle";
    toTheWordGame();
    driver.rest();
    press("Words/Word_2", false, 60);
    driver.wait(0.2f);
    ASSERT_TRUE(driver.isVisible("PunchUI/Punch/Text"));
    EXPECT_EQ(underTheResting3DDot(driver), List<String>{});
}

// In 3D, the second sign's button lay under the resting dot as the pupil measured the signs of the watch: the board
// now stands clear of the dot, whole on the screen and off the mission board, as each sign is measured in turn.
TEST_P(HealthPupil, TheWatchsSignsLeaveTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    startAtChapter(driver, "c000300034", "HC01_2_2", false);
    for (int n = 1; n <= 4; ++n) {
        const String button = "Rows/Row_" + toText(n) + "/Btn";
        expectTheResting3DDotClearOf(driver, "HealthInfo", button);
        press(button, false);
    }
}

// In 3D, the first run's button lay under the resting dot as the runs waited for the pupil: the board now stands clear
// of the dot, whole on the screen and off the mission board, as each run starts in turn.
TEST_P(HealthPupil, TheRunsLeaveTheResting3DDotClear) {
    if (vr()) GTEST_SKIP() << "the viewer's own placement keeps its buttons off the line of sight";
    startAtChapter(driver, "c000300034", "HC01_4_2", false);
    for (int n = 1; n <= 3; ++n) {
        const String button = "Runs/Run_" + toText(n) + "/Off";
        expectTheResting3DDotClearOf(driver, "RunningUI", button);
        press(button, false);
    }
}

// The words game's countdown shows on its plate while the game runs, and the plate goes with the figure once the game
// is over: an empty dark plate stood over the room through the quiz after it.
TEST_P(HealthPupil, TheCountdownsPlateGoesWithItsFigure) {
    toTheWordGame();
    driver.waitFor([&] { return driver.get<c000300034_TextGame>("TextGame")->TimeText->enabled(); }, "the countdown",
                   30);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("Clock/Time")) << "the figure shows on the plate";
    for (int n : {1, 3, 5, 7, 9}) press("Words/Word_" + toText(n) + "_o", false, 10);
    driver.waitFor([&] { return driver.isVisible("Quiz"); }, "the quiz", 60);
    EXPECT_FALSE(driver.isVisible("Clock")) << "no plate without its figure";
}

// On a small tablet, on its screen and in each eye of its viewer, the warning of a wrong word, the running cards, the
// smart glasses' name and frame and the dishes' names stood 10 to 11 pixels high, and a picked word shrank away to
// specks with its card: every letter of the play reads there now.
TEST_P(HealthPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// The avatars of the choice look like what they are named: the health agent a health worker, the coach one lifting
// weights and the nutrition counsellor one with a salad, where they were two astronauts and a mechanic.
TEST(HealthAvatars, EachLooksLikeItsName) {
    Driver driver;
    scenario::expectTheAvatarsToLookLikeTheirNames(
        driver, "c000300034", {{"꼼꼼한 건강 요원", "⚕"}, {"씩씩한 운동 코치", "🏋"}, {"다정한 영양 상담사", "🥗"}});
}

// A short first try costs 50 and brings the words back; the second try ends with 100 however it went. A right word
// counts once in a try.
TEST(HealthWords, AShortFirstTryCostsFiftyAndTheRetryEndsWithAHundred) {
    Main::Clear();
    Driver driver;
    driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
- Words:
    children:
      - Word_1_o: {position: [-0.3, 0, 2], shape: cube, size: 0.2, collider: box, Button: {}}
      - Word_2: {position: [0.3, 0, 2], shape: cube, size: 0.2, collider: box, Button: {}}
)",
                 {"scenario"});
    const Ref<c000300034_TextGame> game = Node::create("Game")->add<c000300034_TextGame>();
    game->TextObjectFrame = driver.find("Words");
    game->LimitGameCount = 1;
    game->LimitScoreCount = 2;
    driver.step();
    game->InitOrder();
    const Ref<Node> right = driver.find("Word_1_o");
    game->OnSelectedObject(right);
    game->OnSelectedObject(right);
    game->OnSelectedObject(driver.find("Word_2"));
    driver.wait(0.5f);
    EXPECT_EQ(game->GameScore, 1);
    driver.waitFor([&] { return score() == -50; }, "the cost of the short try", 10);
    driver.waitFor([&] { return game->gameStep == 1; }, "the retry", 10);
    EXPECT_TRUE(right->get<Collider>()->enabled()) << "the picked word is back";
    driver.waitFor([&] { return score() == 50; }, "the hundred at the end", 15);
    EXPECT_EQ(game->RetryCount, 0);
}

// While the pupil reads the watch's signs the customer's name tag stays clear of the mission board, which rides above
// the view up to the left in 3D and rests there in the viewer: looking at the customer, at each row, its sign and its
// button, and at the send button.
TEST_P(HealthPupil, TheCustomersNameTagStandsClearOfTheMissionBoard) {
    const ScreenSize screen(1280, 800);
    begin("c000300034", "HC01", 2);
    press("HealthCheck/Btn_Check");
    press("CliengInfo/Btn", true, 60);
    driver.untilScene("HC01_2_2", 60);
    driver.waitFor([&] { return driver.isVisible("Rows/Row_1/Btn") && driver.isVisible("Mission_1"); },
                   "the rows and the mission", 60);
    for (const char* look : {"Man/Head", "Man/Body", "Title", "Rows/Row_1", "Rows/Row_2", "Rows/Row_3", "Rows/Row_4",
                             "Rows/Row_1/Label", "Rows/Row_4/Label", "Rows/Row_1/Btn", "Rows/Row_4/Btn", "Btn_Send"}) {
        lookAt(look);
        driver.step();
        Sight::lookAgain();
        const std::map<Eye, Rect> board = areaInEachEye(*driver.find("MissionInfo"));
        for (const auto& [eye, area] : areaInEachEye(*driver.find("Man/Tag/Plate"))) {
            EXPECT_FALSE(board.contains(eye) && board.at(eye).overlaps(area)) << "looking at " << look;
        }
    }
}

// The heading of the watch's signs stood at the panel's top left, where the mission board came over it in 3D as the
// pupil looked at the third row to measure the blood sugar. Across the panel's middle it stays clear of the board,
// and whole on the screen and in each eye, while the pupil reads and measures (looking down to the send button takes
// it out of the view's top).
TEST_P(HealthPupil, TheWatchsHeadingStandsClearOfTheMissionBoard) {
    const ScreenSize screen(2160, 1080);
    begin("c000300034", "HC01", 2);
    press("HealthCheck/Btn_Check");
    press("CliengInfo/Btn", true, 60);
    driver.untilScene("HC01_2_2", 60);
    driver.waitFor([&] { return driver.isVisible("Rows/Row_1/Btn") && driver.isVisible("Mission_1"); },
                   "the rows and the mission", 60);
    const Node& heading = *driver.find("HealthInfo/Title");
    for (const char* look : {"HealthInfo/Title", "Rows/Row_1", "Rows/Row_2", "Rows/Row_3", "Rows/Row_4",
                             "Rows/Row_1/Btn", "Rows/Row_3/Btn", "Rows/Row_4/Btn", "Btn_Send"}) {
        lookAt(look);
        driver.step();
        Sight::lookAgain();
        const std::map<Eye, Rect> board = areaInEachEye(*driver.find("MissionInfo"));
        for (const auto& [eye, area] : areaInEachEye(heading)) {
            EXPECT_FALSE(board.contains(eye) && board.at(eye).overlaps(area)) << "looking at " << look;
        }
        if (String(look) != "Btn_Send")
            EXPECT_EQ(vr() ? outsideEachEye(heading) : outsideTheScreen(heading), List<String>{})
                << "looking at " << look;
    }
}

// On a tablet of 1180 x 820 the words of the game that the pupil sorts stood 11 to 12 pixels high, and on one of
// 1024 x 600 11 to 13: each reads now.
TEST_P(HealthPupil, OnASmallTabletTheWordsToSortRead) {
    const ScreenSize screen(1180, 820);
    readsEachWordToSort();
}

TEST_P(HealthPupil, OnASmallerTabletTheWordsToSortRead) {
    const ScreenSize screen(1024, 600);
    readsEachWordToSort();
}

// On a small tablet the customer's card, read before the pupil goes to collect the health signals, told who the
// customer is in words that stood just under 12 pixels high: they read now.
TEST_P(HealthPupil, OnASmallTabletTheCustomersCardReads) {
    const ScreenSize screen(1024, 600);
    begin("c000300034", "HC01", 2);
    press("HealthCheck/Btn_Check");
    driver.until("CliengInfo/Text", 60);
    lookAt("CliengInfo/Text");
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("CliengInfo/Text")), ScreenCheck::smallestLetters);
}

// A right word, chosen, swells a little and goes: its card swelled to a thousand times its size, a white wall with a
// giant letter over the whole view and the mission board for a moment.
TEST_P(HealthPupil, ARightWordSwellsALittleAndGoes) {
    toTheWordGame();
    const String word = "Words/Word_1_o";
    const Ref<Node> card = driver.find(word + "/Card");
    const float resting = card->localScale().x;
    driver.waitFor([&] { return driver.get<Button>(word)->isUsable(); }, "the words to take a choice", 60);
    vr() ? driver.gaze(word) : driver.tap(word);
    float largest = 0;
    for (int frame = 0; frame < 120 && driver.get<c000300034_TextGame>("TextGame")->GameScore == 0; ++frame) {
        largest = std::max(largest, card->localScale().x);
        driver.step();
    }
    for (int frame = 0; frame < 60; ++frame) {
        largest = std::max(largest, card->localScale().x);
        driver.step();
    }
    EXPECT_EQ(driver.get<c000300034_TextGame>("TextGame")->GameScore, 1);
    EXPECT_GT(largest, resting * 1.1f) << "the card swells as it is chosen";
    EXPECT_LE(largest, resting * 1.3f);
    EXPECT_FALSE(driver.isVisible(word + "/Card/Word"));
}

INSTANTIATE_TEST_SUITE_P(, HealthPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// In the viewer the quiz after the words to sort opened cut at the left of each eye, the head still turned to the last
// word picked: it opens whole in each eye there, and the head held still chooses nothing.
class HealthPupilInTheViewer : public HealthPupil {};

TEST_P(HealthPupilInTheViewer, TheQuizAfterTheWordsOpensWholeInEachEyeWhereTheHeadWasLeft) {
    toTheWordGame();
    press("Words/Word_2", false, 60);
    for (int n : {1, 3, 5, 7, 9}) press("Words/Word_" + toText(n) + "_o", false, 10);
    driver.until("Quiz/Answers/Answer_3", 60);
    expectWholeInEachEyeAndNothingChosenAtRest("Quiz");
}

INSTANTIATE_TEST_SUITE_P(, HealthPupilInTheViewer, testing::Values(true), [](const auto&) { return "InTheViewer"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(HealthModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300034");
}

}  // namespace
}  // namespace vq::app::c000300034
