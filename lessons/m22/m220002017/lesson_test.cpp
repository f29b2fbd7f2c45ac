#include <gtest/gtest.h>

#include "frameworks/marker_kit/card_test.h"
#include "tools/drive/driver.h"

namespace vq::app::m220002017 {

// Once a marker was laid and lifted, the view without a marker can still be chosen, where its button was gone for
// good and the other model could not be seen without its card.
TEST(BasicRights, TheViewWithoutAMarkerStaysAfterAMarkerWasLost) {
    Driver driver;
    marker_kit::expectFreeViewAfterAMarkerWasLost(driver, "m220002017", "Constitution", "Ballot");
}

}  // namespace vq::app::m220002017
