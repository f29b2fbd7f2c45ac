#include <gtest/gtest.h>

#include <functional>

#include "lessons/e15/e152001008/car_safety.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e152001008 {
namespace {

class E152001008 : public ::testing::Test {
protected:
    Driver driver;

    void SetUp() override {
        driver.launch("e152001008");
        driver.until("Btn_Quit");
        driver.marker("Car");
        driver.until("SetBeltBtn", 60);
    }
    Playmanager& lesson() { return *driver.get<Playmanager>("Lesson"); }
    float toPoint(int point) {
        return distance(driver.find("PlayerCar")->position(),
                        driver.find(formatText("EmergencyPoint_{0}", point))->position());
    }
    /// Waits until the situation's introduction lets the pedals go.
    void untilDriving() {
        driver.waitFor([&] { return !lesson().boolAccel && driver.isVisible("Accel"); }, "the pedals", 60);
    }
    void accelerate(int presses) {
        for (int i = 0; i < presses; ++i) driver.tap("Accel");
    }
    void brake(int presses) {
        for (int i = 0; i < presses; ++i) driver.tap("Brake");
    }
    void untilOutcome() { driver.until("NextButton", 90); }
    void next() {
        driver.tap("NextButton");
        untilDriving();
    }
    void belt() {
        driver.tap("SetBeltBtn");
        driver.untilHidden("SetBeltBtn", 5);
        driver.waitFor([&] { return !driver.isVisible("TextBox"); }, "the belt's narration", 30);
    }
    /// Rolls on at a slow 2 to the slow start's goal.
    void slowStart() {
        driver.tap("ActivateBtn");
        untilDriving();
        accelerate(4);
        untilOutcome();
    }
};

// The catalogue's previews draw the car stopped before the crossing under the red light, a child running over the
// crossing of the children's zone before the waiting car, and five of the six stars of the final score, where a
// traffic light, a crossing sign and a star stood for them as emoji.
TEST(E152001008Catalogue, DrawsTheRedLightTheChildrensZoneAndTheScore) {
    Driver driver;
    expectDrawnPreviews(driver, "e152001008", 3,
                        {{0, "신호등 앞에서 멈추기"}, {1, "어린이 보호구역"}, {2, "안전 운전 점수"}});
}

TEST_F(E152001008, DrivesTheFiveSituationsToTheFinalScoreWithOneFailReplayed) {
    // The engine refuses to start before the belt, with the warning.
    driver.tap("ActivateBtn");
    driver.wait(0.6f);
    EXPECT_GT(driver.get<CanvasGroup>("WarningPicture")->alpha(), 0.5f);
    EXPECT_EQ(lesson().SequenceIndex, 0);
    driver.waitFor([&] { return driver.get<CanvasGroup>("WarningPicture")->alpha() == 0; }, "the warning's end", 30);

    belt();
    EXPECT_EQ(lesson().Score, 1);
    EXPECT_TRUE(driver.isVisible("ScoreStar_0"));

    slowStart();
    EXPECT_EQ(lesson().Score, 2);
    EXPECT_TRUE(driver.isVisible("ScoreStar_1"));
    EXPECT_TRUE(driver.isVisible("Ground_1"));

    // Traffic light: through the line at 3 fails; the replay stops slowly before it and passes.
    next();
    EXPECT_TRUE(driver.isVisible("PlayingButton_2"));
    accelerate(6);
    driver.waitFor([&] { return driver.find("Light_Red")->active(); }, "the red light", 30);
    untilOutcome();
    EXPECT_EQ(lesson().Score, 2);
    EXPECT_FALSE(driver.find("ScoreStar_2")->active());
    driver.tap("ReplayButton");
    untilDriving();
    accelerate(6);
    driver.waitFor([&] { return toPoint(1) < 14; }, "the stop line", 30);
    brake(4);
    untilOutcome();
    EXPECT_EQ(lesson().Score, 3);
    EXPECT_GT(toPoint(1), 1);

    // Safe distance: slower than the car ahead, which drives off and stops.
    next();
    accelerate(4);
    untilOutcome();
    EXPECT_EQ(lesson().Score, 4);
    EXPECT_LE(driver.find("AnotherCar")->localPosition().z, -40);
    EXPECT_GT(toPoint(2), 2);

    // Kid zone: the child runs across, and the car at 2.5 stops before it.
    next();
    accelerate(5);
    driver.waitFor([&] { return driver.find("Kid")->active() && driver.get<Animator>("Kid")->state().isName("Run"); },
                   "the child running", 60);
    untilOutcome();
    EXPECT_EQ(lesson().Score, 5);
    EXPECT_GE(toPoint(3), 1);

    // Speed bump at 3: the car rolls over it.
    next();
    accelerate(6);
    untilOutcome();
    EXPECT_EQ(lesson().Score, 6);
    EXPECT_TRUE(driver.isVisible("ScoreStar_5"));

    // The finish: six stars, the best verdict, and then the steps open for practice.
    driver.tap("NextButton");
    driver.until("FinalScore", 30);
    driver.wait(0.2f);
    EXPECT_TRUE(driver.isVisible("FinalScoreStar_6"));
    EXPECT_EQ(driver.text("Scoretext"), lesson().ScoreText[2]);
    driver.untilHidden("FinalScore", 60);
    EXPECT_TRUE(driver.get<Button>("Step_3")->enabled());
    driver.tap("Step_3");
    untilDriving();
    EXPECT_TRUE(driver.isVisible("Ground_3"));
    EXPECT_FALSE(driver.isVisible("Ground_5"));
}

// Five stars of six, with the red light run and never driven again, earn the best verdict, which no longer tells the
// pupil that every rule was kept.
TEST_F(E152001008, FiveStarsWithARedLightRunEarnTheBestVerdictWithoutEveryRuleKept) {
    belt();
    slowStart();
    next();
    accelerate(6);  // through the line at 3
    untilOutcome();
    for (const int presses : {4, 5, 6}) {  // the safe distance, the kid zone and the speed bump, each passed
        next();
        accelerate(presses);
        untilOutcome();
    }
    driver.tap("NextButton");
    driver.until("FinalScore", 30);
    driver.wait(0.2f);
    ASSERT_EQ(lesson().Score, 5);
    EXPECT_TRUE(driver.isVisible("FinalScoreStar_5"));
    const String verdict = driver.text("Scoretext");
    EXPECT_EQ(verdict, lesson().ScoreText[2]);
    EXPECT_EQ(verdict.find("모든"), String::npos) << verdict;
}

TEST_F(E152001008, TheBeltCountsOnceAndTheResetStartsAFreshRun) {
    driver.tap("SetBeltBtn");
    driver.tap("SetBeltBtn");
    driver.untilHidden("SetBeltBtn", 5);
    EXPECT_EQ(lesson().Score, 1) << "a second press of the belt earns nothing";
    slowStart();
    EXPECT_EQ(lesson().Score, 2);

    const auto corners = UiRect::of(*driver.find("Btn_Reset")).worldCorners();
    EXPECT_GE(corners[0].x, 0) << "the home button lies wholly on the screen";
    driver.tap("Btn_Reset");
    EXPECT_EQ(lesson().Score, 0);
    EXPECT_EQ(lesson().SequenceIndex, 0);
    EXPECT_FALSE(lesson().SeatBeltcheck);
    EXPECT_TRUE(driver.isVisible("ActivateBtn"));
    EXPECT_FALSE(driver.isVisible("SpeedmeterUI"));
    EXPECT_TRUE(driver.find("Ground_0")->active());
    EXPECT_EQ(driver.get<CanvasGroup>("FadePanel")->alpha(), 0);

    // The marker's content shown again brings the introduction back, and the new run earns its points.
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.wait(1.5f);
    driver.marker("Car");
    driver.until("SetBeltBtn", 60);
    belt();
    slowStart();
    EXPECT_EQ(lesson().Score, 2) << "the slow start after a reset earns its point again";
}

TEST_F(E152001008, ClosingTheContentPutsTheDriveAwayWhileTheMarkerIsSought) {
    driver.tap("SetBeltBtn");
    driver.until("Textarea", 10);
    driver.marker("-");
    driver.tap("Btn_CloseContent");
    driver.step();
    EXPECT_TRUE(driver.isVisible("MarkerGuide"));
    for (const char* name : {"Steps", "SpeedmeterUI", "Controls", "TextBox"})
        EXPECT_FALSE(driver.isVisible(name)) << name << " stays over the marker guide";
    EXPECT_FALSE(driver.get<AudioSource>("NarSource")->isPlaying()) << "the narration goes on";

    driver.marker("Car");
    driver.until("SetBeltBtn", 60);
    EXPECT_EQ(lesson().Score, 0);
    EXPECT_FALSE(lesson().SeatBeltcheck);
}

// On the smallest tablet the road signs read as the car comes near them, the goal's, the kid zone's, the speed bump's
// and the finish's, where their boards stood 6 to 7 pixels high beside the road all the way.
using E152001008OnASmallTablet = OnASmallTablet<E152001008>;
TEST_F(E152001008OnASmallTablet, TheRoadSignsReadAsTheCarComesNear) {
    driver.checksLetterSizes = true;
    const auto read = [&](const char* sign) {
        const String words = formatText("{0}/Head/Board/Words", sign);
        driver.waitFor([&] { return driver.isVisible(words); }, words, 60);
        EXPECT_GE(letterPixels(*driver.get<Text>(words)), ScreenCheck::smallestLetters) << sign;
    };
    belt();
    slowStart();
    read("Ground_1/Features/Goal");
    for (const int situation : {2, 3, 4, 5}) {
        next();
        accelerate(situation == 2 ? 2 : 4);
        if (situation == 4) read("Ground_4/Features/Zone");
        if (situation == 5) read("Ground_5/Features/BumpSign");
        untilOutcome();
    }
    driver.tap("NextButton");
    read("Ground_6/Features/Finish");
}

// The engine started during the introduction's subtitle: the belt warning's picture stands above the subtitle's box,
// which stays until its line has been read, and clear of the road far ahead below the step bar.
TEST(E152001008Screens, TheBeltWarningStandsClearOfTheSubtitle) {
    onEachScreen({{1280, 720}, {1920, 1200}, {2048, 1536}, {2520, 1080}}, [](Driver& driver, int, int) {
        driver.launch("e152001008");
        driver.until("Btn_Quit");
        driver.marker("Car");
        driver.until("Textarea", 60);
        driver.tap("ActivateBtn");
        driver.wait(0.6f);
        ASSERT_TRUE(driver.isVisible("WarningPicture"));
        ASSERT_TRUE(driver.isVisible("TextBox"));
        const Rect picture = *Sight::screenArea(*driver.find("WarningPicture"));
        const Rect subtitle = *Sight::screenArea(*driver.find("TextBox"));
        EXPECT_GT(picture.y, subtitle.max().y) << "the picture reaches down over the subtitle";
        const Rect bar = *Sight::screenArea(*driver.find("SequenceScroll"));
        const float farRoad = bar.y - 90 * (bar.height / 22);  // some 90 below the step bar's progress line
        EXPECT_LT(picture.max().y, farRoad) << "the picture reaches up over the road far ahead";
    });
}

/// The fixture's drive, for a test that plays it on several screens.
struct Drive : E152001008 {
    void TestBody() override {}
    using E152001008::accelerate, E152001008::belt, E152001008::brake, E152001008::driver, E152001008::next,
        E152001008::SetUp, E152001008::slowStart, E152001008::toPoint, E152001008::untilOutcome;
};

/// Plays on from the traffic light's stretch, the belt fastened and the slow start passed, on a phone's and tablets'
/// screens.
void fromTheTrafficLightOnEachScreen(const std::function<void(Drive&, int width, int height)>& play) {
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768), std::pair(2160, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Drive drive;
        drive.SetUp();
        drive.belt();
        drive.slowStart();
        drive.next();
        play(drive, width, height);
    }
}

