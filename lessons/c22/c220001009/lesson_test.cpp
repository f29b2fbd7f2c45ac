#include "frameworks/virtual_lab/labs/phase_lab_test.h"

namespace vq::app::c220001009 {

using namespace virtual_lab;

class PhaseLab22 : public PhaseLabPupil {};

// Without a choice, the lab opens in the viewer.
TEST_P(PhaseLab22, PlaysInTheViewerToTheEndOfTheApplication) {
    driver.launch("c220001009");
    driver.wait(1);
    EXPECT_TRUE(Stereo::isActive());
    EXPECT_FALSE(findNode("TriDPlayer")) << "the screen's rig goes at the start";
    playPhases(true);
    use("Btn_Exit");
    driver.untilQuit(5);
}

INSTANTIATE_TEST_SUITE_P(Viewer, PhaseLab22, testing::Values(LabMode::Viewer), labModeName);

}  // namespace vq::app::c220001009
