#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/render/drawn_record.h"
#include "lessons/e15/e152002123/classroom_steps.h"
#include "lessons/e15/e152002123/school_zone.h"
#include "lessons/e15/e152002123/street_steps.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152002123 {
namespace {

bool interactable(Driver& driver, const char* name) { return driver.get<Button>(name)->interactable; }

using Way = std::initializer_list<std::pair<const char*, const char*>>;

/// Presses through the pupil's way: each pair is what to press and what shows next.
void pressThrough(Driver& driver, Way way) {
    for (const auto& [press, next] : way) {
        driver.tap(press);
        driver.until(next);
    }
}

/// A quiz's two choices stand side by side within the classroom's board, where they stood one under the other and the
/// board cut the lower one off.
void expectChoicesSideBySide(Driver& driver, const char* first, const char* second) {
    driver.step();
    const std::optional<Rect> board = Sight::screenArea(*driver.find("ClassPopups"));
    const std::optional<Rect> a = Sight::screenArea(*driver.find(first));
    const std::optional<Rect> b = Sight::screenArea(*driver.find(second));
    ASSERT_TRUE(board && a && b) << first;
    EXPECT_NEAR(a->center().y, b->center().y, 2) << first;
    EXPECT_LT(a->max().x, b->x) << first;
    for (const Rect& choice : {*a, *b}) {
        EXPECT_EQ(board->intersection(choice), choice) << first << " within the board";
    }
}

/// The same by gaze. A gaze that rests where it pressed must not press what shows next by itself. Of the gaze buttons
/// named in `read`, the caption reads as the eyes rest on it.
void gazeThrough(Driver& driver, Way way, std::initializer_list<std::string_view> read = {}) {
    for (const auto& [press, next] : way) {
        driver.waitFor([&] { return driver.find(press)->activeInHierarchy(); }, press);
        driver.gaze(press);
        if (std::find(read.begin(), read.end(), press) != read.end()) {
            driver.step();
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", press))), 12) << press;
        }
        driver.waitFor([&] { return driver.find(next)->activeInHierarchy(); }, next);
        driver.holdStill(Driver::stillSeconds);
        EXPECT_TRUE(driver.find(next)->activeInHierarchy()) << next << " was passed by a resting gaze";
    }
}

/// From the title to the fourth question's choices, each pair what to look at or press and what shows next.
constexpr std::pair<const char*, const char*> toTheFourthQuestion[] = {{"Btn_Start", "Mode"},
                                                                       {"Btn_VR", "00_Start"},
                                                                       {"Btn_Go", "01_Step1_1"},
                                                                       {"Btn_Q1", "02_Step1_1_Choices"},
                                                                       {"C_Fence", "04_Step1_1_Right"},
                                                                       {"Btn_Fence", "05_Step1_2"},
                                                                       {"Btn_Q2", "06_Step1_2_Choices"},
                                                                       {"C_Zone", "08_Step1_2_Right"},
                                                                       {"Btn_Paint", "06_Step1_2_Choices"},
                                                                       {"C_Pole", "09_Step1_2_Right"},
                                                                       {"Btn_Poles", "25_Step1_Help"},
                                                                       {"Btn_Q3", "26_Step1_Help_Choices"},
                                                                       {"C_Carpet", "28_Step1_Help_Right"},
                                                                       {"Btn_Carpet", "09_1_GreenLight"},
                                                                       {"Btn_Cross", "10_Step1_3"},
                                                                       {"Btn_Q4", "11_Step1_3_Choices"}};

void startIn3D(Driver& driver) {
    driver.launch("e152002123");
    driver.tap("시작");
    driver.tap("Btn_3D");
    driver.until("00_Start");
}

void walkTheStreet(Driver& driver) {
    pressThrough(driver, {{"Btn_Go", "01_Step1_1"}, {"Btn_Q1", "02_Step1_1_Choices"}});
    driver.tap("C_Ride");
    driver.until("03_Step1_1_Wrong");
    EXPECT_FALSE(interactable(driver, "C_Ride"));
    pressThrough(driver, {{"Btn_Retry1", "02_Step1_1_Choices"},
                          {"C_Fence", "04_Step1_1_Right"},
                          {"Btn_Fence", "05_Step1_2"},
                          {"Btn_Q2", "06_Step1_2_Choices"},
                          {"C_Zone", "08_Step1_2_Right"},
                          {"Btn_Paint", "06_Step1_2_Choices"}});
    // One right answer of two: the question comes back, the picked answer cannot count again.
    EXPECT_TRUE(driver.isVisible("YellowZone"));
    EXPECT_FALSE(interactable(driver, "C_Zone"));
    pressThrough(driver, {{"C_Pole", "09_Step1_2_Right"},
                          {"Btn_Poles", "25_Step1_Help"},
                          {"Btn_Q3", "26_Step1_Help_Choices"},
                          {"C_Carpet", "28_Step1_Help_Right"},
                          {"Btn_Carpet", "09_1_GreenLight"},
                          {"Btn_Cross", "10_Step1_3"},
                          {"Btn_Q4", "11_Step1_3_Choices"},
                          {"C_Bump", "13_Step1_3_Right"},
                          {"Btn_Bump", "11_Step1_3_Choices"},
                          {"C_Marking", "14_Step1_3_Right"},
                          {"Btn_Marking", "15_Step1_4"},
                          {"Btn_Q5", "16_Step1_4_Choices"},
                          {"C_Bicycle", "18_Step1_4_Wrong"}});
    // This wrong pick has no narration of its own; the choices had stopped the voice.
    EXPECT_FALSE(driver.get<AudioSource>("StreetSteps")->isPlaying());
    pressThrough(driver, {{"Btn_Retry6", "16_Step1_4_Choices"},
                          {"C_ZoneSign", "19_Step1_4_Right"},
                          {"Btn_ZoneSign", "16_Step1_4_Choices"},
                          {"C_Speed", "20_Step1_4_Right"},
                          {"Btn_SpeedSign", "21_To_ClassRoom"}});
    for (const char* sign : {"Fence", "YellowZone", "YellowPoles", "YellowBlock", "GreenOn", "SpeedBump", "RoadMarking",
                             "ZoneSign", "SpeedSign"})
        EXPECT_TRUE(driver.isVisible(sign)) << sign;
}

/// The board's items and the panel that each opens.
constexpr const char* boardItems[][2] = {{"Item_Poster0", "19_Step3_Poster_0"}, {"Item_Poster1", "20_Step3_Poster_1"},
                                         {"Item_Poster2", "21_Step3_Poster_2"}, {"Item_Poster3", "22_Step3_Poster_3"},
                                         {"Item_Video", "23_Step3_Video"},      {"Item_Letter", "24_Step3_Letter"}};

/// The teacher, and its button while it shows, stand before none of the board's items, wherever the teacher stands:
/// beside the board it hid the first column's, and as the pupil came into the classroom its head stood before "영상"
/// and the button's name over "포스터 1".
void expectTheTeacherBeforeNoItem(Driver& driver, const char* when) {
    Sight::lookAgain();
    for (const char* teacher : {"Teacher", "Btn_Teacher"}) {
        if (!driver.isVisible(teacher)) continue;
        const std::optional<Rect> area = Sight::screenArea(*driver.find(teacher));
        ASSERT_TRUE(area) << teacher;
        for (const auto& [item, panel] : boardItems)
            EXPECT_FALSE(Sight::screenArea(*driver.find(item))->overlaps(*area))
                << teacher << " before " << item << when;
    }
}

/// The items' names read from the pupil's seat: they stood 7 to 10 pixels high; and the teacher beside the board stands
/// before none of them.
void expectTheBoardsItemsReadAndClear(Driver& driver) {
    Sight::lookAgain();
    ASSERT_TRUE(driver.isVisible("Teacher"));
    for (const auto& [item, panel] : boardItems)
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption", item))), 12) << item;
    expectTheTeacherBeforeNoItem(driver, " at the board");
}

/// By touch from the title through the street and the classroom's quizzes to the open board of items.
void playToTheBoard(Driver& driver) {
    startIn3D(driver);
    EXPECT_TRUE(driver.get<AudioSource>("Bgm")->isPlaying());
    walkTheStreet(driver);

    driver.tap("Btn_ToClass");
    driver.until("00_Step1_Clear");
    EXPECT_FALSE(driver.get<AudioSource>("Bgm")->isPlaying());
    EXPECT_FALSE(driver.find("School")->activeInHierarchy());
    // The teacher's and the blackboard's buttons read from the pupil's seat: they stood 9 or 10 pixels high.
    pressThrough(driver, {{"Btn_Clear", "Btn_Teacher"}});
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Teacher/Caption/Text")), 12);
    expectTheTeacherBeforeNoItem(driver, " as the pupil comes in");
    pressThrough(driver, {{"Btn_Teacher", "01_Step2_1"}, {"Btn_Teacher_OK", "Btn_Board"}});
    expectTheTeacherBeforeNoItem(driver, " before the class");
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_Board/Caption/Text")), 12);
    pressThrough(driver, {{"Btn_Board", "02_Step2_1_Narration"},
                          {"Btn_Quiz1_Ready", "03_Step2_1_QuizStart"},
                          {"Btn_Quiz1_Go", "04_Step2_1_Quiz"}});
    expectChoicesSideBySide(driver, "Q1_Yes", "Q1_No");
    const Ref<AudioSource> voice = driver.get<AudioSource>("ClassRoom");
    EXPECT_TRUE(voice->isPlaying());
    // After a wrong answer the retried quiz counts down again without its question.
    pressThrough(driver, {{"Q1_Yes", "06_Step2_1_Wrong"}, {"Btn_Retry_Q1", "04_Step2_1_Quiz"}});
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(driver.isVisible("Timer"));
    pressThrough(driver, {{"Q1_No", "05_Step2_1_Answer"},
                          {"Btn_Result1", "07_Step2_1_Result"},
                          {"Btn_Next_Q2", "08_Step2_2_Narration"},
                          {"Btn_Watch", "Btn_Quiz2"},
                          {"Btn_Quiz2", "09_Step2_2_Quiz"}});
    expectChoicesSideBySide(driver, "Q2_Yes", "Q2_No");

    // Left to run out, the quiz shows its answer once the countdown has emptied the bar.
    EXPECT_TRUE(driver.isVisible("Timer"));
    driver.wait(8);
    EXPECT_TRUE(driver.isVisible("09_Step2_2_Quiz"));
    EXPECT_LT(driver.get<Scrollbar>("Bar")->handleSize, 0.3f);
    driver.until("10_Step2_2_Answer", 5);
    EXPECT_FALSE(driver.isVisible("Timer"));

    pressThrough(driver, {{"Btn_Result2", "12_Step2_2_Result"},
                          {"Btn_Next_Q3", "Btn_Quiz3"},
                          {"Btn_Quiz3", "13_Step2_3_Narration"},
                          {"Btn_Quiz3_Go", "14_Step2_3_Quiz"}});
    expectChoicesSideBySide(driver, "Q3_60", "Q3_30");
    pressThrough(driver, {{"Q3_30", "15_Step2_3_Answer"},
                          {"Btn_Result3", "17_Step2_3_Result"},
                          {"Btn_ToBoard", "18_Step3_Board"},
                          {"Btn_Board_Open", "Item_Poster0"}});
}

void playToTheEnd(Driver& driver) {
    playToTheBoard(driver);
    expectTheBoardsItemsReadAndClear(driver);
    for (const auto& [item, panel] : boardItems) {
        EXPECT_FALSE(driver.isVisible("GoHome"));
        driver.tap(item);
        driver.until(panel);
        EXPECT_FALSE(interactable(driver, item));
        if (std::string_view(item) == "Item_Video") EXPECT_TRUE(driver.get<VideoPlayer>("VideoScreen")->isPlaying());
        driver.tap("닫기");
        driver.untilHidden(panel);
    }
    pressThrough(driver, {{"GoHome", "25_To_School"}, {"Btn_ToStreet", "23_EndPopup"}});
    EXPECT_TRUE(driver.get<AudioSource>("Bgm")->isPlaying());
    EXPECT_TRUE(driver.isVisible("ZoneSign"));
    pressThrough(driver, {{"Btn_EndNext", "24_Restart"}});
}

// The school's name reads from the street where the lesson starts, on a 16:10 screen and a small tablet.
TEST(E152002123, TheSchoolsNameReadsFromTheStreet) {
    onEachScreen({{1440, 900}, {1024, 600}}, [](Driver& driver, int width, int height) {
        startIn3D(driver);
        driver.wait(0.5f);
        ASSERT_TRUE(driver.isVisible("SchoolHouse/Name"));
        EXPECT_GE(letterPixels(*driver.get<Text>("SchoolHouse/Name/Plate/Text")), 12) << width << " x " << height;
    });
}

// On a small tablet the words painted on the road, the zone's name and its speed limit, read from the pavement as the
// paint comes up and once it lies there: grown from a speck they passed through 1 px, and lay 10 px high seen aslant.
TEST(E152002123, TheRoadsWordsReadFromThePavement) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    startIn3D(driver);
    // by touch from the way on past the title and the mode choice
    for (const auto& step : std::span(toTheFourthQuestion).subspan(2)) pressThrough(driver, {step});
    pressThrough(
        driver,
        {{"C_Bump", "13_Step1_3_Right"}, {"Btn_Bump", "11_Step1_3_Choices"}, {"C_Marking", "14_Step1_3_Right"}});
    driver.checksLetterSizes = true;
    driver.tap("Btn_Marking");
    for (int tenth = 0; tenth < 30 && !driver.isVisible("15_Step1_4"); ++tenth) driver.wait(0.1f);
    ASSERT_TRUE(driver.isVisible("15_Step1_4"));
    Sight::lookAgain();
    for (const char* name : {"RoadMarking/Words", "RoadMarking/Limit"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
}

// From a 4:3 tablet to a 2:1 phone the two road signs put up in the fifth question stand whole on the screen, where
// on a 4:3 tablet the zone sign stood past its left edge and the speed limit's ran off its right; and on a small
// tablet and a 16:9 screen they read from the pavement as the pupil turns to them: the zone sign's words stood 8 or 9
// pixels high, the speed limit's number 9 or 10.
TEST(E152002123, TheRoadSignsStandWholeAndReadFromThePavement) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        startIn3D(driver);
        walkTheStreet(driver);
        driver.wait(1);
        Sight::lookAgain();
        const Rect screen(0, 0, Screen::size().x, Screen::size().y);
        for (const char* plate : {"ZoneSign/Plate", "SpeedSign/Plate"}) {
            ASSERT_TRUE(driver.find(plate)->activeInHierarchy()) << plate;
            const std::optional<Rect> area = Sight::screenArea(*driver.find(plate));
            ASSERT_TRUE(area) << plate;
            EXPECT_EQ(screen.intersection(*area), *area) << plate << " on " << width << " x " << height;
        }
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << width << " x " << height;
    });
}

