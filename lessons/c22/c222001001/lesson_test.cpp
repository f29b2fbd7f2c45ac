#include "frameworks/virtual_lab/labs/free_fall_lab_test.h"
#include "tools/drive/drawn_previews.h"

namespace vq::app::c222001001 {

using namespace virtual_lab;

class FreeFallLab22 : public FreeFallLabPupil {};

TEST_P(FreeFallLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c222001001");
    use("Btn_Exit");
    driver.untilQuit(5);
}

// The boards of the times in air and in the vacuum stand one above the other, each plate whole.
TEST_P(FreeFallLab22, TheBoardsOfTimesLeaveEachOtherWhole) {
    begin("c222001001");
    use("Btn_Start");
    use("Btn_Fall", 40);
    driver.until("Graph_Air", 20);
    driver.waitFor([&] { return driver.find("Btn_Vacuum")->get<Collider>()->enabled(); }, "the pump is ready", 30);
    use("Btn_Vacuum");
    use("Btn_Fall", 40);
    driver.waitFor([&] { return driver.find("Graph_Vacuum")->activeInHierarchy(); }, "the times in the vacuum", 20);
    face("Graph_Vacuum");
    driver.wait(1);
    Sight::lookAgain();
    const auto plates = [](const Node& board) {
        std::map<Eye, Rect> fills;
        for (const DrawnShape& shape : DrawnRecord::of(*board.get<Image>())) fills[shape.eye] = shape.fill;
        return fills;
    };
    const std::map<Eye, Rect> air = plates(*driver.find("Graph_Air")), vacuum = plates(*driver.find("Graph_Vacuum"));
    ASSERT_FALSE(vacuum.empty());
    for (const auto& [eye, plate] : vacuum) {
        ASSERT_TRUE(air.contains(eye));
        EXPECT_FALSE(plate.overlaps(air.at(eye))) << "the times in the vacuum lie on the times in air";
    }
}

// The pump's button, shown as the narration tells the result in air, stands faint until the narration has handed it to
// the pupil, and full once it takes the gaze or the touch: it looked ready through both narrations, and took nothing.
TEST_P(FreeFallLab22, ThePumpsButtonStandsFaintUntilItCanBeUsed) {
    begin("c222001001");
    use("Btn_Start");
    use("Btn_Fall", 40);
    const Ref<Node> pump = driver.find("Btn_Vacuum");
    driver.waitFor([&] { return pump->activeInHierarchy(); }, "the pump's button", 20);
    face("Btn_Vacuum");
    driver.wait(0.5f);
    Sight::lookAgain();
    ASSERT_FALSE(pump->get<Collider>()->enabled());
    EXPECT_LT(Sight::opacity(*pump), 0.6f) << "the pump's button looks ready while it takes nothing";
    driver.waitFor([&] { return pump->get<Collider>()->enabled(); }, "the pump is ready", 30);
    driver.wait(0.2f);
    Sight::lookAgain();
    EXPECT_GT(Sight::opacity(*pump), 0.95f) << "the pump's button stays faint once it can be used";
}

// While the fanfare sounds over the summary, the guide board tells what the second fall showed.
TEST_P(FreeFallLab22, TheGuideBoardTellsTheVacuumsFallUnderTheFanfare) {
    begin("c222001001");
    use("Btn_Start");
    use("Btn_Fall", 40);
    driver.waitFor([&] { return driver.find("Btn_Vacuum")->get<Collider>()->enabled(); }, "the pump is ready", 30);
    use("Btn_Vacuum");
    use("Btn_Fall", 40);
    driver.waitFor([&] { return driver.find("P_Summary")->activeInHierarchy(); }, "the summary", 20);
    for (; !driver.find("Graph_Vacuum")->activeInHierarchy(); driver.wait(0.2f)) {
        face("Board");
        ASSERT_EQ(driver.text("Board/Text"), "진공 속에서는 깃털과 쇠공이 함께 떨어져요.");
    }
}

// However the feather tumbles on its way down, after each fall it lies flat and still on the stand or on the chamber's
// floor, within the glass: it spun some 50 radians a second, rolled off the stand, through the glass and across the
// room, and the next grip lifted it standing on its edge. Each seed's tumble ends in another place: on the stand, off
// its side onto the chamber's floor, and bounced along the stand to the glass.
TEST_P(FreeFallLab22, TheFeatherComesToRestInTheChamberHoweverItTumbles) {
    for (const int seed : {1, 4, 32}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        begin("c222001001");
        Random::seed(seed);
        dropInAir();
        dropInTheVacuum();
    }
}

// The feather that the cranes lift is drawn as a feather: a vane about its shaft, narrowing to its tip and its quill,
// where a white slab of the same size stood for it.
TEST_P(FreeFallLab22, TheFeatherIsDrawnAsAVaneThatNarrowsToItsEnds) {
    begin("c222001001");
    const Shared<Mesh> drawn = driver.get<MeshRenderer>("Feather")->sharedMesh();
    ASSERT_TRUE(drawn);
    float ends = 0, middle = 0;  // the widest across, of the last 2.5 cm at either end and of the middle 4 cm
    for (const Vec3 corner : drawn->vertices) {
        if (std::abs(corner.x) > 0.085f) ends = std::max(ends, std::abs(corner.z));
        if (std::abs(corner.x) < 0.02f) middle = std::max(middle, std::abs(corner.z));
    }
    EXPECT_GT(middle, 0.03f) << "the vane spreads across the middle";
    EXPECT_LT(ends, 0.6f * middle) << "the feather is as wide at its ends as in its middle";
}

// The catalogue draws the lab's cranes holding the feather and the ball, the pump drawing the air out of the chamber,
// and the two falling side by side in the vacuum, where a building site's tower crane, a jar and a pair of scales
// stood for them.
TEST(FreeFallLab22Previews, DrawTheCranesThePumpAndTheFallInTheVacuum) {
    Driver driver;
    expectDrawnPreviews(driver, "c222001001", 4, {{0, "물체를 잡는 크레인"}, {2, "진공 만들기"}, {3, "진공 속 낙하"}});
}

// The pump's button shows a drawing of the pump, where a jar's emoji stood for it.
TEST_P(FreeFallLab22, ThePumpsButtonShowsAPump) {
    begin("c222001001");
    expectThePumpDrawnOnItsButton();
}

INSTANTIATE_TEST_SUITE_P(Modes, FreeFallLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c222001001
