#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300037/hydrogen.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c000300037 {
namespace {

int score() { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

class HydrogenPupil : public ScenarioPupil {
protected:
    void chapter(const String& name, float timeout = 60) { untilChapter(name, timeout); }

    void expectScore(int total, const String& what) {
        driver.waitFor([&] { return score() == total; }, what, 30);
    }

    /// Plays from the title through every chapter to the catalogue again.
    void playToTheEnd();
    /// Plays from the title to the fuel cell's chapter.
    void playToTheFuelCell();
    /// Plays from the title to the drone's chapter, the last mission.
    void playToTheDrone();
    /// Plays from the title to the oxygen sent to the fuel cell by the shortest way.
    void toTheOxygen();
    /// Plays from the title to the city's game by the shortest way.
    void toTheCity();
    /// The rows of the screenshot that dark letters (below `dark`) cross in `area`, from `from` of its width on and
    /// down to `depth` of its height.
    static int inkRows(const Bitmap& shot, const Rect& area, float dark, float from = 0, float depth = 1) {
        int rows = 0;
        for (int y = int(area.y); y < int(area.y + area.height * depth); ++y) {
            bool ink = false;
            for (int x = int(area.x + area.width * from); x < int(area.max().x) && !ink; ++x)
                ink = relativeLuminance(shot.pixel(x, y)) < dark;
            rows += ink;
        }
        return rows;
    }
    /// As the city's game begins, the dust panel lies clear of every vehicle's name.
    void expectTheDustPanelClearOfTheNames();
};

void HydrogenPupil::playToTheFuelCell() {
    driver.launch("c000300037");
    driver.until("Btn_3D", 60);
    driver.tap(vr() ? "Btn_VR" : "Btn_3D");
    driver.untilScene("EG02_1_0", 10);
    chapter("EG02_1_1");
    press("OnBoad/Btn");
    driver.until("Bus", 10);
    press("Row/Avatar_2", true, 60);
    press("Btn_Ok");

    // The ride runs by itself while the fuel panel blinks.
    chapter("EG02_1_2", 30);
    EXPECT_EQ(Main::instance().contantData.AvatarID, 2);
    driver.until("UIFuelInfo", 20);
    const bool lowFirst = driver.isVisible("UIFuelInfo/Low");
    driver.wait(0.6f);
    EXPECT_NE(driver.isVisible("UIFuelInfo/Low"), lowFirst) << "the fuel panel changes its picture each half second";

    // The tank, the battery wired to the water, the catalyst.
    chapter("EG02_2_1");
    EXPECT_FALSE(driver.find("HGameTank")->activeInHierarchy()) << "the game waits for the tank's inside";
    press("TankFrame/Select/Btn");
    press("BatteryButton/Panel/Btn", true, 60);
    expectScore(50, "50 for the battery");
    driver.waitFor([&] { return driver.isVisible("H2O/Bubbles_H"); }, "the water splitting", 10);
    press("UiSelectCatalyst/Answers/Answer_1", true, 60);
    expectScore(100, "50 for the catalyst");

    // The charge: oxygen, then the ignition; then the quiz.
    chapter("EG02_2_2");
    press("Btn_O2", true, 60);
    press("Btn_Ignition", true, 30);
    expectScore(150, "50 for the ignition");
    driver.until("Frame_5", 20);
    press("QuizUI/Answers/Answer_2", true, 60);
    expectScore(200, "50 for the quiz");

    // The city: a wrong pick costs nothing; each hydrogen vehicle lowers the dust a level.
    chapter("EG02_3_1");
    press("City/Bad_Ship", true, 60);
    driver.wait(1);
    EXPECT_EQ(score(), 200);
    EXPECT_TRUE(driver.isVisible("PM_1"));
    press("City/EG02_City_H_Ship", false);
    driver.until("PM_2", 5);
    press("City/EG02_City_H_Plane", false);
    driver.until("PM_3", 5);
    press("City/EG02_City_H_Vehicle", false);
    expectScore(300, "100 for the clean air");
    EXPECT_FALSE(driver.find("World_dust")->activeInHierarchy());
    press("QuizUI/Answers/Answer_2", true, 60);
    expectScore(350, "50 for the quiz");

    chapter("EG02_4_1");
    chapter("EG02_4_2");
}

void HydrogenPupil::playToTheDrone() {
    // The fuel cell: four cells build the stack, the bulb lights.
    playToTheFuelCell();
    for (int n = 1; n <= 4; ++n) press("HCell_" + toText(n), n == 1, 60);
    expectScore(400, "50 for the stack");
    driver.until("Ions", 5);
    press("BulbSelect", true, 30);
    expectScore(450, "50 for the bulb");
    driver.until("BulbLight/Bulb", 5);

    // The battery pack in three stages, then the sun.
    chapter("EG02_4_3");
    driver.wait(1.5f);  // the chapter's first view, before its mission is told
    EXPECT_FALSE(contains(missionCaption(), "퀴즈")) << "no quiz as the battery pack begins: " << missionCaption();
    press("Stage_1", true, 60);
    expectScore(500, "50 for the first stage");
    press("Stage_2", true, 30);
    expectScore(550, "50 for the second stage");
    driver.until("Stage_3", 10);
    press("UISolarInfo/Btn", true, 60);

    chapter("EG02_4_4");
}

void HydrogenPupil::playToTheEnd() {
    playToTheDrone();
    // The drone: the robot fills it, then it flies.
    press("Btn_Hydrogen", true, 60);
    press("Btn_Start", true, 60);
    expectScore(600, "50 for the flight");

    chapter("EG02_4_6", 60);
    press("OXQuiz/Answer_O", true, 60);
    chapter("EG02_5_1");
    EXPECT_EQ(score(), 650);
    end(650, vr());
}

TEST_P(HydrogenPupil, PlaysFromTheTitleToTheEndAndLeaves) { playToTheEnd(); }

// Once the pupil has boarded the bus, the three faces to choose from, the hydrogen researcher, the station's technician
// and the energy designer, stood each over its name in letters 7 to 9 pixels high on a small tablet, beside the name
// below it: each face is a picture alone now, on the screen and in each eye.
TEST_P(HydrogenPupil, OnASmallTabletTheFacesToChooseCarryNoLettersTooSmallToRead) {
    expectTheFacesToChooseToCarryNoLettersTooSmallToRead("c000300037", "EG02", [&] { press("OnBoad/Btn"); });
}

// On a small tablet, on its screen and in each eye of its viewer, the names of the tank, the station, the battery, the
// catalyst, the city's vehicles, the fuel cells, the electron, the bulb, the robot and the drone stood 7 to 11 pixels
// high; the names of the fossil-fuel vehicles and of the bulb shrank away with them, and the drone's dwindled as it
// flew off: every letter of the play reads there now.
TEST_P(HydrogenPupil, OnASmallTabletEveryLetterOfThePlayReads) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    playToTheEnd();
}

// The bus's name stood just before its windows and turned to face the pupil, who looks down on it from the stop, so
// that its plate leant back into the body and only its stem showed. Wherever the bus stands, the plate lies wholly
// before the body's side, and on a small tablet its letters read, where they came to 11 pixels.
TEST_P(HydrogenPupil, TheBussNameStandsBeforeItsSideAndReads) {
    const ScreenSize screen{1024, 600};
    const auto expectBefore = [&](const char* where) {
        driver.waitFor([&] { return driver.isVisible("Bus/Label/Plate"); }, "the bus's name", 60);
        driver.wait(0.5f);
        Sight::lookAgain();
        const float side = driver.find("Bus/Body")->position().z - 0.5f;
        EXPECT_GE(letterPixels(*driver.get<Text>("Bus/Label/Plate/Text")), ScreenCheck::smallestLetters) << where;
        for (const Vec3& corner : driver.get<UiRect>("Bus/Label/Plate")->worldCorners())
            EXPECT_LT(corner.z, side - 0.02f) << where;
    };
    driver.launch("c000300037");
    driver.until("Btn_3D", 60);
    driver.tap(vr() ? "Btn_VR" : "Btn_3D");
    chapter("EG02_1_1");
    press("OnBoad/Btn");
    expectBefore("at the stop");
    press("Row/Avatar_2", true, 60);
    press("Btn_Ok");
    chapter("EG02_1_2", 30);
    expectBefore("on the ride");
    chapter("EG02_2_1");
    press("TankFrame/Select/Btn");
    press("BatteryButton/Panel/Btn", true, 60);
    press("UiSelectCatalyst/Answers/Answer_1", true, 60);
    chapter("EG02_2_2");
    expectBefore("at the charger");
    // So does the charger's name, where it stood 9 pixels high.
    driver.gaze("Pump/Tag/Plate/Text");
    driver.wait(0.3f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("Pump/Tag/Plate/Text")), ScreenCheck::smallestLetters);
}

