#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141002005 {

TEST(E141002005, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141002005");
    pupil.seeAll({{6, 6, true}, {5, 4, true}, {5, 1, true}});
}

// A photo's button carries the photo's name on its thumbnail, under the photo's subject and the first of the
// place's sights, where the sight lay on the ends of the long names ("하늘공원 억새밭", "지하 하수 처리 시설") and the
// subject's foot on their middle.
TEST(E141002005, TheThumbnailsPicturesLeaveTheirWordsClear) {
    viewer360::Tourist pupil("e141002005");
    pupil.tap("cell_1");
    pupil.expectThumbnailsWordsClear(3);
}

}  // namespace vq::app::e141002005
