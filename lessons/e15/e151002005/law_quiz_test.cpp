#include <gtest/gtest.h>

#include "common/vr/menu_lesson_test.h"
#include "engine/core/settings.h"
#include "lessons/e15/e151002005/law_quiz.h"
#include "tools/drive/panorama_compass.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e151002005 {
namespace {

class E151002005 : public VrMenuLessonTest {
protected:
    void SetUp() override {
        enter("e151002005");
        driver.until("Pick_0");
    }

    LawInLivingManager& stage() { return *driver.get<LawInLivingManager>(); }
    QuizController& quiz() { return *driver.get<QuizController>(); }
    bool buzzersOn() { return stage().objBuzzers[0]->get<Collider>()->enabled(); }
    /// Until the quiz asks for a buzzer, then answers with buzzer `k`.
    void answer(int k) {
        driver.waitFor([&] { return buzzersOn(); }, "the buzzers", 120);
        dwellOn(formatText("Buzzer00{0}", k + 1));
    }
    void untilQuiz(int number) {
        driver.waitFor([&] { return stage().quizNumber == number && quiz().quizNumber == number; }, "the next quiz",
                       60);
    }
    String points(int contestant) { return driver.get<Text>(formatText("Points_{0}", contestant))->text(); }
};

class E151002005Title : public VrMenuLessonTest {};

TEST_F(E151002005Title, HomeOnTheTitleStaysThereAsTheStageHasNotBegun) {
    driver.launch("e151002005");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellOn("HomeBtn");
    driver.until("StartBtn", 5);
    dwellOn("StartBtn");
    driver.until("Pick_0");
}

TEST_F(E151002005, ThePupilTakesASeatAnswersByBuzzerAndScoresOncePerQuiz) {
    dwellOn("Pick_1/Gauge");
    EXPECT_EQ(driver.find("Student_1")->localPosition(), driver.find("SeatSlot_2")->localPosition())
        << "the chosen friend sits in the pupil's seat";
    EXPECT_EQ(driver.get<Text>("TagText_1")->text(), "나");
    dwellOn("StartQuiz/Gauge");
    driver.waitFor(
        [&] {
            return driver.get<Text>("QuestionText")->text() ==
                   "1. 수업 중 학생이 다쳤다면 치료비를 보상 받을 수 있을까요? ";
        },
        "the first question", 60);
    EXPECT_TRUE(driver.get<VideoPlayer>("Flenn")->url().ends_with("e151002005_Clip_640x360_quiz00.mp4"));
    EXPECT_FALSE(stage().objBuzzers[2]->get<Collider>()->enabled()) << "two answers, two buzzers";
    driver.waitFor([&] { return buzzersOn(); }, "the buzzers", 120);
    EXPECT_TRUE(driver.get<Outline>("Buzzer002")->enabled()) << "they blink";
    driver.gaze("Buzzer001");
    driver.wait(0.3f);
    EXPECT_FALSE(driver.get<Outline>("Buzzer002")->enabled()) << "looking at one stops them all blinking";

    driver.wait(2);  // the eyes stay on the first buzzer until it answers
    EXPECT_FALSE(buzzersOn()) << "one answer a question";
    driver.waitFor([&] { return driver.isVisible("ResultPanel"); }, "the result panel", 10);
    EXPECT_EQ(stage().score, 100);
    EXPECT_EQ(points(0), "100");
    EXPECT_EQ(points(2), "100") << "the pupil's column";
    EXPECT_EQ(driver.get<Image>("Result_2")->sprite()->name(), "mark_o");

    untilQuiz(2);
    EXPECT_TRUE(driver.find("Btn01")->active()) << "the answered quiz can be played again";
    EXPECT_FALSE(driver.find("Btn02")->active());
    answer(0);  // ① is wrong here
    driver.waitFor([&] { return driver.isVisible("ResultPanel"); }, "the result panel", 10);
    EXPECT_EQ(stage().score, 100);
    EXPECT_EQ(driver.get<Image>("Result_2")->sprite()->name(), "mark_x");
    EXPECT_EQ(points(1), "100") << "contestant 1 misses quiz 2";

    untilQuiz(3);
    const String before = points(0);
    dwellOn("Btn01/Gauge");
    driver.waitFor([&] { return driver.get<Text>("QuestionText")->text().starts_with("1. "); }, "quiz 0 again", 60);
    answer(0);
    driver.waitFor([&] { return driver.isVisible("ResultPanel"); }, "the result panel", 10);
    EXPECT_EQ(stage().score, 100) << "a replay scores nothing";
    EXPECT_EQ(points(0), before) << "nor moves the board";
    untilQuiz(3);
    EXPECT_FALSE(quiz().replaying) << "back to the quiz that was running";

    dwellOn("HomeBtn");
    EXPECT_EQ(stage().score, 0);
    EXPECT_TRUE(driver.find("CharacterSelect")->active());
    EXPECT_FALSE(driver.find("Btn01")->active());
    EXPECT_EQ(points(0), "0");
}

// On a small tablet, on the screen and in each eye of the viewer, the friends to choose, the start of the quiz, the
// buzzers before the pupil's seat and the right answer's mark are large enough to read as the eyes rest on each of
// them.
class E151002005OnASmallTablet : public VrMenuLessonTest, public testing::WithParamInterface<const char*> {
protected:
    void readsAt(const char* target, const char* part) {
        driver.gaze(target);
        readsNow(part, target);
    }
    /// Where the eyes look now.
    void readsNow(const char* part, const char* looking) {
        driver.step();
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, part)) ADD_FAILURE() << fault << ", looking at " << looking;
        }
    }
};

