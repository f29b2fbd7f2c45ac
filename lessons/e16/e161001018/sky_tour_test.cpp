#include "lessons/e16/e161001018/sky_tour.h"
#include "common/vr/menu_lesson_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161001018 {
namespace {

class E161001018 : public VrMenuLessonTest {
protected:
    SpeedController& speed() { return *driver.get<SpeedController>("Speed"); }
    CameraMoveController& mover() { return *driver.get<CameraMoveController>("Mover"); }
    float earthSpin() { return speed().earthRotation->planetSpeedRotation; }
    /// Keeps the eyes on it as the viewer rides along, as a pupil turns the head.
    void followWithTheEyes(const String& name) {
        for (int i = 0; i < 20 && driver.find(name)->activeInHierarchy(); ++i) {
            driver.gaze(name);
            driver.wait(0.1f);
        }
    }
    void startTour(const String& mode = "3D로 보기") {
        enter("e161001018", mode);
        EXPECT_TRUE(driver.find("Contents")->active()) << "the start button opens the model";
        driver.waitFor([&] { return driver.find("SpeedCanvas")->active(); }, "the opening narration ends", 120);
    }
};

TEST_F(E161001018, TheOpeningOffersThePointsThenTheGazeStepsTheSpeedsAndPauses) {
    startTour();
    EXPECT_FALSE(driver.find("Marker_3")->active()) << "the point where the pupil stands stays off";
    EXPECT_FALSE(driver.get<Collider>("Point_Start")->enabled());
    EXPECT_TRUE(driver.get<Collider>("Point_Sun")->enabled());
    EXPECT_EQ(earthSpin(), 120);

    dwellOn("Btn_Fast");
    EXPECT_EQ(speed().curSpeedState, SpeedController::SpeedState::Fast);
    EXPECT_FLOAT_EQ(earthSpin(), 240);
    driver.gaze("Btn_Pause");  // leave the button, then come back at once
    driver.wait(0.2f);
    driver.gaze("Btn_Fast");
    driver.wait(2);
    EXPECT_FLOAT_EQ(earthSpin(), 1200);
    EXPECT_FLOAT_EQ(driver.get<Animator>("EarthOrbit")->speed, 0.5f);
    EXPECT_FLOAT_EQ(driver.get<CanvasGroup>("Btn_Fast")->alpha(), 0.47f) << "the fastest speed dims its button";
    EXPECT_FALSE(driver.find("Btn_Fast")->getInChildren<Collider>(Inactive::Include)->enabled());

    dwellOn("Btn_Pause");
    driver.wait(2);
    EXPECT_EQ(earthSpin(), 0) << "the eyes resting after a pause do not resume";
    EXPECT_EQ(driver.get<Animator>("MoonOrbit")->speed, 0);
    EXPECT_TRUE(driver.find("Btn_Play")->active());
    EXPECT_FALSE(driver.find("Btn_Fast")->active());
    EXPECT_EQ(speed().curSpeedState, SpeedController::SpeedState::VeryFast) << "a pause keeps the speed";
}

TEST_F(E161001018, APointCarriesTheViewerToTheEarthWhereTheSpeedsHalveAndOnToTheSun) {
    startTour();
    dwellOn("Btn_Pause");  // the earth stands still to be gazed at
    dwellOn("Point_Earth");
    driver.wait(1);
    EXPECT_EQ(mover().curPlayerPos, CameraMoveController::PlayerPos::Earth);
    EXPECT_LT(distance(driver.find("Player")->position(), driver.find("EarthStand")->position()), 0.01f);
    EXPECT_FALSE(driver.find("Marker_1")->active());
    EXPECT_TRUE(driver.find("Marker_3")->active()) << "the way back is offered";
    driver.gaze("Point_Sun");
    EXPECT_GT(dot(driver.find("Tag_0")->forward(), Camera::main()->node().forward()), 0.9f)
        << "seen from the earth the sun's name reads rightly, not mirrored";
    EXPECT_NEAR(driver.find("SpeedCanvas")->position().y, driver.find("SunPlanet")->position().y - 35, 0.01f);
    const float startSize = 1 / distance(driver.find("StartStand")->position(), Vec3(0, -7, 40));
    const auto apparentSize = [&] {
        return driver.find("SpeedCanvas")->localScale().x /
               distance(driver.find("Player")->position(), driver.find("SpeedCanvas")->position());
    };
    EXPECT_NEAR(apparentSize() / startSize, 1, 0.1f) << "far off by the sun, the buttons read as large as at the start";

    dwellOn("Btn_Play");
    EXPECT_FLOAT_EQ(earthSpin(), 60) << "on the earth everything turns at half speed";
    EXPECT_FLOAT_EQ(driver.get<Animator>("EarthOrbit")->speed, 0.025f);
    driver.wait(0.5f);
    EXPECT_LT(distance(driver.find("Player")->position(), driver.find("EarthStand")->position()), 0.2f)
        << "the viewer rides along with the earth";

    followWithTheEyes("Btn_Pause");
    EXPECT_EQ(earthSpin(), 0);
    dwellOn("Point_Sun");
    driver.wait(1);
    EXPECT_EQ(mover().curPlayerPos, CameraMoveController::PlayerPos::Sun);
    EXPECT_NEAR(driver.find("SpeedCanvas")->position().y, driver.find("EarthPlanet")->position().y - 15, 0.01f);
    dwellOn("Btn_Play");
    EXPECT_FLOAT_EQ(earthSpin(), 120) << "away from the earth the speeds are whole again";
    EXPECT_LT(distance(driver.find("Player")->position(), driver.find("SunStand")->position()), 0.01f);
    Vec3 toEarth = driver.find("EarthPlanet")->position() - driver.find("SunPlanet")->position();
    toEarth.y = 0;
    EXPECT_GT(dot(driver.find("Player")->forward(), toEarth.normalized()), 0.99f) << "the sun's view faces the earth";

    dwellOn("Point_Start");
    driver.wait(1);
    EXPECT_EQ(mover().curPlayerPos, CameraMoveController::PlayerPos::StartingPoint);
    EXPECT_LT(distance(driver.find("Player")->position(), driver.find("StartStand")->position()), 0.01f);
    EXPECT_NEAR(driver.find("SpeedCanvas")->position().z, 40, 0.01f) << "the buttons return to their place";
    EXPECT_FLOAT_EQ(driver.find("SpeedCanvas")->localScale().x, 1) << "and to their size";
    EXPECT_FALSE(driver.find("Marker_3")->active());
}

// The moon runs round the earth in a few seconds: a pupil who follows its point with the head reaches it as the still
// sun and earth are reached.
TEST_F(E161001018, FollowingTheMovingMoonsPointWithTheEyesCarriesTheViewerThere) {
    startTour();
    driver.holdStill(Driver::stillSeconds);
    for (int i = 0; i < 30 && mover().curPlayerPos == CameraMoveController::PlayerPos::StartingPoint; ++i) {
        driver.gaze("Point_Moon");
        driver.wait(0.1f);
    }
    driver.wait(1);
    EXPECT_EQ(mover().curPlayerPos, CameraMoveController::PlayerPos::Moon);
    EXPECT_LT(distance(driver.find("Player")->position(), driver.find("MoonStand")->position()), 1)
        << "the viewer rides along with the moon";
}

// On a small tablet the names over the sun, the earth, the moon and the start read from every place of the tour, on the
// screen and in each eye of the viewer, and so do the menu's words above the view: the names stood 7 to 10 pixels high
// from afar and the menu's 10 and 11.
TEST_F(E161001018, ThePointsNamesAndTheMenuReadFromEveryPlaceOnASmallTablet) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        const ScreenSize tablet(1024, 600);
        startTour(mode);
        driver.checksLetterSizes = true;
        const auto lookAt = [&](List<const char*> parts) {
            for (const char* part : parts) {
                driver.gaze(part);
                driver.step();
            }
        };
        dwellOn("Btn_Pause");
        lookAt({"Point_Sun", "Point_Earth", "Point_Moon", "PreviousMenu", "HomeBtn", "ExitBtn"});
        dwellOn("Point_Earth");
        driver.wait(1);
        lookAt({"Point_Sun", "Point_Moon", "Point_Start"});
        dwellOn("Point_Sun");
        driver.wait(1);
        lookAt({"Point_Earth", "Point_Moon", "Point_Start"});
        dwellOn("Point_Start");
        driver.wait(1);
        lookAt({"Point_Sun", "Point_Earth"});
    }
}

