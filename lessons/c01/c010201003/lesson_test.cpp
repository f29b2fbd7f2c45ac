#include "frameworks/virtual_lab/labs/molecule_lab_test.h"

namespace vq::app::c010201003 {

using namespace virtual_lab;

class MoleculeLab01 : public MoleculeLabPupil {};

TEST_P(MoleculeLab01, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c010201003");
    expectBackInTheCatalogue();
    EXPECT_FALSE(Device::isScreenKeptOn()) << "the screen sleeps again as the catalogue lets it";
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLab01, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c010201003

namespace vq::app::c010201003 {

/// A 4:3 tablet in the viewer: each eye is narrower than half of a 16:9 screen, and still sees the whole welcome.
class MoleculeLabOnA4To3Tablet : public MoleculeLabPupil {
protected:
    void SetUp() override { driver.checksScreen = Driver::ScreenChecks::Always; }
    const ScreenSize screen{1024, 768};
};

TEST_P(MoleculeLabOnA4To3Tablet, EachEyeSeesTheWelcomeWhole) {
    begin("c010201003");
    holdStill("Welcome", 2);
    EXPECT_TRUE(driver.isVisible("Btn_Go"));
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLabOnA4To3Tablet, testing::Values(LabMode::Viewer), labModeName);

}  // namespace vq::app::c010201003

namespace vq::app::c010201003 {

/// The welcome holds no buttons of its own: its card ends a margin below its words, where a row kept for buttons
/// left an empty band as tall as a button across its foot.
class MoleculeLabWelcome : public MoleculeLabPupil {};

TEST_P(MoleculeLabWelcome, EndsAMarginBelowItsWords) {
    begin("c010201003");
    driver.until("Welcome");
    const Rect card = *Sight::screenArea(*driver.find("Welcome"));
    const Rect emoji = *Sight::screenArea(*driver.find("Welcome/Emoji"));
    const Rect words = *Sight::screenArea(*driver.find("Welcome/Text"));
    const float above = card.max().y - emoji.max().y, below = words.min().y - card.min().y;
    EXPECT_LT(below, 2 * above) << "the card runs " << below << " px below its words, " << above << " px above";
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLabWelcome, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c010201003
