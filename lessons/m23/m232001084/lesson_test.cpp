#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/m23/m232001084/lesson.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m232001084 {
namespace {

using video_lobby::restHead;
using video_lobby::selectByGaze;
using Area = Logic::Area;

ContentStates state() { return Logic::Instance()->StateMachine()->CurrentState(); }

void untilState(Driver& driver, ContentStates expected, const String& what, float timeout = 60) {
    driver.waitFor([&] { return state() == expected; }, what, timeout);
}

HeightAndMovementEnergyManager& ride() { return *Logic::Instance()->TrackCar(); }

/// The view chosen by touch, then the title.
void start(Driver& driver, bool isHMD) {
    driver.launch("m232001084");
    driver.until("Btn_HMD", 30);
    driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
    // The choice clicks through the lesson's own sound manager, on a source of its own.
    const Ref<AudioSource> click = driver.find("EffectSound")->getInChildren<AudioSource>();
    ASSERT_TRUE(click);
    EXPECT_EQ(click->clip()->name(), "Sound_91_Select");
    driver.waitFor([] { return bool(Logic::Instance()->StateMachine()); }, "the lesson's flow", 5);
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_FALSE(driver.isVisible("UI_Chooser"));
    driver.wait(1);
    EXPECT_EQ(driver.get<Image>("FadeCanvas/Fade")->color.a, 0);
    EXPECT_EQ(state(), ContentStates::MAIN_01);
    EXPECT_TRUE(driver.isVisible("UI_Title"));
    selectByGaze(driver, "UI_Title/Btn_Start");
    EXPECT_EQ(state(), ContentStates::MAIN_03);
}

/// Up the lift to the top window, whose button comes 3 s after it, and down.
void overTheTop(Driver& driver) {
    driver.until("UI_TopLevel", 30);
    EXPECT_TRUE(ride().trackCart->isKinematic);
    EXPECT_FALSE(driver.isVisible("UI_TopLevel/Img_BG/Btn_Yes"));
    EXPECT_FALSE(driver.isVisible("EnergySlideBar"));
    selectByGaze(driver, "UI_TopLevel/Img_BG/Btn_Yes");
    EXPECT_FALSE(driver.isVisible("UI_TopLevel"));
    EXPECT_TRUE(driver.isVisible("EnergySlideBar"));
    EXPECT_TRUE(driver.find("EnergySlideBar_Start")->activeInHierarchy());
    EXPECT_GT(ride().positionEnergySlideBar_Start->value(), 0.95f);
}

/// Gives the three points their heights on the design panel.
void design(Driver& driver, const std::array<const char*, 3>& heights) {
    for (int i = 0; i < 3; ++i) {
        selectByGaze(driver, String("Group_Toggle_Position") + "ABC"[i] + "/Btn_Toggle_" + heights[i] + "/Img_BG");
    }
}

class M232001084 : public testing::TestWithParam<bool> {};

TEST_P(M232001084, RidesTheDefaultCourseThenDesignsOneThatRollsBackAndOneThatPasses) {
    Driver driver;
    start(driver, GetParam());

    // The experience with the explanations on: the cart waits at each point for its narration.
    selectByGaze(driver, "Btn_Experience");
    EXPECT_EQ(state(), ContentStates::EXP_START);
    EXPECT_EQ(Logic::Instance()->currentState, "EXP_START") << "the machine leaves the new state's name";
    EXPECT_EQ(Logic::Instance()->selectedAreaPreset, Logic::AreaPreset::Default);
    EXPECT_TRUE(driver.isVisible("Track_5-9-3"));
    selectByGaze(driver, "UI_ExpOnOff/Btn_Toggle");
    EXPECT_EQ(Logic::Instance()->mode, Logic::ExMode::On);
    EXPECT_TRUE(driver.isVisible("UI_ExpOnOff/Btn_Toggle/Img_BG/ON"));
    selectByGaze(driver, "UI_Start/Btn_Start");
    EXPECT_EQ(state(), ContentStates::EXP_ING);
    overTheTop(driver);
    // A 5 m: the two energies are equal there.
    driver.until("UI_ExplainType2", 30);
    EXPECT_TRUE(ride().isA);
    EXPECT_TRUE(ride().trackCart->isKinematic);
    EXPECT_NEAR(ride().positionEnergySlideBar_A->value(), 0.5f, 0.02f);
    driver.waitFor([&] { return !driver.isVisible("UI_ExplainType2"); }, "the end of the explanation at A", 30);
    EXPECT_FALSE(ride().trackCart->isKinematic);
    EXPECT_GT(ride().trackCart->speed(), 5);
    // B 9 m: potential is greater; C 3 m: kinetic is greater.
    driver.until("UI_ExplainType1", 30);
    EXPECT_NEAR(ride().positionEnergySlideBar_B->value(), 0.9f, 0.02f);
    driver.until("UI_ExplainType3", 30);
    EXPECT_NEAR(ride().movementEnergySlideBar_C->value(), 0.7f, 0.02f);
    untilState(driver, ContentStates::EXP_END, "the end of the experience");
    EXPECT_TRUE(driver.find("EnergySlideBar_End")->activeInHierarchy());
    EXPECT_LT(ride().positionEnergySlideBar_End->value(), 0.02f);
    // With the explanations on, the concept pages close the ride, without the way back to a result.
    EXPECT_TRUE(driver.isVisible("Img_Conception_Panel_1"));
    EXPECT_FALSE(driver.isVisible("HorizontalAlign/Btn_BackResult"));
    selectByGaze(driver, "Img_Conception_Panel_1/Btn_Next");
    EXPECT_TRUE(driver.isVisible("Img_Conception_Panel_2"));
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "Sound_NA_10");
    selectByGaze(driver, "UI_Conception/HorizontalAlign/Btn_OtherMission");
    EXPECT_EQ(state(), ContentStates::MAIN_03);

