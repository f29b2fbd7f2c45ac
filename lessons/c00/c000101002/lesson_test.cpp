#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101002 {

using namespace model_viewer;

TEST(C000101002, TheFlowersTagsExplainItsParts) {
    Driver driver;
    viewSingleModel(driver, "c000101002");
    driver.tap("수술");
    driver.until("꽃가루를 만듭니다", 1);
    EXPECT_FALSE(driver.isVisible("Hint"));
    driver.tap("Btn_Close");
    EXPECT_GT(Log::count("TouchPos Delta : "), 0);
    leave(driver);
}

// The sepals' name stands level with the green sepals under the petals, not by the bare stem below them.
TEST(C000101002, TheSepalsNameStandsByTheSepals) {
    Driver driver;
    driver.launch("c000101002");
    driver.tap("마커 없이 보기");
    driver.wait(3);
    ASSERT_EQ(driver.text("Tag4"), "꽃받침");
    Sight::lookAgain();
    const std::optional<Rect> name = Sight::screenArea(*driver.find("Tag4/Text"));
    ASSERT_TRUE(name);
    const float sepals = Camera::main()->worldToScreen(shownModel()->toWorldPoint({0, 0.62f, -0.24f})).y;
    EXPECT_LE(name->y, sepals);
    EXPECT_GE(name->y + name->height, sepals);
}

}  // namespace vq::app::c000101002