// From the start, as the moon goes round the earth, the moon's name passes under the earth's: the two plates lay on
// each other nearly all the time, the moon's words over the foot of the earth's.
TEST_F(E161001018, TheMoonsNamePassesUnderTheEarthsFromTheStart) {
    startTour();
    const float round = 3 / driver.get<Animator>("MoonOrbit")->speed;  // its 3 s clip at the starting speed
    for (float waited = 0; waited < round; waited += 0.1f) {
        driver.gaze("Point_Earth");
        driver.wait(0.1f);
        Sight::lookAgain();
        const std::optional<Rect> earth = Sight::screenArea(*driver.find("TagText_1"));
        const std::optional<Rect> moon = Sight::screenArea(*driver.find("TagText_2"));
        ASSERT_TRUE(earth && moon) << "both names are in sight at " << waited << " s";
        EXPECT_FALSE(earth->overlaps(*moon)) << "at " << waited << " s";
    }
}

// At the sun, as the earth goes round, the speed buttons that stand below the earth never lie on the menu's: the menu
// stood below the view, and for a quarter of each round the speed buttons swept through it, one row on the other.
TEST_F(E161001018, AtTheSunTheSpeedButtonsKeepClearOfTheMenu) {
    startTour();
    dwellOn("Point_Sun");
    driver.wait(1);
    const float round = 3 / driver.get<Animator>("EarthOrbit")->speed;
    for (float waited = 0; waited < round; waited += 1) {
        driver.gaze("EarthBody");  // the speed buttons below it in sight, and no dwell on any
        driver.wait(1);
        Sight::lookAgain();
        for (const char* speed : {"Btn_Slow", "Btn_Pause", "Btn_Fast"}) {
            const std::optional<Rect> button = Sight::screenArea(*driver.find(speed));
            for (const char* menu : {"PreviousMenu", "HomeBtn", "ExitBtn"}) {
                const std::optional<Rect> other = Sight::screenArea(*driver.find(menu));
                EXPECT_FALSE(button && other && button->overlaps(*other))
                    << speed << " under " << menu << " at " << waited << " s";
            }
        }
    }
}

