#include <functional>

#include <gtest/gtest.h>

#include "engine/render/drawn_record.h"
#include "lessons/m23/m231001080/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m231001080 {

namespace {

/// From the title past the marker and the tutorial to the start panel of the run.
void reachTheRun(Driver& driver) {
    driver.launch("m231001080");
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("CH_position"));
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("UI_NotificationPanel");
    driver.marker("Homeostasis");
    driver.until("UI_Tutorial");
    driver.marker("-");
    // During the tutorial only its pages and the two corner buttons show.
    EXPECT_TRUE(driver.isVisible("Img_Tutorial_1") && driver.isVisible("Btn_Close"));
    EXPECT_FALSE(driver.isVisible("UI_Progress") || driver.isVisible("UI_Info"));
    EXPECT_EQ(Camera::main()->node().parent()->name(), "CameraPosition");
    EXPECT_FLOAT_EQ(Camera::main()->fieldOfView, 80);
    driver.until("Img_Tutorial_2", 40);
    EXPECT_FALSE(driver.isVisible("Img_Tutorial_1"));
    driver.until("UI_NotificationPanel 07", 40);
    EXPECT_TRUE(driver.isVisible("UI_Timer") && driver.isVisible("UI_Thermometer") && driver.isVisible("UI_Log"));
    EXPECT_FALSE(driver.isVisible("UI_Info") || driver.isVisible("UI_Tutorial"));
}

void startRunning(Driver& driver) { driver.tap("UI_NotificationPanel 07/Window/Btn_Notice"); }

Ref<Player> runner(Driver& driver) { return driver.get<Player>("CH_position"); }
TempCalculator& body(Driver& driver) { return driver.get<UI_Thermometer>("UI_Thermometer")->tempCalculator; }
List<Ref<Bubble>> bubbles(Driver& driver) { return driver.find("Bubbles")->getAllInChildren<Bubble>(); }
Ref<UI_QuizPanel> quiz(Driver& driver) { return driver.get<UI_QuizPanel>("UI_QuizPanel"); }

/// Taps every bubble that helps the open panel's body and is not on yet.
void solveTheBubbles(Driver& driver) {
    const bool hot = driver.isVisible("Bubble_Hot");
    int on = 0;
    for (const Ref<Bubble>& bubble : bubbles(driver)) on += bubble->IsOn();
    EXPECT_EQ(on, 1);  // the start bubble
    for (const Ref<Bubble>& bubble : bubbles(driver)) {
        if (bubble->whenHot == hot && !bubble->IsOn() && driver.isVisible("UI_Bubble"))
            driver.tap(bubble->node().name());
    }
    driver.untilHidden("UI_Bubble");
}

/// The first bubble that does not help.
void tapAWrongBubble(Driver& driver) {
    const bool hot = driver.isVisible("Bubble_Hot");
    for (const Ref<Bubble>& bubble : bubbles(driver)) {
        if (bubble->whenHot != hot) return driver.tap(bubble->node().name());
    }
}

void answer(Driver& driver, bool right) {
    const auto panel = quiz(driver);
    const bool truth = panel->quizs[panel->index].Answer;
    driver.tap(truth == right ? "Btn_O" : "Btn_X");
    driver.until("AnswerGroup");
    driver.tap("Btn_Ok");
}

String logText(Driver& driver) { return driver.get<Text>("Txt_Log")->text(); }

/// Runs on, solving each panel on the way and taking the quiz whenever the time runs out, until the condition holds.
void runUntil(Driver& driver, const std::function<bool()>& reached, const String& what) {
    driver.waitFor(
        [&] {
            if (driver.isVisible("UI_Bubble")) solveTheBubbles(driver);
            if (driver.isVisible("MissionFail")) {
                driver.tap("Btn_Quiz");
                answer(driver, true);
                driver.tap("Btn_Continue");
            }
            return reached();
        },
        what, 120);
}

}  // namespace