// In 3D, the view straight ahead, the line of sight rested on the end of the catalyst quiz's question: it rests in the
// blank band between the question and the answers, on none of their words or faces.
TEST(HydrogenQuiz, InThreeDTheLineOfSightRestsBetweenTheQuestionAndTheAnswers) {
    Driver driver;
    scenario::startAtChapter(driver, "c000300037", "EG02_2_1", false);
    for (const char* button : {"TankFrame/Select/Btn", "BatteryButton/Panel/Btn"}) {
        const Ref<Button> control = driver.get<Button>(button);
        driver.waitFor([&] { return control->node().activeInHierarchy() && control->isUsable(); }, button, 60);
        driver.tap(button);
    }
    EXPECT_EQ(scenario::quizUnderTheDot(driver, "UiSelectCatalyst"), List<String>{});
}

// Once the tank is chosen, the battery's button grows in from nothing as it comes on. A check that first sees the lab
// as the button shows judges its letters once it has grown, where it judged them in that first frame, a pixel high.
TEST(HydrogenBattery, ItsButtonsLettersAreJudgedOnceItHasGrownIn) {
    Driver driver;
    driver.checksLetterSizes = true;
    scenario::startAtChapter(driver, "c000300037", "EG02_2_1", false);
    const Ref<Button> tank = driver.get<Button>("TankFrame/Select/Btn");
    driver.waitFor([&] { return tank->node().activeInHierarchy() && tank->isUsable(); }, "the tank", 60);
    driver.checksScreen = Driver::ScreenChecks::Never;
    driver.tap("TankFrame/Select/Btn");
    driver.checksScreen = Driver::ScreenChecks::InLessons;
    driver.until("BatteryButton/Panel/Btn", 60);
    const Ref<Button> battery = driver.get<Button>("BatteryButton/Panel/Btn");
    driver.waitFor([&] { return battery->isUsable(); }, "the battery offered", 5);
    driver.checkScreen();
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("BatteryButton/Panel/Btn/Text")), ScreenCheck::smallestLetters);
}

