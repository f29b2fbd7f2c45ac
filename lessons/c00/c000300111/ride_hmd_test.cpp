#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "frameworks/content_phase/gaze.h"
#include "frameworks/safety_kit/program.h"
#include "lessons/c00/c000300111/lesson.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300111 {

/// A pupil in the viewer: the bicycle rides itself and the pupil answers by a resting gaze.
class ViewerRide : public testing::Test {
protected:
    void SetUp() override { intoTheRide(); }

    void intoTheRide() {
        driver.launch("c000300111");
        driver.untilScene("#01.Index");
        driver.until("체험하기");  // once the curtain has opened
        driver.tap("체험하기");
        driver.tap("VR 모드");
        driver.untilScene("#3_SCENE_BicycleExperience HMD", 20);
        driver.waitFor([] { return Stereo::isActive(); }, "the viewer");
        player = driver.find("Player");
        system = driver.get<Frax_ContentSystem>("System");
        eye = driver.get<EyeRaycaster>("Main Camera");
        awaitMenu("Btn_GuideStart");
    }

    /// The menu comes; a still gaze, where it rested or where the last choice was, chooses nothing on it.
    void awaitMenu(const String& button) {
        driver.waitFor([&] { return bool(findNode(button)); }, button, 40);
        eye = driver.get<EyeRaycaster>();
        const int64_t before = GazeOnset::choices();
        driver.holdStill(6);
        EXPECT_EQ(GazeOnset::choices(), before) << "a still gaze chose something at " << button;
        EXPECT_FALSE(eye->isButtonThere) << "a button lies on the still gaze at " << button;
    }
    /// Looks at a button and rests there until the ring has filled.
    void choose(const String& button) {
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 40);
        const int64_t before = GazeOnset::choices();
        driver.gaze(button);
        driver.waitFor([&] { return GazeOnset::choices() > before && GazeOnset::lastChoice().ends_with(button); },
                       "the ring on " + button, 3);
    }
    void answer(const String& button) {
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 40);
        choose(button);
    }
    /// Rides on, going on after each broken rule, until three balls are lost, and reads the failed result's title and
    /// the line under it, how many safety balls are left.
    void readsTheFailedResult() {
        choose("Btn_GuideStart");
        // The bell question goes by; the pupil rides across the crosswalk and on past the stop line.
        driver.waitFor(
            [&] {
                for (const char* button : {"Btn_Continue", "Btn_RideAcross", "Btn_NoStop"}) {
                    if (driver.isVisible(button)) choose(button);
                }
                return bool(findNode("Btn_Failed_Home"));
            },
            "the result", 120);
        driver.gaze("Failed_Balls");
        driver.wait(0.3f);
        Sight::lookAgain();
        for (const char* name : {"Failed_Title", "Failed_Balls"})
            EXPECT_GE(letterPixels(*driver.get<Text>(name)), ScreenCheck::smallestLetters) << name;
    }
    int ballsLost() { return safety_kit::Frax_Manager_Program::Inn()->lifeDecre; }

    Driver driver;
    Ref<Node> player;
    Ref<Frax_ContentSystem> system;
    Ref<EyeRaycaster> eye;
};

TEST_F(ViewerRide, RidesEveryPhaseToThePassAndLeaves) {
    choose("Btn_GuideStart");
    driver.waitFor([&] { return driver.find("Phase2_Options")->activeInHierarchy(); }, "the bell question", 20);
    EXPECT_EQ(system->ContentPhaseListIndex(), 1);
    answer("Btn_Bell");
    driver.waitFor([&] { return system->ContentPhaseListIndex() == 2; }, "the pedestrian passed", 10);
    EXPECT_NEAR(driver.find("Pedestrian")->position().x, -5, 0.1f);
    awaitMenu("Btn_WalkAcross");
    EXPECT_EQ(system->ContentPhaseListIndex(), 5);
    EXPECT_NEAR(player->position().x, -45, 2);  // at the crosswalk after both turns
    choose("Btn_WalkAcross");
    awaitMenu("Btn_SignalStop");
    choose("Btn_SignalStop");
    awaitMenu("Btn_Success_Home");
    EXPECT_EQ(driver.text("Success_Balls"), "남은 세이프티볼은 총 5개입니다.");
    choose("Btn_Success_Home");
    driver.untilScene("#01.Index", 20);
    EXPECT_FALSE(Stereo::isActive());
    driver.key("Escape");
    driver.untilScene("Main", 20);
}

