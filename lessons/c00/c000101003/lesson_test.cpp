#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101003 {

using namespace model_viewer;

TEST(C000101003, OnlyTheGlobeTurnsAboutItsTiltedAxis) {
    Driver driver;
    viewSingleModel(driver, "c000101003", "Globe");
    holdFingerAside(driver, 60);
    EXPECT_EQ(shownModel()->localEuler().y, 0);
    driver.tap("적도");
    driver.until("위도 0도", 1);
    driver.tap("Btn_Close");
    leave(driver);
}

}  // namespace vq::app::c000101003