TEST_P(E151002005OnASmallTablet, NamesTheChoicesAndTheBuzzersLargeEnough) {
    const ScreenSize screen(1024, 600);
    enter("e151002005", GetParam());
    driver.until("Pick_0");
    for (const char* pick : {"Pick_0", "Pick_1", "Pick_2", "Pick_3"}) readsAt(pick, "CharacterSelect/");
    dwellOn("Pick_1/Gauge");
    driver.until("StartQuiz");
    readsAt("StartQuiz", "QuizStart/");
    dwellOn("StartQuiz/Gauge");
    driver.waitFor([&] { return driver.isVisible("Buzzer002/Label/Sign"); }, "the buzzers", 60);
    for (const char* buzzer : {"Buzzer001", "Buzzer002", "Buzzer003", "Buzzer004"}) readsAt(buzzer, "/Label/Sign/");
    // The mark of the right answer, where it stood 12 pixels high beside the answers' 17.
    driver.waitFor([&] { return driver.get<Collider>("Buzzer001")->enabled(); }, "the buzzers on", 120);
    dwellOn("Buzzer001");
    driver.gaze("QuestionCard");
    driver.waitFor([&] { return driver.isVisible("Correct_1"); }, "the right answer's mark", 10);
    readsAt("QuestionCard", "/Correct_1/");
}

// The names of the other contestants, in the pupil's own row, and the pupil's own above the seat, as the pupil turns to
// them, upright: they stood edge-on to the seat, a sliver of 2 to 5 pixels, and the pupil's own read upside down.
TEST_P(E151002005OnASmallTablet, NamesTheContestantsLargeEnough) {
    const ScreenSize screen(1024, 600);
    enter("e151002005", GetParam());
    driver.until("Pick_0");
    dwellOn("Pick_1/Gauge");
    driver.until("StartQuiz");
    for (const char* tag : {"Tag_0", "Tag_1", "Tag_2", "Tag_3"}) readsAt(tag, "/TagText_");
    // The pupil's own, above the seat, as the pupil looks up from facing the stage.
    driver.turn(-Motion::yaw(), -Motion::pitch());
    driver.turn(0, 70);
    readsNow("/TagText_", "the ceiling");
    EXPECT_TRUE(driver.isVisible("Tag_1"));
    EXPECT_GT(dot(driver.find("Tag_1")->up(), Camera::main()->node().up()), 0.5f) << "the pupil's name is upside down";
}

