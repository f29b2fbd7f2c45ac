#include "frameworks/model_viewer/viewer_test.h"

namespace vq::app::c000101007 {

using namespace model_viewer;

TEST(C000101007, TheShipTurnsGrowsAndResets) {
    Driver driver;
    viewSingleModel(driver, "c000101007");
    leave(driver);
}

}  // namespace vq::app::c000101007
