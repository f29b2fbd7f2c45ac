#include "frameworks/virtual_lab/labs/volcano_lab_test.h"

namespace vq::app::c223001002 {

using namespace virtual_lab;

class VolcanoLab22 : public VolcanoLabPupil {};

TEST_P(VolcanoLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c223001002");
    driver.untilQuit(5);
}

TEST_P(VolcanoLab22, TheAshCloudGathersAboveThePanelThatTellsOfIt) {
    begin("c223001002");
    driver.until("StartPanel");
    use("Btn_Start");
    driver.until("P_Bubble", 40);
    use("Vent");
    driver.until("P_Ash", 40);
    face("P_Ash");
    // As the ash comes and thickens, the panel's words read on its white.
    for (int moment = 0; moment < 6; ++moment) {
        for (const char* words : {"P_Ash/Title", "P_Ash/Text"})
            EXPECT_GE(letterContrast(*driver.get<Text>(words)), 4.5f)
                << words << " under the ash at " << moment * 0.5f << " s";
        driver.wait(0.5f);
    }
    EXPECT_TRUE(driver.isVisible("AshCloud"));
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c223001002