// The way to play an answered quiz again, in the bar under the studio, stood 11 to just under 12 pixels high.
TEST_P(E151002005OnASmallTablet, NamesTheReplaysLargeEnough) {
    const ScreenSize screen(1024, 600);
    enter("e151002005", GetParam());
    driver.until("Pick_0");
    dwellOn("Pick_1/Gauge");
    dwellOn("StartQuiz/Gauge");
    driver.waitFor([&] { return driver.get<Collider>("Buzzer001")->enabled(); }, "the buzzers on", 120);
    dwellOn("Buzzer001");
    driver.waitFor([&] { return driver.find("Btn01")->activeInHierarchy(); }, "the first quiz's replay", 60);
    readsAt("Btn01", "ReplayBar/");
}

// The warning of a lost connection, in the studio before the pupil, stood 11 pixels high.
TEST_P(E151002005OnASmallTablet, WarnsOfALostConnectionLargeEnough) {
    const ScreenSize screen(1024, 600);
    enter("e151002005", GetParam());
    driver.until("Pick_0");
    dwellOn("Pick_0/Gauge");
    driver.until("StartQuiz");
    dwellOn("StartQuiz/Gauge");
    driver.waitFor([&] { return driver.get<VideoPlayer>("Flenn")->isPlaying(); }, "the first situation", 60);
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    driver.until("WifiPopup", 5);
    readsAt("WifiPopup", "/WifiPopup/");
    Settings::set("probe_address", "");
}

INSTANTIATE_TEST_SUITE_P(, E151002005OnASmallTablet, testing::Values("3D로 보기", "VR로 보기"),
                         [](const auto& test) { return test.index == 0 ? "OnTheScreen" : "InTheViewer"; });

// On a small tablet the outer buzzers' signs read as the pupil turns to them in the viewer, the head leaning aside,
// where random plays found the ① and the ④ just under 12 pixels high.
TEST(E151002005OnASmallTabletAtRandom, TheBuzzersSignsRead) {
    for (const auto& [seed, seconds] : {std::pair{131u, 67.0f}, std::pair{162u, 56.0f}}) {
        SCOPED_TRACE(seed);
        replayRandomPlay("e151002005",
                         {.seed = seed, .seconds = seconds, .letters = true, .width = 1024, .height = 600});
    }
}

// Each friend to choose shows as a figure standing in the colour that friend wears on the stage, where four alike
// ticks stood for them.
TEST_F(E151002005, TheChoiceOfFriendShowsEachFriendInTheirColour) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Ref<Node> icon = driver.find(formatText("Pick_{0}/Icon", i));
        ASSERT_TRUE(driver.isVisible(icon));
        const Image& picture = *icon->get<Image>();
        EXPECT_EQ(picture.color, driver.get<MeshRenderer>(formatText("Student_{0}/Body", i))->color());
        // A figure inks the middle of the picture's upper half and of its lower half, a head over shoulders; a tick
        // leaves one of them bare.
        const Shared<Texture> sprite = picture.sprite();
        const int w = sprite->width(), h = sprite->height();
        EXPECT_GT(sprite->pixel(w / 2, h / 3).a, 0.5f) << "upper half";
        EXPECT_GT(sprite->pixel(w / 2, h * 2 / 3).a, 0.5f) << "lower half";
    }
}

TEST_F(E151002005, HomeAfterTheChoiceOfSeatTakesTheStartAwayUntilTheNextChoice) {
    dwellOn("Pick_1/Gauge");
    driver.until("StartQuiz");
    dwellOn("HomeBtn");
    EXPECT_TRUE(driver.isVisible("Pick_0"));
    EXPECT_FALSE(driver.find("QuizStart")->activeInHierarchy())
        << "a start beside the choice ran a second quiz over the first";
    dwellOn("Pick_2/Gauge");
    dwellOn("StartQuiz/Gauge");
    driver.waitFor([&] { return buzzersOn(); }, "the buzzers", 120);
    EXPECT_FALSE(driver.isVisible("Pick_0")) << "no choice of seat while the quiz plays";
}

