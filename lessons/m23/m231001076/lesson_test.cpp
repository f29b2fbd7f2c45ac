#include <gtest/gtest.h>

#include "lessons/m23/m231001076/lesson.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m231001076 {
namespace {

constexpr float top = GameManager::FALL_HEIGHT;

float heightOf(Driver& driver, const String& name) { return driver.find(name)->localPosition().y; }

/// Where a body dropped at the start time of the running fall should be now.
float expectedHeight() {
    const float elapsed = Time::now() - MainThread::instance->startTime;
    return std::max(0.0f, top - Constants::halfG * elapsed * elapsed);
}

/// Follows a fall from the frame it leaves the top, checking ½gt² on the way, until it lands.
void watchFall(Driver& driver, const String& body) {
    driver.waitFor([&] { return heightOf(driver, body) < top && heightOf(driver, body) > 0; }, body + " falling");
    for (int second = 0; second < 5; ++second) {
        EXPECT_NEAR(heightOf(driver, body), expectedHeight(), 0.3f) << body << " after " << second << " s";
        driver.wait(1);
    }
    driver.waitFor([&] { return heightOf(driver, body) == 0; }, body + " landing", 2);
    EXPECT_NEAR(Time::now() - MainThread::instance->startTime, std::sqrt(top / Constants::halfG), 0.05f);
}

/// Opens the row's list, slides it up until the option shows, and takes it.
void choose(Driver& driver, int row, const String& option) {
    driver.tap(formatText("Column2/Dropdown_{0}", row));
    for (int slide = 0; slide < 8 && !driver.isVisible(option); ++slide) {
        driver.stroke("Dropdown List/Panel", {Vec2(0, 160)});
    }
    driver.tap(option);
    EXPECT_EQ(driver.get<Dropdown>(formatText("Column2/Dropdown_{0}", row))->chosenText(), option);
}

String chosen(Driver& driver, int row) {
    return driver.get<Dropdown>(formatText("Column2/Dropdown_{0}", row))->chosenText();
}

/// From the title through the marker to the first notification.
void startRun(Driver& driver) {
    driver.launch("m231001076");
    driver.tap("시작");
    EXPECT_TRUE(driver.isVisible("ARMessage"));
    driver.marker("Tower");
    driver.until("Noti_00");
    EXPECT_FALSE(driver.isVisible("ARMessage"));
}

/// From the start through the first run and its first quiz, until the second quiz.
void untilTheSecondQuiz(Driver& driver) {
    startRun(driver);
    driver.tap("Noti_00/Card/Btn_Confirm");
    driver.until("NextButton1", 30);
    driver.tap("NextButton1");
    driver.until("Noti_03");
    driver.tap("NextButton1");
    driver.until("Quiz_0");
    driver.tap("2. 점점 빨라진다.");
    driver.until("Quiz_1", 15);
}

/// From the start through the first run and its two quizzes, until the notice that praises the second answer.
void untilTheSecondQuizIsAnswered(Driver& driver) {
    untilTheSecondQuiz(driver);
    driver.tap("3. 공에 아래쪽으로 힘이 계속 작용하기 때문이다.");
}

}  // namespace

