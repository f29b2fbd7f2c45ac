#include "lessons/m23/m232001089/rollercoaster.h"

#include <gtest/gtest.h>

#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001089 {
namespace {

using Area = Logic::Area;
using AreaPreset = Logic::AreaPreset;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

/// The start by touch in the chosen view, then straight on to the roller coaster, as the voyage's end does.
void startAtTheRollerCoaster(Driver& driver, bool isHMD) {
    driver.launch("m232001089");
    driver.until("Btn_Start", 30);
    driver.tap("Btn_Start");
    driver.until(isHMD ? "Btn_Cardboard" : "Btn_Gyro", 5);
    driver.tap(isHMD ? "Btn_Cardboard" : "Btn_Gyro");
    driver.untilScene("m232001089_01");
    DravikHotfix::Instance->LoadScene(3);
    driver.untilScene("m232001089_03");
}

TEST(M232001089RollerCoaster, EachOrderOfTheThreeHeightsRidesItsOwnCourseAndOthersKeepTheLastOne) {
    Driver driver;
    startAtTheRollerCoaster(driver, false);
    driver.waitFor([] { return state() == ContentStates::MAIN_01; }, "the title", 5);
    Logic& logic = *Logic::Instance();
    EXPECT_EQ(logic.KineticEnergy(Area::Start), 0);
    EXPECT_EQ(logic.KineticEnergy(Area::Final), 980);
    const auto course = [&] {
        for (const Ref<Node> each : logic.Course_Point->children()) {
            if (each->active()) return each->name();
        }
        return String();
    };
    const auto design = [&](int a, int b, int c) {
        logic.areaHeight.set(Area::A, a);
        logic.areaHeight.set(Area::B, b);
        logic.areaHeight.set(Area::C, c);
        logic.SetPresetFromAreaHeight();
    };
    const struct {
        int a, b, c;
        AreaPreset preset;
        const char* course;
    } orders[] = {
        {5, 10, 3, AreaPreset::Default, "Course_0_5-10-3"},  {5, 3, 10, AreaPreset::H_5_3_10, "Course_1_5-3-10"},
        {3, 10, 5, AreaPreset::H_3_10_5, "Course_2_3-10-5"}, {3, 5, 10, AreaPreset::H_3_5_10, "Course_3_3-5-10"},
        {10, 5, 3, AreaPreset::H_10_5_3, "Course_4_10-5-3"}, {10, 3, 5, AreaPreset::H_10_3_5, "Course_5_10-3-5"}};
    // The ride's rig sleeps until the first ride; its clips are there all the same.
    Animator& ride = *driver.get<Animator>("RollerCoaster/RollerCoaster/Root");
    for (const auto& order : orders) {
        design(order.a, order.b, order.c);
        EXPECT_EQ(logic.selectedAreaPreset, order.preset) << order.course;
        EXPECT_EQ(course(), order.course);
        EXPECT_GT(ride.clipLength(RollerCoasterAnimManager::Instance()->animationClipNames[int(order.preset)]), 10)
            << order.course;
    }
    // Heights of no course keep the last one, shown again.
    design(5, 5, 5);
    EXPECT_EQ(logic.selectedAreaPreset, AreaPreset::H_10_3_5);
    EXPECT_EQ(course(), "Course_5_10-3-5");
}

// The buttons of the title, the choice, the mission and the ride, and of the ride's end and the design's result, read
// their captions on a small tablet and a wide phone, before the eyes and in each eye of the viewer: they stood about 9
// pixels high on the small tablet.
class M232001089RideCaptions : public testing::TestWithParam<std::tuple<bool, int, int>> {};

TEST_P(M232001089RideCaptions, TheButtonsCaptionsAreLargeEnoughToRead) {
    using video_lobby::selectByGaze;
    const auto [isHMD, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    const auto readable = [&](const String& button) {
        const String text = button + "/Caption/Text";
        // The eyes may rest on another button beside, with this one past the edge of their view.
        driver.waitFor([&] { return driver.find(button)->activeInHierarchy(); }, button, 10);
        driver.gaze(text);
        driver.until(button, 5);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        Sight::lookAgain();
        const List<String> faults = ScreenCheck::faults();
        EXPECT_TRUE(faults.empty()) << text << ": " << join(faults, "; ");
    };
    startAtTheRollerCoaster(driver, isHMD);
    readable("UI_Title/Btn_Start");
    selectByGaze(driver, "UI_Title/Btn_Start");
    for (const char* button : {"Btn_Experience", "Btn_Design", "UI_Select/Btn_Exit"}) readable(button);
    selectByGaze(driver, "Btn_Experience");
    readable("UI_Start/Btn_Start");
    selectByGaze(driver, "UI_Start/Btn_Start");
    driver.waitFor([] { return state() == ContentStates::EXP_END; }, "the end of the ride", 40);
    for (const char* button : {"UI_Retry/Btn_Retry", "UI_Retry/Btn_OtherMission"}) readable(button);
    selectByGaze(driver, "UI_Retry/Btn_OtherMission");
    driver.until("Btn_Design", 5);
    selectByGaze(driver, "Btn_Design");
    readable("Img_BG/Btn_MissionStart");
    selectByGaze(driver, "Img_BG/Btn_MissionStart");
    for (const char* toggle : {"Group_Toggle_PositionA/Btn_Toggle_10m", "Group_Toggle_PositionB/Btn_Toggle_3m",
                               "Group_Toggle_PositionC/Btn_Toggle_5m"}) {
        driver.until(toggle, 5);
        selectByGaze(driver, toggle + String("/Img_BG"));
    }
    readable("UI_MissionStart/Img_BG/Btn_Start");
    selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
    driver.waitFor([] { return state() == ContentStates::DES_05; }, "the design's result", 40);
    for (const char* button : {"UI_MissionResult/Btn_Retry", "UI_MissionResult/Btn_OtherMission"}) readable(button);
}

// On a small tablet, before the eyes and in each eye of the viewer, the notices of the title, of the choice, of the
// ride before and after it and of the finished design read where they stand: their words stood 11 pixels high. So do
// all the words on the way, from the design's hint and heights to its result beside the energies: they stood 11 to 12.
// The crests' names far down the course, which stood 6 to 10 from the start, show once the ride comes near enough.
TEST(M232001089RideWords, TheNoticesAreLargeEnoughToReadOnASmallTablet) {
    using video_lobby::selectByGaze;
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        const ScreenSize screen(1024, 600);
        Driver driver;
        const auto readable = [&](const String& text) {
            driver.until(text, 10);
            driver.gaze(text);
            EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
        };
        startAtTheRollerCoaster(driver, isHMD);
        driver.checksLetterSizes = true;
        readable("UI_Title/Notice/Text");
        selectByGaze(driver, "UI_Title/Btn_Start");
        readable("UI_Select/Notice/Text");
        selectByGaze(driver, "Btn_Experience");
        readable("UI_Start/Notice/Text");
        selectByGaze(driver, "UI_Start/Btn_Start");
        driver.waitFor([] { return state() == ContentStates::EXP_END; }, "the end of the ride", 40);
        readable("UI_Retry/Notice/Text");
        selectByGaze(driver, "UI_Retry/Btn_OtherMission");
        driver.until("Btn_Design", 5);
        selectByGaze(driver, "Btn_Design");
        selectByGaze(driver, "Img_BG/Btn_MissionStart");
        for (const char* toggle : {"Group_Toggle_PositionA/Btn_Toggle_10m", "Group_Toggle_PositionB/Btn_Toggle_3m",
                                   "Group_Toggle_PositionC/Btn_Toggle_5m"}) {
            driver.until(toggle, 5);
            selectByGaze(driver, toggle + String("/Img_BG"));
        }
        readable("UI_MissionStart/Img_BG/Notice/Text");
        selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
        driver.waitFor([] { return state() == ContentStates::DES_05; }, "the design's result", 40);
        for (const char* text : {"Img_ResultPanel/Group_PositionC/Txt_MovementEnergyValue",
                                 "Img_MissionPanel/Group_PositionC/Txt_PositionC_02"})
            readable(text);
    }
}

// The design's hint, the energies' panels before the rider and the design's result read on a wide phone and a 4:3
// tablet, before the eyes and in each eye of the viewer: on the phone the hint stood 11 pixels high, the result's
// words 10 to 12 and the energies' legends 8.
TEST(M232001089RideWords, TheHintTheEnergiesAndTheResultAreLargeEnoughToRead) {
    using video_lobby::selectByGaze;
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1600, 720}, {2732, 2048}}, [&](Driver& driver, int, int) {
            const auto readable = [&](const String& under) {
                for (const Ref<Text>& text : driver.find(under)->getAllInChildren<Text>()) {
                    if (!driver.isVisible(text->node()) || text->text().empty()) continue;
                    driver.gaze(text->node());
                    driver.wait(0.2f);
                    EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
                }
            };
            startAtTheRollerCoaster(driver, isHMD);
            selectByGaze(driver, "UI_Title/Btn_Start");
            selectByGaze(driver, "Btn_Design");
            selectByGaze(driver, "Img_BG/Btn_MissionStart");
            driver.until("Group_Toggle_PositionA/Btn_Toggle_10m", 5);
            readable("UI_MissionControl");
            for (const char* toggle : {"Group_Toggle_PositionA/Btn_Toggle_10m", "Group_Toggle_PositionB/Btn_Toggle_3m",
                                       "Group_Toggle_PositionC/Btn_Toggle_5m"})
                selectByGaze(driver, toggle + String("/Img_BG"));
            selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
            driver.waitFor([] { return state() == ContentStates::DES_05; }, "the design's result", 40);
            driver.until("UI_MissionResult/Btn_Retry", 10);
            readable("Static_UI_Canvas");
            readable("UI_MissionResult");
        });
    }
}