    // The design: a 12 m hill at B rolls the cart back before it, whatever the mission.
    selectByGaze(driver, "Btn_Design");
    EXPECT_EQ(state(), ContentStates::DES_02);
    const int mission = UI_MissionControl::Instance()->currentMission;
    EXPECT_GE(mission, 0);
    EXPECT_LE(mission, 4);
    EXPECT_FALSE(driver.text("Txt_PositionA_02").empty());
    design(driver, {"5m", "12m", "3m"});
    EXPECT_EQ(state(), ContentStates::DES_03);
    selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
    EXPECT_EQ(state(), ContentStates::DES_04);
    EXPECT_TRUE(driver.isVisible("Track_5-12-3"));
    overTheTop(driver);
    driver.until("UI_MissionFail", 40);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "Sound_NA_13");
    EXPECT_FALSE(ride().isResult);
    EXPECT_FALSE(driver.isVisible("EnergySlideBar_B"));
    selectByGaze(driver, "UI_MissionFail/Img_BG/Btn_Yes");
    EXPECT_EQ(state(), ContentStates::MAIN_03);

    // A course that answers its mission: each condition's height, 5 m equal, 9 m potential, 3 m kinetic.
    selectByGaze(driver, "Btn_Design");
    static const char* const answer[] = {"5m", "9m", "3m"};
    std::array<const char*, 3> heights{};
    auto& control = *UI_MissionControl::Instance();
    for (int i = 0; i < 3; ++i) heights[i] = answer[control.MissionCase(i)];
    design(driver, heights);
    selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
    overTheTop(driver);
    untilState(driver, ContentStates::DES_05, "the mission's result");
    EXPECT_EQ(driver.text("Img_ResultPanel/Img_ResultTag/Txt_Result"), "미션:성공");
    for (const char* letter : {"A", "B", "C"}) {
        EXPECT_EQ(driver.get<Text>(String("UI_EnergyStatus_") + letter + "_result/OX")->text(), "O") << letter;
    }
    EXPECT_EQ(driver.text("Img_ResultPanel/Group_PositionA/Txt_LocationEnergyValue"),
              std::to_string(Logic::Instance()->PotentialEnergy(Area::A)));
    // The result's bars are those recorded at each point: its height over the lift's 10 m.
    const float atA = driver.get<Slider>("UI_EnergyStatus_A_result/Img_LocationA/Slider_LocationEnergy")->value();
    EXPECT_NEAR(atA, Logic::Instance()->areaHeight.valueOr(Area::A) / 10.0f, 0.02f);

    // The concept pages and back; a retry rides the same course again from the start.
    selectByGaze(driver, "UI_MissionResult/Btn_Conception");
    EXPECT_TRUE(driver.isVisible("Img_Conception_Panel_1"));
    EXPECT_TRUE(driver.isVisible("HorizontalAlign/Btn_BackResult"));
    selectByGaze(driver, "HorizontalAlign/Btn_BackResult");
    EXPECT_TRUE(driver.isVisible("UI_MissionResult"));
    const Logic::AreaPreset course = Logic::Instance()->selectedAreaPreset;
    const int drawn = control.currentMission;
    selectByGaze(driver, "UI_MissionResult/Btn_Retry");
    EXPECT_EQ(state(), ContentStates::DES_04);
    EXPECT_EQ(Logic::Instance()->selectedAreaPreset, course);
    EXPECT_EQ(control.currentMission, drawn);
    EXPECT_FALSE(ride().isA);
    overTheTop(driver);
    untilState(driver, ContentStates::DES_05, "the second result");
    selectByGaze(driver, "UI_MissionResult/Btn_OtherMission");
    EXPECT_EQ(state(), ContentStates::MAIN_03);

    // Out by the exit: launched from the catalogue, back to it.
    selectByGaze(driver, "UI_Select/Btn_Exit");
    driver.untilScene("Main", 30);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(, M232001084, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

// At the title and at the choice the height of hill B stood half hidden behind the notice, its plate's top a sliver
// over the notice's edge, and in the left eye of the viewer A's lay under the notice's right edge: on the screen and in
// each eye of the viewer they now stand whole beside it, from 4:3 to 2:1.
TEST(M232001084Intro, TheNoticesLeaveTheHillsHeightsWhole) {
    for (const bool isHMD : {false, true}) {
        for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(2160, 1080)}) {
            SCOPED_TRACE(formatText("{0} at {1} x {2}", isHMD ? "in the viewer" : "on the screen", width, height));
            const ScreenSize screen(width, height);
            Driver driver;
            driver.launch("m232001084");
            driver.until("Btn_HMD", 30);
            driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
            driver.waitFor([] { return state() == ContentStates::MAIN_01; }, "the title", 5);
            driver.wait(1);
            for (const char* notice : {"UI_Title/Notice", "UI_Select/Notice"}) {
                if (String(notice) == "UI_Select/Notice") {
                    selectByGaze(driver, "UI_Title/Btn_Start");
                    driver.gaze("UI_Select/Notice");
                    driver.wait(0.5f);
                }
                Sight::lookAgain();
                ASSERT_FALSE(areaInEachEye(*driver.find("Label_B/Plate")).empty()) << notice;
                const auto over = areaInEachEye(*driver.find(notice));
                for (const char* label : {"Label_A/Plate", "Label_B/Plate", "Label_C/Plate"}) {
                    for (const auto& [eye, area] : areaInEachEye(*driver.find(label))) {
                        const auto it = over.find(eye);
                        EXPECT_TRUE(it == over.end() || !area.overlaps(it->second)) << label << " at " << notice;
                    }
                }
            }
        }
    }
}

