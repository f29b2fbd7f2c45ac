#include "frameworks/virtual_lab/labs/distillation_lab_test.h"

namespace vq::app::c020201005 {

using namespace virtual_lab;

class DistillationLab02 : public DistillationLabPupil {};

TEST_P(DistillationLab02, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c020201005");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, DistillationLab02, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c020201005
