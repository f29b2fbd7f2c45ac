#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141001003 {

TEST(E141001003, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141001003");
    pupil.seeAll({{2, 4, true}, {2, 3}, {1, 4}, {1, 1}, {1, 1}, {1, 1}});
}

// The close-up of the pterosaur room's third picture shows the long tail that its caption speaks of.
TEST(E141001003, EarlyPterosaursPictureShowsTheirTail) {
    viewer360::Tourist pupil("e141001003");
    pupil.tap("cell_3");
    pupil.tap("imgdesc_3");
    const Shared<Texture> shown = pupil.get<Image>("imgDescCloseUp/con_rot/pg1/img1_1")->sprite();
    EXPECT_EQ(shown->caption, "초기 익룡은 꼬리가 길어요");
    EXPECT_NE(shown->emoji.find("🦎"), String::npos) << shown->emoji;
    EXPECT_EQ(shown->emoji.find("🦷"), String::npos) << shown->emoji;
}

}  // namespace vq::app::e141001003