// With the three heights chosen, the window that sends the pupil off hid the height of hill B but for a sliver of its
// plate over the window's top edge, and in each eye of the viewer A's under its right edge: the heights stand whole
// beside it, on the screen from 4:3 to 2:1 and in each eye.
TEST(M232001084Design, TheDesignsEndLeavesTheHeightsWhole) {
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Design");
            design(driver, {"5m", "9m", "3m"});
            ASSERT_EQ(state(), ContentStates::DES_03);
            restHead(driver);
            Sight::lookAgain();
            const auto notice = areaInEachEye(*driver.find("UI_MissionStart/Img_BG/Notice"));
            ASSERT_FALSE(notice.empty());
            for (const char* other : {"Label_A/Plate", "Label_B/Plate", "Label_C/Plate"}) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find(other))) {
                    const auto over = notice.find(eye);
                    EXPECT_TRUE(over == notice.end() || !area.overlaps(over->second)) << other << " at " << width;
                }
            }
        });
    }
}

// No course has 12 m at A: the cart rolls back before A, as before any hill above the lift, and the verdict never
// comes.
// The title, the choice, the design panel and the hills' heights on the course read on a small tablet and in each eye
// of the viewer: the title's words stood 11 pixels high and the start's caption 9, the intro's panel so small before
// the eyes.
class M232001084Letters : public testing::TestWithParam<std::tuple<bool, int, int>> {};

