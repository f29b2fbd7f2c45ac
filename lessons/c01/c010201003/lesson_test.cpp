#include "frameworks/virtual_lab/labs/molecule_lab_test.h"

namespace vq::app::c010201003 {

using namespace virtual_lab;

class MoleculeLab01 : public MoleculeLabPupil {};

TEST_P(MoleculeLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201003");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
    EXPECT_FALSE(Device::isScreenKeptOn()) << "the screen sleeps again as the catalogue lets it";
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c010201003
