#include <tuple>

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

// The pages' pictures of what has no fitting emoji are drawn: how a dolmen was built, a stone split off the bedrock
// by wedges, the supporting stones raised upright, the capstone rolled over logs and laid on them, where a pickaxe,
// two lumps of rock and a tree stump beside a rock stood for the first three; the wooden pulley crane that built
// Hwaseong, its ropes lifting a stone, where a modern tower crane stood for it; and Seokguram's seated stone Buddha,
// where a person sitting at yoga stood for it. Inside the woodblock hall the racks of printing blocks stand ahead,
// where a paper scroll stood for them.
TEST(E131002004, ThePagesDrawWhatNoEmojiShows) {
    viewer360::Tourist pupil("e131002004");
    for (const auto& [page, pictures, drawn] :
         {std::tuple(11, 4, List<int>{1, 2, 3, 4}), std::tuple(5, 2, List<int>{2}), std::tuple(3, 3, List<int>{3})}) {
        pupil.tap("cell_" + toText(page));
        for (const int number : drawn) {
            SCOPED_TRACE(formatText("page {0}, picture {1}", page, number));
            const Ref<Node> card =
                pupil.find(formatText("ScrollViewDescPG_{0}/Viewport/Content/imgdesc_{1}", page, number));
            pupil.tap(card);
            EXPECT_EQ(pupil.text("con_rot/navi_pgnum"), formatText("{0}/{1}", number, pictures));
            const Shared<Texture> picture = card->getInChildren<Image>()->sprite();
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->emoji, "");
            EXPECT_FALSE(picture->draw.empty());
            pupil.tap("imgDescCloseUp/con_rot/btn_close");
        }
        pupil.tap("btn_home");
    }
    pupil.tap("cell_1");
    pupil.tap("ScrollViewPG_1/Viewport/Content/btn_selectsub_3");
    const Shared<Texture> hall = Assets::find<Texture>(pupil.photoOn("View_Small360"));
    ASSERT_TRUE(hall);
    EXPECT_FALSE(hall->draw.empty()) << "the racks drawn in the hall";
}

// The catalogue's picture of the dolmens is drawn by the lesson, a wide capstone on two upright slabs with the card's
// words on its tag, where a lone rock stood for them.
TEST(E131002004, DrawsADolmenInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002004", 3, {{2, "고인돌 유적"}});
}

}  // namespace vq::app::e131002004