TEST_F(ViewerRide, WrongAnswersFailWithRestartAndContinue) {
    choose("Btn_GuideStart");
    answer("Btn_NoBell");
    awaitMenu("Btn_Restart");
    EXPECT_TRUE(driver.isVisible("앞에 사람이 있으면 벨을 울려 알려요."));
    EXPECT_EQ(ballsLost(), 1);
    const Vec3 frozen = player->position();
    driver.wait(1);
    EXPECT_EQ(player->position(), frozen);
    choose("Btn_Restart");
    driver.wait(0.1f);
    EXPECT_NEAR(player->position().z, 28.2f, 1);  // back where the phase began
    answer("Btn_Bell");
    answer("Btn_RideAcross");
    awaitMenu("Btn_Continue");
    EXPECT_TRUE(driver.isVisible("횡단보도에서는 자전거에서 내려 끌고 건너요."));
    choose("Btn_Continue");
    EXPECT_EQ(system->contentScore, 4);
    answer("Btn_NoStop");
    awaitMenu("Btn_Continue");
    choose("Btn_Continue");  // on the last phase: the end
    awaitMenu("Btn_Failed_Home");
    EXPECT_EQ(driver.text("Failed_Balls"), "남은 세이프티볼은 총 2개입니다.");  // three lost: not passed
    choose("Btn_Retry");
    driver.untilScene("#3_SCENE_BicycleExperience HMD", 20);
    awaitMenu("Btn_GuideStart");
    EXPECT_EQ(ballsLost(), 0);
}

// A pupil who let the bell question go by without an answer saw the broken rule's message over the question, whose
// answers stayed on the board under it: the question goes as the message comes.
TEST_F(ViewerRide, AnUnansweredQuestionGoesWithTheBrokenRulesMessage) {
    choose("Btn_GuideStart");
    driver.waitFor([&] { return driver.find("Phase2_Options")->activeInHierarchy(); }, "the bell question", 20);
    driver.waitFor([&] { return driver.find("Fail/Fail_2")->activeInHierarchy(); }, "the broken rule", 30);
    driver.gaze("Fail/Fail_2");
    driver.wait(0.3f);
    EXPECT_TRUE(driver.isVisible("Fail/Fail_2"));
    for (const char* name : {"Question", "Phase2_Options", "Btn_Bell", "Btn_NoBell"})
        EXPECT_FALSE(driver.find(name)->activeInHierarchy()) << name;
}

// A gaze that went from one answer to the other and back within a few frames left the ring stuck at its first step on
// the answer it rested on, which was never chosen: it fills and chooses now.
TEST_F(ViewerRide, ARingFillsOnAnAnswerLookedBackTo) {
    choose("Btn_GuideStart");
    answer("Btn_Bell");
    awaitMenu("Btn_WalkAcross");
    driver.gaze("Btn_WalkAcross");
    driver.gaze("Btn_RideAcross");
    driver.gaze("Btn_WalkAcross");
    driver.waitFor([&] { return GazeOnset::lastChoice().ends_with("Btn_WalkAcross"); }, "the ring on Btn_WalkAcross",
                   3);
}

/// The viewer's ride on a screen of the given size.
template <int Width, int Height>
class ViewerRideOn : public ViewerRide {
protected:
    void SetUp() override {
        screen.emplace(Width, Height);
        ViewerRide::SetUp();
    }
    std::optional<ScreenSize> screen;
};

