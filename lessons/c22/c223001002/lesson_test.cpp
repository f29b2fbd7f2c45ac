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

// After the eruption the lava runs from the vent down the mountain's side, lying on the slope as it grows, where two
// slabs grew from their middles and stood half out of the mountain and half sunk in it, below the vent.
TEST_P(VolcanoLab22, TheLavaRunsFromTheVentDownTheSlope) {
    begin("c223001002");
    driver.until("StartPanel");
    use("Btn_Start");
    driver.until("P_Bubble", 40);
    use("Vent");
    const Node& mountain = *driver.find("Mountain");
    const Bounds cone = driver.get<Renderer>("Mountain")->bounds();
    const float radius = cone.size.x / 2, height = cone.size.y;
    const auto expectOnTheSlope = [&](const char* stream, const char* when) {
        const Ref<MeshRenderer> shape = driver.find(stream)->getInChildren<MeshRenderer>();
        ASSERT_TRUE(shape);
        float top = -1, topFromTheAxis = 0;
        for (const Vec3 corner : shape->sharedMesh()->vertices) {
            // In the mountain's frame, from the middle of its foot; above the slope the distance counts up.
            const Vec3 at = mountain.toLocalPoint(shape->node().toWorldPoint(corner)) + Vec3(0, height / 2, 0);
            const float fromTheAxis = Vec2(at.x, at.z).length();
            const float aboveTheSlope =
                (fromTheAxis / radius + at.y / height - 1) / std::sqrt(1 / (radius * radius) + 1 / (height * height));
            EXPECT_GT(aboveTheSlope, -0.01f) << stream << " sinks into the mountain " << when;
            EXPECT_LT(aboveTheSlope, 0.06f) << stream << " stands off the mountain " << when;
            if (at.y > top) top = at.y, topFromTheAxis = fromTheAxis;
        }
        EXPECT_LT(topFromTheAxis, 0.1f) << stream << " begins away from the vent " << when;
    };
    driver.waitFor([&] { return driver.find("LavaA")->activeInHierarchy(); }, "the lava", 30);
    driver.wait(1);
    for (const char* stream : {"LavaA", "LavaB"}) expectOnTheSlope(stream, "as it flows");
    driver.until("P_Clear", 20);
    for (const char* stream : {"LavaA", "LavaB"}) expectOnTheSlope(stream, "once it has flowed");
}

// The skip past the eruption lands where the ash has greyed the sky over the lava, as its panel says, and the wind
// then clears it, by gaze and by touch, on to the end: the lab stood in colour with no ash nor lava, and on the panel
// that asks for the wind the button took neither a gaze nor a tap, as the turn of the vent was still to come.
TEST_P(VolcanoLab22, TheSkipPastTheEruptionLeadsOnThroughTheWind) {
    begin("c223001002");
    driver.until("StartPanel");
    use("Btn_Skip");
    driver.until("P_Ash", 10);
    face("P_Ash");
    EXPECT_TRUE(isGray());
    EXPECT_TRUE(driver.isVisible("AshCloud"));
    EXPECT_TRUE(driver.find("LavaA")->activeInHierarchy() && driver.find("LavaB")->activeInHierarchy());
    EXPECT_GT(driver.find("Magma")->localScale().y, 0.95f) << "the magma has risen";
    driver.until("P_Clear", 30);
    EXPECT_FALSE(driver.get<Collider>("Vent")->enabled()) << "the vent's turn has passed";
    use("Btn_Wind");
    EXPECT_FALSE(isGray());
    driver.until("P_End", 30);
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

// In the viewer, on a 4:3 tablet where each eye is narrowest, once the pupil has gazed "실험 시작" and holds the head
// still, the ring rests under each card that comes in turn, on no word and no button, where it touched "솟아올라요"
// on the magma panel; and the end panel's buttons stand whole in each eye, clear of the eruption's plume below,
// which reached the panel's lower edge.
TEST_P(VolcanoLab22, TheRestingGazeLiesOnNoWordOfThePanelsAfterTheStart) {
    if (!inViewer()) GTEST_SKIP() << "the ring is the viewer's";
    const ScreenSize screen(1024, 768);
    begin("c223001002");
    driver.until("StartPanel");
    expectTheRestingGazeOnNothing({"StartPanel"});
    use("Btn_Start");
    for (int rest = 0; rest < 3; ++rest) expectTheRestingGazeOnNothing({"P_Intro", "P_Magma", "P_Gas", "P_Bubble"});
    EXPECT_TRUE(driver.isVisible("P_Bubble")) << "on past the magma and the gas";
    use("Vent");
    driver.until("P_Clear", 60);
    use("Btn_Wind");
    driver.until("P_End", 30);
    face("P_End");
    driver.gaze("P_End/Title");
    for (int look = 0; look < 20; ++look) {
        driver.wait(0.2f);
        Sight::lookAgain();
        EXPECT_EQ(outsideEachEye(*driver.find("P_End")), List<String>());
        for (const Ref<Renderer>& plume : driver.find("Eruption")->getAllInChildren<Renderer>())
            for (const DrawnShape& fire : DrawnRecord::of(*plume))
                for (const Ref<Graphic>& part : driver.find("P_End")->getAllInChildren<Graphic>())
                    for (const DrawnShape& shown : DrawnRecord::of(*part))
                        EXPECT_FALSE(shown.eye == fire.eye && shown.area.overlaps(fire.area))
                            << plume->node().path() << " reaches " << part->node().path() << " in eye "
                            << int(shown.eye);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, VolcanoLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c223001002
