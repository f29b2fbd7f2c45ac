#include <climits>
#include <functional>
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
// them; the Silla gold crown of branches hung with jade, and King Muryeong's flame-shaped gold diadem ornaments,
// where a jewelled crown of points stood for both. Inside the woodblock hall the racks of printing blocks stand ahead,
// in Jongmyo's shrine room the tablets, in the Gold Crown Tomb's hall the crown and in King Muryeong's exhibition hall
// the ornaments, where a paper scroll, a candle and jewelled crowns stood for them; and the hall's wall shows its
// slatted windows, a small one above a large one, where a glazed window with four panes stood for them.
TEST(E131002004, ThePagesDrawWhatNoEmojiShows) {
    viewer360::Tourist pupil("e131002004");
    for (const auto& [page, pictures, drawn] :
         {std::tuple(11, 4, List<int>{1, 2, 3, 4}), std::tuple(5, 2, List<int>{2}), std::tuple(3, 3, List<int>{3}),
          std::tuple(2, 3, List<int>{2}), std::tuple(8, 1, List<int>{1}), std::tuple(16, 1, List<int>{1})}) {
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
    for (const auto& [page, photo] :
         {std::pair(1, 3), std::pair(1, 4), std::pair(2, 5), std::pair(8, 3), std::pair(16, 6)}) {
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
// words on its tag, where a lone rock stood for them; that of Gyeongju and the lesson's card show the Silla gold crown
// of branches, the card beside a grey stoneware jar, where a European jewelled crown stood for them; that of Haeinsa
// shows the racks of carved woodblocks inside its hall, where a paper scroll stood for them.
TEST(E131002004, DrawsItsPlacesOnItsCardAndPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002004", 3, {{0, "해인사 장경판전"}, {1, "경주역사유적지구"}, {2, "고인돌 유적"}});
    expectDrawnThumbnailNamed("Thumbnail/SO/e131002004", "우리나라의 문화유산");
}

// Round the village of Yangdong and on its picture of the low ground the thatched houses, and Hahoe's last photo, have
// clay walls and paper doors under a rounded roof of straw, where a round hut of another land stood for them; and the
// rivers round Hahoe, Gongju and Buyeo flow between their banks, where a breaking sea wave stood for them.
TEST(E131002004, TheVillagesThatchedHousesAndTheRiversAreDrawn) {
    viewer360::Tourist pupil("e131002004");
    pupil.expectEachDrawn(
        {{13, "초가집", 4}, {14, "하회마을", 1}, {14, "낙동강", 3}, {16, "금강", 6}, {17, "백마강", 6}});
    pupil.tap("cell_13");
    const Ref<Node> card = pupil.find("ScrollViewDescPG_13/Viewport/Content/imgdesc_1");
    const Shared<Texture> picture = card->getInChildren<Image>()->sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->emoji, "");
    EXPECT_FALSE(picture->draw.empty());
}

// Round the historic villages stand their crock terraces, dark brown onggi jars with their lids, where a terracotta
// amphora with a meander band stood for them, and Hahoe's mask, a pale wooden face, where the blue and yellow masks of
// a theatre stood for it; before the royal tomb stands an upright stele under its roof stone, where a lump of rock
// stood for it, and the tiger and the sheep that guard it are grey stone carvings, where a live orange tiger and a
// white woolly sheep stood for them.
TEST(E131002004, TheVillagesAndTombsSightsLookLikeWhatTheyName) {
    viewer360::Tourist pupil("e131002004");
    using Ink = viewer360::Tourist::Ink;
    const auto onggi = [](const Color& c) { return c.r > 0.12f && c.r < 0.6f && c.g < c.r * 0.78f && c.b < c.g; };
    const auto orange = [](const Color& c) { return c.r > 0.7f && c.g > 0.3f && c.g < 0.65f && c.b < 0.35f; };
    const auto wood = [](const Color& c) { return c.r > 0.7f && c.g > 0.55f && c.g < c.r && c.b > 0.3f && c.b < c.g; };
    const auto blue = [](const Color& c) { return c.b > c.r + 0.15f; };
    const auto grey = [](const Color& c) {
        return std::abs(c.r - c.g) < 0.05f && std::abs(c.g - c.b) < 0.06f && c.r > 0.3f && c.r < 0.75f;
    };
    for (const char* photo : {"so31_004_PG13_1", "so31_004_PG14_1", "so31_004_PG14_3"}) {
        SCOPED_TRACE(photo);
        const List<Ink> jars = pupil.inkOfSight(photo, "장독대");
        ASSERT_GT(jars.size(), 200);
        EXPECT_GT(viewer360::shareOf(jars, onggi), 0.3f) << "dark brown crocks";
        EXPECT_LT(viewer360::shareOf(jars, orange), 0.02f) << "terracotta";
    }
    for (const char* photo : {"so31_004_PG14_1", "so31_004_PG14_2"}) {
        SCOPED_TRACE(photo);
        const List<Ink> mask = pupil.inkOfSight(photo, "하회탈");
        ASSERT_GT(mask.size(), 200);
        EXPECT_GT(viewer360::shareOf(mask, wood), 0.3f) << "a pale wooden face";
        EXPECT_LT(viewer360::shareOf(mask, blue), 0.02f) << "a blue mask";
    }
    for (const char* photo : {"so31_004_PG12_1", "so31_004_PG12_4"}) {
        SCOPED_TRACE(photo);
        // Its grey stone stands taller than it is wide.
        int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
        for (const Ink& pixel : pupil.inkOfSight(photo, "비석")) {
            if (!grey(pixel.colour)) continue;
            left = std::min(left, pixel.x), right = std::max(right, pixel.x);
            bottom = std::min(bottom, pixel.y), top = std::max(top, pixel.y);
        }
        ASSERT_LE(left, right);
        EXPECT_GT(top - bottom, (right - left) * 5 / 4) << "an upright slab";
        for (const char* guardian : {"석호", "석양"}) {
            SCOPED_TRACE(guardian);
            const List<Ink> stone = pupil.inkOfSight(photo, guardian);
            ASSERT_GT(stone.size(), 200);
            EXPECT_GT(viewer360::shareOf(stone, grey), 0.45f) << "grey stone";
            EXPECT_LT(viewer360::shareOf(stone, orange), 0.02f) << "orange fur";
            EXPECT_LT(
                viewer360::shareOf(stone, [](const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.8f; }),
                0.05f)
                << "white wool";
        }
    }
}

// Round the temples hangs a bronze bell green with age in its wooden frame, where a small golden hand bell stood for
// it; round Jongmyo a bronze incense burner smokes, where an oil lamp's flame burned; round the palace hangs a blue and
// red silk lantern, where an all-red one hung; round the Silla tombs the gold crown rises in branches hung with green
// jade, where a jewelled crown of points stood; on the river the boat carries its yellow sail, where a red and white
// striped sail did; the paths round Namsan and the fortresses wind up a green slope, where a walking boot stood for
// them; Namsan's Buddha carved in the rock sits before its pale halo, where a bare lump of rock stood for it; the
// fortress walls are of grey stone, where red bricks stood for them; and the dolmens' quarry shows the wooden wedges
// that split its bedrock, where a lump of rock stood for it; the pottery of the old kingdoms is grey stoneware and that
// of the Bronze Age a plain reddish brown jar, where a glossy orange amphora stood for both; the palace court's rank
// stones stand in a row across its paved yard and Jongmyo's spirit path runs ahead in dressed stone, where lumps of
// rock stood for them; by Hwangnyongsa lie grey shards of roof tiles and a round end tile, where red bricks lay;
// Hwangnyongsa's and Wanggung-ri's foundation stones are flat granite seats on the bare earth and Myeonghwal fortress's
// stones squared granite blocks in courses, where a lump of rock stood for them; the flying horse is painted white on
// its pale birch-bark flap, where a brown horse galloped; Hwaseong's beacon mound is grey stone with its chimneys,
// where a fire burned; and the temples' lanterns are pink lotus lanterns, where a red paper lantern hung.
TEST(E131002004, TheTemplesPalacesRiversAndPathsSightsLookLikeWhatTheyName) {
    using Shade = std::function<bool(const Color&)>;
    const Shade golden = [](const Color& c) { return c.r > 0.85f && c.g > 0.6f && c.b < 0.35f; };
    const Shade bronze = [](const Color& c) { return c.g > c.r + 0.05f && c.b > c.r && c.g < 0.7f; };
    const Shade flame = [](const Color& c) { return c.r > 0.9f && c.g > 0.6f && c.b < 0.4f; };
    const Shade smoke = [](const Color& c) { return std::abs(c.r - c.b) < 0.05f && c.r > 0.7f && c.r < 0.85f; };
    const Shade blue = [](const Color& c) { return c.b > c.r + 0.3f && c.b > c.g + 0.2f; };
    const Shade red = [](const Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; };
    const Shade jade = [](const Color& c) { return c.g > c.r + 0.2f && c.g > c.b + 0.1f; };
    const Shade ochre = [](const Color& c) { return c.r > 0.75f && c.g > 0.55f && c.g < 0.8f && c.b < 0.45f; };
    const Shade slope = [](const Color& c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; };
    const Shade leather = [](const Color& c) { return c.r > 0.4f && c.g < c.r * 0.7f && c.b < c.g * 0.8f; };
    const Shade halo = [](const Color& c) { return c.r > 0.88f && c.g > 0.85f && c.b > 0.78f && c.r - c.b < 0.1f; };
    const Shade nothing = [](const Color&) { return false; };
    const Shade granite = [](const Color& c) { return std::abs(c.r - c.b) < 0.12f && c.r > 0.5f && c.r < 0.85f; };
    const Shade brick = [](const Color& c) { return c.r > 0.55f && c.g < c.r * 0.6f && c.b < c.r * 0.6f; };
    const Shade stoneGrey = [](const Color& c) {
        return std::abs(c.r - c.g) < 0.05f && std::abs(c.g - c.b) < 0.05f && c.r > 0.3f && c.r < 0.65f;
    };
    const Shade terracotta = [](const Color& c) { return c.r > 0.7f && c.g > 0.3f && c.g < 0.65f && c.b < 0.35f; };
    const Shade clay = [](const Color& c) { return c.r > 0.45f && c.g < c.r * 0.75f && c.b < c.g; };
    const Shade glaze = [](const Color& c) { return c.r > 0.82f && c.g < 0.62f && c.b < 0.35f; };
    const Shade paving = [](const Color& c) { return c.r > 0.72f && c.r - c.b > 0.02f && c.r - c.b < 0.14f; };
    const Shade wedge = [](const Color& c) {
        return c.r > 0.55f && c.r < 0.8f && c.g > 0.38f && c.g < 0.56f && c.b < 0.3f;
    };
    const Shade earth = [](const Color& c) { return c.r > 0.66f && c.g > 0.58f && c.b > 0.4f && c.b < 0.6f; };
    const Shade birch = [](const Color& c) { return c.r > 0.82f && c.g > 0.76f && c.b > 0.6f && c.b < c.g - 0.04f; };
    const Shade horseBrown = [](const Color& c) {
        return c.r > 0.3f && c.r < 0.85f && c.g > c.r * 0.4f && c.g < c.r * 0.75f && c.b < c.g * 0.85f;
    };
    const Shade beaconStone = [](const Color& c) {
        return c.r > 0.42f && c.r < 0.72f && c.r - c.b < 0.08f && c.r - c.b > -0.02f && std::abs(c.r - c.g) < 0.03f;
    };
    const Shade lotusPink = [](const Color& c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.86f && c.b > c.g; };
    const Shade dressed = [](const Color& c) { return c.r > 0.6f && c.r - c.b > 0.03f && c.r - c.b < 0.1f; };
    struct Sight {
        const char* photo;
        const char* name;
        Shade shown, gone;  // what it shows a good share of, what it shows hardly any of
        float share;
    };
    viewer360::Tourist pupil("e131002004");
    for (const Sight& sight : {Sight{"so31_004_PG1_1", "범종", bronze, golden, 0.3f},
                               {"so31_004_PG3_1", "범종", bronze, golden, 0.3f},
                               {"so31_004_PG2_1", "향로", smoke, flame, 0.05f},
                               {"so31_004_PG4_1", "청사초롱", blue, nothing, 0.2f},
                               {"so31_004_PG8_1", "금관", jade, red, 0.05f},
                               {"so31_004_PG17_1", "황포 돛배", ochre, red, 0.15f},
                               {"so31_004_PG6_1", "답사 길", slope, leather, 0.3f},
                               {"so31_004_PG10_1", "탐방로", slope, leather, 0.3f},
                               {"so31_004_PG15_1", "성곽 길", slope, leather, 0.3f},
                               {"so31_004_PG6_1", "바위 불상", halo, nothing, 0.1f},
                               {"so31_004_PG5_1", "성벽", granite, brick, 0.4f},
                               {"so31_004_PG15_1", "성곽", granite, brick, 0.4f},
                               {"so31_004_PG11_1", "채석장", wedge, nothing, 0.01f},
                               {"so31_004_PG8_1", "토기", stoneGrey, terracotta, 0.4f},
                               {"so31_004_PG16_1", "백제 토기", stoneGrey, terracotta, 0.4f},
                               {"so31_004_PG11_1", "민무늬 토기", clay, glaze, 0.4f},
                               {"so31_004_PG4_1", "품계석", paving, nothing, 0.2f},
                               {"so31_004_PG2_1", "신로", paving, nothing, 0.15f},
                               {"so31_004_PG9_1", "기와 조각", stoneGrey, brick, 0.4f},
                               {"so31_004_PG9_1", "주춧돌", earth, nothing, 0.3f},
                               {"so31_004_PG9_1", "주춧돌", granite, nothing, 0.25f},
                               {"so31_004_PG18_1", "주춧돌", earth, nothing, 0.3f},
                               {"so31_004_PG10_1", "성돌", dressed, nothing, 0.6f},
                               {"so31_004_PG8_1", "천마도", birch, horseBrown, 0.3f},
                               {"so31_004_PG5_1", "봉돈", beaconStone, flame, 0.4f},
                               {"so31_004_PG1_1", "연등", lotusPink, red, 0.4f},
                               {"so31_004_PG3_1", "연등", lotusPink, red, 0.4f}}) {
        SCOPED_TRACE(formatText("{0} round {1}", sight.name, sight.photo));
        const List<viewer360::Tourist::Ink> ink = pupil.inkOfSight(sight.photo, sight.name);
        ASSERT_GT(ink.size(), 200);
        EXPECT_GT(viewer360::shareOf(ink, sight.shown), sight.share);
        EXPECT_LT(viewer360::shareOf(ink, sight.gone), 0.02f);
    }
    // The site of the great wooden pagoda is its yard of foundation stones, where a lump of rock stood for it.
    const List<viewer360::Tourist::Ink> site = pupil.inkOfSubject("so31_004_PG9_2");
    ASSERT_GT(site.size(), 200);
    const Shade yard = [](const Color& c) { return c.r > 0.72f && c.g > 0.62f && c.b > 0.45f && c.b < 0.62f; };
    EXPECT_GT(viewer360::shareOf(site, yard), 0.3f) << "the yard";
}

}  // namespace vq::app::e131002004