// The practice course's sign beside the track reads on a small tablet from the tutorial's start: it stood 9 pixels
// high.
TEST(M231001080, ThePracticeCoursesSignIsLargeEnoughToRead) {
    onEachScreen({{1024, 600}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m231001080");
        driver.tap("UI_Title/Content/Buttons/Btn_Start");
        driver.until("UI_NotificationPanel");
        driver.marker("Homeostasis");
        driver.until("UI_Tutorial");
        driver.marker("-");
        const char* sign = "Sign_Tutorial/Board/Text";
        ASSERT_TRUE(driver.isVisible(sign));
        EXPECT_GE(letterPixels(*driver.get<Text>(sign)), ScreenCheck::smallestLetters);
    });
}

// Down the track, the signs of the zones ahead stood with their words 5 pixels high, too small to read: they show their
// words only as the runner comes near enough to read them, and then read, on a small tablet as on a wide phone.
TEST(M231001080, TheZonesSignsShowTheirWordsOnlyWhereTheyCanBeRead) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        reachTheRun(driver);
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        startRunning(driver);
        List<Ref<Text>> words;
        for (const Ref<Text>& text : driver.find("Track")->getAllInChildren<Text>()) {
            const Ref<Node> sign = text->node().parent() ? text->node().parent()->parent() : Ref<Node>();
            if (sign && (sign->name() == "Sign_Hot" || sign->name() == "Sign_Cold")) words.add(text);
        }
        ASSERT_FALSE(words.empty());
        bool read = false;
        for (float run = 0; run < 20; run += 0.25f) {
            driver.wait(0.25f);  // checked at each step, the letters too
            for (const Ref<Text>& text : words) read = read || Sight::isVisible(text->node());
        }
        EXPECT_TRUE(read) << "a zone's sign is read as the runner comes near it";
    });
}

// Through the tutorial its cards stand below the runner on the practice course, his head and body in sight, where
// each card lay over them and only his legs showed beneath it.
TEST(M231001080, TheTutorialsCardsLeaveTheRunnerInSight) {
    onEachScreen({{1024, 600}, {1024, 768}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m231001080");
        driver.tap("UI_Title/Content/Buttons/Btn_Start");
        driver.until("UI_NotificationPanel");
        driver.marker("Homeostasis");
        driver.until("UI_Tutorial");
        driver.marker("-");
        const Ref<Node> man = driver.find("CubeMan");
        for (const char* page : {"Img_Tutorial_1", "Img_Tutorial_2"}) {
            driver.until(page, 40);
            const auto card = Sight::screenArea(*driver.find(page));
            ASSERT_TRUE(card) << page;
            for (const char* part : {"Head", "Body"}) {
                const auto seen = Sight::screenArea(*man->find(part));
                ASSERT_TRUE(seen) << part;
                EXPECT_FALSE(seen->overlaps(*card)) << page << " lies over the runner's " << part;
            }
        }
    });
}

// The hot zone's sun shows in the open sky ahead, clear of the bars and panels round the screen's edges, where it
// hung half behind the progress bar at the top.
TEST(M231001080, TheHotZonesSunShowsInTheOpenSky) {
    onEachScreen({{1024, 600}, {1280, 720}, {2400, 1080}}, [](Driver& driver, int, int) {
        reachTheRun(driver);
        startRunning(driver);
        bool seen = false;
        String under;
        for (float run = 0; run < 30 && under.empty() && !driver.isVisible("UI_Bubble"); run += 0.25f) {
            driver.wait(0.25f);
            for (const Ref<Node>& sun : findAllNodes()) {
                const auto area =
                    sun->name() == "Sun" && Sight::isVisible(*sun) ? Sight::screenArea(*sun) : std::nullopt;
                if (!area) continue;
                seen = true;
                for (const char* panel : {"UI_Progress", "UI_Timer", "UI_Thermometer", "UI_Log"}) {
                    const auto hud = Sight::screenArea(*driver.find(panel));
                    if (hud && area->overlaps(*hud)) under = formatText("{0} at {1} s", panel, run);
                }
            }
        }
        EXPECT_EQ(under, "") << "the sun lies under a panel";
        EXPECT_TRUE(seen) << "the sun shows ahead";
    });
}

