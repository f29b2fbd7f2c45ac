#include "frameworks/virtual_lab/labs/conduction_lab_test.h"

namespace vq::app::c221001008 {

using namespace virtual_lab;

class ConductionLab22 : public ConductionLabPupil {};

TEST_P(ConductionLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001008");
    driver.untilQuit(5);
}

INSTANTIATE_TEST_SUITE_P(Modes, ConductionLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001008