TEST(M231001076, PlaysFromTheMarkerThroughTheTableAndTheQuizzesToTheDropsAndLeaves) {
    Driver driver;
    startRun(driver);
    driver.tap("Noti_00/Card/Btn_Confirm");

    // The opening move ends on the overview, then the ball falls ½gt² from the top.
    driver.until("Noti_01", 15);
    watchFall(driver, "BG01/Ball");
    const Vec3 overview = driver.find("CameraMovingPosition/Point_1")->position();
    EXPECT_LT((driver.find("CameraGroup")->position() - overview).length(), 0.01f);
    driver.until("NextButton1");
    EXPECT_TRUE(driver.isVisible("ReplayButton"));

    // The ride on the ball and back; a replay drops it again from the top.
    driver.tap("시점 바꾸기");
    EXPECT_EQ(driver.find("CameraGroup")->parent(), driver.find("Ball/CameraPosition"));
    EXPECT_EQ(heightOf(driver, "BG01/Ball"), top) << "a landed ball goes back up first";
    driver.tap("시점 바꾸기");
    EXPECT_FALSE(driver.find("CameraGroup")->parent());
    EXPECT_LT((driver.find("CameraGroup")->position() - overview).length(), 0.01f);
    driver.tap("다시 보기");
    watchFall(driver, "BG01/Ball");

    driver.tap("NextButton1");
    driver.until("Noti_03");
    driver.tap("NextButton1");

    // Quiz 0: a wrong answer brings its hint and the question again.
    driver.until("Quiz_0");
    driver.tap("1. 일정하다.");
    driver.until("Noti_04");
    EXPECT_FALSE(driver.isVisible("Quiz_0"));
    driver.until("NextButton1");
    driver.tap("NextButton1");
    driver.until("Quiz_0");
    driver.tap("2. 점점 빨라진다.");
    driver.until("Noti_05");

    // Quiz 1 takes either of its two right answers.
    driver.until("Quiz_1", 15);
    driver.tap("3. 공에 아래쪽으로 힘이 계속 작용하기 때문이다.");
    driver.until("Noti_07");
    driver.tap("Noti_07/Card/Btn_Confirm");
    driver.wait(0.1f);
    EXPECT_FALSE(driver.isVisible("ReplayButtons"));

    // The traces appear a second apart, where the ball is at each whole second.
    driver.until("Noti_08");
    const float restingZ = driver.find("CameraGroup")->position().z;
    driver.pinch(2);
    EXPECT_EQ(driver.find("CameraGroup")->position().z, restingZ) << "no zoom before the bars";
    driver.waitFor([&] { return driver.find("Trace/Trace_1")->active(); }, "the first trace", 15);
    const float shownAt = Time::now();
    EXPECT_NEAR(heightOf(driver, "Trace/Trace_1"), top - Constants::halfG, 0.001f);
    EXPECT_NEAR(heightOf(driver, "BG01/Ball"), heightOf(driver, "Trace/Trace_1"), 0.5f);
    EXPECT_FALSE(driver.find("Trace/Trace_2")->active());
    driver.waitFor([&] { return driver.find("Trace/Trace_5")->active(); }, "the last trace", 5);
    EXPECT_NEAR(Time::now() - shownAt, 4, 0.05f);
    EXPECT_NEAR(heightOf(driver, "Trace/Trace_5"), top - 25 * Constants::halfG, 0.001f);
    EXPECT_NEAR(heightOf(driver, "TraceCanvas/Label_5"), top - 25 * Constants::halfG, 0.001f);
    driver.until("Noti_09");
    EXPECT_EQ(heightOf(driver, "BG01/Ball"), 0) << "the notice waits for the whole fall, not only the traces";
    driver.tap("Noti_09/Card/Btn_Confirm");

    // The bars: bar k spans the distance fallen during second k, hanging from the top.
    driver.until("Noti_10");
    driver.until("MeasureTable");
    driver.until("Bars/Bar_5", 10);
    for (int k = 1; k <= 5; ++k) {
        const Ref<Node> bar = driver.find(formatText("Bars/Bar_{0}/Mesh", k));
        EXPECT_NEAR(bar->localScale().y, Constants::halfG * float(2 * k - 1), 0.0001f) << k;
        EXPECT_NEAR(bar->parent()->localPosition().y, top - Constants::halfG * float(k * k), 0.0001f) << k;
    }
    EXPECT_NEAR(driver.find("Bars/Bar_1/Mesh")->get<MeshRenderer>()->material()->color().b, 0xf0 / 255.0f, 0.01f);

    // Beside the table a pinch brings the camera nearer, no nearer than z -10.
    driver.pinch(1.5f);
    const float nearer = driver.find("CameraGroup")->position().z;
    EXPECT_GT(nearer, restingZ);
    for (int pinch = 0; pinch < 6; ++pinch) driver.pinch(3);
    EXPECT_EQ(driver.find("CameraGroup")->position().z, -10);

    // The table: rows out of their window empty again, the right ones stay.
    EXPECT_FALSE(driver.get<Button>("Button_Confirm")->interactable);

    choose(driver, 1, "5.5 m");
    choose(driver, 2, "14.1 m");
    choose(driver, 3, "24.5 m");
    choose(driver, 4, "33.7 m");
    EXPECT_FALSE(driver.get<Button>("Button_Confirm")->interactable);
    choose(driver, 5, "44.1 m");
    EXPECT_TRUE(driver.get<Button>("Button_Confirm")->interactable);
    driver.tap("Button_Confirm");
    driver.until("Noti_11");
    EXPECT_EQ(chosen(driver, 1), "5.5 m");
    EXPECT_EQ(chosen(driver, 2), "");
    EXPECT_EQ(chosen(driver, 3), "24.5 m");
    EXPECT_EQ(chosen(driver, 4), "");
    EXPECT_EQ(chosen(driver, 5), "44.1 m");
    EXPECT_FALSE(driver.get<Button>("Button_Confirm")->interactable);
    driver.untilHidden("Noti_11");
    choose(driver, 2, "15.3 m");
    choose(driver, 4, "33.8 m");
    driver.tap("Button_Confirm");

    // The graph, and quiz 2 with its wrong branch while the model is away.
    driver.until("Graph");
    EXPECT_FALSE(driver.find("MeasureTable")->active());
    EXPECT_EQ(driver.find("CameraGroup")->position().z, restingZ) << "back to the overview";
    EXPECT_FALSE(driver.find("Model")->active());
    EXPECT_EQ(chosen(driver, 2), "") << "the table is reset for the next run";
    driver.until("Noti_12");
    // Each bar's distance stands on the chart, the longest's too, whose figure stood over the chart's top edge.
    Sight::lookAgain();
    const Rect chart = *Sight::screenArea(*driver.find("Graph/Panel/Chart"));
    for (int t = 1; t <= 5; ++t) {
        const Rect value = *Sight::screenArea(*driver.find(formatText("Chart/Value_{0}", t)));
        EXPECT_EQ(chart.intersection(value), value) << driver.text(formatText("Chart/Value_{0}", t));
    }
    driver.tap("NextButton1");
    driver.until("Quiz_2");
    driver.tap("3. 점점 줄어든다.");
    driver.until("Noti_13");
    driver.until("NextButton1");
    driver.tap("NextButton1");
    driver.until("Quiz_2", 15);
    driver.tap("2. 일정하게 늘어난다.");
    driver.until("Noti_14");
    EXPECT_FALSE(driver.isVisible("Graph"));
    driver.tap("Noti_14/Card/Btn_Confirm");

    // The drops: two bodies at first, a third chosen, and all fall together.
    driver.until("Noti_16", 15);
    EXPECT_TRUE(driver.find("BG02")->activeInHierarchy());
    EXPECT_FALSE(driver.find("BG01")->active());
    EXPECT_EQ(driver.find("DropObject_2")->localPosition().x, 12.5f);
    EXPECT_FALSE(driver.find("DropObject_3")->active());
    driver.tap("Noti_16/Card/Btn_Confirm");
    driver.until("DropButtons");
    driver.tap("물체 고르기");
    driver.tap("사과");
    EXPECT_TRUE(driver.find("DropObject_3")->active());
    EXPECT_EQ(driver.find("DropObject_1")->localPosition().x, -25);
    EXPECT_EQ(driver.find("DropObject_3")->localPosition().x, 25);
    // On a small tablet the bodies' names read where they hang and as they fall: they stood 8 pixels high.
    const auto namesRead = [&](const char* where) {
        const ScreenSize small(1024, 600);
        driver.step();
        for (const char* body : {"DropObject_1", "DropObject_2", "DropObject_3"}) {
            const String name = String(body) + "/Target/Name/Plate/Text";
            EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name << " " << where;
        }
    };
    namesRead("hanging");
    driver.tap("떨어뜨리기");
    EXPECT_FALSE(driver.isVisible("SelectPanel"));
    driver.waitFor([&] { return heightOf(driver, "DropObject_1/Target") < top; }, "the drop");
    driver.wait(2);
    EXPECT_NEAR(heightOf(driver, "DropObject_1/Target"), expectedHeight(), 0.3f);
    EXPECT_EQ(heightOf(driver, "DropObject_1/Target"), heightOf(driver, "DropObject_2/Target"));
    EXPECT_EQ(heightOf(driver, "DropObject_1/Target"), heightOf(driver, "DropObject_3/Target"));
    EXPECT_EQ(heightOf(driver, "DropObject_4/Target"), top) << "a body left out stays up";
    namesRead("falling");

    driver.tap("설명 보기");
    driver.until("Noti_17");
    driver.tap("Noti_17/Card/Btn_Confirm");

    // Once more from the start, then out by the exit.
    driver.tap("처음부터");
    driver.until("Noti_00");
    EXPECT_FALSE(driver.isVisible("DropButtons"));
    EXPECT_FALSE(driver.find("Trace/Trace_1")->active());
    driver.tap("Btn_Close");
    driver.tap("아니요");
    EXPECT_FALSE(driver.isVisible("UI_ExitPanel"));
    driver.tap("Btn_Close");
    driver.tap("예");
    driver.untilScene("Main");
}

