#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141001003 {

TEST(E141001003, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141001003");
    pupil.seeAll({{2, 4, true}, {2, 3}, {1, 4}, {1, 1}, {1, 1}, {1, 1}});
}

}  // namespace vq::app::e141001003