TEST(M231001080, RunsThroughTheZonesKeepsTheBodyTemperatureAndReplaysTheRun) {
    Driver driver;
    reachTheRun(driver);
    EXPECT_FALSE(driver.isVisible("Tutorial_Item"));
    startRunning(driver);
    driver.wait(0.5f);
    EXPECT_TRUE(runner(driver)->isActive);
    EXPECT_FLOAT_EQ(runner(driver)->Speed(), Player::NORMAL_SPEED);

    // Lanes: a swipe to the left, then key D back to the middle; no lane past the edge.
    const Vec2 middle = driver.find("CH_position") ? Vec2(640, 420) : Vec2();
    driver.strokeAt(middle, {Vec2(-90, 0), Vec2(-90, 0), Vec2(-90, 0)});
    driver.wait(0.4f);
    EXPECT_EQ(runner(driver)->lineNow, 0);
    EXPECT_NEAR(runner(driver)->PlayerObject->localPosition().x, -Player::LINE_SPACE, 0.05f);
    driver.strokeAt(middle, {Vec2(-90, 0), Vec2(-90, 0), Vec2(-90, 0)});
    EXPECT_EQ(runner(driver)->lineNow, 0);
    driver.key("D");
    driver.wait(0.4f);
    EXPECT_EQ(runner(driver)->lineNow, 1);
    EXPECT_NEAR(runner(driver)->PlayerObject->localPosition().x, 0, 0.05f);

    // The first zone is hot: slower, no lane change, the body heats up and the thyroid calms down.
    driver.until("UI_Run_Hot", 20);
    EXPECT_FLOAT_EQ(runner(driver)->Speed(), Player::SLOW_SPEED);
    driver.key("A");
    EXPECT_EQ(runner(driver)->lineNow, 1);
    EXPECT_NEAR(driver.find("UI_Thyroid_Effect")->localScale().x, 0.5f, 1e-4f);
    EXPECT_NE(logText(driver).find("기온 <color=#ff4a66>상승</color>"), String::npos);
    const float before = body(driver).BodyTemp;
    driver.wait(1);
    EXPECT_GT(body(driver).BodyTemp, before + 0.14f);

    // Past 37.5 the panel holds the run; the right responses bring the body back.
    driver.until("UI_Bubble", 20);
    EXPECT_GT(body(driver).BodyTemp, UI_Thermometer::BODYTEMP_MAX);
    EXPECT_TRUE(driver.isVisible("UI_Body"));
    EXPECT_FALSE(driver.isVisible("UI_Thyroid"));
    const float held = runner(driver)->Position();
    const float timeLeft = driver.get<UI_Timer>("UI_Timer")->remainingTime;
    driver.wait(1);
    EXPECT_FLOAT_EQ(runner(driver)->Position(), held);
    EXPECT_FLOAT_EQ(driver.get<UI_Timer>("UI_Timer")->remainingTime, timeLeft);
    const float hotBody = body(driver).BodyTemp;
    solveTheBubbles(driver);
    EXPECT_NEAR(body(driver).BodyTemp, hotBody - 0.01f, 0.002f);
    EXPECT_EQ(body(driver).nowZone, GameManager::IN_ZONE::RUN);
    EXPECT_FLOAT_EQ(runner(driver)->Speed(), Player::NORMAL_SPEED);
    EXPECT_NE(logText(driver).find("항상성 회복"), String::npos);
    EXPECT_TRUE(driver.isVisible("UI_Thyroid"));

    // On to the finish, solving each panel on the way and taking the quiz if the time runs out.
    runUntil(driver, [&] { return driver.isVisible("UI_Graph"); }, "the finish");
    EXPECT_FLOAT_EQ(runner(driver)->Position(), driver.get<GameManager>("Logic")->trackLength);
    EXPECT_FALSE(runner(driver)->isActive);

    // The graph pops the icons of the run in along the line.
    const Ref<Node> drawing = driver.find("DrawingPoint");
    int icons = 0;
    for (const Ref<Node>& each : drawing->children()) icons += each->name() != "Spawner";
    EXPECT_GE(icons, 4);  // two zones and two restored balances at least
    driver.wait(6);
    for (const Ref<Node>& each : drawing->children()) EXPECT_TRUE(each->active()) << each->name();
    EXPECT_FALSE(drawing->find("Spawner"));
    driver.tap("UI_Graph/Window/Buttons/Btn_Start");
    driver.until("UI_NotificationPanel 08");
    driver.tap("UI_NotificationPanel 08/Window/Btn_Notice");
    driver.until("UI_NotificationPanel 07");
    EXPECT_FLOAT_EQ(runner(driver)->Position(), 0);
    EXPECT_FLOAT_EQ(body(driver).BodyTemp, 36.5f);
    EXPECT_EQ(logText(driver), "");

    // The developer's capture lands in the lesson's own storage folder.
    driver.key("Backspace");
    driver.step();
    Files::finishWrites();
    const List<String> files = Files::namesIn(Storage::path("MediaData/m231001080"));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].rfind("SomeLevel6", 0), 0u) << files[0];
    EXPECT_GT(Files::size(Storage::path("MediaData/m231001080/" + files[0])), 1000);

    driver.tap("Btn_Close");
    driver.until("UI_ExitPanel");
    driver.tap("Btn_No");
    EXPECT_FALSE(driver.isVisible("UI_ExitPanel"));
    driver.tap("Btn_Close");
    driver.tap("Btn_Yes");
    driver.untilScene("Main");
}