TEST_P(M232001084Letters, TheIntrosPanelsAreLargeEnoughToRead) {
    const auto [isHMD, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    const auto readable = [&](const String& text) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    driver.launch("m232001084");
    driver.until("Btn_HMD", 30);
    driver.tap(isHMD ? "Btn_HMD" : "Btn_3D");
    driver.waitFor([] { return state() == ContentStates::MAIN_01; }, "the title", 5);
    driver.wait(1);
    for (const char* text : {"UI_Title/Notice/Title", "UI_Title/Notice/Text", "UI_Title/Btn_Start/Caption/Text"})
        readable(text);
    if (isHMD) {
        driver.gaze("UI_Title/Notice");
        driver.wait(0.2f);
        EXPECT_EQ(outsideEachEye(*driver.find("UI_Title/Notice")), List<String>{});
    }
    selectByGaze(driver, "UI_Title/Btn_Start");
    for (const char* text : {"UI_Select/Notice/Text", "Btn_Experience/Caption/Text", "Btn_Design/Caption/Text",
                             "UI_Select/Btn_Exit/Caption/Text"})
        readable(text);
    // The hills' heights on the course, seen from the choice: they stood 3 to 8 pixels high, the farthest 50 m off.
    for (const char* text : {"Label_A/Plate/Text", "Label_B/Plate/Text", "Label_C/Plate/Text"}) readable(text);
    selectByGaze(driver, "Btn_Design");
    for (const char* text : {"Group_BottomPanel/Caption", "Txt_PositionA_01", "Txt_PositionA_02"}) readable(text);
    // The course's hill labels do not show among the toggles, where A's stood over the 12 m ones: each is hidden, or
    // in the viewer, where the toggles stand below the mission, clear of their card.
    driver.gaze("Group_Toggle_PositionA/Btn_Toggle_12m");
    const auto toggles = areaInEachEye(*driver.find("Img_TogglePanel"));
    for (const char* label : {"Label_A/Plate/Text", "Label_B/Plate/Text", "Label_C/Plate/Text"}) {
        if (!driver.isVisible(label)) continue;
        for (const auto& [eye, area] : areaInEachEye(*driver.find(label))) {
            const auto card = toggles.find(eye);
            EXPECT_TRUE(card == toggles.end() || !area.overlaps(card->second)) << label;
        }
    }
    // A height taken at B is marked taken at A and C, in letters as large as the toggles', also seen beside the eyes
    // resting on the toggle taken: they stood 11 pixels high.
    selectByGaze(driver, "Group_Toggle_PositionB/Btn_Toggle_12m/Img_BG");
    driver.gaze("Group_Toggle_PositionB/Btn_Toggle_12m");
    for (const char* text : {"Group_Toggle_PositionA/Disable_12m/Label", "Group_Toggle_PositionC/Disable_12m/Label"}) {
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
}

// On the ride, the way to start reads likewise: its words stood 11 pixels high and its buttons' captions 9 to 11.
TEST_P(M232001084Letters, TheRidesStartIsLargeEnoughToRead) {
    const auto [isHMD, width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    start(driver, isHMD);
    selectByGaze(driver, "Btn_Experience");
    ASSERT_EQ(state(), ContentStates::EXP_START);
    for (const char* text : {"UI_Start/Notice/Title", "UI_Start/Notice/Text", "UI_Start/Btn_Start/Caption/Text",
                             "UI_ExpOnOff/Btn_Toggle/Caption/Text"}) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    }
    if (isHMD) {
        for (const char* part : {"UI_Start/Notice", "UI_Start/Btn_Start", "UI_ExpOnOff"}) {
            driver.gaze(part);
            driver.wait(0.2f);
            EXPECT_EQ(outsideEachEye(*driver.find(part)), List<String>{}) << part;
        }
    }
}

// In the viewer the head alone turns the ride's view: with the head back at rest after the choices, the ride's start
// lies whole in each eye on a small phone and a 4:3 tablet. The rigs above the cameras turned with the device as well,
// twice the head's turn, and kept the choices' turn at rest: the start's board stood cut at each eye's left edge.
TEST(M232001084Ride, InTheViewerTheHeadAloneTurnsTheView) {
    onEachScreen({{1024, 600}, {2224, 1668}}, [](Driver& driver, int, int) {
        start(driver, true);
        selectByGaze(driver, "Btn_Experience");
        ASSERT_EQ(state(), ContentStates::EXP_START);
        restHead(driver);
        for (const char* part : {"UI_Start/Notice", "UI_Start/Btn_Start", "UI_ExpOnOff"})
            EXPECT_EQ(outsideEachEye(*driver.find(part)), List<String>{}) << part;
    });
}

// In each eye of the viewer, with the head at rest, the design's mission and its heights' toggles stand whole, read and
// clear of the eyes' middle, on a small phone, a wide one and 4:3 tablets, and the heights are chosen by gaze: side by
// side, the mission ran past each eye's outer edge and the toggles past its inner one, the 12 m column out of sight on
// a tablet.
TEST(M232001084Design, InTheViewerTheMissionAndItsHeightsStandWholeInEachEye) {
    onEachScreen({{1024, 600}, {1600, 720}, {2224, 1668}, {2732, 2048}}, [](Driver& driver, int, int) {
        start(driver, true);
        selectByGaze(driver, "Btn_Design");
        ASSERT_EQ(state(), ContentStates::DES_02);
        restHead(driver);
        Sight::lookAgain();
        const Ref<Node> control = driver.find("UI_MissionControl");
        EXPECT_EQ(outsideEachEye(*control), List<String>{});
        EXPECT_EQ(onEyeMiddles(*control), List<String>{});
        for (const Ref<Text> text : control->getAllInChildren<Text>()) {
            if (!driver.isVisible(text->node()) || text->text().empty()) continue;
            EXPECT_GE(letterPixels(*text), ScreenCheck::smallestLetters) << text->node().path();
        }
        design(driver, {"9m", "5m", "12m"});
        EXPECT_EQ(state(), ContentStates::DES_03);
    });
}

// With the head at rest as the cart rolls back, the fail's way back to the mission is not where the eyes rest, on the
// screen and in each eye of the viewer: it stood on the line of sight, and the gaze took it by itself.
TEST(M232001084Ride, TheEyesAtRestLeaveTheFailsWayBackAlone) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1600, 720}, {2732, 2048}}, [&](Driver& driver, int, int) {
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Design");
            design(driver, {"5m", "12m", "3m"});
            selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
            overTheTop(driver);
            driver.until("UI_MissionFail/Img_BG/Btn_Yes", 40);
            restHead(driver);
            Sight::lookAgain();
            if (isHMD) EXPECT_EQ(onEyeMiddles(*driver.find("UI_MissionFail")), List<String>{});
            driver.holdStill(Driver::stillSeconds);
            EXPECT_TRUE(driver.isVisible("UI_MissionFail/Img_BG/Btn_Yes"));
            selectByGaze(driver, "UI_MissionFail/Img_BG/Btn_Yes");
            EXPECT_EQ(state(), ContentStates::MAIN_03);
        });
    }
}

