#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141002005 {

TEST(E141002005, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141002005");
    pupil.seeAll({{6, 6, true}, {5, 4, true}, {5, 1, true}});
}

}  // namespace vq::app::e141002005
