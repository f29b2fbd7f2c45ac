#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e131002001 {

TEST(E131002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002001");
    pupil.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
    EXPECT_EQ(pupil.text("cell_2"), "인천광역시-인천국제공항");
    pupil.seeAll(
        {{6, 3}, {5, 1}, {4, 4}, {5, 1}, {4, 1}, {4, 1}, {3, 5}, {7, 3}, {5, 1}, {4, 1}, {5, 1}, {4, 1}, {5, 4}});
}

}  // namespace vq::app::e131002001
