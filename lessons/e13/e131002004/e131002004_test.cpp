#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e131002004 {

TEST(E131002004, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002004");
    pupil.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
    pupil.seeAll({{5, 0, true},
                  {5, 3, true},
                  {5, 3, true},
                  {5, 0, true},
                  {6, 2, true},
                  {3, 0, true},
                  {5, 0, true},
                  {4, 1, true},
                  {4, 0, true},
                  {1, 1, true},
                  {3, 4, false},
                  {5, 0, true},
                  {4, 3, true},
                  {3, 2, true},
                  {6, 0, true},
                  {6, 1, true},
                  {6, 2, true},
                  {4, 1, true}});
}

}  // namespace vq::app::e131002004
