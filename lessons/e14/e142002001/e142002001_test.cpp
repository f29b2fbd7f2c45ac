#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e142002001 {

TEST(E142002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e142002001");
    pupil.seeAll({{3, 0, true}, {2, 2, true}, {3, 0, true}, {3, 0, true}});
}

}  // namespace vq::app::e142002001
