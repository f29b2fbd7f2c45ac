#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300035/emergency.h"
#include "tools/drive/driver.h"

namespace vq::app::c000300035 {
namespace {

class EmergencyPupil : public ScenarioPupil {};

TEST_P(EmergencyPupil, PlaysFromTheTitleToTheEndAndLeaves) {
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut, covered or too small at any step
    begin("c000300035", "HC02", 3);
    driver.untilScene("HC02_2_2", 90);

    // A press of the kit acts once; the drone's 50 come at its launch.
    press("Medicalkit/Btn_Kit", true, 60);
    press("Drone/Body", true, 60);
    driver.waitFor([&] { return score() == 50; }, "50 for the launch", 10);
    EXPECT_FALSE(driver.find("Drone/Body")->get<Button>()->isUsable());
    press("Map/Btn_Map", true, 60);
    press("Accidentmap/Btn_Site", true, 60);
    EXPECT_EQ(score(), 50) << "the accident site's 50 come after the drone's film";
    driver.waitFor([&] { return score() == 100; }, "50 for the accident site", 60);
    press("Quiz/Answers/Answer_2", true, 60);
    driver.untilScene("HC02_3_1", 60);
    EXPECT_EQ(score(), 150);

    for (int n = 1; n <= 3; ++n) press("Camera_" + toText(n) + "/Btn_Scan", n == 1, 60);
    driver.waitFor([&] { return score() == 200; }, "50 for the third scan", 20);
    driver.untilScene("HC02_3_2", 60);

    press("Kit", true, 60);
    press("Tools/Syringe", false, 60);
    EXPECT_EQ(score(), 190) << "a wrong tool costs 10";
    for (const char* tool : {"Splint", "Medical_Bandage"}) press(String("Tools/") + tool, false, 60);
    driver.waitFor([&] { return score() == 240; }, "50 for the fracture", 10);
    // The bandage comes back for the bleeding.
    for (const char* tool : {"Needle_Scissors", "Blood_Pack", "Syringe", "Medical_Bandage"})
        press(String("Tools/") + tool, false, 60);
    driver.waitFor([&] { return score() == 290; }, "50 for the bleeding", 10);
    for (const char* tool : {"Saline_Bottle", "Medical_Towel"}) press(String("Tools/") + tool, false, 60);
    driver.waitFor([&] { return score() == 330; }, "40 for the burn", 10);
    driver.untilScene("HC02_3_3", 60);

    driver.until("OXQuiz", 60);
    driver.wait(1);
    lookAt("Answer_O");
    driver.untilScene("HC02_4_1", 60);
    EXPECT_EQ(score(), 380);

    press("StatusCheck/Btn_Check", true, 90);
    driver.untilScene("HC02_4_2", 90);

    press("Targets/Target_4", true, 60);
    EXPECT_EQ(score(), 370) << "only the glowing place takes the pipe";
    for (int n = 1; n <= 8; ++n) press("Targets/Target_" + toText(n), false, 10);
    driver.waitFor([&] { return score() == 610; }, "30 for each of eight pipes", 10);
    driver.untilScene("HC02_4_3", 60);

    press("RemoteOp/Btn_Blood", true, 60);
    press("RemoteOp/Btn_Stent", true, 60);
    driver.waitFor([&] { return !driver.find("Vessel/Fat")->active(); }, "the stent clears the fat", 10);
    EXPECT_TRUE(driver.isVisible("Vessel/BigStent"));
    press("Quiz/Answers/Answer_3", true, 90);
    driver.untilScene("HC02_5_1", 60);
    EXPECT_EQ(score(), 660);

    end(660, true);
}

INSTANTIATE_TEST_SUITE_P(, EmergencyPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

}  // namespace
}  // namespace vq::app::c000300035