// At every screen size, on the screen and in each eye of the viewer, the menu above the view lies wholly out of sight
// at rest, on the title page and on the tour, and whole as the pupil looks up to it, each button as the eyes rest on
// it: it stood across the top edge, only the lower halves of its words showing.
TEST_F(E161001018, TheMenuIsWholeWhereverItIsSeen) {
    const List<const char*> menu = {"PreviousMenu", "HomeBtn", "ExitBtn"};
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        const bool viewer = String(mode) == "VR로 보기";
        for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}) {
            SCOPED_TRACE(std::string(mode) + " " + std::to_string(width) + "x" + std::to_string(height));
            const ScreenSize screen(width, height);
            const auto outOfSight = [&](const char* where) {
                Sight::lookAgain();
                for (const char* button : menu) {
                    EXPECT_TRUE(areaInEachEye(*driver.find(button)).empty()) << button << " shows " << where;
                }
            };
            const auto wholeFromEachButton = [&] {
                for (const char* looked : menu) {
                    driver.gaze(looked);
                    driver.step();
                    Sight::lookAgain();
                    // each button whole as the eyes rest on it, and the whole row from its middle
                    for (const char* button : menu) {
                        if (button != looked && String(looked) != "HomeBtn") continue;
                        const Node& node = *driver.find(button);
                        EXPECT_EQ(viewer ? outsideEachEye(node) : outsideTheScreen(node), List<String>{})
                            << "looking at " << looked;
                    }
                }
            };
            driver.launch("e161001018");
            driver.untilHidden("BackPanel");
            driver.tap(mode);
            driver.untilHidden("Loading");
            driver.holdStill(1);
            outOfSight("over the title page");
            wholeFromEachButton();
            driver.gaze("StartBtn");
            driver.waitFor([&] { return driver.find("SpeedCanvas")->active(); }, "the opening narration ends", 120);
            driver.holdStill(1);
            outOfSight("over the tour");
            wholeFromEachButton();
            lookLevel();  // and the next launch starts with the head level, below the menu
        }
    }
}