// The line under the result, how many safety balls are left, stood 10 pixels high in each eye of a tablet of
// 1180 x 820: it reads as the title over it does.
using ViewerRideOnATablet = ViewerRideOn<1180, 820>;
TEST_F(ViewerRideOnATablet, ReadsTheResultsBalls) { readsTheFailedResult(); }

// On one of 1024 x 600 the result's title stood just under 12 pixels high: it reads now, and so does the line under it.
using ViewerRideOnASmallTabletToTheResult = ViewerRideOn<1024, 600>;
TEST_F(ViewerRideOnASmallTabletToTheResult, ReadsTheResult) { readsTheFailedResult(); }

// On a phone of 2:1, as the pupil walked the bicycle over the crossing, the stop sign beyond it passed behind the
// board's clock and safety balls, its words on theirs in each eye: it stands clear of them all the way to the stop.
using ViewerRideOnAPhone = ViewerRideOn<2160, 1080>;
TEST_F(ViewerRideOnAPhone, TheStopSignKeepsClearOfTheBoard) {
    choose("Btn_GuideStart");
    answer("Btn_Bell");
    awaitMenu("Btn_WalkAcross");
    choose("Btn_WalkAcross");
    driver.until("Btn_SignalStop", 60);  // the screen checked at each step as the sign nears
    choose("Btn_SignalStop");
    awaitMenu("Btn_Success_Home");
}

// At the guide the handlebar waits with the bicycle, where it floated alone at the foot of each eye; on the ride the
// pupil looks down onto it, its grips and its bell.
TEST_F(ViewerRide, TheHandlebarComesWithTheBicycleWithItsGripsAndBell) {
    EXPECT_FALSE(driver.isVisible("Handle"));
    choose("Btn_GuideStart");
    driver.rest();
    driver.turn(0, -40);
    driver.wait(0.2f);
    for (const char* part : {"Handle/Grip_L", "Handle/Grip_R", "Handle/Bell"})
        EXPECT_EQ(outsideEachEye<Renderer>(*driver.find(part)), List<String>{}) << part;
}

// The car parked on the road ahead, which the first phase rides round, looks like one: a body, a cabin with its
// windows, wheels and tail lamps, where a plain red box stood; the obstacle at the roadside is a traffic cone, and the
// walk sign at the crosswalk a dark head with its red lamp above the lit green one, where a green ball topped a pole.
TEST_F(ViewerRide, TheParkedCarTheObstacleAndTheWalkSignLookLikeWhatTheyAre) {
    driver.gaze("Parked_Car");
    driver.wait(0.2f);
    for (const char* part : {"Parked_Car/Body", "Parked_Car/Windows", "Parked_Car/Wheel_BL", "Parked_Car/Wheel_BR",
                             "Parked_Car/Lamp_L", "Parked_Car/Lamp_R"})
        EXPECT_EQ(outsideEachEye<Renderer>(*driver.find(part)), List<String>{}) << part;
    EXPECT_EQ(driver.get<MeshRenderer>("Obstacle")->shape(), Shape::Cone);
    const auto heightOf = [&](const char* part) { return driver.get<MeshRenderer>(part)->bounds().center.y; };
    EXPECT_GT(heightOf("Walk_Red"), heightOf("Walk_Green"));
    EXPECT_GT(driver.get<MeshRenderer>("Walk_Head")->bounds().size.y,
              driver.get<MeshRenderer>("Walk_Green")->bounds().size.y * 2);
}

// The safety balls on the board stayed five whatever rule the pupil broke: each broken rule takes one away.
TEST_F(ViewerRide, ABrokenRuleTakesABallOffTheBoard) {
    choose("Btn_GuideStart");
    driver.waitFor([&] { return driver.find("Fail/Fail_2")->activeInHierarchy(); }, "the broken rule", 30);
    driver.gaze("Lives");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Lives/Ball_1"));
    for (const char* ball : {"Lives/Ball_2", "Lives/Ball_3", "Lives/Ball_4", "Lives/Ball_5"})
        EXPECT_TRUE(driver.isVisible(ball)) << ball;
}