// Back at the design after a course whose hill B is 12 m high, the hills' heights, that course's still, stand whole
// beside the mission in each eye of the viewer with the head at rest, on a small tablet, a wide phone and a 4:3
// tablet: B's stood under the mission's left edge, its "m" hidden.
TEST(M232001084Design, BackAtTheDesignTheHillsHeightsStandBesideTheMission) {
    onEachScreen({{1024, 600}, {1600, 720}, {2732, 2048}}, [](Driver& driver, int, int) {
        start(driver, true);
        selectByGaze(driver, "Btn_Design");
        design(driver, {"5m", "12m", "3m"});
        selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
        overTheTop(driver);
        driver.until("UI_MissionFail/Img_BG/Btn_Yes", 40);
        selectByGaze(driver, "UI_MissionFail/Img_BG/Btn_Yes");
        selectByGaze(driver, "Btn_Design");
        ASSERT_EQ(state(), ContentStates::DES_02);
        restHead(driver);
        Sight::lookAgain();
        const auto mission = areaInEachEye(*driver.find("Img_MissionPanel"));
        ASSERT_FALSE(mission.empty());
        for (const char* label : {"Label_A/Plate", "Label_B/Plate", "Label_C/Plate"}) {
            for (const auto& [eye, area] : areaInEachEye(*driver.find(label))) {
                const auto over = mission.find(eye);
                EXPECT_TRUE(over == mission.end() || !area.overlaps(over->second)) << label;
            }
        }
        EXPECT_TRUE(Sight::isVisible(*driver.find("Track_5-12-3/Label_B/Plate/Text")));
    });
}

