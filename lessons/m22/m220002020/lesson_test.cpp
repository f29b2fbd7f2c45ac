#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m220002020 {

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other marker's model could not be seen without its card.
TEST(ClimateChange, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220002020", "Greenhouse", "Recycle");
}

}  // namespace vq::app::m220002020
