#include "frameworks/virtual_lab/labs/seasons_lab_test.h"

namespace vq::app::c221001007 {

using namespace virtual_lab;

class SeasonsLab22 : public SeasonsLabPupil {};

TEST_P(SeasonsLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001007");
    driver.untilQuit(5);
}

INSTANTIATE_TEST_SUITE_P(Modes, SeasonsLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001007