// With the head at rest at the top of the lift, the eyes do not rest on the top's confirm, on the screen and in each
// eye of the viewer: on the screen they rested on it, and the gaze took it by itself.
TEST(M232001084Ride, TheEyesAtRestLeaveTheTopsConfirmAlone) {
    for (const bool isHMD : {false, true}) {
        SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
        onEachScreen({{1024, 600}, {1280, 720}, {1600, 720}, {2732, 2048}}, [&](Driver& driver, int, int) {
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Experience");
            selectByGaze(driver, "UI_Start/Btn_Start");
            driver.until("UI_TopLevel/Img_BG/Btn_Yes", 40);
            restHead(driver);
            Sight::lookAgain();
            if (isHMD) EXPECT_EQ(onEyeMiddles(*driver.find("UI_TopLevel")), List<String>{});
            driver.holdStill(Driver::stillSeconds);
            EXPECT_TRUE(driver.isVisible("UI_TopLevel/Img_BG/Btn_Yes"));
            selectByGaze(driver, "UI_TopLevel/Img_BG/Btn_Yes");
            EXPECT_FALSE(driver.isVisible("UI_TopLevel"));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Views, M232001084Letters,
                         testing::Values(std::tuple(false, 1024, 600), std::tuple(true, 1024, 600),
                                         std::tuple(false, 2400, 1080), std::tuple(true, 2400, 1080)),
                         [](const testing::TestParamInfo<std::tuple<bool, int, int>>& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Handheld") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

// On the ride, the top window's confirm button and the energy bars' names and legends read on a small tablet, a 4:3
// one and a wide phone, before the eyes and in each eye of the viewer, and on the screen the six panels lie whole
// within it as the pupil looks at the end's notice: the names stood 8 to 9 pixels high on the small tablet, the
// legends 9 and the confirm button's caption 9.
TEST(M232001084Ride, TheEnergyBarsAndTheConfirmAreLargeEnoughToRead) {
    const auto readable = [](Driver& driver, const String& text) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    static const char* const panels[] = {"EnergySlideBar_Start", "EnergySlideBar_A",   "EnergySlideBar_B",
                                         "EnergySlideBar_C",     "EnergySlideBar_End", "EnergySlideBar"};
    for (const bool isHMD : {false, true}) {
        onEachScreen(
            {{1024, 600}, {1600, 1200}, {2400, 1080}, {2732, 2048}}, [&](Driver& driver, int width, int height) {
                SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
                start(driver, isHMD);
                selectByGaze(driver, "Btn_Experience");
                selectByGaze(driver, "UI_Start/Btn_Start");
                // From the top, the hills' heights in a line down the course: the last one's, 84 m off, is put away,
                // where it stood under B's and its pointer.
                driver.until("UI_TopLevel", 30);
                EXPECT_TRUE(driver.isVisible("Label_B/Plate/Text"));
                EXPECT_FALSE(driver.isVisible("Label_C/Plate/Text"));
                driver.until("UI_TopLevel/Img_BG/Btn_Yes", 10);
                readable(driver, "UI_TopLevel/Img_BG/Btn_Yes/Caption/Text");
                selectByGaze(driver, "UI_TopLevel/Img_BG/Btn_Yes");
                untilState(driver, ContentStates::EXP_END, "the end of the ride");
                if (!isHMD) {
                    driver.gaze("UI_ExpEnd/Notice");
                    driver.wait(0.2f);
                    for (const char* panel : panels) {
                        const Rect area = areaInEachEye(*driver.find(panel)).at(Eye::None);
                        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.max().x <= width && area.max().y <= height)
                            << panel << " lies past the screen's edge";
                    }
                }
                for (const char* panel : panels) {
                    for (const char* text : {"/Title", "/Legend"}) readable(driver, panel + String(text));
                }
            });
    }
}

// With the explanations on, the points' explanations and the concept pages that close the ride, and with them off the
// end's notice, read with the buttons' captions on a small tablet and a wide phone, before the eyes and in each eye of
// the viewer: the texts stood 11 pixels high on the small tablet and the captions 9.
TEST(M232001084Ride, TheExplanationsAndTheEndsPagesAreLargeEnoughToRead) {
    const auto readable = [](Driver& driver, const String& text) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Experience");
            selectByGaze(driver, "UI_ExpOnOff/Btn_Toggle");
            ASSERT_TRUE(driver.isVisible("UI_ExpOnOff/Btn_Toggle/Img_BG/ON"));
            selectByGaze(driver, "UI_Start/Btn_Start");
            overTheTop(driver);
            // A 5 m, B 9 m, C 3 m.
            for (const char* explanation : {"UI_ExplainType2", "UI_ExplainType1", "UI_ExplainType3"}) {
                driver.until(explanation, 30);
                for (const char* text : {"/Title", "/Text"}) readable(driver, explanation + String(text));
            }
            untilState(driver, ContentStates::EXP_END, "the end of the ride");
            for (int page = 1; page <= 4; ++page) {
                const String shown = formatText("Img_Conception_Panel_{0}", page);
                driver.until(shown, 5);
                for (const char* text : {"/Card/Title", "/Card/Text"}) readable(driver, shown + text);
                if (page > 1) readable(driver, shown + "/Btn_Prev/Caption/Text");
                for (const char* button : {"Btn_Retry", "Btn_OtherMission"})
                    readable(driver, "UI_Conception/HorizontalAlign/" + String(button) + "/Caption/Text");
                if (page < 4) {
                    readable(driver, shown + "/Btn_Next/Caption/Text");
                    selectByGaze(driver, shown + "/Btn_Next");
                }
            }
            selectByGaze(driver, "UI_Conception/HorizontalAlign/Btn_OtherMission");
            ASSERT_EQ(state(), ContentStates::MAIN_03);
            selectByGaze(driver, "Btn_Experience");
            if (driver.isVisible("UI_ExpOnOff/Btn_Toggle/Img_BG/ON")) selectByGaze(driver, "UI_ExpOnOff/Btn_Toggle");
            selectByGaze(driver, "UI_Start/Btn_Start");
            overTheTop(driver);
            untilState(driver, ContentStates::EXP_END, "the end of the second ride");
            for (const char* text :
                 {"UI_ExpEnd/Notice/Title", "UI_ExpEnd/Notice/Text", "UI_ExpEnd/HorizontalAlign/Btn_Retry/Caption/Text",
                  "UI_ExpEnd/HorizontalAlign/Btn_OtherMission/Caption/Text"})
                readable(driver, text);
        });
    }
}

// Stopped at A, the explanation lay over the heights of the hills ahead, the top of "C 3 m" under its lower edge and
// "B 9 m" under its upper one, a sliver of each showing: at each point the heights ahead stand whole beside the
// explanation, with the head at rest, on the screen and in each eye of the viewer.
TEST(M232001084Ride, TheExplanationsLeaveTheHeightsAheadWhole) {
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [&](Driver& driver, int width, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Experience");
            selectByGaze(driver, "UI_ExpOnOff/Btn_Toggle");
            selectByGaze(driver, "UI_Start/Btn_Start");
            overTheTop(driver);
            restHead(driver);
            int seen = 0;
            for (const char* explanation : {"UI_ExplainType2", "UI_ExplainType1", "UI_ExplainType3"}) {
                driver.until(explanation, 30);
                Sight::lookAgain();
                const auto notice = areaInEachEye(*driver.find(explanation));
                for (const char* label : {"Label_A/Plate", "Label_B/Plate", "Label_C/Plate"}) {
                    for (const auto& [eye, area] : areaInEachEye(*driver.find(label))) {
                        ++seen;
                        const auto over = notice.find(eye);
                        EXPECT_TRUE(over == notice.end() || !area.overlaps(over->second))
                            << label << " at " << explanation << ", " << width;
                    }
                }
            }
            EXPECT_GT(seen, 0) << "a height is seen ahead";
        });
    }
}