// A design chosen before any ride: the result shows the mission drawn for it beside the course's energies, where its
// three lines stood empty, the ride's canvas not yet awake when the mission was drawn.
TEST(M232001089RideWords, ADesignBeforeAnyRideShowsItsMissionInTheResult) {
    using video_lobby::selectByGaze;
    Driver driver;
    startAtTheRollerCoaster(driver, false);
    selectByGaze(driver, "UI_Title/Btn_Start");
    selectByGaze(driver, "Btn_Design");
    const String mission = driver.text("UI_Mission/Img_BG/Txt_Mission");
    selectByGaze(driver, "Img_BG/Btn_MissionStart");
    for (const char* toggle : {"Group_Toggle_PositionA/Btn_Toggle_10m", "Group_Toggle_PositionB/Btn_Toggle_3m",
                               "Group_Toggle_PositionC/Btn_Toggle_5m"}) {
        driver.until(toggle, 5);
        selectByGaze(driver, toggle + String("/Img_BG"));
    }
    selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
    driver.waitFor([] { return state() == ContentStates::DES_05; }, "the design's result", 40);
    driver.until("UI_MissionResult/Btn_Retry", 10);
    for (const String letter : {"A", "B", "C"}) {
        const String line =
            driver.text("UI_MissionResult/Img_MissionPanel/Group_Position" + letter + "/Txt_Position" + letter + "_02");
        EXPECT_FALSE(line.empty()) << letter;
        EXPECT_NE(mission.find(letter + "지점 " + line), String::npos) << mission << " / " << line;
    }
}

