#include "frameworks/virtual_lab/labs/sublimation_lab_test.h"

namespace vq::app::c010201004 {

using namespace virtual_lab;

class SublimationLab01 : public SublimationLabPupil {};

TEST_P(SublimationLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201004");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
}

TEST_P(SublimationLab01, SkipsToTheDryIceAndRestartsWithTheIodineClearAgain) {
    skipToTheDryIce("c010201004");
    Shared<Material> iodine = manager()->iodineMaterial;
    iodine->setColor(iodine->color().withAlpha(1));
    use("Btn_Restart");
    driver.waitFor([] { return Scenes::activeName() != "c010201004"; }, "the first scene", 5);
    EXPECT_EQ(iodine->color().a, 0);
}

TEST_P(SublimationLab01, SkipsFromTheIntroductionToTheDryIceOnTheBench) {
    begin("c010201004");
    use("Btn_Skip");
    waitForPanel("P_DryIce", 5);
    EXPECT_TRUE(driver.find("DryIce")->activeInHierarchy()) << "the apparatus comes in as the start brings it";
    EXPECT_FALSE(driver.find("Cover")->activeInHierarchy());
    use("DryIce");
    waitForPanel("P_DryIceWatch", 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, SublimationLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c010201004