// On a tablet of 1180 x 820 the names of the tank's water, battery, gases and catalyst stood under 12 pixels high:
// each reads now where the pupil looks at it, and the gases' names stand before the electrodes.
TEST_P(HydrogenPupil, OnASmallTabletTheTanksNamesReadBeforeItsParts) {
    const ScreenSize screen{1180, 820};
    const auto reads = [&](const String& label) {
        driver.waitFor([&] { return driver.find(label)->activeInHierarchy(); }, label, 60);
        driver.waitFor(
            [&] {
                lookAt(label);
                return driver.isVisible(label);
            },
            label, 60);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(label)), ScreenCheck::smallestLetters) << label;
    };
    driver.launch("c000300037");
    driver.until("Btn_3D", 60);
    driver.tap(vr() ? "Btn_VR" : "Btn_3D");
    chapter("EG02_1_1");
    press("OnBoad/Btn");
    press("Row/Avatar_2", true, 60);
    press("Btn_Ok");
    chapter("EG02_2_1");
    press("TankFrame/Select/Btn");
    reads("BatteryObject/Plus/Plate/Text");
    reads("H2O/Label/Plate/Text");
    press("BatteryButton/Panel/Btn", true, 60);
    driver.waitFor([&] { return driver.isVisible("H2O/Bubbles_H"); }, "the water splitting", 10);
    for (const char* label : {"Hydrogen/Tag/Plate/Text", "Oxygen/Tag/Plate/Text", "Catalyst/Tag/Plate/Text"})
        reads(label);
    // The gases' names rise along the electrodes, which stood through their words: they go before them.
    for (int look = 0; look < 6; ++look) {
        driver.wait(0.25f);
        for (const auto& [gas, electrode] : {std::pair{"Hydrogen", "Cathode"}, {"Oxygen", "Anode"}}) {
            const float front = driver.find(String("H2O/") + electrode)->position().z - 0.03f;
            for (const Vec3& corner : driver.get<UiRect>(String(gas) + "/Tag/Plate")->worldCorners())
                EXPECT_LT(corner.z, front) << gas;
        }
    }
}