// On the smallest tablet, on the screen and in each eye of the viewer as after a restart from it, the mode card's hint
// under its heading reads large enough, whole, wherever the eyes rest on the card: in each eye it stood under 12
// pixels.
TEST(E152002123, TheModeCardsHintReadsOnTheSmallestTablet) {
    const ScreenSize screen(1024, 600);
    for (const bool viewer : {false, true}) {
        Driver driver;
        driver.launch("e152002123");
        driver.until("Btn_Start");
        Stereo::loadDevice("Cardboard");
        Stereo::setEnabled(viewer);  // as the lesson starts again from its end in the viewer
        driver.gaze("Btn_Start");
        driver.waitFor([&] { return driver.find("Mode")->activeInHierarchy(); }, "the mode card");
        driver.holdStill(Driver::stillSeconds);
        driver.wait(1);
        EXPECT_EQ(Stereo::enabled(), viewer);
        EXPECT_GE(letterPixels(*driver.get<Text>("Mode/Card/Hint")), 12) << "where the start button stood, " << viewer;
        for (const char* at : {"Mode/Card/Hint", "Btn_3D", "Btn_VR"}) {
            driver.gaze(at);
            driver.step();
            EXPECT_GE(letterPixels(*driver.get<Text>("Mode/Card/Hint")), 12) << "looking at " << at << ", " << viewer;
        }
        Sight::lookAgain();
        for (const String& fault : ScreenCheck::faults(true)) EXPECT_FALSE(contains(fault, "Mode/")) << fault;
    }
}