// On a small tablet the ruler's distances beside the tower read from the overview, where the pupil watches the ball
// fall: they stood 11 pixels high.
TEST(M231001076, TheRulersDistancesReadFromTheOverviewOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    startRun(driver);
    driver.tap("Noti_00/Card/Btn_Confirm");
    driver.until("Noti_01", 15);
    driver.wait(6);
    for (const char* mark : {"Mark_1", "Mark_2", "Mark_3", "Mark_4", "Mark_5", "Mark_6", "Mark_7"}) {
        const String text = String("Ruler/") + mark + "/Text/Plate/Text";
        ASSERT_TRUE(driver.isVisible(text)) << mark;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << mark;
    }
}

// As the opening narration tells of the ball at the top of the 150 m tower, the tower's height and the ruler's top
// stand whole on the screen, clear of the buttons in its corner, where the height lay past the top edge and the
// ruler's 0 m ran under the close button and past the right edge.
TEST(M231001076, TheOpeningShowsTheTowersHeightAndTheRulersTopWhole) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        startRun(driver);
        driver.tap("Noti_00/Card/Btn_Confirm");
        driver.wait(1);
        Sight::lookAgain();
        for (const char* plate : {"BG01/Top/Plate", "Ruler/Mark_1/Text/Plate"}) {
            ASSERT_TRUE(driver.isVisible(plate)) << plate;
            EXPECT_EQ(outsideTheScreen(*driver.find(plate)), List<String>()) << plate;
            for (const char* button : {"Btn_Close", "Btn_ScreenCapture"}) {
                EXPECT_FALSE(Sight::screenArea(*driver.find(plate))->overlaps(*Sight::screenArea(*driver.find(button))))
                    << plate << " under " << button;
            }
        }
    });
}