// A long run logs more entries than its window holds at the smallest letters: the newest stay at the bottom and the
// oldest leave at the window's top, below the log's title, rather than rising over the title and past the panel.
TEST(M231001080, ALongLogKeepsWithinItsWindowBelowItsTitle) {
    Driver driver;
    reachTheRun(driver);
    startRunning(driver);
    const Ref<UI_Log> log = driver.get<UI_Log>("UI_Log");
    for (int i = 0; i < 40; ++i) log->Add(i % 2 ? "기온 <color=#ff4a66>상승</color>" : "땀을 흘려 체온 하강");
    driver.step();
    ASSERT_GT(driver.get<Text>("Txt_Log")->layout().lines().size(), 40u);
    const Rect shown = DrawnRecord::of(*driver.get<Text>("Txt_Log")).front().masked;
    const Rect title = DrawnRecord::of(*driver.get<Text>("UI_Log/Title")).front().area;
    EXPECT_GT(shown.height, 0);
    EXPECT_LE(shown.y + shown.height, title.y + 1) << "what shows of the log stays below its title";
}

TEST(M231001080, AFailedPanelOrTheTimeLeadsToTheBonusQuizWhoseQuestionsRunOut) {
    Driver driver;
    reachTheRun(driver);
    startRunning(driver);
    driver.until("UI_Bubble", 30);
    tapAWrongBubble(driver);
    driver.until("MissionFail");
    EXPECT_FALSE(driver.isVisible("UI_Bubble"));
    EXPECT_EQ(driver.get<Text>("MissionFail/Txt_Description")->text(), quiz(driver)->missionFailReasonOverheat);
    EXPECT_EQ(body(driver).nowZone, GameManager::IN_ZONE::NONE);

    // Five wrong answers use the questions up; the last failure leaves only a restart.
    driver.tap("Btn_Quiz");
    driver.until("QuizWindow");
    for (int asked = 1; asked <= 5; ++asked) {
        answer(driver, false);
        driver.until("QuizFail");
        EXPECT_EQ(driver.isVisible("Btn_NextQuiz"), asked < 5);
        if (asked < 5) driver.tap("Btn_NextQuiz");
    }
    EXPECT_EQ(driver.get<Text>("QuizFail/Txt_Description")->text(),
              "보너스 퀴즈로 회복에 실패했습니다.\n처음부터 다시 시작하세요.");
    driver.tap("QuizFail/Buttons/Btn_Retry");
    driver.until("UI_NotificationPanel 07");
    EXPECT_EQ(quiz(driver)->index, 0);

    // An overheat recovered by the quiz: the hint for the hot zone, the body back at 36.5.
    startRunning(driver);
    driver.until("UI_Bubble", 30);
    tapAWrongBubble(driver);
    driver.until("MissionFail");
    driver.tap("Btn_Quiz");
    answer(driver, true);
    driver.until("QuizSuccess");
    EXPECT_TRUE(driver.isVisible("Hint/Hot"));
    EXPECT_FALSE(driver.isVisible("Hint/Cold"));
    driver.tap("Btn_Continue");
    EXPECT_NEAR(body(driver).BodyTemp, 36.5f, 0.01f);
    EXPECT_TRUE(runner(driver)->isActive);
    EXPECT_FLOAT_EQ(runner(driver)->Speed(), Player::NORMAL_SPEED);

    // A time-out shows its own text; a right answer adds ten seconds.
    driver.get<UI_Timer>("UI_Timer")->SetTime(0.3f);
    driver.until("MissionFail");
    EXPECT_EQ(driver.get<Text>("MissionFail/Txt_Description")->text(), quiz(driver)->missionFailReasonTimeover);
    driver.tap("Btn_Quiz");
    answer(driver, true);
    driver.until("QuizSuccess");
    EXPECT_FALSE(driver.isVisible("Hint"));
    driver.tap("Btn_Continue");
    EXPECT_FALSE(driver.isVisible("UI_QuizPanel"));
    EXPECT_GT(driver.get<UI_Timer>("UI_Timer")->remainingTime, 9.5f);
    // The held run is released at full speed, whatever zone the runner is in.
    EXPECT_FLOAT_EQ(runner(driver)->Speed(), Player::NORMAL_SPEED);
    EXPECT_NE(logText(driver).find("보너스퀴즈로 회복"), String::npos);
}

