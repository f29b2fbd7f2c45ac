#include "frameworks/virtual_lab/labs/volcano_lab_test.h"

namespace vq::app::c223001002 {

using namespace virtual_lab;

class VolcanoLab22 : public VolcanoLabPupil {};

TEST_P(VolcanoLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c223001002");
    driver.untilQuit(5);
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c223001002
