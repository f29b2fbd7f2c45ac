#include "frameworks/virtual_lab/labs/molecule_lab_test.h"

namespace vq::app::c221001003 {

using namespace virtual_lab;

class MoleculeLab22 : public MoleculeLabPupil {};

TEST_P(MoleculeLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001003");
    driver.untilQuit(5);
}

TEST_P(MoleculeLab22, RetryAndReplayLoadTheFirstScene) {
    begin("c221001003");
    use("Btn_Go");
    use("Btn_Retry");
    driver.waitFor([] { return Scenes::activeName() != "c221001003"; }, "the first scene", 5);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001003
