#include <gtest/gtest.h>

#include "frameworks/scenario/pupil_test.h"
#include "lessons/c00/c000300040/blockchain.h"
#include "tools/drive/driver.h"

namespace vq::app::c000300040 {
namespace {

class BlockchainPupil : public ScenarioPupil {};

TEST_P(BlockchainPupil, PlaysFromTheTitleToTheEndAndLeaves) {
    driver.checksScreen = Driver::ScreenChecks::Always;  // no text or button cut, covered or too small at any step
    begin("c000300040", "DM01", 2);

    // Three entries of the board, 50 each as they open.
    untilChapter("DM01_2_1");
    for (int n = 1; n <= 3; ++n) {
        press("Info_" + toText(n) + "/Closed/Btn_Open", true, 60);
        driver.waitFor([&] { return score() == 50 * n; }, "50 for the entry", 5);
    }

    // Block B starts the heap; an unsuitable pick costs nothing; the ninth suitable one links the chain (150).
    untilChapter("DM01_2_2", 60);
    press("StartBlock", true, 60);
    press("Heap/BlockL/Wrong_L1", true, 60);
    for (int n = 1; n <= 9; ++n) press("Heap/Main_" + toText(n), false, 30);
    driver.waitFor([&] { return score() == 300; }, "150 for the chain", 20);
    EXPECT_TRUE(driver.find("Chain/Link_1")->activeInHierarchy()) << "the chain links";

    // Five blocks hacked before the countdown ends, then repaired until the chain relinks (150); the quiz.
    untilChapter("DM01_2_4", 90);
    press("Blocks/Block_1", true, 60);
    EXPECT_EQ(driver.text("TimeText/Value").size() <= 2, true);
    for (int n = 2; n <= 5; ++n) press("Blocks/Block_" + toText(n), false, 10);
    driver.waitFor([&] { return !driver.find("Blocks/Chain")->active(); }, "the hacked chain breaks", 5);
    for (int n = 1; n <= 5; ++n) press("Blocks/Block_" + toText(n), n == 1, 60);
    driver.waitFor([&] { return score() == 450; }, "150 for the repaired chain", 30);
    EXPECT_TRUE(driver.find("Blocks/Chain/Link_1")->activeInHierarchy()) << "the repaired chain relinks";
    press("Quiz/Answers/Answer_2", true, 60);
    untilChapter("DM01_3_1", 60);
    EXPECT_EQ(score(), 500);

    // The app's chain: A is genuine; C answered as genuine only sounds a failure, as falsified it turns red (50).
    press("BlockChainOpen/Btn", true, 90);
    press("Blocks/Block_A", true, 60);
    press("Windows/A_UI/Btn_True", true, 10);
    press("Blocks/Block_C", true, 10);
    press("Windows/C_UI/Btn_True", true, 10);
    EXPECT_TRUE(driver.isVisible("Windows/C_UI")) << "a wrong answer leaves the window open";
    EXPECT_EQ(score(), 500);
    press("Windows/C_UI/Btn_False", true, 10);
    driver.waitFor([&] { return score() == 550; }, "50 for the falsified block", 5);
    EXPECT_TRUE(driver.isVisible("Windows/C_UI/After"));

    // Two streets marked, then the dodging suspect shot (200); the quiz.
    untilChapter("DM01_3_2", 90);
    press("City01/Point", true, 90);
    press("City02/Point", true, 90);
    const Ref<Node> suspect = driver.find("City03/Suspect");
    List<float> seen;
    driver.waitFor(
        [&] {
            const float x = suspect->position().x;
            if (seen.empty() || std::abs(seen.last() - x) > 0.3f) seen.add(x);
            return driver.find("City03/Suspect")->get<Button>()->isUsable();
        },
        "the suspect to take a shot", 60);
    EXPECT_GE(seen.size(), 2) << "the suspect dodges between its hiding points";
    driver.waitFor(
        [&] {
            for (const char* point : {"Left", "Middle", "Right"})
                if ((driver.find(String("City03/Points/") + point)->position() - suspect->position()).length() < 0.01f)
                    return true;
            return false;
        },
        "the suspect at a hiding point", 10);
    if (vr()) {
        driver.gaze("City03/Suspect");
        driver.wait(VRControl::instance()->SelectTime + 0.1f);
    } else {
        driver.tap("City03/Suspect");
    }
    driver.waitFor([&] { return score() == 750; }, "200 for the shot", 20);
    EXPECT_EQ(VRControl::instance()->SelectTime, 1.5f);
    press("Quiz/Answers/Answer_2", true, 60);
    untilChapter("DM01_5_1", 60);
    EXPECT_EQ(score(), 800);

    end(800, vr());
}

INSTANTIATE_TEST_SUITE_P(, BlockchainPupil, testing::Values(false, true),
                         [](const auto& mode) { return mode.param ? "InTheViewer" : "In3D"; });

}  // namespace
}  // namespace vq::app::c000300040
