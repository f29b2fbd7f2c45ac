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

// Round the village of Hahoe its soy-sauce jars stand as brown jars with their lids on a stone terrace and its mask as
// a smiling wooden face, where a painted vase of another land and a theatre's two masks stood for them; the rivers
// round the confluence and the village stand as rivers, where a breaking sea wave stood for each; the footballer's
// monument stands as a ball on a stone pedestal, where a ball lay on the pavement.
TEST(E131002002, ThePlacesSightsStandAsThemselves) {
    viewer360::Tourist pupil("e131002002");
    pupil.tap("cell_1");
    const List<std::pair<int, List<String>>> places = {
        {1, {"북한강", "남한강"}}, {2, {}}, {3, {"장독대", "하회탈", "낙동강"}}, {4, {"기념 조형물"}}};
    for (const auto& [page, sights] : places) {
        for (const String& sight : sights) {
            SCOPED_TRACE(sight);
            EXPECT_EQ(pupil.expectDrawnOnEachPhoto(page, sight),
                      sight == "기념 조형물" ? 1 : pupil.photoButtons(page).size());
        }
        pupil.tap("btn_nextpage");
    }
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

// The catalogue's preview of the village of Hahoe draws its houses by the bending river, where a theatre's two masks
// stood for it.
TEST(E131002002, TheVillagesPreviewDrawsItsHousesByTheRiver) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002002", 3, {{2, "안동 하회마을"}});
}

}  // namespace vq::app::e131002002
