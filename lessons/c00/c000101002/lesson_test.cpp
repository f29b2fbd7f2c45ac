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

}  // namespace vq::app::c000101002