// On every screen from 4:3 to 2:1 the teacher stands before none of the board's items, from the pupil's coming in to
// the board.
TEST(E152002123, TheTeacherStandsBeforeNoItemOfTheBoardOnEveryScreen) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        playToTheBoard(driver);
        expectTheBoardsItemsReadAndClear(driver);
    });
}

TEST(E152002123, PlaysTheStreetAndTheClassroomByTouchAndQuits) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut or covered at any step
    playToTheEnd(driver);
    driver.tap("Btn_Quit");
    driver.untilQuit();
}

// The pupils' chat bubbles stay on through the first quiz: its timer stands below them, where its clock and bar lay
// on their words.
TEST(E152002123, TheFirstQuizsTimerStandsClearOfThePupilsChat) {
    Driver driver;
    startIn3D(driver);
    walkTheStreet(driver);
    driver.tap("Btn_ToClass");
    driver.until("00_Step1_Clear");
    pressThrough(driver, {{"Btn_Clear", "Btn_Teacher"},
                          {"Btn_Teacher", "01_Step2_1"},
                          {"Btn_Teacher_OK", "Btn_Board"},
                          {"Btn_Board", "02_Step2_1_Narration"},
                          {"Btn_Quiz1_Ready", "03_Step2_1_QuizStart"},
                          {"Btn_Quiz1_Go", "04_Step2_1_Quiz"}});
    driver.wait(1);
    Sight::lookAgain();
    // Nor on the names of the cork board's items beside the blackboard, where its bar lay over "포스터 4".
    for (const char* below : {"Bubble1/Plate", "Bubble2/Plate", "Item_Poster3/Caption", "Item_Video/Caption"}) {
        ASSERT_TRUE(driver.isVisible(below));
        for (const char* timer : {"Timer/Clock", "Timer/Bar"}) {
            ASSERT_TRUE(driver.isVisible(timer));
            EXPECT_FALSE(Sight::screenArea(*driver.find(below))->overlaps(*Sight::screenArea(*driver.find(timer))))
                << timer << " over " << below;
        }
    }
}