TEST_F(E151002005, SixRightAnswersEndOnTheFullScoreAndTheGiftCard) {
    dwellOn("Pick_3/Gauge");
    dwellOn("StartQuiz/Gauge");
    for (const int number : {0, 2, 3, 4, 5, 6}) {
        untilQuiz(number);
        if (number == 4) {
            driver.waitFor([&] { return buzzersOn(); }, "the buzzers", 120);
            EXPECT_TRUE(stage().objBuzzers[3]->get<Collider>()->enabled()) << "quiz 4 offers every buzzer";
        }
        answer(LawInLivingManager::isRight(number, 1) ? 1 : 0);
    }
    driver.waitFor([&] { return driver.find("FinalBoard")->active(); }, "the final scoreboard", 60);
    EXPECT_EQ(stage().score, 600);
    const String finals[] = {"400", "500", "600", "500"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(driver.get<Text>(formatText("Final_{0}", i))->text(), finals[i]);
    EXPECT_EQ(points(1), "500") << "the running board agrees";
    driver.waitFor([&] { return driver.find("GiftCard")->active(); }, "the gift card", 60);
    EXPECT_TRUE(driver.find("Btn06")->active());
}

// The boards' columns go by the seats, and the pupil's, the third, is marked 나 on each, where the pupil found four
// numbers and could not tell which was the own. The marks of right and wrong carry no words of their own, which came
// to 6 pixels high at their foot.
TEST_F(E151002005, EachBoardMarksThePupilsColumn) {
    const auto expectMarked = [&](const char* mark, const char* column) {
        driver.gaze(mark);
        driver.step();
        Sight::lookAgain();
        EXPECT_EQ(driver.text(mark), "나");
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(mark)),
                                  under = Sight::screenArea(*driver.find(column));
        ASSERT_TRUE(seen && under) << mark;
        EXPECT_TRUE(seen->center().x > under->x && seen->center().x < under->max().x) << mark << " beside " << column;
        for (const String& fault : ScreenCheck::faults(true)) {
            if (contains(fault, mark)) ADD_FAILURE() << fault;
        }
    };
    dwellOn("Pick_3/Gauge");
    dwellOn("StartQuiz/Gauge");
    answer(0);
    driver.waitFor([&] { return driver.isVisible("ResultPanel"); }, "the result panel", 10);
    expectMarked("Mine_Result", "Result_2");
    EXPECT_EQ(driver.get<Image>("Result_2")->sprite()->caption, "");
    expectMarked("Mine_Running", "Points_2");
    for (const int number : {2, 3, 4, 5, 6}) {
        untilQuiz(number);
        answer(0);
    }
    driver.waitFor([&] { return driver.isVisible("FinalBoard"); }, "the final scoreboard", 60);
    expectMarked("Mine_Final", "Final_2");
}

// The ways to play a quiz again and the help keep clear of one another, of the explanation's card and of the buzzers'
// numbers, seen from the seat: the help stood over the third and the fourth replay, and the row lay over the lower
// lines of the explanation and under the numbers.
TEST_F(E151002005, TheReplaysKeepClearOfTheHelpTheExplanationAndTheBuzzers) {
    dwellOn("Pick_0/Gauge");
    dwellOn("StartQuiz/Gauge");
    for (const int number : {0, 2, 3, 4, 5}) {
        untilQuiz(number);
        answer(0);
    }
    driver.waitFor([&] { return driver.find("Btn04")->activeInHierarchy(); }, "four replays", 30);
    driver.waitFor([&] { return driver.find("NarrationBox")->activeInHierarchy(); }, "the explanation", 30);
    const auto area = [&](const String& name) { return Sight::screenArea(*driver.find(name)); };
    const char* const row[] = {"Btn01", "Btn02", "Btn03", "Btn04", "HelpBtn"};
    const char* const others[] = {"ExplainCard", "Buzzer001/Label", "Buzzer002/Label", "Buzzer003/Label",
                                  "Buzzer004/Label"};
    for (const char* look : {"ExplainCard", "HelpBtn", "Btn01", "Btn04"}) {
        driver.gaze(look);
        driver.wait(0.3f);
        for (const char* button : row) {
            // Its round face and its name; another's name, the card and the numbers.
            for (const String& part : {String(button), button + String("/Caption/Text")}) {
                const std::optional<Rect> seen = area(part);
                if (!seen) continue;
                for (const char* other : row) {
                    const std::optional<Rect> name =
                        String(other) == button ? std::nullopt : area(other + String("/Caption/Text"));
                    EXPECT_FALSE(name && seen->overlaps(*name)) << part << " on " << other << ", looking at " << look;
                }
                for (const char* other : others) {
                    const std::optional<Rect> thing = area(other);
                    EXPECT_FALSE(thing && seen->overlaps(*thing)) << part << " on " << other << ", looking at " << look;
                }
            }
        }
    }
}

