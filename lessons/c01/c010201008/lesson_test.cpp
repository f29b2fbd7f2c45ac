#include "frameworks/virtual_lab/labs/conduction_lab_test.h"

namespace vq::app::c010201008 {

using namespace virtual_lab;

class ConductionLab01 : public ConductionLabPupil {};

TEST_P(ConductionLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201008");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
}

TEST_P(ConductionLab01, SkipsToTheAtomsFromAnyStep) {
    begin("c010201008");
    use("Btn_Skip");
    driver.waitFor([&] { return stepName(4) == "[CONRUNNING] Atoms_TTS"; }, "the atoms", 5);
    EXPECT_TRUE(driver.find("Grid")->activeInHierarchy());
    EXPECT_FALSE(Camera::main()->cullingMask.contains(Layers::named("GroupA")))
        << "the lab copy hides its layer from the rig's cameras";
}

INSTANTIATE_TEST_SUITE_P(Modes, ConductionLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c010201008