/// The quiz's countdown, its clock and its bar, stands before no part of the teacher.
void expectTheTimerClearOfTheTeacher(Driver& driver, const char* quiz) {
    driver.wait(1);
    Sight::lookAgain();
    const std::optional<Rect> teacher = Sight::screenArea(*driver.find("Teacher"));
    ASSERT_TRUE(teacher) << quiz;
    for (const char* timer : {"Timer/Clock", "Timer/Bar"}) {
        ASSERT_TRUE(driver.isVisible(timer)) << quiz;
        EXPECT_FALSE(Sight::screenArea(*driver.find(timer))->overlaps(*teacher)) << timer << " in " << quiz;
    }
}

// From 4:3 to 2:1 the countdown of each of the three quizzes stands on the blackboard, where its bar ran on past the
// board over the teacher's head.
TEST(E152002123, TheQuizzesTimerStandsClearOfTheTeacher) {
    onEachScreen({{1024, 768}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        startIn3D(driver);
        walkTheStreet(driver);
        pressThrough(driver, {{"Btn_ToClass", "00_Step1_Clear"},
                              {"Btn_Clear", "Btn_Teacher"},
                              {"Btn_Teacher", "01_Step2_1"},
                              {"Btn_Teacher_OK", "Btn_Board"},
                              {"Btn_Board", "02_Step2_1_Narration"},
                              {"Btn_Quiz1_Ready", "03_Step2_1_QuizStart"},
                              {"Btn_Quiz1_Go", "04_Step2_1_Quiz"}});
        expectTheTimerClearOfTheTeacher(driver, "the first quiz");
        pressThrough(driver, {{"Q1_No", "05_Step2_1_Answer"},
                              {"Btn_Result1", "07_Step2_1_Result"},
                              {"Btn_Next_Q2", "08_Step2_2_Narration"},
                              {"Btn_Watch", "Btn_Quiz2"},
                              {"Btn_Quiz2", "09_Step2_2_Quiz"}});
        expectTheTimerClearOfTheTeacher(driver, "the second quiz");
        pressThrough(driver, {{"Q2_No", "10_Step2_2_Answer"},
                              {"Btn_Result2", "12_Step2_2_Result"},
                              {"Btn_Next_Q3", "Btn_Quiz3"},
                              {"Btn_Quiz3", "13_Step2_3_Narration"},
                              {"Btn_Quiz3_Go", "14_Step2_3_Quiz"}});
        expectTheTimerClearOfTheTeacher(driver, "the third quiz");
    });
}