// From the overview the tower's height at its top lay under the notice along the top of the screen, on a phone and a
// wide screen alike: it shows below it, and reads.
TEST(M231001076, TheTowersHeightShowsBelowTheNoticeFromTheOverview) {
    onEachScreen({{1024, 600}, {1280, 720}, {1366, 768}, {2960, 1440}}, [](Driver& driver, int, int) {
        startRun(driver);
        driver.tap("Noti_00/Card/Btn_Confirm");
        driver.until("Noti_01", 15);
        for (const char* notice : {"Noti_01", "Noti_02"}) {
            driver.until(notice, 30);
            Sight::lookAgain();
            const Rect card = *Sight::screenArea(*driver.find(String(notice) + "/Card"));
            const Rect height = *Sight::screenArea(*driver.find("BG01/Top/Plate"));
            EXPECT_FALSE(card.overlaps(height)) << notice;
            EXPECT_GE(letterPixels(*driver.get<Text>("BG01/Top/Plate/Text")), ScreenCheck::smallestLetters);
        }
    });
}

// On the ride with the ball, waiting at the top for the replay, the camera stood so near that the tower's height lay
// under the notice along the top and the ruler's distances, as large as the screen, under the next button.
TEST(M231001076, OnTheRideTheTowersHeightAndTheRulerStandClearOfTheNoticeAndTheNextButton) {
    onEachScreen({{1024, 768}, {1280, 720}, {1600, 1000}, {2340, 1080}}, [](Driver& driver, int, int) {
        startRun(driver);
        driver.tap("Noti_00/Card/Btn_Confirm");
        driver.until("NextButton1", 30);
        driver.tap("시점 바꾸기");
        driver.wait(1);
        ASSERT_EQ(driver.find("CameraGroup")->parent(), driver.find("Ball/CameraPosition"));
        Sight::lookAgain();
        const Rect card = *Sight::screenArea(*driver.find("Noti_02/Card"));
        const Rect next = *Sight::screenArea(*driver.find("NextButton1"));
        ASSERT_TRUE(driver.isVisible("BG01/Top/Plate/Text"));
        EXPECT_FALSE(Sight::screenArea(*driver.find("BG01/Top/Plate"))->overlaps(card));
        for (int mark = 1; mark <= 7; ++mark) {
            const String plate = "Ruler/Mark_" + toText(mark) + "/Text/Plate";
            if (!driver.isVisible(plate)) continue;
            EXPECT_FALSE(Sight::screenArea(*driver.find(plate))->overlaps(next)) << plate;
            EXPECT_FALSE(Sight::screenArea(*driver.find(plate))->overlaps(card)) << plate;
        }
    });
}