// The drone's panel is as tall as its row of buttons, which stand across its middle, and its foot stays clear of the
// filling robot's name, on the screen and in each eye of the viewer: the buttons stood in its lower half under an
// empty band, and its corner lay on the robot's name.
TEST_P(HydrogenPupil, TheDronesPanelStandsClearOfTheRobotsName) {
    playToTheDrone();
    driver.until("Btn_Hydrogen", 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("Hydrogen"));
    ASSERT_FALSE(panel.empty());
    for (const char* name : {"FillRobot/Tag/Plate", "H_Drone/Tag/Plate"}) {
        for (const auto& [eye, area] : areaInEachEye(*driver.find(name)))
            EXPECT_FALSE(panel.contains(eye) && panel.at(eye).overlaps(area)) << "the panel meets " << name;
    }
    for (const auto& [eye, area] : areaInEachEye(*driver.find("Btn_Hydrogen"))) {
        const Rect whole = panel.at(eye);
        EXPECT_NEAR(area.center().y, whole.center().y, whole.height * 0.1f) << "the button stands across the middle";
    }
}

INSTANTIATE_TEST_SUITE_P(, HydrogenPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

// As the city's game begins, the dust panel carried before the eyes lies below the road, clear of every vehicle's name,
// on the screen and in each eye of the viewer, on a wide screen and on a 4:3 tablet: at the top right it lay over the
// name of the oil plane, "기름 비행기".
class HydrogenPupilOnA43Tablet : public HydrogenPupil {
protected:
    const ScreenSize screen{1024, 768};
};

void HydrogenPupil::toTheOxygen() {
    driver.launch("c000300037");
    driver.until("Btn_3D", 60);
    driver.tap(vr() ? "Btn_VR" : "Btn_3D");
    chapter("EG02_1_1");
    press("OnBoad/Btn");
    press("Row/Avatar_2", true, 60);
    press("Btn_Ok");
    chapter("EG02_2_1");
    press("TankFrame/Select/Btn");
    press("BatteryButton/Panel/Btn", true, 60);
    press("UiSelectCatalyst/Answers/Answer_1", true, 60);
    chapter("EG02_2_2");
}

void HydrogenPupil::toTheCity() {
    toTheOxygen();
    press("Btn_O2", true, 60);
    press("Btn_Ignition", true, 30);
    driver.until("Frame_5", 20);
    press("QuizUI/Answers/Answer_2", true, 60);
    chapter("EG02_3_1");
}

// As the oxygen is sent to the bus, the line of the fuel cell's sum and the step's name on its picture read, on a small
// tablet's screen and in each eye of its viewer: in the corner of the panel the sum's letters stood 6 to 8 pixels high,
// and in the viewer the step's name 10.
TEST_P(HydrogenPupil, TheFuelCellsSumReadsAsTheOxygenIsSent) {
    const ScreenSize screen(1024, 600);
    toTheOxygen();
    driver.waitFor([&] { return driver.get<Image>("HCarInfo")->enabled(); }, "the fuel cell's sum", 60);
    if (vr()) driver.gaze("Frames/Frame_2");  // the sum in sight beside the ring
    driver.wait(0.5f);
    Sight::lookAgain();
    const Bitmap shot = Display::screenshot();
    // The rows of the picture that its dark letters cross, in the part where the words stand.
    const std::map<Eye, Rect> sum = areaInEachEye(*driver.find("HCarInfo"));
    ASSERT_EQ(sum.size(), vr() ? 2u : 1u) << "the sum is in sight";
    for (const auto& [eye, area] : sum)
        EXPECT_GE(inkRows(shot, area, 0.45f, 0.3f), ScreenCheck::smallestLetters)
            << "the sum's letters in eye " << int(eye);
    // So does the name of the step, on the foot of its picture.
    for (const auto& [eye, area] : areaInEachEye(*driver.find("Frames/Frame_2")))
        EXPECT_GE(inkRows(shot, area, 0.3f, 0, 0.25f), ScreenCheck::smallestLetters)
            << "the step's name in eye " << int(eye);
}

// On a small tablet, on its screen and in each eye of its viewer, the name of each stage of the battery pack reads
// under its picture: the pictures lay in a band across the middle of their place, their names 8 pixels high.
TEST_P(HydrogenPupil, TheBatteryPacksStagesNamesRead) {
    const ScreenSize screen(1024, 600);
    playToTheFuelCell();
    for (int n = 1; n <= 4; ++n) press("HCell_" + toText(n), n == 1, 60);
    driver.until("Ions", 5);
    press("BulbSelect", true, 30);
    chapter("EG02_4_3");
    for (const char* stage : {"Stage_1", "Stage_2", "Stage_3"}) {
        driver.waitFor([&] { return driver.get<Image>(stage)->enabled() && driver.isVisible(stage); }, stage, 60);
        if (vr()) driver.gaze("UIBatteryShake/Hint");  // the picture in sight beside the ring
        driver.wait(0.5f);
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        const std::map<Eye, Rect> picture = areaInEachEye(*driver.find(stage));
        ASSERT_EQ(picture.size(), vr() ? 2u : 1u) << stage << " in sight";
        // The rows of the name's band, the picture's lowest quarter, that its dark letters cross.
        for (const auto& [eye, area] : picture)
            EXPECT_GE(inkRows(shot, area, 0.3f, 0, 0.25f), ScreenCheck::smallestLetters)
                << stage << "'s name in eye " << int(eye);
        if (String(stage) != "Stage_3") press(stage, true, 30);
    }
}

void HydrogenPupil::expectTheDustPanelClearOfTheNames() {
    toTheCity();
    driver.until("UiPMInfo/Panel/Title", 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    const std::map<Eye, Rect> panel = areaInEachEye(*driver.find("UiPMInfo/Panel"));
    ASSERT_FALSE(panel.empty());
    for (const char* vehicle :
         {"Bad_Ship", "Bad_Vehicle", "Bad_Plane", "EG02_City_H_Ship", "EG02_City_H_Vehicle", "EG02_City_H_Plane"}) {
        for (const auto& [eye, name] : areaInEachEye(*driver.find(String("City/") + vehicle + "/Tag/Plate"))) {
            EXPECT_FALSE(panel.contains(eye) && panel.at(eye).overlaps(name)) << vehicle << " under the dust panel";
        }
    }
}

TEST_P(HydrogenPupil, TheDustPanelLeavesTheVehiclesNamesClear) { expectTheDustPanelClearOfTheNames(); }
TEST_P(HydrogenPupilOnA43Tablet, TheDustPanelLeavesTheVehiclesNamesClear) { expectTheDustPanelClearOfTheNames(); }
INSTANTIATE_TEST_SUITE_P(, HydrogenPupilOnA43Tablet, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InTheViewer" : "In3D"; });

// The city's dust panel, carried before the eyes in the viewer, had its title 10 pixels high on a tablet of
// 1180 x 820: it reads there, and stays whole within each eye; the cheers of the vehicles that the pupil picks show.
class HydrogenPupilOnASmallTablet : public HydrogenPupil {
protected:
    const ScreenSize screen{1180, 820};
};

TEST_P(HydrogenPupilOnASmallTablet, TheDustPanelReadsWithinEachEye) {
    toTheCity();
    driver.until("UiPMInfo/Panel/Title", 60);
    driver.wait(0.5f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("UiPMInfo/Panel/Title")), ScreenCheck::smallestLetters);
    EXPECT_EQ(outsideEachEye(*driver.find("UiPMInfo/Panel")), List<String>());
    // So do the vehicles' names that the pupil picks from, where they stood 10 pixels high.
    for (const char* vehicle :
         {"Bad_Ship", "Bad_Vehicle", "Bad_Plane", "EG02_City_H_Ship", "EG02_City_H_Vehicle", "EG02_City_H_Plane"}) {
        const String tag = String("City/") + vehicle + "/Tag/Plate/Text";
        lookAt(tag);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(tag)), ScreenCheck::smallestLetters) << tag;
    }
    // So do the cheers of the hydrogen vehicles once picked, which stood 10 pixels high under the water and the road.
    for (const char* vehicle : {"City/EG02_City_H_Ship", "City/EG02_City_H_Vehicle", "City/EG02_City_H_Plane"}) {
        press(vehicle, false);
        const String done = String(vehicle) + "/Done/Plate/Text";
        driver.waitFor([&] { return driver.find(done)->activeInHierarchy(); }, done, 10);
        lookAt(done);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_TRUE(driver.isVisible(done)) << done;
        EXPECT_GE(letterPixels(*driver.get<Text>(done)), ScreenCheck::smallestLetters) << done;
    }
}

