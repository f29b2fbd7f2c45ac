#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m220001033 {

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other body could not be seen without its card.
TEST(Density, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220001033", "Wood", "Iron");
}

}  // namespace vq::app::m220001033
