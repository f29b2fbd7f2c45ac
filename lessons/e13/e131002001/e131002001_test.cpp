#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e131002001 {

TEST(E131002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002001");
    pupil.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
    EXPECT_EQ(pupil.text("cell_2"), "인천광역시-인천국제공항");
    pupil.seeAll(
        {{6, 3}, {5, 1}, {4, 4}, {5, 1}, {4, 1}, {4, 1}, {3, 5}, {7, 3}, {5, 1}, {4, 1}, {5, 1}, {4, 1}, {5, 4}});
}

// The words on each photo's thumbnail stand clear of its pictures, where the first sight lay on the ends of the long
// names ("케이블카 승강장", "여객 터미널") and the walker on the skywalk's entrance on its middle.
TEST(E131002001, TheThumbnailsPicturesLeaveTheirWordsClear) {
    viewer360::Tourist pupil("e131002001");
    pupil.tap("cell_1");
    pupil.expectThumbnailsWordsClear(13);
}

// In the full view each place's arrows turn through its photos in a ring; in the stereo viewer its photo stands round
// the pupil with nothing to choose on the resting gaze and the way out within each eye below it, and a look at the way
// out leads back to the place's page.
TEST(E131002001, ShowsEachPlaceInTheFullViewAndTheViewer) {
    viewer360::Tourist pupil("e131002001");
    pupil.seeEachPlacesViews(13);
}

}  // namespace vq::app::e131002001

namespace vq::app::e131002001 {

// The lava tube's formations show as what they are, inside the tube: the stalactites hanging from its ceiling, the
// bands along its walls and the column from its floor to its ceiling, on their photos and pictures, where a water drop,
// a wavy dash and a boulder stood for them.
TEST(E131002001, TheLavaTubesFormationsAreDrawnInTheTube) {
    viewer360::Tourist pupil("e131002001");
    pupil.tap("cell_13");
    for (const int photo : {3, 5}) {
        pupil.tap("btn_selectsub_" + toText(photo));
        pupil.wait(1.5f);
        const Shared<Texture> shown = pupil.get<Renderer>("View_Small360")->material()->texture();
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->draw.empty()) << shown->name();
    }
    for (const int picture : {1, 2, 4}) {
        const Shared<Texture> shown =
            pupil.get<Image>("ScrollViewDescPG_13/Viewport/Content/imgdesc_" + toText(picture))->sprite();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->emoji, "") << shown->name();
        EXPECT_FALSE(shown->draw.empty()) << shown->name();
    }
}

}  // namespace vq::app::e131002001