INSTANTIATE_TEST_SUITE_P(, HydrogenPupilOnASmallTablet, testing::Values(true),
                         [](const auto&) { return "InTheViewer"; });

// The games on small fixtures: each ends once, whether by the pupil or by the time limit.
class HydrogenGames : public testing::Test {
protected:
    void SetUp() override {
        Main::Clear();
        driver.scene(R"(
- use: scenario/rig
- use: scenario/registries
)",
                     {"scenario"});
    }

    Driver driver;
};

TEST_F(HydrogenGames, TheTankStopsItsClockAtTheBatteryAndEndsOnce) {
    const Ref<Node> game = Node::create("Tank");
    game->setActive(false);
    const Ref<GameTimer> timer = game->add<GameTimer>();
    timer->Timer = 5;
    const Ref<c000300037_GameHTank> tank = game->add<c000300037_GameHTank>();
    const Ref<Node> battery = Node::create("Battery");
    battery->setParent(game);
    tank->BatteryButtonObject = battery;
    tank->BatteryButton = battery->add<Button>();
    game->setActive(true);
    driver.waitFor([&] { return tank->BatteryButton->isUsable(); }, "the battery offered", 5);
    tank->OnClickBatteryButton();
    tank->OnClickBatteryButton();
    EXPECT_EQ(score(), 50) << "the battery is taken once";
    EXPECT_FALSE(timer->isStart) << "the clock stops at the battery";
    driver.wait(8);
    EXPECT_TRUE(tank->stopped);
    EXPECT_EQ(score(), 50);
    tank->GameTimeEnd();
    EXPECT_EQ(score(), 50);
}

