#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101010 {

using namespace model_viewer;

TEST(C000101010, AFingerOnTheStoryDoesNotTurnTheGauge) {
    Driver driver;
    viewSingleModel(driver, "c000101010");
    driver.stroke("Story", {{-60, 40}, {-40, 40}});
    EXPECT_EQ(shownModel()->localEuler().y, 0);
    leave(driver);
}

}  // namespace vq::app::c000101010