// The child runs over the road of the children's zone in the pupil's sight, clear of the step bar and of the zone's
// warning, which lay over the road far ahead below the bar and hid the child as it ran; the praise for stopping then
// stands clear of the belt's badge, whose end its taller box covered.
TEST(E152001008Screens, TheChildRunsOverTheRoadInSightAndThePraiseStandsClearOfTheBadges) {
    fromTheTrafficLightOnEachScreen([](Drive& drive, int, int) {
        Driver& driver = drive.driver;
        drive.accelerate(6);
        driver.waitFor([&] { return drive.toPoint(1) < 14; }, "the stop line", 30);
        drive.brake(4);
        drive.untilOutcome();
        drive.next();
        drive.accelerate(4);
        drive.untilOutcome();
        drive.next();
        drive.accelerate(5);
        driver.waitFor(
            [&] { return driver.find("Kid")->active() && driver.get<Animator>("Kid")->state().isName("Run"); },
            "the child running", 60);
        // From the roadside where it starts, over the road and to the far side.
        for (const float seconds : {0.1f, 0.9f, 0.9f}) {
            driver.wait(seconds);
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("Kid"));
            ASSERT_TRUE(driver.isVisible("Warn_Kid")) << "the zone's warning is up while the child runs";
            const Rect child = *Sight::screenArea(*driver.find("Kid"));
            for (const char* panel : {"Warn_Kid", "Steps", "SequenceScroll"}) {
                const std::optional<Rect> area = Sight::screenArea(*driver.find(panel));
                ASSERT_TRUE(area) << panel;
                EXPECT_FALSE(area->overlaps(child)) << panel << " lies over the running child";
            }
        }
        // The praise for stopping comes in its taller box, which stands clear of the belt's badge and the pedals' hint.
        driver.waitFor(
            [&] { return driver.isVisible("TextBox") && UiRect::of(*driver.find("TextBox")).sizeDelta().y > 300; },
            "the praise", 30);
        Sight::lookAgain();
        const Rect box = *Sight::screenArea(*driver.find("TextBox"));
        for (const char* badge : {"SetBelt1/Belt", "speedAct"}) {
            ASSERT_TRUE(driver.isVisible(badge)) << badge;
            EXPECT_FALSE(Sight::screenArea(*driver.find(badge))->overlaps(box)) << "the praise lies over " << badge;
        }
    });
}