// On a small tablet the speed buttons' names read from the start, on the screen and in each eye of the viewer, their
// panel whole in each eye and off the middle of the view: they stood 9 to 10 pixels high there.
TEST_F(E161001018, TheSpeedButtonsReadOnASmallTablet) {
    for (const char* mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        const ScreenSize tablet(1024, 600);
        startTour(mode);
        driver.holdStill(1);
        Sight::lookAgain();
        for (const char* button : {"Btn_Slow", "Btn_Pause", "Btn_Fast"}) {
            EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Caption/Text")), ScreenCheck::smallestLetters)
                << button;
        }
        const Node& panel = *driver.find("SpeedPanel");
        const bool viewer = String(mode) == "VR로 보기";
        EXPECT_EQ(viewer ? outsideEachEye(panel) : outsideTheScreen(panel), List<String>{});
        if (viewer) EXPECT_EQ(onEyeMiddles(panel), List<String>{});
    }
}

TEST_F(E161001018, SpeedsOnTheEarthFollowTheSlowerScale) {
    startTour();
    dwellOn("Btn_Pause");
    speed().PlayRevolutionNRotation(true);
    for (int i = 0; i < 2; ++i) speed().SpeedUp(true);
    EXPECT_FLOAT_EQ(earthSpin(), 1200);
    mover().curPlayerPos = CameraMoveController::PlayerPos::Earth;
    speed().SlowDownOnTheEarth(true);
    EXPECT_FLOAT_EQ(earthSpin(), 240) << "very fast on the earth is twice the start";
    speed().SlowDownOnTheEarth(false);
    EXPECT_FLOAT_EQ(earthSpin(), 1200);

    for (int i = 0; i < 3; ++i) speed().SpeedUp(false);
    EXPECT_EQ(speed().curSpeedState, SpeedController::SpeedState::Slow);
    speed().SlowDownOnTheEarth(true);
    speed().PlayRevolutionNRotation(false);
    speed().PlayRevolutionNRotation(true);
    EXPECT_FLOAT_EQ(earthSpin(), 30);
    EXPECT_FLOAT_EQ(speed().sunRotation->planetSpeedRotation, 1.25f);
    EXPECT_FLOAT_EQ(driver.get<Animator>("EarthOrbit")->speed, 0.0125f);
    EXPECT_FLOAT_EQ(driver.get<Animator>("MoonOrbit")->speed, 0.15f);
}

// In the viewer of a small tablet the speed controls' names read in each eye as the eyes rest on each, where they
// stood just under 12 pixels high.
TEST_F(E161001018, InTheViewerOfASmallTabletTheSpeedsRead) {
    const ScreenSize screen(1024, 600);
    startTour("VR로 보기");
    driver.waitFor([&] { return driver.find("SpeedCanvas")->active(); }, "the opening narration ends", 120);
    for (const char* button : {"Btn_Slow", "Btn_Pause", "Btn_Fast"}) {
        driver.gaze(button);
        driver.step();
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Caption/Text")), ScreenCheck::smallestLetters)
            << button;
    }
}

