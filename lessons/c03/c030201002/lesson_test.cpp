#include "frameworks/virtual_lab/labs/volcano_lab_test.h"

namespace vq::app::c030201002 {

using namespace virtual_lab;

class VolcanoLab03 : public VolcanoLabPupil {};

TEST_P(VolcanoLab03, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c030201002");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
}

TEST_P(VolcanoLab03, SkipsPastTheEruptionAndHidesTheSkip) {
    begin("c030201002");
    use("Btn_Start");
    use("Btn_Skip");
    driver.until("P_Ash", 5);
    EXPECT_EQ(manager()->nowUINum, 8) << "the lava panel moves on without waiting for its narration";
    EXPECT_FALSE(driver.isVisible("Btn_Skip"));
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab03, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c030201002