// A pupil who left the ride to the catalogue as the bicycle rolled and opened the lesson again rode on through the
// fade before the first phase, so that the bell question came some 12 m further down the road, too late for the ring
// to fill before the pedestrian: each ride starts as the first did.
TEST_F(ViewerRide, RidesAsAtFirstWhenLaunchedAgain) {
    const auto toTheBellQuestion = [&] {
        choose("Btn_GuideStart");
        driver.waitFor([&] { return driver.find("Phase2_Options")->activeInHierarchy(); }, "the bell question", 20);
        return player->position().z;
    };
    const float first = toTheBellQuestion();
    driver.key("back");
    driver.untilScene("#01.Index", 20);
    driver.until("체험하기", 10);
    driver.key("Escape");
    driver.untilScene("Main", 20);
    intoTheRide();
    EXPECT_NEAR(toTheBellQuestion(), first, 0.5f);
    choose("Btn_Bell");
    driver.waitFor([&] { return system->ContentPhaseListIndex() == 2; }, "the pedestrian passed", 10);
    EXPECT_NEAR(driver.find("Pedestrian")->position().x, -5, 0.1f);
    EXPECT_EQ(ballsLost(), 0);
}

TEST_F(ViewerRide, TheBackKeyLeadsToTheIndexSeenFlat) {
    driver.key("back");
    driver.untilScene("#01.Index", 20);
    // The index is drawn flat, which the viewer's two eyes would hide.
    driver.until("체험하기", 10);
    EXPECT_FALSE(Stereo::isActive());
    driver.tap("체험하기");
    driver.tap("VR 모드");
    driver.untilScene("#3_SCENE_BicycleExperience HMD", 20);
    driver.waitFor([] { return Stereo::isActive(); }, "the viewer again");
}

/// From the launch through the index's way in, in the viewer, to the ride.
void intoTheViewerRide(Driver& driver) {
    driver.launch("c000300111");
    driver.untilScene("#01.Index");
    driver.until("체험하기");
    driver.tap("체험하기");
    driver.tap("VR 모드");
    driver.untilScene("#3_SCENE_BicycleExperience HMD", 20);
}

// In the viewer of a small tablet the guide that rides along before the pupil, its title and what the test asks,
// stood 10 and 11 pixels high in each eye: they read there now.
class ViewerRideOnASmallTablet : public testing::Test {
protected:
    const ScreenSize screen{1024, 600};
    Driver driver;

    void intoTheRide() { intoTheViewerRide(driver); }
};