TEST(E152002123, RestartsFromItsEndPanel) {
    Driver driver;
    playToTheEnd(driver);
    driver.tap("Btn_Restart");
    driver.until("Btn_Start");
    EXPECT_FALSE(driver.find("School")->activeInHierarchy());
    EXPECT_FALSE(driver.find("ClassRoom")->activeInHierarchy());
    EXPECT_TRUE(driver.find("C_Ride")->get<Button>()->interactable);
}

// In each eye of a 4:3 tablet's viewer, the street's popups read, their buttons and the question's choices too: these
// stood 11 pixels high.
TEST(E152002123, TheStreetsPopupsReadInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    driver.launch("e152002123");
    gazeThrough(driver, {{"Btn_Start", "Mode"}, {"Btn_VR", "00_Start"}});
    for (const auto& [press, next] :
         Way{{"", "00_Start"}, {"Btn_Go", "01_Step1_1"}, {"Btn_Q1", "02_Step1_1_Choices"}}) {
        if (*press) gazeThrough(driver, {{press, next}});
        driver.wait(1);
        driver.gaze(next);
        driver.checksLetterSizes = true;
        EXPECT_NO_THROW(driver.checkScreen()) << next;
        driver.checksLetterSizes = false;
        driver.holdStill(Driver::stillSeconds);
    }
}

