#include "frameworks/virtual_lab/labs/phase_lab_test.h"

namespace vq::app::c000201009 {

using namespace virtual_lab;

class PhaseLab00 : public PhaseLabPupil {};

TEST_P(PhaseLab00, PlaysFromTheChoiceToTheCatalogue) {
    begin("c000201009");
    playPhases(GetParam() == LabMode::Screen);
    use("Btn_Exit");
    driver.untilScene("Main", 10);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, PhaseLab00, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c000201009
