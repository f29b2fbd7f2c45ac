#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101004 {

using namespace model_viewer;

TEST(C000101004, TheDrawingSwitchesBetweenInsideAndOutside) {
    Driver driver;
    viewSingleModel(driver, "c000101004");
    for (const char* picture : {"inside", "outside", "inside"}) {
        driver.tap("Drawing");
        EXPECT_EQ(driver.get<Image>("Drawing")->sprite()->name(), picture);
    }
    leave(driver);
}

}  // namespace vq::app::c000101004