// With the head at rest before the design's heights, the eyes rest between the toggles and choose none, in each eye of
// the viewer and on the screen: they rested on B's 3 m, which the gaze's dwell took by itself.
TEST(M232001089RideWords, TheEyesAtRestChooseNoHeight) {
    using video_lobby::selectByGaze;
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1600, 720}, {2732, 2048}}, [&](Driver& driver, int, int) {
            startAtTheRollerCoaster(driver, isHMD);
            selectByGaze(driver, "UI_Title/Btn_Start");
            selectByGaze(driver, "Btn_Design");
            selectByGaze(driver, "Img_BG/Btn_MissionStart");
            driver.until("Group_Toggle_PositionB/Btn_Toggle_3m", 5);
            video_lobby::restHead(driver);
            Sight::lookAgain();
            if (isHMD) EXPECT_EQ(onEyeMiddles(*driver.find("UI_MissionControl")), List<String>{});
            driver.holdStill(Driver::stillSeconds);
            for (const char* row : {"A", "B", "C"})
                for (const char* height : {"3m", "5m", "10m"}) {
                    const String toggle = String("Group_Toggle_Position") + row + "/Btn_Toggle_" + height;
                    EXPECT_FALSE(driver.get<Toggle>(toggle)->isOn()) << toggle;
                }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Views, M232001089RideCaptions,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 2400, 1080), std::tuple(true, 2400, 1080)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace vq::app::m232001089
