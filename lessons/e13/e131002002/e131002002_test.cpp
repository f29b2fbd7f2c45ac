#include <algorithm>
#include <cctype>

#include "frameworks/viewer360/tour_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"

namespace vq::app::e131002002 {

TEST(E131002002, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002002");
    pupil.tap("cell_1");
    pupil.seeTheViews(4);
    pupil.tap("btn_home");
    pupil.seeAll({{4, 1}, {3, 3}, {4, 0}, {2, 1}});
}

// What stands round the pupil stands as itself. At the confluence the rivers are rivers, where a breaking sea wave
// stood for each; the yellow-sailed boat is a wooden boat under a cloth sail, where a racing yacht stood for it; the
// ferry landing is a jetty on the river with the boat tied to it, where a yacht sailed on the open sea; the lotus
// flowers on a pond, where it stood on the grass. Round the village of Hahoe its soy-sauce jars are brown jars with
// their lids on a stone terrace and its mask a smiling wooden face, where a painted vase of another land and a
// theatre's two masks stood for them; its thatched house has clay walls and paper doors under a rounded roof of straw,
// where a round hut of another land stood for it. The footballer's memorial is a ball on a stone pedestal, where a ball
// lay on the pavement.
TEST(E131002002, ThePlacesSightsStandAsThemselves) {
    viewer360::Tourist pupil("e131002002");
    pupil.expectEachDrawn({{1, "북한강", 4},
                           {1, "남한강", 4},
                           {1, "황포 돛배", 4},
                           {1, "나루터", 1},
                           {1, "연꽃", 4},
                           {3, "장독대", 4},
                           {3, "하회탈", 4},
                           {3, "초가집", 1},
                           {3, "낙동강", 4},
                           {4, "기념 조형물", 1}});
}

// The thumbnails of the village's photos show each photo's subject and its name, and no word of the program's own,
// where the thatched house's carried "hahoe_mask" beside it, the name of the drawing of the village's first sight.
TEST(E131002002, TheVillagesThumbnailsCarryOnlyTheirNames) {
    viewer360::Tourist pupil("e131002002");
    pupil.tap("cell_3");
    const List<Ref<Node>> buttons = pupil.photoButtons(3);
    ASSERT_EQ(buttons.size(), 4);
    for (const Ref<Node> button : buttons) {
        const Shared<Texture> thumbnail = button->find("img_th_")->get<Image>()->sprite();
        ASSERT_TRUE(thumbnail) << button->name();
        for (const auto& [words, ink] : paintedTexts(*thumbnail)) {
            EXPECT_TRUE(std::ranges::none_of(words, [](char c) { return std::isalpha((unsigned char)c); }))
                << thumbnail->name() << " carries " << words;
        }
    }
}

// The catalogue's previews of the confluence, of the ice valley and of the village of Hahoe draw the two rivers meeting
// by the old tree, the ice among the valley's stones and the village's houses by the bending river, where a lone
// tree, an ice cube and a theatre's two masks stood for them.
TEST(E131002002, ThePreviewsDrawTheConfluenceTheIceValleyAndTheVillage) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002002", 3, {{0, ""}, {1, "얼음골"}, {2, "안동 하회마을"}});
    expectDrawnThumbnailNamed("Thumbnail/SO/e131002002", "지명으로 알아보는 고장");
}

// An ice cube stood for the place in the ice valley where ice forms, on its photo, the place's cover, the picture of
// the ice in midsummer and the catalogue's card. The ice is drawn where it forms, glazed between the boulders of a
// stony slope: the photo paints as much grey stone as pale ice, and the picture is a drawing too.
TEST(E131002002, TheIceValleysIceLiesAmongItsStones) {
    viewer360::Tourist pupil("e131002002");
    pupil.expectEachDrawn({{2, "얼음이 어는 곳", 1}});
    pupil.tap("cell_2");
    const auto ink = pupil.inkOfSubject("so31_002_PG2_2");
    const float stone = viewer360::shareOf(ink, [](const Color& c) {
        return c.r > 0.3f && c.r < 0.7f && std::abs(c.r - c.g) < 0.05f && std::abs(c.g - c.b) < 0.07f;
    });
    const float ice =
        viewer360::shareOf(ink, [](const Color& c) { return c.b > 0.9f && c.g > 0.85f && c.r < c.b - 0.04f; });
    EXPECT_GT(stone, 0.3f) << "the boulders";
    EXPECT_GT(ice, 0.04f) << "the ice between them";
    EXPECT_GT(stone, 2 * ice) << "ice among stones, not a block of ice";
    const Shared<Texture> midsummer = Assets::find<Texture>("so31_002_PG2_desc_1");
    ASSERT_TRUE(midsummer);
    EXPECT_EQ(midsummer->emoji, "");
    EXPECT_FALSE(midsummer->draw.empty());
    EXPECT_EQ(pupil.tree().find("🧊"), String::npos);
}

}  // namespace vq::app::e131002002
