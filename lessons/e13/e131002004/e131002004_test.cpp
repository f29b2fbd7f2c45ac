#include "frameworks/viewer360/tour_test.h"
#include "tools/drive/drawn_previews.h"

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

// The dolmen page's pictures of how a dolmen was built draw each step: a stone split off the bedrock by wedges, the
// supporting stones raised upright, the capstone rolled over logs and laid on them, where a pickaxe, two lumps of rock
// and a tree stump beside a rock stood for the first three.
TEST(E131002004, TheDolmenPageDrawsHowADolmenWasBuilt) {
    viewer360::Tourist pupil("e131002004");
    pupil.tap("cell_11");
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        const Ref<Node> card = pupil.find("ScrollViewDescPG_11/Viewport/Content/imgdesc_" + toText(step));
        pupil.tap(card);
        EXPECT_EQ(pupil.text("con_rot/navi_pgnum"), formatText("{0}/4", step));
        const Shared<Texture> picture = card->getInChildren<Image>()->sprite();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->emoji, "");
        EXPECT_FALSE(picture->draw.empty());
        pupil.tap("imgDescCloseUp/con_rot/btn_close");
    }
}

// The catalogue's picture of the dolmens is drawn by the lesson, a wide capstone on two upright slabs with the card's
// words on its tag, where a lone rock stood for them.
TEST(E131002004, DrawsADolmenInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002004", 3, {{2, "고인돌 유적"}});
}

}  // namespace vq::app::e131002004
