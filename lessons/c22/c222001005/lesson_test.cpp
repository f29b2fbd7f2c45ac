#include "frameworks/virtual_lab/labs/distillation_lab_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::c222001005 {

using namespace virtual_lab;

class DistillationLab22 : public DistillationLabPupil {};

TEST_P(DistillationLab22, PlaysFromTheChoiceToTheEndOfTheApplication) {
    playToTheEnd("c222001005");
    driver.untilQuit(5);
}

// The condenser rises into the top of the flask's neck, where the vapour comes out, and leads it down into the flask
// at the end, on the screen and in each eye, where its upper end hung beside the neck with a gap of air between them.
TEST_P(DistillationLab22, TheCondenserComesOutOfTheFlasksNeck) {
    begin("c222001005");
    driver.until("P_Intro");
    Sight::lookAgain();
    const std::optional<Rect> neck = Sight::screenArea(*driver.find("Neck"));
    const std::optional<Rect> condenser = Sight::screenArea(*driver.find("Condenser"));
    const std::optional<Rect> receiver = Sight::screenArea(*driver.find("Receiver"));
    ASSERT_TRUE(neck && condenser && receiver);
    // The slanting tube's leftmost edge lies over the neck, and its top at the neck's top.
    EXPECT_LT(condenser->min().x, neck->max().x - neck->width / 2) << "the tube's upper end hangs beside the neck";
    EXPECT_NEAR(condenser->max().y, neck->max().y, neck->height / 4);
    EXPECT_GT(condenser->max().x, receiver->min().x + receiver->width / 4) << "nor ends over the flask at the end";
    EXPECT_LT(condenser->min().y, receiver->max().y);
}

// The condenser's name points at the tube, where its dot hung in the air above it.
TEST_P(DistillationLab22, TheCondensersNamePointsAtTheTube) {
    begin("c222001005");
    use("Btn_Heat");
    driver.until("P_Condense", 12);
    driver.wait(1);
    Sight::lookAgain();
    const std::optional<Rect> mark = Sight::screenArea(*driver.find("Tag2/Label/Dot"));
    const std::optional<Rect> tube = Sight::screenArea(*driver.find("Condenser"));
    ASSERT_TRUE(mark && tube);
    // The slanting tube runs from the top left of where it lies on the screen to the bottom right.
    const Vec2 from(tube->min().x, tube->max().y), to(tube->max().x, tube->min().y), at = mark->center();
    const Vec2 along = (to - from).normalized();
    const Vec2 off = (at - from) - along * dot(at - from, along);
    EXPECT_LT(off.length(), tube->height / 8) << "the dot lies off the tube";
}

// Once the pupil heats, the burner's flame burns in the open under the flask that rests on its tripod, where the flask
// sat on the heater and the flame showed as a speck between them.
TEST_P(DistillationLab22, TheFlameBurnsUnderTheFlask) {
    begin("c222001005");
    use("Btn_Heat");
    driver.wait(1);
    Sight::lookAgain();
    const std::optional<Rect> flame = Sight::screenArea(*driver.find("Flame"));
    const std::optional<Rect> flask = Sight::screenArea(*driver.find("Flask"));
    ASSERT_TRUE(flame && flask);
    EXPECT_GE(flask->min().y - flame->min().y, 10) << "pixels of the flame below the flask";
}

// The burner under the tripod stands as a gas burner, a slim barrel on a wider foot with the gas led in at its side,
// and once the pupil heats, its flame stands on the barrel's mouth and reaches up to the flask, where a flat purple
// puck lay under the ring and the fire rose from its top.
TEST_P(DistillationLab22, TheBurnerIsABarrelOnAFootWithItsFlameOnTheMouth) {
    begin("c222001005");
    use("Btn_Heat");
    driver.wait(1);
    Sight::lookAgain();
    const auto area = [&](const char* name) {
        const std::optional<Rect> seen = Sight::screenArea(*driver.find(name));
        return seen.value_or(Rect());
    };
    for (const char* part : {"Burner/Foot", "Burner/Barrel", "Burner/Inlet", "Flame/Outer", "Flame/Inner"})
        ASSERT_TRUE(driver.isVisible(part)) << part;
    const Rect foot = area("Burner/Foot"), barrel = area("Burner/Barrel"), flame = area("Flame/Outer");
    const Rect flask = area("Flask");
    EXPECT_GT(barrel.height, 2 * barrel.width) << "the barrel stands slim";
    EXPECT_GT(foot.width, 2.5f * barrel.width) << "on a wider foot";
    EXPECT_LE(std::abs(foot.center().x - barrel.center().x), barrel.width / 2);
    EXPECT_LE(std::abs(flame.min().y - barrel.max().y), 3) << "the flame stands on the barrel's mouth";
    EXPECT_LE(std::abs(flame.center().x - barrel.center().x), barrel.width / 2);
    EXPECT_LT(flask.min().y - flame.max().y, flame.height / 4) << "and reaches up to the flask";
}

// On a 4:3 tablet, on the screen and in each eye of the viewer, the condenser's name stands apart from the round
// flask's, where their plates met edge to edge.
TEST_P(DistillationLab22, TheCondensersNameStandsApartFromTheFlasks) {
    const ScreenSize screen(1024, 768);
    begin("c222001005");
    use("Btn_Heat");
    driver.until("P_Condense", 12);
    driver.wait(1);
    Sight::lookAgain();
    const std::map<Eye, Rect> flask = areaInEachEye(*driver.find("Tag1/Label/Plate")),
                              condenser = areaInEachEye(*driver.find("Tag2/Label/Plate"));
    ASSERT_EQ(flask.size(), inViewer() ? 2u : 1u);
    for (const auto& [eye, area] : flask) {
        ASSERT_TRUE(condenser.contains(eye));
        EXPECT_GE(condenser.at(eye).min().x - area.max().x, 8) << "in eye " << int(eye);
    }
}

// In the viewer, on a 4:3 tablet where each eye is narrowest, once the pupil has gazed "가열하기" and holds the head
// still, the ring rests under each card that comes in turn, on no word and no button, each card whole in each eye,
// where it lay on the bottom of "식어서 다시 액체로" and on "것을 증류라고" under "분리된 물질".
TEST_P(DistillationLab22, TheRestingGazeLiesOnNoWordOfThePanelsAfterHeating) {
    if (!inViewer()) GTEST_SKIP() << "the ring is the viewer's";
    const ScreenSize screen(1024, 768);
    begin("c222001005");
    driver.until("P_Intro");
    expectTheRestingGazeOnNothing({"P_Intro"});
    use("Btn_Heat");
    for (int rest = 0; rest < 3; ++rest) expectTheRestingGazeOnNothing({"P_Boil", "P_Condense", "P_Collect"});
    EXPECT_TRUE(driver.isVisible("P_Collect"));
}

INSTANTIATE_TEST_SUITE_P(Modes, DistillationLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// The detail page's previews draw the mixture heated, the vapour cooled and the substance gathered, where emoji stood
// for some of them.
TEST(DistillationLab22Catalogue, EachPreviewIsDrawn) {
    Driver driver;
    expectDrawnPreviews(driver, "c222001005", 3, {{0, ""}, {1, ""}, {2, ""}});
}

}  // namespace vq::app::c222001005
