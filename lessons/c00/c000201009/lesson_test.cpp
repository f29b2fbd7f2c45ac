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

// On a small tablet's screen the board's words, the tags and the read-out stay large enough to read at every step.
class PhaseLab00Small : public PhaseLabPupil {
protected:
    const ScreenSize screen{1024, 600};
};

TEST_P(PhaseLab00Small, ReadsEveryStepOnASmallScreen) {
    driver.checksLetterSizes = true;
    begin("c000201009");
    playPhases(false);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhaseLab00Small, testing::Values(LabMode::Screen), labModeName);

}  // namespace vq::app::c000201009
