#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e131002002 {

TEST(E131002002, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002002");
    pupil.tap("cell_1");
    pupil.seeTheViews(4);
    pupil.tap("btn_home");
    pupil.seeAll({{4, 1}, {3, 3}, {4, 0}, {2, 1}});
}

}  // namespace vq::app::e131002002