// In each eye of the viewer the fifth question's four choices lie within their panel, each read on one line: the row
// ran past the panel's sides, and "🚸 어린이 보호구역" broke onto two lines.
TEST(E152002123, TheFifthQuestionsChoicesFitTheirPanelInTheViewer) {
    onEachScreen({{1024, 768}, {1280, 800}, {2400, 1080}}, [&](Driver& driver, int, int) {
        driver.launch("e152002123");
        for (const auto& step : toTheFourthQuestion) gazeThrough(driver, {step});
        gazeThrough(driver, {{"C_Bump", "13_Step1_3_Right"},
                             {"Btn_Bump", "11_Step1_3_Choices"},
                             {"C_Marking", "14_Step1_3_Right"},
                             {"Btn_Marking", "15_Step1_4"},
                             {"Btn_Q5", "16_Step1_4_Choices"}});
        driver.gaze("16_Step1_4_Choices");
        driver.step();
        // What each eye draws of a picture, without its soft shadow.
        const auto drawn = [&](const String& name) {
            const Ref<Image> image = driver.get<Image>(name);
            std::vector<DrawnShape> shapes = DrawnRecord::of(*image);
            for (DrawnShape& shape : shapes) {
                const float shadow =
                    image->shadow * shape.whole.width / (image->uiRect().rect().width + 2 * image->shadow);
                shape.whole = Rect(shape.whole.x + shadow, shape.whole.y + shadow, shape.whole.width - 2 * shadow,
                                   shape.whole.height - 2 * shadow);
            }
            return shapes;
        };
        const float slack = ScreenCheck::slack;
        const auto within = [&](const Rect& inner, const Rect& outer) {
            return inner.x >= outer.x - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
                   inner.y >= outer.y - slack && inner.y + inner.height <= outer.y + outer.height + slack;
        };
        const std::vector<DrawnShape> cards = drawn("16_Step1_4_Choices");
        ASSERT_EQ(cards.size(), 2u) << "the panel in each eye";
        for (const DrawnShape& card : cards) EXPECT_TRUE(within(card.whole, card.picture)) << "the panel past an eye";
        for (const char* choice : {"C_Parking", "C_ZoneSign", "C_Bicycle", "C_Speed"}) {
            const Ref<Text> text = driver.get<Text>(String(choice) + "/Text");
            EXPECT_EQ(text->layout().lines().size(), 1u) << choice;
            for (const DrawnShape& button : drawn(choice)) {
                for (const DrawnShape& card : cards)
                    if (card.eye == button.eye)
                        EXPECT_TRUE(within(button.whole, card.whole)) << choice << " past the panel";
            }
        }
        // The gaze that pressed a panel's button on the way back rests above the upper row, on either side.
        gazeThrough(driver, {{"C_Bicycle", "18_Step1_4_Wrong"},
                             {"Btn_Retry6", "16_Step1_4_Choices"},
                             {"C_Speed", "20_Step1_4_Right"},
                             {"Btn_SpeedSign", "16_Step1_4_Choices"}});
    });
}

// In each eye of the viewer on a small tablet and on a tall 4:3 one, the street's panels of choices lie whole as the
// pupil looks at them: at 1100 wide their plates ran past both side edges of each eye.
TEST(E152002123, TheStreetsChoicesFitEachEyeOfTheViewer) {
    onEachScreen({{1024, 600}, {2224, 1668}}, [&](Driver& driver, int, int) {
        driver.launch("e152002123");
        for (const auto& step : toTheFourthQuestion) {
            gazeThrough(driver, {step});
            if (!String(step.second).ends_with("_Choices")) continue;
            driver.gaze(step.second);
            driver.step();
            Sight::lookAgain();
            EXPECT_EQ(join(outsideEachEye(*driver.find(step.second)), "; "), "");
        }
    });
}