// The mission's result reads on a small tablet and a wide phone, before the eyes and in each eye of the viewer, its two
// windows clear of the six bar panels beside them and of the buttons below: its texts stood 7.5 to 11 pixels high on
// the small tablet, and in each eye the verdict on its tag fell just under 12 pixels as the pupil looked over them.
TEST(M232001084Ride, TheMissionsResultIsLargeEnoughToReadBesideTheBars) {
    static const char* const panels[] = {"EnergySlideBar_Start",
                                         "EnergySlideBar_A",
                                         "EnergySlideBar_B",
                                         "EnergySlideBar_C",
                                         "EnergySlideBar_End",
                                         "EnergySlideBar",
                                         "UI_MissionResult/Btn_Retry",
                                         "UI_MissionResult/Btn_Conception",
                                         "UI_MissionResult/Btn_OtherMission"};
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1024, 600}, {2400, 1080}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            start(driver, isHMD);
            selectByGaze(driver, "Btn_Design");
            static const char* const answer[] = {"5m", "9m", "3m"};
            std::array<const char*, 3> heights{};
            for (int i = 0; i < 3; ++i) heights[i] = answer[UI_MissionControl::Instance()->MissionCase(i)];
            design(driver, heights);
            selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
            overTheTop(driver);
            untilState(driver, ContentStates::DES_05, "the mission's result");
            driver.until("UI_MissionResult", 5);
            driver.gaze("UI_MissionResult");
            driver.wait(0.2f);
            for (const char* window : {"Img_MissionPanel", "Img_ResultPanel"}) {
                for (const auto& [eye, area] : areaInEachEye(*driver.find(window))) {
                    for (const char* panel : panels) {
                        if (!driver.isVisible(panel)) continue;
                        const auto beside = areaInEachEye(*driver.find(panel));
                        const auto seen = beside.find(eye);
                        EXPECT_TRUE(seen == beside.end() || !area.overlaps(seen->second))
                            << window << " meets " << panel;
                    }
                }
            }
            List<String> texts = {"Img_MissionPanel/Title", "Img_ResultTag/Txt_Result"};
            for (const String letter : {"A", "B", "C"}) {
                const String mission = "Img_MissionPanel/Group_Position" + letter + "/Txt_Position" + letter;
                const String result = "Img_ResultPanel/Group_Position" + letter + "/";
                texts.add(mission + "_01");
                texts.add(mission + "_02");
                texts.add("UI_EnergyStatus_" + letter + "_result/OX");
                for (const char* text : {"Txt_Letter", "Txt_LocationEnergyTitle", "Txt_LocationEnergyValue",
                                         "Txt_MovementEnergyTitle", "Txt_MovementEnergyValue"})
                    texts.add(result + text);
                texts.add(result + "Txt_ResultMsg" + letter);
            }
            // Each of them, and the verdict on its tag however the pupil looks over the result.
            driver.checksLetterSizes = true;
            for (const String& text : texts) {
                driver.gaze(text);
                ASSERT_TRUE(driver.isVisible(text)) << text;
                EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
            }
        });
    }
}

// The top's window and the fail's read on a small tablet and a 16:10 one, before the eyes and in each eye of the
// viewer, clear of their buttons: the words of both stood just under 12 pixels high on the small tablet.
TEST(M232001084Ride, TheTopsAndTheFailsWindowsAreLargeEnoughToRead) {
    const auto readable = [](Driver& driver, const String& text) {
        driver.gaze(text);
        ASSERT_TRUE(driver.isVisible(text)) << text;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), ScreenCheck::smallestLetters) << text;
    };
    for (const bool isHMD : {false, true}) {
        onEachScreen({{1024, 600}, {1280, 800}}, [&](Driver& driver, int, int) {
            SCOPED_TRACE(isHMD ? "in the viewer" : "on the screen");
            start(driver, isHMD);
            driver.checksScreen = Driver::ScreenChecks::Always;
            driver.checksLetterSizes = true;
            selectByGaze(driver, "Btn_Design");
            design(driver, {"5m", "12m", "3m"});
            selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
            driver.until("UI_TopLevel", 30);
            for (const char* text : {"UI_TopLevel/Img_BG/Title", "UI_TopLevel/Img_BG/Text"}) readable(driver, text);
            overTheTop(driver);
            driver.until("UI_MissionFail/Img_BG/Btn_Yes", 40);
            for (const char* text : {"UI_MissionFail/Img_BG/Title", "UI_MissionFail/Img_BG/Text",
                                     "UI_MissionFail/Img_BG/Btn_Yes/Caption/Text"})
                readable(driver, text);
        });
    }
}