TEST_F(HydrogenGames, ATimeOutBeforeTheOxygenLeavesNoControlLiveAndTheFramesInStep) {
    const Ref<Node> panel = Node::create("Charge");
    panel->setActive(false);
    panel->add<GameTimer>()->Timer = 1;
    const Ref<c000300037_BusChargeProcess> charge = panel->add<c000300037_BusChargeProcess>();
    List<Ref<Image>> frames;
    for (int n = 1; n <= 5; ++n) {
        const Ref<Node> frame = Node::create("Frame_" + toText(n));
        frame->setParent(panel);
        frames.add(frame->add<Image>());
    }
    charge->UIframe1 = frames[0];
    charge->UIframe2 = frames[1];
    charge->UIframe3 = frames[2];
    charge->UIframe4 = frames[3];
    charge->UIframe5 = frames[4];
    const Ref<Node> ignition = Node::create("Ignition");
    ignition->setParent(panel);
    charge->IgnitionButton = ignition->add<Image>();
    charge->O2Button = ignition->add<Button>();
    panel->setActive(true);
    driver.step();
    charge->ReOrder1();
    EXPECT_EQ(charge->StepNum, 2);
    driver.wait(1.5f);
    EXPECT_TRUE(charge->stopped);
    EXPECT_EQ(charge->StepNum, 3) << "the time-out takes the frames to the ignition's step";
    EXPECT_FALSE(charge->IgnitionButton->enabled());
    charge->OnIgnitionButton();
    charge->OnO2Button();
    EXPECT_EQ(score(), 0) << "after the end neither control acts";
    charge->ReOrder1();
    charge->ReOrder1();
    EXPECT_TRUE(frames[4]->enabled()) << "the scenario's last two cues show frames 4 and 5";
    EXPECT_FALSE(frames[2]->enabled());
}