TEST_F(ViewerRideOnASmallTablet, ReadsTheGuide) {
    intoTheRide();
    driver.waitFor([&] { return driver.find("Btn_GuideStart")->activeInHierarchy(); }, "the guide", 40);
    driver.gaze("Guide/Guide_Text");
    for (const char* name : {"Guide/Guide_Title", "Guide/Guide_Text"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
}

// The message of a broken rule on the same board, its title and what the pupil did wrong, stood 11 and 8 pixels high
// in each eye of a small tablet, and 10 on a 16:10 one.
TEST_F(ViewerRideOnASmallTablet, ReadsABrokenRulesMessage) {
    intoTheRide();
    for (const char* button : {"Btn_GuideStart", "Btn_NoBell"}) {
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 40);
        driver.gaze(button);
        driver.waitFor([&] { return GazeOnset::lastChoice().ends_with(button); }, button, 3);
    }
    driver.waitFor([&] { return driver.find("Fail/Fail_2")->activeInHierarchy(); }, "the broken rule", 20);
    driver.gaze("Fail/Fail_2");
    driver.wait(0.3f);
    for (const char* name : {"Fail/Fail_Title", "Fail/Fail_2"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
    // Its two ways on stand within the card, as they stood out past its sides.
    const Rect card = *Sight::screenArea(*driver.find("Fail"));
    for (const char* button : {"Fail/Fail_Buttons/Btn_Continue", "Fail/Fail_Buttons/Btn_Restart"}) {
        const Rect drawn = *Sight::screenArea(*driver.find(button));
        EXPECT_EQ(card.intersection(drawn), drawn) << button;
    }
}

// The message that pops up over the road on the same board as the ride goes on stood 10 pixels high in each eye of a
// small tablet.
TEST_F(ViewerRideOnASmallTablet, ReadsTheRidesMessage) {
    intoTheRide();
    driver.waitFor([&] { return driver.find("Btn_GuideStart")->activeInHierarchy(); }, "the guide", 40);
    driver.gaze("Btn_GuideStart");
    driver.waitFor([&] { return GazeOnset::lastChoice().ends_with("Btn_GuideStart"); }, "Btn_GuideStart", 3);
    driver.waitFor([&] { return driver.find("Popup/Popup_Text")->activeInHierarchy(); }, "the message", 40);
    driver.gaze("Popup/Popup_Text");
    driver.wait(0.3f);
    EXPECT_GE(letterPixels(*driver.get<Text>("Popup/Popup_Text")), 12);
}

// The guide's start button, the clock and the safety balls on the same board stood 11 pixels high in each eye of a
// small tablet, and a lost ball shrank away through smaller sizes still: they read now, and a lost ball swells and is
// gone.
TEST_F(ViewerRideOnASmallTablet, ReadsTheStartTheClockAndTheBalls) {
    driver.checksLetterSizes = true;
    intoTheRide();
    driver.waitFor([&] { return driver.find("Btn_GuideStart")->activeInHierarchy(); }, "the guide", 40);
    driver.wait(0.5f);
    EXPECT_GE(letterPixels(*driver.get<Text>("Btn_GuideStart/Text")), 12);
    driver.gaze("Btn_GuideStart");
    driver.waitFor([&] { return GazeOnset::lastChoice().ends_with("Btn_GuideStart"); }, "Btn_GuideStart", 3);
    driver.waitFor([&] { return driver.find("Fail/Fail_2")->activeInHierarchy(); }, "the broken rule", 30);
    driver.gaze("Lives");
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("Lives/Ball_1"));
    for (const char* name : {"Timer/Timer_Text", "Lives/Ball_2", "Lives/Ball_3", "Lives/Ball_4", "Lives/Ball_5"})
        EXPECT_GE(letterPixels(*driver.get<Text>(name)), 12) << name;
}

// The minimap's signs in the corner of the same board stood 11 pixels high in each eye of a small tablet: they read
// now, within their panel.
TEST_F(ViewerRideOnASmallTablet, ReadsTheMinimap) {
    intoTheRide();
    driver.waitFor([&] { return driver.find("Btn_GuideStart")->activeInHierarchy(); }, "the guide", 40);
    driver.gaze("Btn_GuideStart");
    driver.waitFor([&] { return GazeOnset::lastChoice().ends_with("Btn_GuideStart"); }, "Btn_GuideStart", 3);
    driver.waitFor([&] { return driver.find("Minimap/Minimap_Text")->activeInHierarchy(); }, "the minimap", 40);
    driver.gaze("Minimap/Minimap_Text");
    driver.wait(0.3f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Minimap/Minimap_Text")), 12);
    const Rect panel = *Sight::screenArea(*driver.find("Minimap"));
    const Rect signs = *Sight::screenArea(*driver.find("Minimap/Minimap_Text"));
    EXPECT_EQ(panel.intersection(signs), signs);
}

/// The viewer's ride on the screen of the test's size.
class ViewerRideOnScreen : public testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        const auto [width, height] = GetParam();
        screen.emplace(width, height);
        intoTheViewerRide(driver);
    }
    void choose(const String& button) {
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 60);
        driver.gaze(button);
        driver.waitFor([&] { return GazeOnset::lastChoice().ends_with(button); }, "the ring on " + button, 3);
    }

    std::optional<ScreenSize> screen;
    Driver driver;
};