/// Plays the street and the classroom in the viewer by gaze to the end. The classroom's buttons to the teacher and the
/// quizzes, the pupils' chat, the board's items and its way back to the street read as the eyes rest on each.
void playInTheViewerByGaze(Driver& driver) {
    driver.checksScreen = Driver::ScreenChecks::Always;  // in both eyes too
    driver.launch("e152002123");
    gazeThrough(driver, {{"Btn_Start", "Mode"}, {"Btn_VR", "00_Start"}});
    EXPECT_TRUE(Stereo::isLoaded("cardboard"));
    EXPECT_TRUE(Stereo::enabled());
    EXPECT_TRUE(driver.find("SchoolRig/HDM_Camera")->activeInHierarchy());
    EXPECT_FALSE(driver.find("SchoolRig/3D_Camera")->activeInHierarchy());
    gazeThrough(driver, {{"Btn_Go", "01_Step1_1"},
                         {"Btn_Q1", "02_Step1_1_Choices"},
                         {"C_Ride", "03_Step1_1_Wrong"},
                         {"Btn_Retry1", "02_Step1_1_Choices"},
                         {"C_Fence", "04_Step1_1_Right"},
                         {"Btn_Fence", "05_Step1_2"},
                         {"Btn_Q2", "06_Step1_2_Choices"},
                         {"C_Billboard", "07_Step1_2_Wrong"},
                         {"Btn_Retry2", "06_Step1_2_Choices"},
                         {"C_Zone", "08_Step1_2_Right"},
                         {"Btn_Paint", "06_Step1_2_Choices"},
                         {"C_Pole", "09_Step1_2_Right"},
                         {"Btn_Poles", "25_Step1_Help"},
                         {"Btn_Q3", "26_Step1_Help_Choices"},
                         {"C_Tree", "27_Step1_Help_Wrong"},
                         {"Btn_Retry3", "26_Step1_Help_Choices"},
                         {"C_Carpet", "28_Step1_Help_Right"},
                         {"Btn_Carpet", "09_1_GreenLight"},
                         {"Btn_Cross", "10_Step1_3"},
                         {"Btn_Q4", "11_Step1_3_Choices"},
                         {"C_Flowers", "12_Step1_3_Wrong"},
                         {"Btn_Retry4", "11_Step1_3_Choices"},
                         {"C_Bump", "13_Step1_3_Right"},
                         {"Btn_Bump", "11_Step1_3_Choices"},
                         {"C_Marking", "14_Step1_3_Right"},
                         {"Btn_Marking", "15_Step1_4"},
                         {"Btn_Q5", "16_Step1_4_Choices"},
                         {"C_Parking", "17_Step1_4_Wrong"},
                         {"Btn_Retry5", "16_Step1_4_Choices"},
                         {"C_ZoneSign", "19_Step1_4_Right"},
                         {"Btn_ZoneSign", "16_Step1_4_Choices"},
                         {"C_Speed", "20_Step1_4_Right"},
                         {"Btn_SpeedSign", "21_To_ClassRoom"},
                         {"Btn_ToClass", "00_Step1_Clear"}});
    EXPECT_TRUE(driver.find("ClassRig/HDM_Camera")->activeInHierarchy());
    gazeThrough(driver,
                {{"Btn_Clear", "Btn_Teacher"},
                 {"Btn_Teacher", "01_Step2_1"},
                 {"Btn_Teacher_OK", "Btn_Board"},
                 {"Btn_Board", "02_Step2_1_Narration"},
                 {"Btn_Quiz1_Ready", "03_Step2_1_QuizStart"},
                 {"Btn_Quiz1_Go", "04_Step2_1_Quiz"}},
                {"Btn_Teacher", "Btn_Board"});
    // The pupils' chat beside the first quiz.
    for (const char* bubble : {"Bubble1", "Bubble2"}) {
        driver.gaze(bubble);
        driver.step();
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Plate/Text", bubble))), 12) << bubble;
    }
    gazeThrough(driver,
                {{"Q1_No", "05_Step2_1_Answer"},
                 {"Btn_Result1", "07_Step2_1_Result"},
                 {"Btn_Next_Q2", "08_Step2_2_Narration"},
                 {"Btn_Watch", "Btn_Quiz2"},
                 {"Btn_Quiz2", "09_Step2_2_Quiz"},
                 {"Q2_Yes", "11_Step2_2_Wrong"},
                 {"Btn_Retry_Q2", "09_Step2_2_Quiz"},
                 {"Q2_No", "10_Step2_2_Answer"},
                 {"Btn_Result2", "12_Step2_2_Result"},
                 {"Btn_Next_Q3", "Btn_Quiz3"},
                 {"Btn_Quiz3", "13_Step2_3_Narration"},
                 {"Btn_Quiz3_Go", "14_Step2_3_Quiz"},
                 {"Q3_30", "15_Step2_3_Answer"},
                 {"Btn_Result3", "17_Step2_3_Result"},
                 {"Btn_ToBoard", "18_Step3_Board"}},
                {"Btn_Quiz2", "Btn_Quiz3"});
    driver.gaze("Btn_Board_Open");
    driver.untilHidden("18_Step3_Board");  // the board's items lie there all along
    driver.holdStill(Driver::stillSeconds);
    for (const auto& [item, panel] : boardItems) {
        driver.gaze(item);
        driver.step();
        for (const auto& [name, opens] : boardItems)
            EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption", name))), 12) << name << " from " << item;
        gazeThrough(driver, {{item, panel}});
        // It opens where the eyes look at the board, whole within one eye.
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(panel));
        ASSERT_TRUE(seen) << panel;
        EXPECT_TRUE(seen->x >= 0 && seen->x + seen->width <= Screen::size().x / 2) << panel << " from " << seen->x;
        driver.gaze(driver.find(String(panel) + "/Buttons/Btn_Close"));
        driver.untilHidden(panel);
        driver.holdStill(Driver::stillSeconds);
    }
    // The way back to the street, under the board's items, reads as the eyes rest on it.
    driver.waitFor([&] { return driver.find("GoHome")->activeInHierarchy(); }, "GoHome");
    driver.gaze("GoHome");
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("GoHome/Text")), 12) << "GoHome";
    gazeThrough(driver, {{"GoHome", "25_To_School"}, {"Btn_ToStreet", "23_EndPopup"}});
    // So does the way on from the street's end, which stood just under 12 pixels high on a small tablet.
    driver.waitFor([&] { return driver.find("Btn_EndNext")->activeInHierarchy(); }, "Btn_EndNext");
    driver.gaze("Btn_EndNext/Text");
    driver.step();
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_EndNext/Text")), 12) << "Btn_EndNext";
    gazeThrough(driver, {{"Btn_EndNext", "24_Restart"}});
    driver.gaze("Btn_Quit");
    driver.untilQuit();
}