TEST(M232001084Handheld, TwelveMetresAtAFailBeforeTheFirstHill) {
    Driver driver;
    start(driver, false);
    selectByGaze(driver, "Btn_Design");
    // A height serves one point: only the last one chosen is marked taken elsewhere, and taking an earlier one for
    // another point frees it where it was.
    const auto toggle = [&](const char* path) { return driver.get<Toggle>(String("Group_Toggle_Position") + path); };
    selectByGaze(driver, "Group_Toggle_PositionA/Btn_Toggle_5m/Img_BG");
    EXPECT_FALSE(driver.find("Group_Toggle_PositionB/Btn_Toggle_5m")->active());
    selectByGaze(driver, "Group_Toggle_PositionB/Btn_Toggle_9m/Img_BG");
    selectByGaze(driver, "Group_Toggle_PositionB/Btn_Toggle_5m/Img_BG");
    EXPECT_FALSE(toggle("B/Btn_Toggle_9m")->isOn());
    EXPECT_FALSE(toggle("A/Btn_Toggle_5m")->isOn());
    EXPECT_TRUE(toggle("B/Btn_Toggle_5m")->isOn());
    EXPECT_TRUE(driver.isVisible("Group_Toggle_PositionA/Disable_5m"));
    EXPECT_TRUE(driver.isVisible("Group_Toggle_PositionC/Disable_5m"));
    EXPECT_FALSE(driver.find("Group_Toggle_PositionA/Btn_Toggle_5m")->active());
    selectByGaze(driver, "Group_Toggle_PositionA/Btn_Toggle_12m/Img_BG");
    EXPECT_EQ(state(), ContentStates::DES_02);
    selectByGaze(driver, "Group_Toggle_PositionC/Btn_Toggle_3m/Img_BG");
    EXPECT_EQ(state(), ContentStates::DES_03);
    selectByGaze(driver, "UI_MissionStart/Img_BG/Btn_Start");
    EXPECT_EQ(Logic::Instance()->selectedAreaPreset, Logic::AreaPreset::Default);
    EXPECT_TRUE(driver.isVisible("Track_12"));
    EXPECT_FALSE(driver.find("Track_5-9-3")->active());
    overTheTop(driver);
    driver.until("UI_MissionFail", 40);
    EXPECT_FALSE(ride().isA);
    EXPECT_FALSE(ride().isResult);
    EXPECT_EQ(driver.get<AudioSource>("SoundManager")->clip()->name(), "Sound_NA_13");
    selectByGaze(driver, "UI_MissionFail/Img_BG/Btn_Yes");
    EXPECT_EQ(state(), ContentStates::MAIN_03);
}

TEST(M232001084Handheld, ATextbooksLaunchLeavesByQuitting) {
    Driver driver;
    start(driver, false);
    Node::create("OnHollinPlay");
    selectByGaze(driver, "UI_Select/Btn_Exit");
    driver.untilQuit(5);
    EXPECT_EQ(Log::count("*** [Exit] OnHollinPlay : OnHollinPlay"), 1);
}

TEST(M232001084Handheld, ADragTurnsTheView) {
    Driver driver;
    start(driver, false);
    const Quat before = driver.find("IntroCamera/CameraRig")->rotation();
    driver.strokeAt(Vec2(640, 600), {Vec2(-300, 0)});
    driver.wait(0.5f);
    EXPECT_NE(driver.find("IntroCamera/CameraRig")->rotation(), before);
}

/// Each page of the ideas behind the ride holds its way back and on below its card, clear of the card's edge on the
/// canvas that the car carries before the eyes.
TEST(M232001084Pages, TheWaysBackAndOnStandBelowEachCard) {
    Driver driver;
    driver.launch("m232001084");
    driver.step();
    for (int page = 1; page <= 4; ++page) {
        const Ref<Node> shown = driver.find(formatText("Img_Conception_Panel_{0}", page));
        for (Ref<Node> at = shown; at; at = at->parent()) at->show();
        driver.step();
        const Node& plane = Canvas::of(*shown)->root().node();
        // Where the node's rectangle lies on the canvas.
        const auto onCanvas = [&](Node& node) {
            Vec2 low(INFINITY, INFINITY), high(-INFINITY, -INFINITY);
            for (const Vec3 corner : node.get<UiRect>()->worldCorners()) {
                const Vec3 at = plane.toLocalPoint(corner);
                low = Vec2(std::min(low.x, at.x), std::min(low.y, at.y));
                high = Vec2(std::max(high.x, at.x), std::max(high.y, at.y));
            }
            return Rect::between(low, high);
        };
        const Rect card = onCanvas(*shown->find("Card"));
        for (const char* button : {"Btn_Prev", "Btn_Next"}) {
            const Ref<Node> way = shown->find(button);  // the first page has no way back, the last none on
            if (!way) continue;
            const Rect both = card.intersection(onCanvas(*way));
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << button << " meets card " << page;
        }
        shown->hide();
    }
}

}  // namespace
}  // namespace vq::app::m232001084
