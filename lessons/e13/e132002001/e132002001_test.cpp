#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e132002001 {

TEST(E132002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e132002001");
    EXPECT_EQ(pupil.text("home_ScrollView"), "산\n들\n하천\n바다");
    pupil.seeAll({{2}, {2}, {2}, {2}});
}

}  // namespace vq::app::e132002001