TEST(M231001080, TheTrackAlternatesItsFirstZonesAndTheBodyFollowsItsRates) {
    Driver driver;
    driver.launch("m231001080");
    const auto track = driver.get<RandomTrack>("Track");
    struct Case {
        int zones;
        float end;
    };
    for (const Case c : {Case{0, 40}, Case{1, 80}, Case{5, 240}}) {
        track->levelLength = c.zones;
        EXPECT_FLOAT_EQ(track->GenerateTracks(), c.end);
        driver.step();
        int hot = 0, cold = 0;
        for (const Ref<Node>& each : track->node().children()) {
            hot += each->name() == "HotZone";
            cold += each->name() == "ColdZone";
        }
        EXPECT_EQ(hot + cold, 3 * c.zones);
        EXPECT_GE(hot, c.zones > 0 ? 3 : 0);
        EXPECT_GE(cold, c.zones > 1 ? 3 : 0);
    }

    struct Rate {
        GameManager::IN_ZONE zone;
        float from, perSecond;
    };
    for (const Rate r :
         {Rate{GameManager::IN_ZONE::RUN, 36.5f, 0.05f}, Rate{GameManager::IN_ZONE::RUN, 37.0f, -0.05f},
          Rate{GameManager::IN_ZONE::HOT, 36.9f, 0.15f}, Rate{GameManager::IN_ZONE::HOT, 36.5f, 0.25f},
          Rate{GameManager::IN_ZONE::COLD, 36.9f, -0.25f}, Rate{GameManager::IN_ZONE::COLD, 36.0f, -0.15f}}) {
        TempCalculator model;
        model.SetZone(r.zone);
        model.SetActive(true);
        model.BodyTemp = r.from;
        model.CalcSimpleTemp(0.5f);
        EXPECT_NEAR(model.BodyTemp, r.from + r.perSecond * 0.5f, 1e-4f) << enumName(r.zone) << " " << r.from;
        model.IsRegulationOn = true;
        model.CalcSimpleTemp(1);
        EXPECT_NEAR(model.BodyTemp, r.from + r.perSecond * 0.5f, 1e-4f);
    }
}

