#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300032/roads.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"

namespace vq::app::c000300032 {
namespace {

class RoadsPupil : public ScenarioPupil {
protected:
    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
    /// Plays from the title to the ambulance's data sent, where the panel of the traffic situation comes.
    void playToTheTrafficGame();
};

void RoadsPupil::playToTheTrafficGame() {
    begin("c000300032", "LF01", 3);

    press("Closed/Btn_Open");
    EXPECT_EQ(score(), 50) << "the explanation's points come at its start";
    press("CITS_simul/Btn");
    driver.until("CITS_Set", 30);
    press("Quiz/Answers/Answer_1");
    EXPECT_EQ(score(), 90) << "the simulation's 50, and a wrong answer costs 10";
    press("Quiz/Answers/Answer_2");
    driver.untilScene("LF01_3_1", 60);
    EXPECT_EQ(score(), 140);

    press("Detector/Lens");
    for (int n = 1; n <= 6; ++n) press("Car_" + toText(n) + "/Body", false);
    EXPECT_TRUE(driver.find("Cars/Group")->get<Button>()->enabled()) << "six selections do not run the cars off";
    press("Cars/Group", false);
    EXPECT_FALSE(driver.find("Bike_1")->get<ScannerObject>()->scaneActive) << "the group's vehicles stop pulsing";
    press("CITS_send/Btn");
    driver.waitFor([&] { return score() == 290; }, "150 for the ambulance's data", 10);
}

void RoadsPupil::playToTheEnd() {
    playToTheTrafficGame();

    // A wrong press only sounds; then the ten steps of the order win.
    press("TrafficSituation/Buttons/Btn_1");
    EXPECT_EQ(driver.get<c000300032_TrafficSituation_LF01_3_1>("TrafficSituation")->StepStep, 0);
    for (const int right : {3, 2, 1, 0, 1, 3, 2, 1, 0, 3}) {
        press("TrafficSituation/Buttons/Btn_" + toText(right + 1), false);
    }
    EXPECT_EQ(driver.get<c000300032_TrafficSituation_LF01_3_1>("TrafficSituation")->StepStep, 10);
    press("TrafficSituation/Buttons/Btn_1", false);
    driver.until("CITSClear", 20);
    driver.waitFor([&] { return score() == 290 + 50 + 50; }, "the win and the scene's own 50", 10);
    press("OXQuiz/Answer_O");
    driver.untilScene("LF01_4_1", 60);
    EXPECT_EQ(score(), 440);

    for (int n = 1; n <= 3; ++n) press("Service_movie/Buttons/Btn_" + toText(n), true, 120);
    press("CITS_simul/Btn", true, 120);
    driver.untilScene("LF01_4_2", 30);
    EXPECT_EQ(score(), 440 + 150 + 50);
    driver.untilScene("LF01_4_3", 60);
    press("Quiz/Answers/Answer_2");
    driver.untilScene("LF01_5_1", 60);
    EXPECT_EQ(score(), 690);

    end(690, true);
}

TEST_P(RoadsPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// The countdown's plate on the traffic situation's panel comes with its seconds: before the try and after the win it
// stood empty in the panel's corner.
TEST_P(RoadsPupil, TheTrafficGamesCountdownShowsNoEmptyPlate) {
    playToTheTrafficGame();
    driver.until("TrafficSituation/Map1", 30);
    EXPECT_FALSE(driver.isVisible("TrafficSituation/Timer")) << "before the try";
    driver.until("TrafficSituation/Hint", 60);
    EXPECT_TRUE(driver.isVisible("TrafficSituation/Timer"));
    EXPECT_EQ(driver.text("TrafficSituation/Timer"), "30");
    for (const int right : {3, 2, 1, 0, 1, 3, 2, 1, 0, 3}) {
        press("TrafficSituation/Buttons/Btn_" + toText(right + 1), false);
    }
    driver.until("TrafficSituation/Map2", 20);
    EXPECT_TRUE(driver.isVisible("TrafficSituation"));
    EXPECT_FALSE(driver.isVisible("TrafficSituation/Timer")) << "after the win";
}

// On a small tablet, on its screen and in each eye of its viewer, the words under the picture of the connected roads,
// the quiz's answers, the marks over the cars and the four signals' buttons, squeezed into one row, stood just under 12
// pixels high: every letter of the play reads there now.
TEST_P(RoadsPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// On a small tablet the roadside unit of the simulation and the signs of the data the cars send were drawn 8 and 9
// pixels high, on the screen and in each eye: as the simulation runs, they read.
TEST_P(RoadsPupil, OnASmallTabletTheSimulationsNamesRead) {
    const ScreenSize screen(1024, 600);
    begin("c000300032", "LF01", 3);
    press("Closed/Btn_Open");
    press("CITS_simul/Btn");
    driver.until("CITS_Set", 30);
    for (const char* text :
         {"Detector/Tag/Plate/Text", "Car_1/Signal/Plate/Text", "Car_2/Signal/Plate/Text", "Car_3/Signal/Plate/Text"}) {
        driver.gaze(text);
        driver.wait(0.3f);
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

// There too, in the game of the detector and the cars, the detector camera's name stood 9 pixels high: it reads where
// the pupil looks at it, and so do the names of the cars, the motorbikes and the ambulance.
TEST_P(RoadsPupil, OnASmallTabletTheDetectorGamesNamesRead) {
    const ScreenSize screen(1024, 600);
    begin("c000300032", "LF01", 3);
    press("Closed/Btn_Open");
    press("CITS_simul/Btn");
    driver.until("CITS_Set", 30);
    press("Quiz/Answers/Answer_2");
    driver.untilScene("LF01_3_1", 60);
    driver.until("Detector/Lens", 30);
    for (const char* text : {"Detector/Lens/Tag/Plate/Text", "Car_1/Body/Tag/Plate/Text", "Cars/Group/Tag/Plate/Text",
                             "Ambulance/Body/Tag/Plate/Text"}) {
        driver.gaze(text);
        driver.wait(0.3f);
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

// The vehicles that make way for the ambulance were coloured blocks on the road, the motorbikes grey bricks: each
// stands on its wheels, the cars, the van, the bus and the truck with the windows of their cabs, the ambulance with
// its windscreen, on the screen and in the viewer.
TEST_P(RoadsPupil, EachVehicleStandsOnItsWheelsWithItsWindows) {
    scenario::startAtChapter(driver, "c000300032", "LF01_3_1", vr());
    driver.until("Detector/Lens", 30);
    List<String> vehicles;
    for (int n = 1; n <= 6; ++n) vehicles.add(formatText("Car_{0}/Body", n));
    for (int n = 1; n <= 4; ++n) vehicles.add(formatText("Cars/Group/Bike_{0}", n));
    vehicles.add("Ambulance/Body");
    for (const String& vehicle : vehicles) {
        driver.gaze(vehicle);
        driver.wait(0.3f);
        int wheels = 0;
        for (const Ref<Node>& part : driver.find(vehicle)->descendants())
            if (part->name().starts_with("Wheel_") && driver.isVisible(part)) ++wheels;
        EXPECT_GE(wheels, 2) << vehicle;
        if (vehicle.find("Bike") == String::npos) {
            const String glass = vehicle.starts_with("Ambulance") ? "/Windscreen" : "/Cab";
            EXPECT_TRUE(driver.isVisible(vehicle + glass)) << vehicle;
        }
    }
}

// On a small tablet the names painted on the three services' buttons stood some 10 pixels high, on the screen and in
// each eye: each name reads beside its sign. Above them, where the films play, a blank white field filled the panel
// until the first film came: the connected road stands there.
TEST_P(RoadsPupil, OnASmallTabletTheServicesNamesReadUnderThePictureOfTheirRoad) {
    const ScreenSize screen(1024, 600);
    scenario::startAtChapter(driver, "c000300032", "LF01_4_1", vr());
    driver.until("Service_movie/Buttons/Btn_3", 30);
    driver.gaze("Service_movie/Buttons/Btn_2");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Service_movie/Films/Screen") &&
                driver.get<Image>("Service_movie/Films/Screen")->sprite())
        << "before the first film";
    scenario::expectNoCaptionTooSmallToRead(
        driver, {"Service_movie/Buttons/Btn_1", "Service_movie/Buttons/Btn_2", "Service_movie/Buttons/Btn_3"});
}

// In the viewer on a small tablet the avatars' pictures carry no words under the 12 pixels that a pupil reads: each
// picture's caption stood some 7 pixels high, a smudge under the avatar's name.
TEST(RoadsAvatars, ThePicturesOnTheChoiceCarryNoWordsTooSmallToRead) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch("c000300032");
    driver.until("Btn_VR", 60);
    driver.tap("Btn_VR");
    driver.until("Row/Avatar_3/Picture", 90);
    scenario::expectNoCaptionTooSmallToRead(driver,
                                            {"Row/Avatar_1/Picture", "Row/Avatar_2/Picture", "Row/Avatar_3/Picture"});
}

// The traffic researcher and the road manager on the choice wore space suits, the pictures of the space lessons: each
// of the three shows a worker of the roads, on the choice and on the chosen one's card.
TEST(RoadsAvatars, NoneOfTheRoadExpertsWearsASpaceSuit) {
    Driver driver;
    driver.launch("c000300032");
    driver.until("Btn_VR", 60);
    driver.tap("Btn_3D");
    for (int n = 1; n <= 3; ++n) {
        const String name = formatText("Row/Avatar_{0}/Picture", n);
        driver.until(name, 90);
        EXPECT_EQ(driver.get<Image>(name)->sprite()->emoji.find("🚀"), String::npos) << name;
    }
    driver.tap("Row/Avatar_2");
    driver.until("AvatarInfo/Info", 10);
    EXPECT_EQ(driver.get<Image>("AvatarInfo/Info")->sprite()->emoji.find("🚀"), String::npos);
}

// On a small tablet the words of the two buttons that choose the view stood hardly 12 pixels high, and under it in
// each eye as the pupil in the viewer looked about before the first chapter came: they read there now, as a random
// play that met it shows.
TEST(RoadsModeChoice, OnASmallTabletTheViewButtonsWordsRead) {
    const ScreenSize screen(1024, 600);
    replayRandomPlay("c000300032",
                     {.seed = 5, .seconds = 6, .screen = Driver::ScreenChecks::InLessons, .letters = true});
}

// In 3D at rest, on every screen, the mission board, which the view carries, covered the top left corner of the panel
// that tells of the ambulance detected: the panel stands clear of it.
TEST(RoadsDetector, AtRestInThreeDimensionsTheDetectedAmbulancesPanelStandsClearOfTheMissionBoard) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        Main::Clear();
        scenario::startAtChapter(driver, "c000300032", "LF01_3_1", false);
        driver.waitFor([&] { return driver.get<Button>("Detector/Lens")->isUsable(); }, "the detector's lens", 90);
        driver.tap("Detector/Lens");
        driver.until("EmergencyDetector", 60);
        scenario::expectClearOfTheMissionBoard(driver, "EmergencyDetector");
    });
}

INSTANTIATE_TEST_SUITE_P(, RoadsPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(RoadsModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300032");
}

}  // namespace
}  // namespace vq::app::c000300032