TEST_F(E161001018, HomeRestartsTheTourAndTheExitLeaves) {
    startTour("VR로 보기");
    EXPECT_TRUE(Stereo::enabled());
    dwellOn("Btn_Slow");
    EXPECT_EQ(speed().curSpeedState, SpeedController::SpeedState::Slow);
    dwellOn("HomeBtn");
    EXPECT_FALSE(driver.find("Contents")->active());
    EXPECT_EQ(speed().curSpeedState, SpeedController::SpeedState::Normal);
    EXPECT_EQ(earthSpin(), 120);
    EXPECT_FALSE(driver.find("SpeedCanvas")->active());
    dwellOn("StartBtn");
    EXPECT_TRUE(driver.find("Contents")->active());
    dwellOn("ExitBtn");
    driver.untilScene("Main");
    EXPECT_FALSE(Stereo::isActive());
}

// Arriving at a place with the head still as it gazed at the point, the pupil looks the way that place faces, to the
// sun from the earth and from the start, to the earth from the sun, on the screen and in the viewer, and sees the sun
// there: the view kept its old heading, and on the earth the pupil saw only the dark of space, the sun behind.
TEST_F(E161001018, EachPlaceFacesItsTargetOnArrival) {
    for (const String mode : {"3D로 보기", "VR로 보기"}) {
        SCOPED_TRACE(mode);
        startTour(mode);
        dwellOn("Btn_Pause");  // the earth stands still to be gazed at
        const struct {
            const char* point;
            const char* from;
            const char* to;
        } jumps[] = {{"Point_Earth", "EarthPlanet", "SunPlanet"},
                     {"Point_Sun", "SunPlanet", "EarthPlanet"},
                     {"Point_Start", "StartPlanet", "SunPlanet"}};
        for (const auto& jump : jumps) {
            dwellOn(jump.point);
            driver.wait(1);
            Vec3 heading = driver.find(jump.to)->position() - driver.find(jump.from)->position();
            heading.y = 0;
            Vec3 forward = Camera::main()->node().forward();
            forward.y = 0;
            EXPECT_GT(dot(forward.normalized(), heading.normalized()), 0.99f) << jump.point;
            Sight::lookAgain();
            if (std::string(jump.to) == "SunPlanet")
                EXPECT_TRUE(Sight::isVisible(*driver.find("SunBody"))) << jump.point;
        }
    }
}

TEST_F(E161001018, WithoutAGyroscopeAFingerBringsTheButtonsAndPointsUnderTheReticle) {
    Device::profile().gyroscope = false;
    driver.launch("e161001018");
    driver.untilHidden("BackPanel");
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellByFinger("StartBtn");
    driver.waitFor([&] { return driver.find("SpeedCanvas")->active(); }, "the opening narration ends", 120);
    dwellByFinger("Btn_Pause");
    EXPECT_EQ(earthSpin(), 0);
    dwellByFinger("Point_Sun");
    driver.wait(1);
    EXPECT_EQ(mover().curPlayerPos, CameraMoveController::PlayerPos::Sun);
    EXPECT_LT(distance(driver.find("Player")->position(), driver.find("SunStand")->position()), 0.01f);
}

class E161001018OnASmallTablet : public E161001018 {
protected:
    const ScreenSize screen{1024, 600};
};

// In the viewer on a small tablet the opening narration's lines are large enough to read, and stay within their glass.
TEST_F(E161001018OnASmallTablet, ItsNarrationReadsInTheViewer) {
    enter("e161001018", "VR로 보기");
    driver.until("NarrationText", 10);
    driver.wait(1);
    Sight::lookAgain();
    for (const String& fault : ScreenCheck::faults(true)) {
        if (contains(fault, "Narration")) ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace vq::app::e161001018