/// From 4:3 to 21:9 the notice to show the card stands below the capture and close buttons in the top right corner.
// In a cold zone the thyroid's circle grows half again, and still stands within its panel, below the caption.
TEST(M231001080, TheThyroidsCircleGrownInTheColdLeavesItsCaptionClear) {
    Driver driver;
    reachTheRun(driver);
    startRunning(driver);
    runUntil(driver, [&] { return driver.isVisible("UI_Run_Ice") && driver.isVisible("UI_Thyroid"); }, "a cold zone");
    const Ref<Node> circle = driver.find("UI_Thyroid_Effect");
    EXPECT_FLOAT_EQ(circle->localScale().x, 1.5f);
    const Rect grown = *Sight::screenArea(*circle);
    const Rect panel = *Sight::screenArea(*driver.find("UI_Thyroid"));
    EXPECT_FALSE(grown.overlaps(*Sight::screenArea(*driver.find("UI_Thyroid/Caption")))) << "the caption stays clear";
    EXPECT_EQ(panel.intersection(grown), grown) << "within the panel";
}

class M231001080OnEachScreen : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(M231001080OnEachScreen, TheCardsNoticeStandsBelowTheCornersButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    driver.launch("m231001080");
    driver.tap("UI_Title/Content/Buttons/Btn_Start");
    driver.until("UI_NotificationPanel");
    const Rect notice = *Sight::screenArea(*driver.find("UI_NotificationPanel"));
    for (const char* button : {"Btn_ScreenCapture", "Btn_Close"}) {
        driver.find(button)->show();
        driver.step();
        const Rect both = notice.intersection(*Sight::screenArea(*driver.find(button)));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << "the notice meets " << button;
    }
}

/// From 4:3 to 21:9 the window of reactions stands below the capture and close buttons in the top right corner.
TEST_P(M231001080OnEachScreen, TheBubbleWindowStandsBelowTheCornersButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    reachTheRun(driver);
    startRunning(driver);
    driver.until("UI_Bubble", 30);
    const Rect window = *Sight::screenArea(*driver.find("UI_Bubble/Window"));
    for (const char* button : {"Btn_ScreenCapture", "Btn_Close"}) {
        ASSERT_TRUE(driver.isVisible(button));
        EXPECT_FALSE(window.overlaps(*Sight::screenArea(*driver.find(button)))) << button;
    }
    for (const Ref<Bubble>& bubble : bubbles(driver)) {
        const Rect area = *Sight::screenArea(bubble->node());
        EXPECT_EQ(window.intersection(area), area) << bubble->node().name() << " lies within the window";
    }
}

/// From 4:3 to 21:9, while the pupil runs, the thermometer stands whole between the timer and the thyroid's panel.
TEST_P(M231001080OnEachScreen, TheThermometerStandsBetweenTheTimerAndTheThyroid) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    reachTheRun(driver);
    startRunning(driver);
    driver.wait(0.5f);
    ASSERT_TRUE(driver.isVisible("UI_Thyroid"));
    const Rect thermometer = *Sight::screenArea(*driver.find("UI_Thermometer"));
    for (const char* other : {"UI_Timer", "UI_Thyroid"})
        EXPECT_FALSE(thermometer.overlaps(*Sight::screenArea(*driver.find(other)))) << other;
}

