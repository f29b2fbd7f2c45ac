#include "frameworks/virtual_lab/labs/sublimation_lab_test.h"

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

INSTANTIATE_TEST_SUITE_P(Modes, SublimationLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001004
