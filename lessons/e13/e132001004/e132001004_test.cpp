#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e132001004 {

TEST(E132001004, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e132001004");
    pupil.seeAll({{1, 1, true}, {3}, {2}, {2}});
}

}  // namespace vq::app::e132001004
