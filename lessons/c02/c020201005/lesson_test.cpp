#include "frameworks/virtual_lab/labs/distillation_lab_test.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::c020201005 {

using namespace virtual_lab;

class DistillationLab02 : public DistillationLabPupil {};

TEST_P(DistillationLab02, PlaysFromTheChoiceToTheCatalogue) {
    playToTheEnd("c020201005");
    driver.untilScene("Main", 5);
    EXPECT_FALSE(Stereo::isActive());
}

INSTANTIATE_TEST_SUITE_P(Modes, DistillationLab02, testing::Values(LabMode::Viewer, LabMode::Screen), labModeName);

// The closing panel comes over the apparatus with all three name tags shown: it stands clear of them, its buttons
// above the condenser's tag.
TEST(DistillationLab02Screens, TheClosingPanelStandsClearOfTheNameTags) {
    onEachScreen({{1280, 720}, {1280, 800}, {2048, 1536}}, [](Driver& driver, int, int) {
        driver.launch("c020201005");
        driver.until("Btn_3D", 30);
        driver.tap("Btn_3D");
        driver.until("Btn_Heat");
        driver.tap("Btn_Heat");
        driver.until("Btn_Done", 30);
        driver.tap("Btn_Done");
        driver.until("EndPanel");
        const Rect panel = *Sight::screenArea(*driver.find("EndPanel"));
        for (const char* tag : {"Tag1/Label", "Tag2/Label", "Tag3/Label"}) {
            ASSERT_TRUE(driver.isVisible(tag)) << tag;
            EXPECT_FALSE(Sight::screenArea(*driver.find(tag))->overlaps(panel)) << tag << " lies on the closing panel";
        }
    });
}

}  // namespace vq::app::c020201005