// The help's words show where the eyes are as it is chosen, just under its button low before the desk: high over the
// studio's screen, they lay out of sight.
TEST_F(E151002005, TheHelpsWordsShowUnderItsButton) {
    dwellOn("Pick_0/Gauge");
    dwellOn("StartQuiz/Gauge");
    driver.waitFor([&] { return driver.find("HelpBtn")->activeInHierarchy(); }, "the help", 60);
    dwellOn("HelpBtn");
    ASSERT_TRUE(driver.find("HelpMessage")->activeInHierarchy());
    ASSERT_TRUE(driver.isVisible("HelpCard")) << Sight::whyHidden(*driver.find("HelpCard"));
    EXPECT_LT(Sight::screenArea(*driver.find("HelpCard"))->max().y,
              Sight::screenArea(*driver.find("HelpBtn/Caption"))->min().y);
}

TEST_F(E151002005, ALostConnectionWarnsAndRestartsOnlyAVideoStillRunning) {
    dwellOn("Pick_0/Gauge");
    dwellOn("StartQuiz/Gauge");
    const Ref<VideoPlayer> video = driver.get<VideoPlayer>("Flenn");
    driver.waitFor([&] { return video->isPlaying(); }, "the first situation", 60);
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    driver.until("WifiPopup", 5);
    Settings::set("probe_address", "");
    driver.untilHidden("WifiPopup", 5);
    EXPECT_TRUE(video->isPlaying()) << "started again";

    driver.waitFor([&] { return !video->isPlaying(); }, "the end of its play time", 30);
    Settings::set("probe_address", ScriptedServer::refusedUrl());
    driver.until("WifiPopup", 5);
    Settings::set("probe_address", "");
    driver.untilHidden("WifiPopup", 5);
    driver.wait(0.5f);
    EXPECT_FALSE(video->isPlaying()) << "a video the quiz stopped stays stopped";
}

TEST_F(E151002005Title, InTheViewerTheExplanationIsReadAtOneLook) {
    enter("e151002005", "VR로 보기");
    ASSERT_TRUE(Stereo::isActive());
    dwellOn("Pick_1/Gauge");
    dwellOn("StartQuiz/Gauge");
    const auto stage = driver.get<LawInLivingManager>();
    for (const int number : {0, 2}) {
        driver.waitFor([&] { return stage->quizNumber == number && stage->objBuzzers[0]->get<Collider>()->enabled(); },
                       "the buzzers", 120);
        dwellOn(number == 2 ? "Buzzer002" : "Buzzer001");
    }
    driver.until("NarrationBox", 10);  // the second explanation is long enough to fill the box
    driver.gaze("Explain");
    driver.wait(0.5f);  // the screen check finds a line that runs past the eyes
}

TEST(E151002005Rules, TheRightAnswerIsTheSecondOnlyForQuizzesTwoAndFour) {
    for (int quiz = 0; quiz <= 6; ++quiz) {
        const int right = quiz == 2 || quiz == 4 ? 1 : 0;
        EXPECT_TRUE(LawInLivingManager::isRight(quiz, right)) << quiz;
        EXPECT_FALSE(LawInLivingManager::isRight(quiz, 1 - right)) << quiz;
        EXPECT_FALSE(LawInLivingManager::isRight(quiz, 2)) << "buzzer 3 is never right";
    }
}