// The notices that wait for their button lay it below their words, a card so tall that it covered the tower's height
// from the overview, whole on a wide screen and half on a small tablet: it shows below each of them.
TEST(M231001076, TheTowersHeightShowsBelowTheNoticesThatWaitForTheirButton) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        untilTheSecondQuizIsAnswered(driver);
        for (const char* notice : {"Noti_07", "Noti_09"}) {
            driver.until(notice, 30);
            Sight::lookAgain();
            const Rect card = *Sight::screenArea(*driver.find(String(notice) + "/Card"));
            EXPECT_FALSE(card.overlaps(*Sight::screenArea(*driver.find("BG01/Top/Plate")))) << notice;
            driver.tap(String(notice) + "/Card/Btn_Confirm");
        }
    });
}

namespace {

/// From the start through the table and the last quiz, until the notice that praises its answer.
void untilTheLastQuizIsAnswered(Driver& driver) {
    untilTheSecondQuizIsAnswered(driver);
    driver.until("Noti_07");
    driver.tap("Noti_07/Card/Btn_Confirm");
    driver.until("Noti_09", 30);
    driver.tap("Noti_09/Card/Btn_Confirm");
    driver.until("Bars/Bar_5", 20);
    for (int row = 1; row <= 5; ++row) {
        choose(driver, row, std::array{"4.9 m", "14.7 m", "24.5 m", "34.3 m", "44.1 m"}[row - 1]);
    }
    driver.tap("Button_Confirm");
    driver.until("Noti_12");
    driver.tap("NextButton1");
    driver.until("Quiz_2");
    driver.tap("2. 일정하게 늘어난다.");
    driver.until("Noti_14");
}

/// From the start through the table and the last quiz to the drops, with all four bodies chosen.
void chooseAllFourBodies(Driver& driver) {
    untilTheLastQuizIsAnswered(driver);
    driver.tap("Noti_14/Card/Btn_Confirm");
    driver.until("Noti_16", 15);
    driver.tap("Noti_16/Card/Btn_Confirm");
    driver.tap("물체 고르기");
    driver.tap("사과");
    driver.tap("나무토막");
    driver.wait(0.5f);
}

}  // namespace

