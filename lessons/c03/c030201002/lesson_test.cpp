#include "frameworks/virtual_lab/labs/volcano_lab_test.h"

namespace vq::app::c030201002 {

using namespace virtual_lab;

class VolcanoLab03 : public VolcanoLabPupil {};

TEST_P(VolcanoLab03, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c030201002");
    expectBackInTheCatalogue();
}

TEST_P(VolcanoLab03, SkipsPastTheEruptionAndHidesTheSkip) {
    begin("c030201002");
    use("Btn_Start");
    use("Btn_Skip");
    driver.until("P_Ash", 5);
    EXPECT_EQ(manager()->nowUINum, 8) << "the lava panel moves on without waiting for its narration";
    EXPECT_FALSE(driver.isVisible("Btn_Skip"));
}

// In each eye of a small tablet's viewer the start panel's words and the side buttons' read as the pupil looks about,
// where the panel's stood 11 to 12 pixels high once the head turned up a little, and the skip's, shrunk to fit its
// button, 11.
TEST_P(VolcanoLab03, ThePanelAndTheSideButtonsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    begin("c030201002");
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    driver.until("StartPanel", 5);
    for (const auto [yaw, pitch] :
         {std::pair(0.f, 8.f), std::pair(0.f, -16.f), std::pair(12.f, 8.f), std::pair(-20.f, 0.f)}) {
        driver.turn(yaw, pitch);
        driver.wait(0.5f);
    }
    use("Btn_Start");
    for (const char* button : {"Btn_Skip", "Btn_Restart", "Btn_Quit"}) {
        face(button);
        driver.gaze(button);
        driver.wait(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab03, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c030201002
