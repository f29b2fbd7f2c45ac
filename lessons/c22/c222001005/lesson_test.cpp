#include "frameworks/virtual_lab/labs/distillation_lab_test.h"

namespace vq::app::c222001005 {

using namespace virtual_lab;

class DistillationLab22 : public DistillationLabPupil {};

TEST_P(DistillationLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c222001005");
    driver.untilQuit(5);
}

INSTANTIATE_TEST_SUITE_P(Modes, DistillationLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c222001005