// With all four bodies chosen, their names stand apart above them, on a small tablet as on a wide screen: the apple's
// plate lay on the wooden block's, and the bowling ball's touched the feather's.
TEST(M231001076, TheNamesOfAllFourBodiesStandApart) {
    onEachScreen({{1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        chooseAllFourBodies(driver);
        Sight::lookAgain();
        for (int body = 1; body < 4; ++body) {
            const auto plate = [&](int each) {
                return *Sight::screenArea(*driver.find(formatText("DropObject_{0}/Target/Name/Plate", each)));
            };
            EXPECT_GT(plate(body + 1).x - plate(body).max().x, 0)
                << "the names of bodies " << body << " and " << body + 1 << " meet";
        }
    });
}

// The answers of the question about why the ball speeds up stand in letters of one size, which read on a small tablet,
// where each shrank on its own to fit its button, from 30 units for the shortest to 21 for the longest.
TEST(M231001076, TheAnswersOfTheSecondQuizShareOneSizeOfLetters) {
    onEachScreen({{1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        untilTheSecondQuiz(driver);
        const auto answer = [&](int each) -> Text& {
            return *driver.get<Text>(formatText("Quiz_1/ImageBg/Button_{0}/Text", each));
        };
        for (int each = 1; each <= 4; ++each) {
            EXPECT_NEAR(answer(each).layout().fontSize(), answer(1).layout().fontSize(), 0.5f) << answer(each).text();
            EXPECT_EQ(answer(each).layout().lines().size(), 1) << answer(each).text();
            EXPECT_GE(letterPixels(answer(each)), ScreenCheck::smallestLetters) << answer(each).text();
        }
    });
}

// On every screen the notices that sum up the lesson keep "9.8 m" and "9.8 m/s" on one line, where "약 9.8 / m씩
// 늘어나요" parted the number from its unit at a line's end.
TEST(M231001076, TheSummingUpKeepsEachFigureWithItsUnit) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        untilTheLastQuizIsAnswered(driver);
        const auto whole = [&](const String& notice) {
            Text& text = *driver.get<Text>(notice + "/Card/Text");
            EXPECT_FALSE(partsOnLines(text, "9.8", "m")) << text.text();
        };
        whole("Noti_14");
        driver.tap("Noti_14/Card/Btn_Confirm");
        driver.until("Noti_16", 15);
        driver.tap("Noti_16/Card/Btn_Confirm");
        driver.tap("설명 보기");
        driver.until("Noti_17");
        whole("Noti_17");
    });
}

// The feather hangs as a feather, its broad vane along the quill, where a thin white stick stood for it, and the
// apple with its stem and leaf above it, where a bare red ball did.
TEST(M231001076, TheFeatherAndTheAppleLookAsTheyAre) {
    Driver driver;
    chooseAllFourBodies(driver);
    Sight::lookAgain();
    const auto area = [&](const char* body) { return *Sight::screenArea(*driver.find(String(body) + "/Target/Body")); };
    const Rect feather = area("DropObject_2"), apple = area("DropObject_3");
    EXPECT_GT(feather.width, feather.height / 3) << "the feather's vane";
    EXPECT_GT(apple.height, apple.width * 1.15f) << "the apple's stem and leaf";
}

TEST(M231001076, TheCatalogueDrawsTheTowerTheBallsPlacesAndTheGraph) {
    Driver driver;
    expectDrawnPreviews(driver, "m231001076", 3,
                        {{0, "낙하 탑"}, {1, "1초마다 찍은 공의 위치"}, {2, "1초 동안 떨어진 거리"}});
}

TEST(M231001076, SpaceStartsTheRunOnlyDuringTheMarkerSearch) {
    Driver driver;
    driver.launch("m231001076");
    driver.key("space");
    driver.marker("Tower");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("UI_Title")) << "neither counts before the start button";
    driver.marker("-");
    driver.tap("시작");
    driver.key("space");
    driver.until("Noti_00");
    EXPECT_FALSE(driver.isVisible("ARMessage"));
}

TEST(M231001076, WritesItsMarkerIntoItsMediaFolderAndTracksIt) {
    Driver driver;
    driver.launch("m231001076");
    const Ref<PictureTargetController> target = driver.get<PictureTargetController>("Tower");
    const String file = Paths::join(Storage::path("MediaData/m231001076"), "Tower.png");
    EXPECT_EQ(target->path, file);
    EXPECT_EQ(target->pathKind, PathKind::Absolute);
    EXPECT_EQ(Files::readText(file), PictureTarget::markerFile("Tower"));
    EXPECT_FALSE(Files::exists(file + ".partial")) << "written beside, then put in place";
}

}  // namespace vq::app::m231001076