String screenName(const testing::TestParamInfo<std::pair<int, int>>& info) {
    return toText(info.param.first) + "x" + toText(info.param.second);
}

// The board that rides along before the pupil, its minimap and the crossing's question with its answers, lies whole in
// each eye as the eyes rest on either answer and after the head has turned far to either side: fixed before the
// bicycle, it ran past the right edge of each eye as the head turned left to the first answer, and out of sight as it
// turned further.
using BoardOnScreen = ViewerRideOnScreen;
TEST_P(BoardOnScreen, StandsWholeInEachEyeAsTheHeadTurns) {
    choose("Btn_GuideStart");
    choose("Btn_Bell");
    driver.waitFor([&] { return driver.find("Btn_WalkAcross")->activeInHierarchy(); }, "the crossing", 60);
    const std::pair<const char*, std::function<void()>> looks[] = {
        {"on the first answer", [&] { driver.gaze("Btn_WalkAcross"); }},
        {"on the second answer", [&] { driver.gaze("Btn_RideAcross"); }},
        {"turned 40 degrees left", [&] { driver.turn(-40, 0); }},
        {"turned 40 degrees right", [&] { driver.turn(80, 0); }}};
    for (const auto& [how, look] : looks) {
        look();
        driver.wait(1);
        Sight::lookAgain();
        for (const char* part : {"Minimap", "Question"})
            EXPECT_EQ(join(outsideEachEye(*driver.find(part)), "; "), "") << "the eyes " << how;
    }
}
INSTANTIATE_TEST_SUITE_P(Screens, BoardOnScreen,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768),
                                         std::pair(2160, 1080)),
                         screenName);

// The seventh phase's two answers, in a column beneath its question, were named 11 to 12 pixels high in each eye of a
// small tablet as the pupil looked at them, the first on two lines: they read on each screen, as the crosswalk's do.
TEST(ViewerRideOnEachScreen, NamesEveryAnswerLargeEnough) {
    onEachScreen({{1024, 600}, {1280, 720}, {2732, 2048}}, [](Driver& driver, int width, int height) {
        // Nor does any other letter on the way stand too small: the stop sign at the crossroads stood 10 pixels high
        // in each eye of the small tablet as the bicycle came up to it, and shows now once it reads.
        driver.checksLetterSizes = true;
        intoTheViewerRide(driver);
        const auto choose = [&](const String& button) {
            driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 60);
            const int64_t before = GazeOnset::choices();
            driver.gaze(button);
            driver.waitFor([&] { return GazeOnset::choices() > before && GazeOnset::lastChoice().ends_with(button); },
                           "the ring on " + button, 3);
        };
        // Each answer as the pupil looks at it, once the menu has come and the gaze rested.
        const auto reads = [&](const List<String>& answers) {
            driver.waitFor([&] { return bool(findNode(answers[0])); }, answers[0], 60);
            driver.holdStill(6);
            for (const String& answer : answers) {
                driver.gaze(answer);
                driver.wait(0.1f);
                Sight::lookAgain();
                EXPECT_GE(letterPixels(*driver.get<Text>(answer + "/Text")), ScreenCheck::smallestLetters)
                    << width << " x " << height << " " << answer;
            }
        };
        choose("Btn_GuideStart");
        driver.waitFor([&] { return driver.find("Phase2_Options")->activeInHierarchy(); }, "the bell question", 20);
        choose("Btn_Bell");
        reads({"Btn_WalkAcross", "Btn_RideAcross"});
        choose("Btn_WalkAcross");
        reads({"Btn_SignalStop", "Btn_NoStop"});
    });
}

}  // namespace vq::app::c000300111
