#include "frameworks/virtual_lab/labs/free_fall_lab_test.h"

namespace vq::app::c222001001 {

using namespace virtual_lab;

class FreeFallLab22 : public FreeFallLabPupil {};

TEST_P(FreeFallLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c222001001");
    use("Btn_Exit");
    driver.untilQuit(5);
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeFallLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c222001001