TEST(E152002123, PlaysInTheViewerByGaze) {
    Driver driver;
    playInTheViewerByGaze(driver);
}

// In each eye of a small tablet's viewer the letter's name on the board stood under 12 pixels high, seen from the
// fourth poster, the quizzes' buttons' names 10 and the pupils' chat 8.
TEST(E152002123, PlaysInTheViewerOfASmallTabletByGaze) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    playInTheViewerByGaze(driver);
}

// In each eye of a small tablet's viewer the questions' choices read as the eyes rest on each, up to the fourth
// question: the first's stood just under 12 pixels high.
TEST(E152002123, TheStreetsChoicesReadInTheViewerOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("e152002123");
    for (const auto& step : toTheFourthQuestion) {
        gazeThrough(driver, {step});
        if (!contains(String(step.second), "_Choices")) continue;
        for (const Ref<Button>& choice : driver.find(step.second)->getAllInChildren<Button>()) {
            const Ref<Node> text = choice->node().find("Text");
            if (!text || !choice->node().activeInHierarchy()) continue;
            driver.gaze(*text);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*text->get<Text>()), ScreenCheck::smallestLetters) << choice->node().path();
        }
    }
}

TEST(E152002123, TheViewerChoiceLoadsTheDeviceOnlyWhenAnotherIsLoaded) {
    for (const char* loaded : {"CARDBOARD", "None"}) {
        SCOPED_TRACE(loaded);
        Driver driver;
        Stereo::loadDevice(loaded);
        driver.launch("e152002123");
        driver.tap("시작");
        driver.tap("Btn_VR");
        driver.until("00_Start");
        EXPECT_TRUE(driver.get<AudioSource>("Bgm")->isPlaying());
        driver.step();
        EXPECT_TRUE(Stereo::enabled());
        EXPECT_TRUE(Stereo::isLoaded("cardboard"));
    }
}

TEST(E152002123, ChoosingTheScreenAfterTheViewerTurnsStereoOff) {
    Driver driver;
    Stereo::loadDevice("Cardboard");
    Stereo::setEnabled(true);
    startIn3D(driver);
    EXPECT_FALSE(Stereo::enabled());
    EXPECT_TRUE(driver.find("SchoolRig/3D_Camera")->activeInHierarchy());
    EXPECT_FALSE(driver.find("MainRig")->activeInHierarchy());
}

}  // namespace
}  // namespace vq::app::e152002123
