#include "frameworks/virtual_lab/labs/free_fall_lab_test.h"

namespace vq::app::c020201001 {

using namespace virtual_lab;

class FreeFallLab02 : public FreeFallLabPupil {};

TEST_P(FreeFallLab02, PlaysFromTheChoiceToTheCatalogueThroughTheFirstScene) {
    playToTheEnd("c020201001");
    use("Btn_Exit");
    driver.untilScene("Main", 15);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeFallLab02, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c020201001