namespace vq::app::m231001076 {
namespace {

/// From the start through the first two quizzes until the last of the ball's traces shows.
void untilTheLastTrace(Driver& driver) {
    untilTheSecondQuizIsAnswered(driver);
    driver.until("Noti_07");
    driver.tap("Noti_07/Card/Btn_Confirm");
    driver.until("Noti_08");
    driver.waitFor([&] { return driver.find("Trace/Trace_5")->active(); }, "the last trace", 20);
}

/// On through the notice after the traces until the table and the last of its bars show.
void untilTheTable(Driver& driver) {
    untilTheLastTrace(driver);
    driver.until("Noti_09", 20);
    driver.tap("Noti_09/Card/Btn_Confirm");
    driver.until("MeasureTable", 20);
    driver.until("Bars/Bar_5", 10);
    driver.wait(1);
}

// On a small tablet the seconds beside the ball's traces read once the last trace shows: they stood 11 pixels high.
TEST(M231001076Screens, TheTracesSecondsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    untilTheLastTrace(driver);
    driver.wait(1);
    for (int t = 1; t <= 5; ++t) {
        const String label = "TraceCanvas/Label_" + toText(t) + "/Plate/Text";
        ASSERT_TRUE(driver.isVisible(label)) << label;
        EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label;
        EXPECT_EQ(outsideTheScreen(*driver.find("TraceCanvas/Label_" + toText(t))), List<String>()) << label;
        if (t > 1) {
            const Rect next = *Sight::screenArea(*driver.find("TraceCanvas/Label_" + toText(t) + "/Plate"));
            EXPECT_FALSE(
                next.overlaps(*Sight::screenArea(*driver.find("TraceCanvas/Label_" + toText(t - 1) + "/Plate"))))
                << label << " on the one before";
        }
    }
}

// Each second stands level with its trace, where the plates stood above the traces on stems: the first second's lay
// by the tower's top with its stem under the second's plate, which stood level with the first trace.
TEST(M231001076Screens, EachSecondStandsLevelWithItsTrace) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int, int) {
        untilTheLastTrace(driver);
        driver.wait(1);
        Sight::lookAgain();
        for (int t = 1; t <= 5; ++t) {
            const Rect plate = *Sight::screenArea(*driver.find("TraceCanvas/Label_" + toText(t) + "/Plate"));
            const float trace = Sight::screenArea(*driver.find("Trace/Trace_" + toText(t) + "/Ghost"))->center().y;
            EXPECT_TRUE(plate.y <= trace && trace <= plate.max().y)
                << t << "초 at " << plate.y << ".." << plate.max().y << ", its trace at " << trace;
        }
    });
}

// Beside the table the pupil reads the bars to fill it in: each bar, each second at its trace and each of the ruler's
// distances lies clear of the table, where the table along the foot of the screen covered the foot of the last bar,
// its second and the ruler below 125 m.
TEST(M231001076Screens, TheBarsTheSecondsAndTheRulerShowBesideTheTable) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        untilTheTable(driver);
        Sight::lookAgain();
        const Rect table = *Sight::screenArea(*driver.find("MeasureTable/ImageBg"));
        List<String> shown;
        for (int t = 1; t <= 5; ++t) {
            shown.add(formatText("Bars/Bar_{0}/Mesh", t));
            shown.add(formatText("TraceCanvas/Label_{0}/Plate", t));
        }
        for (int mark = 1; mark <= 7; ++mark) shown.add(formatText("Ruler/Mark_{0}/Text/Plate", mark));
        for (const String& name : shown) {
            ASSERT_TRUE(driver.isVisible(name)) << name;
            EXPECT_FALSE(Sight::screenArea(*driver.find(name))->overlaps(table)) << name << " lies under the table";
        }
    });
}

// Beside the table the pupil slides the overview with a finger, some 100 m aside or down: each second's plate, the
// tower's height and the ruler's distances still read there, where the fifth second's came to under 12 pixels.
TEST(M231001076Screens, TheOverviewsWordsReadWhereverThePupilSlidesIt) {
    onEachScreen({{1024, 600}, {1280, 720}}, [](Driver& driver, int width, int height) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        untilTheTable(driver);
        // Over the sky right of the tower, clear of the table; a move of a pixel slides the view a tenth of a metre.
        const Vec2 sky(float(width) * 0.8f, float(height) * 0.6f);
        for (const Vec2 slide : {Vec2(250, 0), Vec2(-250, 0), Vec2(-250, 0), Vec2(250, 0), Vec2(0, 250)}) {
            driver.strokeAt(sky, {slide, slide, slide, slide});
            driver.wait(0.5f);
            Sight::lookAgain();
            for (int t = 1; t <= 5; ++t) {
                EXPECT_TRUE(driver.isVisible("TraceCanvas/Label_" + toText(t) + "/Plate/Text"))
                    << t << "초 after a slide by " << slide.x << ", " << slide.y;
            }
        }
    });
}

}  // namespace
}  // namespace vq::app::m231001076
