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
// where a person sitting at yoga stood for it; and Jongmyo's spirit tablets in their shrine, where a candle stood for
// them. Inside the woodblock hall the racks of printing blocks stand ahead, and in Jongmyo's shrine room the tablets,
// where a paper scroll and a candle stood for them.
TEST(E131002004, ThePagesDrawWhatNoEmojiShows) {
    viewer360::Tourist pupil("e131002004");
    for (const auto& [page, pictures, drawn] :
         {std::tuple(11, 4, List<int>{1, 2, 3, 4}), std::tuple(5, 2, List<int>{2}), std::tuple(3, 3, List<int>{3}),
          std::tuple(2, 3, List<int>{2})}) {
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
    for (const auto& [page, photo] : {std::pair(1, 3), std::pair(2, 5)}) {
        SCOPED_TRACE(formatText("page {0}, photo {1}", page, photo));
        pupil.tap("cell_" + toText(page));
        pupil.tap(formatText("ScrollViewPG_{0}/Viewport/Content/btn_selectsub_{1}", page, photo));
        const Shared<Texture> inside = Assets::find<Texture>(pupil.photoOn("View_Small360"));
        ASSERT_TRUE(inside);
        EXPECT_FALSE(inside->draw.empty()) << "what the room holds, drawn ahead";
        pupil.tap("btn_home");
    }
}

// The catalogue's picture of the dolmens is drawn by the lesson, a wide capstone on two upright slabs with the card's
// words on its tag, where a lone rock stood for them.
TEST(E131002004, DrawsADolmenInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002004", 3, {{2, "고인돌 유적"}});
}

}  // namespace vq::app::e131002004