TEST_F(HydrogenGames, TheBatteryPackCountsEachClickOnceAndItsLastStageWithoutPoints) {
    const Ref<Node> panel = Node::create("Pack");
    panel->setActive(false);
    const Ref<c000300037_BatteryShake> pack = panel->add<c000300037_BatteryShake>();
    for (int n = 0; n < 3; ++n) {
        const Ref<Node> stage = Node::create("Stage_" + toText(n));
        stage->setParent(panel);
        pack->battery.add(stage->add<Image>());
        if (n < 2) stage->add<Button>();
    }
    panel->setActive(true);
    driver.step();
    pack->OnClick();
    EXPECT_EQ(score(), 0) << "no click before the cue";
    pack->InitOrder();
    pack->ReOrder1();
    pack->OnClick();
    pack->OnClick();
    EXPECT_EQ(score(), 50);
    EXPECT_TRUE(pack->battery[1]->enabled());
    pack->ReOrder1();
    pack->OnClick();
    pack->ReOrder2();
    pack->ReOrder3();
    EXPECT_EQ(score(), 100);
    EXPECT_EQ(pack->gameStep, 4);
    EXPECT_TRUE(pack->battery[2]->enabled());
    EXPECT_FALSE(pack->battery[0]->enabled());
}

// The fuel cell's clock ends the game once, at whatever step it is: no points, and nothing left to pick.
TEST_F(HydrogenGames, TheFuelCellsTimeOutOnceAndLeaveNothingToPick) {
    const Ref<Node> game = Node::create("Fuel");
    game->setActive(false);
    game->add<GameTimer>()->Timer = 2;
    const Ref<c000300037_FuelSet> fuel = game->add<c000300037_FuelSet>();
    for (int n = 0; n < 4; ++n) {
        const Ref<Node> cell = Node::create("Cell_" + toText(n));
        cell->setParent(game);
        cell->add<Button>();
        fuel->HCell.add(cell);
    }
    const Ref<Node> bulb = Node::create("Bulb");
    bulb->setParent(game);
    bulb->add<Button>();
    fuel->BulbSelect = bulb;
    game->setActive(true);
    driver.step();
    fuel->InitOrder();
    fuel->OnSelectedCellObject(fuel->HCell[0]);
    fuel->OnSelectedCellObject(fuel->HCell[0]);
    EXPECT_EQ(fuel->score, 1) << "a picked cell counts once";
    driver.wait(2.5f);
    EXPECT_TRUE(fuel->stopped);
    for (int n = 1; n < 4; ++n) fuel->OnSelectedCellObject(fuel->HCell[n]);
    fuel->ReOrder1();
    fuel->OnSelectedBulbObject();
    fuel->GameTimeEnd();
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(fuel->score, 1);
    EXPECT_FALSE(bulb->get<Button>()->enabled());
}