/// From 4:3 to 21:9 the graph of the run stands below the capture and close buttons in the top right corner, its icons
/// within it and below its title.
TEST_P(M231001080OnEachScreen, TheGraphWindowStandsBelowTheCornersButtons) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    reachTheRun(driver);
    startRunning(driver);
    runUntil(driver, [&] { return driver.isVisible("UI_Graph"); }, "the finish");
    driver.wait(6);  // every icon in
    const Rect window = *Sight::screenArea(*driver.find("UI_Graph/Window"));
    for (const char* button : {"Btn_ScreenCapture", "Btn_Close"}) {
        ASSERT_TRUE(driver.isVisible(button));
        EXPECT_FALSE(window.overlaps(*Sight::screenArea(*driver.find(button)))) << button;
    }
    const Rect title = *Sight::screenArea(*driver.find("UI_Graph/Window/Title"));
    const List<Ref<Text>> labels = driver.find("DrawingPoint")->getAllInChildren<Text>();
    ASSERT_FALSE(labels.empty());
    for (const Ref<Text>& label : labels) {
        const Rect area = *Sight::screenArea(label->node());
        EXPECT_EQ(window.intersection(area), area) << label->node().path() << " lies within the window";
        EXPECT_LE(area.max().y, title.y + 1) << label->node().path() << " reaches under the title";
    }
}

/// A run with a failed panel and the quiz, to its graph with every icon in.
void runToTheGraph(Driver& driver) {
    reachTheRun(driver);
    startRunning(driver);
    driver.until("UI_Bubble", 30);
    tapAWrongBubble(driver);
    driver.until("MissionFail");
    driver.tap("Btn_Quiz");
    answer(driver, true);
    driver.tap("Btn_Continue");
    runUntil(driver, [&] { return driver.isVisible("UI_Graph"); }, "the finish");
    driver.wait(6);
}

/// The graph of a run with a failed panel and the quiz keeps each event's words clear of the others' words and badges.
TEST_P(M231001080OnEachScreen, TheGraphsWordsLieApart) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    Driver driver;
    runToTheGraph(driver);
    List<std::pair<String, Rect>> words, badges;
    for (const Ref<Node>& icon : driver.find("DrawingPoint")->children()) {
        const Ref<Node> label = icon->find("Row/Text");
        const String at = formatText("{0} at {1}", label->get<Text>()->text(), icon->localPosition().x);
        words.add({at, *Sight::screenArea(*label)});
        badges.add({at, *Sight::screenArea(*icon->find("Row/Badge"))});
    }
    ASSERT_GE(words.size(), 4);
    for (int i = 0; i < words.size(); ++i) {
        for (int j = 0; j < words.size(); ++j) {
            if (j > i)
                EXPECT_FALSE(words[i].second.overlaps(words[j].second)) << words[i].first << " / " << words[j].first;
            EXPECT_FALSE(words[i].second.overlaps(badges[j].second))
                << words[i].first << " on the badge of " << badges[j].first;
        }
    }
}

// On the graph the events' words in two lines shrank to 11.9 pixels on a 16:9 screen, their box too low for two lines,
// and all of them stood some 10 pixels high on a 4:3 tablet: every event's words read on both.
TEST(M231001080, TheGraphsWordsRead) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const ScreenSize screen(width, height);
        Driver driver;
        runToTheGraph(driver);
        ASSERT_GE(driver.find("DrawingPoint")->children().size(), 4);
        for (const Ref<Node>& icon : driver.find("DrawingPoint")->children()) {
            const Ref<Text> label = icon->find("Row/Text")->get<Text>();
            EXPECT_GE(letterPixels(*label), ScreenCheck::smallestLetters) << label->text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, M231001080OnEachScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(1280, 800),
                                         std::pair(2520, 1080)));

}  // namespace vq::app::m231001080
