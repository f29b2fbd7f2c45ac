#include "engine/render/drawn_record.h"
#include "engine/render/renderer.h"
#include "frameworks/virtual_lab/labs/sublimation_lab_test.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c221001004 {

using namespace virtual_lab;

class SublimationLab22 : public SublimationLabPupil {};

TEST_P(SublimationLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001004");
    driver.untilQuit(5);
}

TEST_P(SublimationLab22, SkipsToTheDryIceAndQuits) {
    skipToTheDryIce("c221001004");
    use("Btn_Quit");
    driver.untilQuit(5);
}

// The violet gas stays about the flask, under the words of the panels that tell of it and of the cooling.
TEST_P(SublimationLab22, TheVapourLeavesThePanelsWordsClear) {
    begin("c221001004");
    use("Btn_Start");
    driver.until("P_Heat", 30);
    use("Heater");
    driver.until("Vapour", 15);
    for (const char* panel : {"P_Vapour", "P_Cool"}) {
        driver.until(panel, 30);
        int looks = 0;
        for (; looks < 40 && driver.isVisible(panel); ++looks) {
            for (const char* words : {"Title", "Text"}) {
                const std::map<Eye, Rect> letters = areaInEachEye(*driver.find(String(panel) + "/" + words));
                for (const DrawnShape& gas : DrawnRecord::of(*driver.get<Particles>("Vapour"))) {
                    if (letters.contains(gas.eye) && gas.alpha > 0.05f)
                        ASSERT_FALSE(gas.area.overlaps(letters.at(gas.eye)))
                            << "the vapour lies on " << panel << "/" << words;
                }
            }
            driver.wait(0.1f);
        }
        EXPECT_GE(looks, 20) << panel;
    }
}

// The name "가열 장치" points at the heater under the flask, in each mode, clear of the thermometer: its dot lay on the
// top of the flask's glass, where the flask's own name points later.
TEST_P(SublimationLab22, TheHeatersNamePointsAtTheHeater) {
    begin("c221001004");
    use("Btn_Start");
    driver.until("P_Heat", 30);
    driver.until("Heater/IodineExplain", 5);
    face("Heater/IodineExplain");
    driver.wait(0.5f);
    DrawnRecord::survey();
    const std::map<Eye, Rect> dot = areaInEachEye(*driver.find("Heater/IodineExplain/Dot"));
    const std::map<Eye, Rect> plate = areaInEachEye(*driver.find("Heater/IodineExplain/Plate"));
    const std::map<Eye, Rect> thermometer = areaInEachEye(*driver.find("Thermometer"));
    const std::map<Eye, Rect> heater = areaInEachEye<Renderer>(*driver.find("Heater"));
    const std::map<Eye, Rect> glass = areaInEachEye<Renderer>(*driver.find("Flask/Glass"));
    ASSERT_FALSE(dot.empty());
    for (const auto& [eye, area] : dot) {
        ASSERT_TRUE(heater.contains(eye) && glass.contains(eye) && plate.contains(eye) && thermometer.contains(eye));
        EXPECT_TRUE(heater.at(eye).contains(area.center())) << "the dot lies off the heater";
        EXPECT_FALSE(glass.at(eye).contains(area.center())) << "the dot lies on the flask";
        EXPECT_FALSE(plate.at(eye).overlaps(thermometer.at(eye))) << "the name lies on the thermometer";
    }
}

// On a 4:3 tablet's screen the lab is seen as wide as on a 16:9 one: the side buttons stand whole at the first view's
// left, and their names read.
// In the viewer, once the pupil has gazed "실험 시작" and holds the head still, the ring rests under each card that
// comes in turn, on no word, no button and nothing to gaze at, each card whole in each eye.
TEST_P(SublimationLab22, TheRestingGazeLiesOnNoWordOfThePanelsAfterTheStart) {
    if (!inViewer()) GTEST_SKIP() << "the ring is the viewer's";
    begin("c221001004");
    waitForPanel("StartPanel");
    expectTheRestingGazeOnNothing({"StartPanel"});
    use("Btn_Start");
    for (int rest = 0; rest < 2; ++rest) expectTheRestingGazeOnNothing({"P_Intro", "P_Heat"});
    EXPECT_TRUE(driver.isVisible("P_Heat"));
}

// In the viewer, once the pupil has gazed the heater and holds the head still, the ring rests on no word while the
// vapour rises and the flask waits to be cooled: it lay on the end of the flask's name "아이오딘이 든 플라스크".
TEST_P(SublimationLab22, TheRestingGazeLiesOnNoWordWhileTheFlaskWaits) {
    if (!inViewer()) GTEST_SKIP() << "the ring is the viewer's";
    begin("c221001004");
    use("Btn_Start");
    waitForPanel("P_Heat");
    use("Heater");
    waitForPanel("P_Vapour");
    driver.rest();
    expectTheRestingGazeOnNothing({"P_Vapour"});
    waitForPanel("P_Cool");
    driver.until("Flask/IodineExplain", 5);
    expectTheRestingGazeOnNothing({"P_Cool"});
    EXPECT_TRUE(driver.isVisible("Vapour")) << "a still gaze cools nothing";
}

class SublimationLab22OnA4To3Tablet : public SublimationLabPupil {
protected:
    const ScreenSize screen{1024, 768};
};

TEST_P(SublimationLab22OnA4To3Tablet, TheSideButtonsStandWholeInTheFirstView) {
    begin("c221001004");
    driver.until("Btn_Quit");
    Sight::lookAgain();
    for (const char* button : {"Btn_Skip", "Btn_Restart", "Btn_Quit"}) {
        const std::optional<Rect> area = Sight::screenArea(*driver.find(button));
        ASSERT_TRUE(area) << button;
        EXPECT_TRUE(area->x >= 0 && area->x + area->width <= 1024) << button << " runs past the screen's side";
        EXPECT_GE(letterPixels(*driver.get<Text>(String(button) + "/Text")), ScreenCheck::smallestLetters) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, SublimationLab22OnA4To3Tablet, testing::Values(LabMode::Screen), labModeName);

INSTANTIATE_TEST_SUITE_P(Modes, SublimationLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001004
