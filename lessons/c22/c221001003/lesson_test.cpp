#include "frameworks/virtual_lab/labs/molecule_lab_test.h"
#include "tools/drive/legibility.h"

namespace vq::app::c221001003 {

using namespace virtual_lab;

class MoleculeLab22 : public MoleculeLabPupil {};

TEST_P(MoleculeLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c221001003");
    driver.untilQuit(5);
}

TEST_P(MoleculeLab22, RetryAndReplayLoadTheFirstScene) {
    begin("c221001003");
    use("Btn_Go");
    use("Btn_Retry");
    driver.waitFor([] { return Scenes::activeName() != "c221001003"; }, "the first scene", 5);
    EXPECT_FALSE(Stereo::isActive());
}

/// On a 4:3 screen the way back to the start stands whole in the view as the lab opens, where it ran past the right
/// edge.
TEST_P(MoleculeLab22, TheRetryStandsWithinTheViewOfA43Screen) {
    if (inViewer()) GTEST_SKIP() << "in the viewer it stands beside the panels, where the head turns to it";
    const ScreenSize screen(1024, 768);
    begin("c221001003");
    use("Btn_Go");
    driver.until("SolidPanel");
    for (const char* shown : {"Btn_Retry", "Btn_Ice"}) {
        const Rect area = *Sight::screenArea(*driver.find(shown));
        EXPECT_TRUE(area.x >= 0 && area.max().x <= 1024) << shown << " from " << area.x << " to " << area.max().x;
    }
}

/// The beaker stands on the gauze of a tripod over the alcohol lamp, and the lamp lit to boil the water burns under the
/// beaker's base, where it stood lit beside the beaker and heated nothing.
TEST_P(MoleculeLab22, TheLampsFlameBurnsUnderTheBeakersBase) {
    begin("c221001003");
    use("Btn_Go");
    use("Btn_Ice");
    use("Btn_Melt");
    EXPECT_TRUE(driver.isVisible("CapOn")) << "the lamp stands capped until the water boils";
    use("Btn_Boil", 30);
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("Flame"));
    EXPECT_FALSE(driver.isVisible("CapOn"));
    EXPECT_TRUE(driver.isVisible("CapOff")) << "the cap lies on the bench";
    const auto bounds = [&](const char* name) { return driver.find(name)->get<Renderer>()->bounds(); };
    const Bounds glass = bounds("Beaker/Glass"), gauze = bounds("Gauze"), wick = bounds("Wick");
    EXPECT_NEAR(glass.min().y, gauze.max().y, 0.01f) << "the beaker stands on the gauze";
    const Vec3 flame = driver.find("Flame")->position();
    for (const Vec3 point : {flame, wick.center}) {
        EXPECT_TRUE(point.x > glass.min().x && point.x < glass.max().x && point.z > glass.min().z &&
                    point.z < glass.max().z)
            << "at " << point.x << ", " << point.z << " beside the beaker's base";
    }
    EXPECT_LT(flame.y, gauze.min().y) << "the flame burns under the gauze";
    EXPECT_GE(flame.y, wick.max().y - 0.01f) << "on the wick";
}

/// The boiling beaker's steam rises clear of the words of the panel about steam beside it, from 4:3 to 21:9: the
/// letters of their first quarter show as dark as the rest.
TEST_P(MoleculeLab22, TheSteamLeavesTheWordsOfItsPanelClear) {
    const auto darkest = [](std::vector<float> pixels) {
        std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 50, pixels.end());
        return pixels[pixels.size() / 50];
    };
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(2000, 1200), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        begin("c221001003");
        use("Btn_Go");
        use("Btn_Ice");
        use("Btn_Melt");
        use("Btn_Boil", 30);
        const Text& words = *driver.get<Text>("수증기가 되면");
        for (int look = 1; look <= 8; ++look) {
            driver.wait(0.5f);
            Sight::lookAgain();
            const Bitmap shot = Display::screenshot();
            std::vector<float> first, all;
            for (const DrawnShape& shape : DrawnRecord::of(words)) {
                for (int y = int(shape.area.y); y < int(shape.area.max().y); ++y) {
                    for (int x = int(shape.area.x); x < int(shape.area.max().x); ++x) {
                        const float pixel = relativeLuminance(shot.pixel(x, y));
                        all.push_back(pixel);
                        if (x < shape.area.x + shape.area.width / 4) first.push_back(pixel);
                    }
                }
            }
            ASSERT_FALSE(first.empty());
            EXPECT_LT(darkest(first), darkest(all) + 0.05f)
                << "letters faded at " << look * 0.5f << " s at " << width << " x " << height;
        }
    }
}

/// On a small tablet every word of the lab reads from the choice to the end panel and its buttons, the magnifier's name
/// too, whose letters stood 12 to 15 pixels high facing the pupil and under 12 as the pupil looked about the lab.
TEST_P(MoleculeLab22, EveryWordReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    driver.checksLetterSizes = true;
    begin("c221001003");
    for (const char* step : {"Btn_Go", "Btn_Ice", "Btn_Melt"}) use(step);
    use("Btn_Boil", 30);
    use("Btn_CloseSummary", 30);  // after the boiling and the summary's narration
    driver.until("EndPanel");
    for (const char* look : {"EndPanel", "Btn_Replay", "Btn_Exit"}) {
        face(look);
        driver.gaze(look);
        driver.checkScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MoleculeLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c221001003