/// From 4:3 to 21:9, as the pupil looks at the start of the quiz, its card stands over the upper part of the stage's
/// screen, clear of the show's title along the screen's foot, which it hid.
class E151002005OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(E151002005OnEachScreen, TheStartOfTheQuizLeavesTheTitleOnTheScreenClear) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("e151002005");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    for (const char* choice : {"StartBtn", "Pick_1/Gauge"}) {
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(choice);
        driver.wait(2);
    }
    driver.until("StartQuiz");
    driver.gaze("StartQuiz");
    const Rect card = *Sight::screenArea(*driver.find("QuizStart"));
    const Rect stage = *Sight::screenArea(*driver.find("Screen"));
    EXPECT_GT(card.y, stage.y + 0.3f * stage.height) << "the card reaches down over the title";
    EXPECT_LT(card.max().y, stage.max().y);
}

INSTANTIATE_TEST_SUITE_P(Screens, E151002005OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(2560, 1080)));

// In the viewer, on a small tablet and on a tall 4:3 one, the card of the friends to choose lies whole within each eye
// as the pupil looks at it: at 1300 wide its plate ran past both side edges of each eye.
TEST(E151002005Viewer, TheChoiceOfFriendFitsEachEye) {
    onEachScreen({{1024, 600}, {2224, 1668}, {1280, 720}}, [](Driver& driver, int, int) {
        enterVrMenuLesson(driver, "e151002005", "VR로 보기");
        driver.until("Pick_0");
        driver.gaze("CharacterSelect");
        Sight::lookAgain();
        EXPECT_EQ(join(outsideEachEye(*driver.find("CharacterSelect")), "; "), "");
    });
}

// The studio round the quiz show is indoors, and its ceiling was ringed with the letters of north, east, south and west
// as a sky is: the panorama that stands in for it paints no compass.
TEST_F(E151002005, TheStudiosCeilingCarriesNoCompass) {
    const Shared<Texture> studio = driver.get<MeshRenderer>("StudioSky")->material()->texture();
    ASSERT_TRUE(studio);
    EXPECT_EQ(compassPoints(*studio), 0);
}

}  // namespace
}  // namespace vq::app::e151002005

namespace vq::app::e151002005 {
namespace {

// On a 4:3 tablet's screen home and exit beside the title lie whole in sight as the pupil rests after the choice of
// view, and in the viewer as the pupil looks at each: far to the sides they ran past the screen's sides.
TEST(E151002005OnATablet, HomeAndExitLieInSightBesideTheTitle) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        onEachScreen({{1366, 1024}, {1024, 768}, {2560, 1080}}, [&](Driver& driver, int, int) {
            driver.launch("e151002005");
            driver.untilHidden("BackPanel");
            driver.tap(mode);
            driver.untilHidden("Loading");
            driver.holdStill(Driver::stillSeconds);
            for (const char* button : {"HomeBtn", "ExitBtn"}) {
                const Node& node = *driver.find(button);
                if (Stereo::isActive()) driver.gaze(button);
                Sight::lookAgain();
                EXPECT_EQ(join(Stereo::isActive() ? outsideEachEye(node) : outsideTheScreen(node), "; "), "");
                if (Stereo::isActive()) driver.turn(0, 0);
            }
        });
    }
}

// Nearer the middle, home and exit lay under the question's card.
TEST(E151002005OnATablet, HomeAndExitStandBesideTheQuestion) {
    onEachScreen({{1366, 1024}, {2560, 1080}}, [](Driver& driver, int, int) {
        enterVrMenuLesson(driver, "e151002005");
        for (const char* choice : {"Pick_1/Gauge", "StartQuiz/Gauge"}) {
            driver.holdStill(Driver::stillSeconds);
            driver.gaze(choice);
            driver.wait(2);
        }
        driver.until("QuestionText", 60);
        driver.wait(1);
        Sight::lookAgain();
        const Rect card = *Sight::screenArea(*driver.find("QuestionCard"));
        for (const char* button : {"HomeBtn", "ExitBtn"}) {
            const Rect seen = *Sight::screenArea(*driver.find(button));
            EXPECT_LE(seen.intersection(card).width, 1) << button;
        }
    });
}

}  // namespace
}  // namespace vq::app::e151002005
