#include "frameworks/virtual_lab/labs/volcano_lab_test.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c223001002 {

using namespace virtual_lab;

class VolcanoLab22 : public VolcanoLabPupil {};

TEST_P(VolcanoLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c223001002");
    driver.untilQuit(5);
}

TEST_P(VolcanoLab22, TheAshCloudGathersAboveThePanelThatTellsOfIt) {
    begin("c223001002");
    driver.until("StartPanel");
    use("Btn_Start");
    driver.until("P_Bubble", 40);
    use("Vent");
    driver.until("P_Ash", 40);
    face("P_Ash");
    // As the ash comes and thickens, the panel's words read on its white.
    for (int moment = 0; moment < 6; ++moment) {
        for (const char* words : {"P_Ash/Title", "P_Ash/Text"})
            EXPECT_GE(letterContrast(*driver.get<Text>(words)), 4.5f)
                << words << " under the ash at " << moment * 0.5f << " s";
        driver.wait(0.5f);
    }
    EXPECT_TRUE(driver.isVisible("AshCloud"));
}

// While the panel asks the pupil to look at the volcano's top or tap it, an arrow over the vent points there, on the
// screen and in the viewer, and goes as the bubble comes, where no arrow showed the way.
TEST_P(VolcanoLab22, AnArrowPointsToTheVentUntilThePupilUsesIt) {
    begin("c223001002");
    driver.until("StartPanel");
    use("Btn_Start");
    driver.until("P_Bubble", 40);
    ASSERT_TRUE(driver.isVisible("Vent/Inter_Arrow"));
    Sight::lookAgain();
    const std::optional<Rect> arrow = Sight::screenArea(*driver.find("Vent/Inter_Arrow")),
                              vent = Sight::screenArea(*driver.find("Vent"));
    ASSERT_TRUE(arrow && vent);
    EXPECT_GE(arrow->min().y, vent->max().y);
    EXPECT_NEAR(arrow->center().x, vent->center().x, vent->width / 4);
    use("Vent");
    EXPECT_FALSE(driver.isVisible("Vent/Inter_Arrow"));
}

// On the screen the skip past the eruption stands whole in the view that the lab opens with, its left end in line with
// the replay's and the exit's, on a wide screen, a 4:3 tablet and a 2:1 phone, where its mark ran past the left edge.
TEST(VolcanoLabScreens22, TheSkipStandsWholeInTheOpeningView) {
    onEachScreen({{1280, 720}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("c223001002");
        driver.until("Btn_3D", 30);
        driver.tap("Btn_3D");
        driver.until("Btn_Skip", 5);
        Sight::lookAgain();
        EXPECT_EQ(outsideTheScreen(*driver.find("Btn_Skip")), List<String>());
        const std::optional<Rect> skip = Sight::screenArea(*driver.find("Btn_Skip"));
        const std::optional<Rect> replay = Sight::screenArea(*driver.find("Btn_Restart"));
        ASSERT_TRUE(skip && replay);
        EXPECT_NEAR(skip->min().x, replay->min().x, replay->width / 8);
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c223001002
