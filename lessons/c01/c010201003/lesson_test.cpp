#include "frameworks/virtual_lab/labs/molecule_lab_test.h"
#include "tools/drive/within_eyes.h"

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

namespace vq::app::c010201003 {

/// Where the cards stand: the welcome above the level gaze, which rested on its words; the summary and the end panel
/// right of the magnifier, which they hid, and the summary's button on its card, where it stood apart by the bench.
class MoleculeLabCards : public MoleculeLabPupil {
protected:
    void expectClear(const char* card, const char* of) {
        const std::map<Eye, Rect> over = areaInEachEye(*driver.find(card)), under = areaInEachEye(*driver.find(of));
        ASSERT_FALSE(over.empty()) << card;
        for (const auto& [eye, area] : over) {
            if (under.contains(eye)) EXPECT_FALSE(area.overlaps(under.at(eye))) << card << " lies on " << of;
        }
    }
};

TEST_P(MoleculeLabCards, StandClearOfTheGazeAndTheMagnifier) {
    begin("c010201003");
    driver.until("Welcome");
    driver.wait(1);
    if (inViewer()) expectClear("Gaze/Dot", "Welcome");
    use("Btn_Go");
    use("Btn_Ice");
    use("Btn_Melt");
    use("Btn_Boil", 20);
    driver.until("Btn_CloseSummary", 20);
    face("Summary");
    driver.gaze("Summary/Title");
    driver.wait(0.5f);
    expectClear("Summary", "Magnifier");
    const Rect card = *Sight::screenArea(*driver.find("Summary")),
               button = *Sight::screenArea(*driver.find("Btn_CloseSummary"));
    EXPECT_TRUE(card.contains(button.center())) << "the summary's button stands on its card";
    use("Btn_CloseSummary");
    driver.until("EndPanel");
    face("EndPanel");
    driver.gaze("EndPanel/Title");
    driver.wait(0.5f);
    expectClear("EndPanel", "Magnifier");
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLabCards, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c010201003
namespace vq::app::c010201003 {

// In the viewer, after each button the pupil gazes, from the way into the lab to the summary's "확인", the eyes held
// still rest on no word and no button: the end panel that opens where the summary stood keeps its buttons above the
// ring, where they lay on it.
TEST_P(MoleculeLabCards, TheRestingGazeLiesOnNoWordAfterEachButton) {
    if (!inViewer()) GTEST_SKIP() << "the ring is the viewer's";
    begin("c010201003");
    driver.until("Welcome");
    for (const char* button : {"Btn_Go", "Btn_Ice", "Btn_Melt"}) {
        use(button, 20);
        expectTheRestingGazeOnNothing({});
    }
    use("Btn_Boil", 20);
    use("Btn_CloseSummary", 20);
    expectTheRestingGazeOnNothing({"EndPanel"});
}

}  // namespace vq::app::c010201003

namespace vq::app::c010201003 {

// In the viewer, from a 4:3 tablet to a wide phone, a pupil who looks straight ahead again after each button sees the
// summary and then the end panel whole in each eye, right of the magnifier, with the ring at rest on none of their
// words or buttons: both ran past the right edge of each eye, the summary's lines cut and "나가기" half gone. The
// magnifier stands whole in each eye too, clear of the ring: its left half lay past the left edge of each eye, its
// caption cut to "돋보기".
TEST_P(MoleculeLabCards, StandWholeInEachEyeWithTheHeadAtRest) {
    if (!inViewer()) GTEST_SKIP() << "the eyes are the viewer's";
    for (const auto [width, height] :
         {std::pair(1024, 600), std::pair(1024, 768), std::pair(1280, 720), std::pair(2160, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ScreenSize screen(width, height);
        begin("c010201003");
        const auto useAndRest = [&](const char* button) {
            use(button, 20);
            driver.rest();
            driver.wait(1);
            Sight::lookAgain();
            EXPECT_EQ(outsideEachEye(*driver.find("Magnifier")), List<String>()) << "after " << button;
            EXPECT_EQ(onEyeMiddles(*driver.find("Magnifier")), List<String>()) << "after " << button;
        };
        for (const char* button : {"Btn_Go", "Btn_Ice", "Btn_Melt", "Btn_Boil"}) useAndRest(button);
        for (const char* card : {"Summary", "EndPanel"}) {
            driver.until(card, 20);
            expectTheRestingGazeOnNothing({card});
            expectClear(card, "Magnifier");
            if (String(card) == "Summary") useAndRest("Btn_CloseSummary");
        }
    }
}

// The welcome's narration begins as the lab comes into sight, where it played behind the choice, and each panel's
// narration is heard to its end: the button that takes a panel away, which could be pressed at once and broke off
// its narration, comes to the pupil once the narration has ended.
TEST(MoleculeLab01Narration, EachPanelsNarrationIsHeardToItsEnd) {
    Driver driver;
    chooseTheScreenAfterReading(driver, "c010201003");
    NarrationsHeard heard(driver,
                          {"Welcome", "SolidPanel", "MeltPanel", "LiquidPanel", "BoilPanel", "GasPanel", "Summary"});
    heard.until("Welcome");
    heard.tapAtOnce("Btn_Go", [&] { return driver.isVisible("SolidPanel"); });
    heard.tapAtOnce("Btn_Ice", [&] { return driver.isVisible("MeltPanel"); });
    heard.tapAtOnce("Btn_Melt", [&] { return driver.isVisible("LiquidPanel"); });
    heard.until("BoilPanel");
    heard.tapAtOnce("Btn_Boil", [&] { return driver.isVisible("GasPanel"); });
    heard.until("Summary");
    heard.tapAtOnce("Btn_CloseSummary", [&] { return driver.isVisible("EndPanel"); });
}

}  // namespace vq::app::c010201003