// The city's clock stops the game at the level it reached: no points, the cloud gone, no vehicle to pick.
TEST_F(HydrogenGames, TheCityTimesOutAtItsLevelWithoutPoints) {
    const Ref<Node> city = Node::create("City");
    city->setActive(false);
    city->add<GameTimer>()->Timer = 2;
    const Ref<c000300037_CitySet> game = city->add<c000300037_CitySet>();
    List<Ref<Node>> vehicles;
    for (const char* name : {"EG02_City_H_Ship", "EG02_City_H_Vehicle", "EG02_City_H_Plane", "Ship", "Car", "Plane"}) {
        const Ref<Node> vehicle = Node::create(name);
        vehicle->setParent(city);
        vehicle->add<Button>();
        vehicles.add(vehicle);
    }
    game->H_Ship = vehicles[0];
    game->H_Vehicle = vehicles[1];
    game->H_Plane = vehicles[2];
    game->Bad_Ship = vehicles[3];
    game->Bad_Vehicle = vehicles[4];
    game->Bad_Plane = vehicles[5];
    game->World_dust = Node::create("Dust");
    game->World_dust->setParent(city);
    List<Ref<Image>> levels;
    for (int n = 0; n < 4; ++n) {
        const Ref<Node> level = Node::create("PM_" + toText(n + 1));
        level->setParent(city);
        levels.add(level->add<Image>());
    }
    game->ImagePM01 = levels[0];
    game->ImagePM02 = levels[1];
    game->ImagePM03 = levels[2];
    game->ImagePM04 = levels[3];
    city->setActive(true);
    driver.step();
    game->OnSelectedObject(vehicles[0]);
    EXPECT_EQ(game->StepNumber, 0) << "no pick before the cue";
    game->InitOrder();
    game->OnSelectedObject(vehicles[3]);
    EXPECT_EQ(game->StepNumber, 0) << "a wrong pick changes nothing";
    game->OnSelectedObject(vehicles[0]);
    EXPECT_TRUE(levels[1]->enabled());
    driver.wait(2.5f);
    EXPECT_FALSE(game->World_dust->active());
    game->OnSelectedObject(vehicles[1]);
    game->OnSelectedObject(vehicles[2]);
    EXPECT_EQ(game->StepNumber, 1);
    EXPECT_EQ(score(), 0);
}

// On the choice of the view, the gaze's dot at the middle of the screen rests in the blank band between the title and
// the hint, where it lay on the hint's "체험할지".
TEST(HydrogenModeChoice, TheGazesDotRestsClearOfTheWords) {
    Driver driver;
    scenario::expectTheGazesDotRestsClearOfTheModeChoice(driver, "c000300037");
}

// In the viewer the licence taken without the photo came nearer at its full size and ran past both sides of each eye:
// it comes smaller, whole in each eye.
TEST(HydrogenEnding, TheLicenceWithoutThePhotoLiesWholeInEachEye) {
    scenario::expectTheLicenceWithoutThePhotoLiesWholeInEachEye("c000300037", "EG02_5_1");
}

}  // namespace

// The stack's name rose into the bulb's socket over the stack, which stood through its words: it goes before them.
TEST_P(HydrogenPupil, TheStacksNameStandsBeforeTheBulbOverIt) {
    playToTheFuelCell();
    driver.until("Stack/Tag/Plate", 30);
    Sight::lookAgain();
    const Rect name = *Sight::screenArea(*driver.find("Stack/Tag/Plate"));
    const float depth = Sight::worldMiddle(*driver.find("Stack/Tag/Plate")).z;
    // Each of the lamp's parts over the stack, and how far its front stands before its middle
    for (const auto& [part, front] : {std::pair{"BulbLight/Socket", 0.06f}, {"BulbLight/Dark", 0.11f}}) {
        const Ref<Node> model = driver.find(part);
        const std::optional<Rect> area = Sight::screenArea(*model);
        ASSERT_TRUE(area) << part;
        if (area->overlaps(name)) EXPECT_LT(depth, model->position().z - front) << "the name stands behind " << part;
    }
}

// In the lab the fuel cell's stack, the battery pack's board and the O/X quiz stand clear of the pictures painted on
// the room, where a microscope painted in the north stood under the stack and the board, the stack hanging before it.
struct LabSight {
    const char* chapter;
    const char* thing;
};
class HydrogenLab : public testing::TestWithParam<LabSight> {};

TEST_P(HydrogenLab, StandsClearOfTheRoomsPictures) {
    Driver driver;
    scenario::startAtChapter(driver, "c000300037", GetParam().chapter, false);
    driver.until(GetParam().thing, 60);
    driver.holdStill(1);
    scenario::expectTheRoomsPicturesClearOf(driver, GetParam().thing);
}

INSTANTIATE_TEST_SUITE_P(, HydrogenLab,
                         testing::Values(LabSight{"EG02_4_2", "Stack"}, LabSight{"EG02_4_3", "UIBatteryShake"},
                                         LabSight{"EG02_4_6", "OXQuiz"}),
                         [](const testing::TestParamInfo<LabSight>& info) { return std::string(info.param.thing); });

}  // namespace vq::app::c000300037
