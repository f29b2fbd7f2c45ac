#include "frameworks/virtual_lab/labs/distillation_lab_test.h"
#include "tools/drive/sight.h"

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

INSTANTIATE_TEST_SUITE_P(Modes, DistillationLab22, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

}  // namespace vq::app::c222001005