// At the traffic light the light stands whole in sight below the step bar, from 14 m before the line, where the pupil
// brakes, until the car stops before it, on each screen: it stood behind the step bar.
TEST(E152001008Screens, TheTrafficLightStandsClearOfTheStepBar) {
    fromTheTrafficLightOnEachScreen([](Drive& drive, int width, int height) {
        Driver& driver = drive.driver;
        const auto clear = [&](const char* when) {
            Sight::lookAgain();
            ASSERT_TRUE(driver.isVisible("TrafficLight")) << when;
            const Rect light = *Sight::screenArea(*driver.find("TrafficLight"));
            EXPECT_TRUE(light.x >= 0 && light.y >= 0 && light.max().x <= float(width) && light.max().y <= float(height))
                << when << ": past the screen's edge";
            for (const char* bar : {"Steps", "SequenceScroll"}) {
                EXPECT_FALSE(Sight::screenArea(*driver.find(bar))->overlaps(light)) << when << ": behind " << bar;
            }
        };
        drive.accelerate(6);
        driver.waitFor([&] { return drive.toPoint(1) < 14; }, "the stop line", 30);
        clear("nearing it");
        drive.brake(4);
        driver.waitFor([&] { return driver.find("Light_Red")->active(); }, "the red light", 30);
        clear("at red");
        drive.untilOutcome();
        clear("stopped");
    });
}

// The viewfinder that asks for the card shows the car printed on it, where its frame stood empty.
TEST(E152001008Screens, TheViewfinderShowsTheCardsCar) {
    Driver driver;
    driver.launch("e152001008");
    driver.until("Btn_Quit");
    ASSERT_TRUE(driver.isVisible("MarkerGuide/Frame/Picture"));
    EXPECT_EQ(driver.get<Image>("MarkerGuide/Frame/Picture")->sprite()->emoji, "🚗");
}

}  // namespace
}  // namespace vq::app::e152001008
