#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e131001005 {

TEST(E131001005, ShowsEveryPlaceAndLeaves) {
    Device::profile().gyroscope = false;  // the stereo view is offered all the same
    viewer360::Tourist pupil("e131001005");
    pupil.tap("cell_1");
    EXPECT_TRUE(pupil.isVisible("img_vrmode"));
    pupil.tap("btn_home");
    pupil.seeAll({{2}, {1}, {1, 0, true}, {1, 0, true}, {1}, {1}, {2}});
}

}  // namespace vq::app::e131001005
