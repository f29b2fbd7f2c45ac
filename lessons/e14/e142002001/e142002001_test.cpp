#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e142002001 {

TEST(E142002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e142002001");
    pupil.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
    pupil.seeAll({{3, 0, true}, {2, 2, true}, {3, 0, true}, {3, 0, true}});
}

// Each place's description is a heading and three lines of sentences, each ended by a line break, at full length,
// where each was some ten letters short.
TEST(E142002001, DescribesEachPlaceInFull) {
    viewer360::Tourist pupil("e142002001");
    for (const auto& [page, heading, letters] : {std::tuple(1, "ㅇ 농촌", 103), std::tuple(2, "ㅇ 어촌", 107),
                                                 std::tuple(3, "ㅇ 산지촌", 117), std::tuple(4, "ㅇ 도시", 117)}) {
        const String& text = pupil.descriptionOf(page);
        EXPECT_EQ(split(text, "\n").first(), heading);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << heading;
        EXPECT_TRUE(text.ends_with("\n")) << heading;
        EXPECT_EQ(codePoints(text).size(), size_t(letters)) << heading;  // all within 16 bits
    }
}

// The farm, the fishing village and the city show their first 360 photo on their home cell, what lies ahead in it:
// the photo's name over its subject stays whole and the sights that ring the viewer stay out of the cell, where on a
// 4:3 tablet, whose cells are the widest, the cell cut the nearest sights in half at its sides, with the ends of their
// names ("트랙", "고깃", "버"), and the name over the subject at its top.
TEST(E142002001, HomeCellsShowTheirPhotosNameWholeWithoutHalvedSights) {
    struct Cover {
        int place;
        Bitmap photo;
        std::vector<bool> sightInColumn;    // a column in which a sight leaves its picture or its name
        int nameBottom = -1, nameTop = -1;  // the rows that the photo's name paints, up from the photo's foot
    };
    List<Cover> covers;
    viewer360::Tourist painter("e142002001");
    for (const int place : {1, 2, 4}) {
        const Shared<Texture> texture =
            painter.find("gimgbank/so42_001_PG" + toText(place) + "_1")->get<SpriteRenderer>()->sprite;
        ASSERT_TRUE(texture);
        // The name, which the scenery's pattern follows, is moved out of the way, under the pupil's feet.
        PictureStandIn nameless = *texture;
        nameless.captionPitch = -80;
        PictureStandIn bare = nameless;
        bare.landmarks = bare.landmarks.where([](const Landmark& landmark) { return landmark.caption.empty(); });
        ASSERT_LT(bare.landmarks.size(), nameless.landmarks.size());
        Cover cover{place, texture->pixels(), {}};
        const Bitmap named = cover.photo, unnamed = nameless.paint(), unseen = bare.paint();
        cover.sightInColumn.assign(size_t(named.width()), false);
        for (int y = named.height() / 6; y < named.height(); ++y) {
            for (int x = 0; x < named.width(); ++x) {
                if (unnamed.pixel(x, y) != unseen.pixel(x, y)) cover.sightInColumn[size_t(x)] = true;
                if (named.pixel(x, y) != unnamed.pixel(x, y)) {
                    if (cover.nameBottom < 0) cover.nameBottom = y;
                    cover.nameTop = y;
                }
            }
        }
        ASSERT_GE(cover.nameBottom, 0) << place;
        covers.add(cover);
    }
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        viewer360::Tourist pupil("e142002001");
        for (const Cover& cover : covers) {
            SCOPED_TRACE(formatText("cell {0} at {1} x {2}", cover.place, width, height));
            const Ref<Image> cell = pupil.find("cell_" + toText(cover.place) + "/btn_img_")->get<Image>();
            const Bitmap picture = cell->sprite()->pixels();
            const Rect area = UiRect::of(cell->node()).rect();
            // The cell's picture is a piece of the photo straight ahead, at the photo's own scale: found by its foot.
            const int left = (cover.photo.width() - picture.width()) / 2;
            int foot = -1;
            for (int y = 0; y + picture.height() <= cover.photo.height() && foot < 0; ++y) {
                bool same = true;
                for (int x = 0; x < picture.width() && same; ++x)
                    same = picture.pixel(x, 0) == cover.photo.pixel(left + x, y);
                if (same) foot = y;
            }
            ASSERT_GE(foot, 0) << "the cell's picture is no piece of the photo ahead";
            // The cell shows the middle of its picture in its own proportions.
            const float wider = (float(picture.width()) / float(picture.height())) / (area.width / area.height);
            const int across = int(std::min(1 / wider, 1.0f) * float(picture.width()));
            const int up = int(std::min(wider, 1.0f) * float(picture.height()));
            const int from = (cover.photo.width() - across) / 2, bottom = foot + (picture.height() - up) / 2;
            for (int x = from; x < from + across; ++x) {
                ASSERT_FALSE(cover.sightInColumn[size_t(x)])
                    << "it shows a sight " << (x - cover.photo.width() / 2) * 360 / cover.photo.width()
                    << "° from ahead";
            }
            const float perDegree = float(cover.photo.width()) / 360;
            EXPECT_TRUE(cover.nameBottom >= bottom && cover.nameTop < bottom + up)
                << "it shows pitch " << float(bottom) / perDegree - 90 << ".." << float(bottom + up) / perDegree - 90
                << "°, the name spans " << float(cover.nameBottom) / perDegree - 90 << ".."
                << float(cover.nameTop + 1) / perDegree - 90 << "°";
        }
    }
}

// In the full view each place's arrows turn through its photos in a ring; in the stereo viewer its photo stands round
// the pupil with nothing to choose on the resting gaze and the way out within each eye below it, and a look at the way
// out leads back to the place's page.
TEST(E142002001, ShowsEachPlaceInTheFullViewAndTheViewer) {
    viewer360::Tourist pupil("e142002001");
    pupil.seeEachPlacesViews(4);
}

// The gull that rings the fishing village stands on a mooring post, white with grey wings tipped black and a yellow
// beak, where a dove with a green olive branch in its beak stood for it.
TEST(E142002001, TheFishingVillagesGullLooksLikeAGull) {
    viewer360::Tourist pupil("e142002001");
    pupil.expectAGullRound({"so42_001_PG2_1", "so42_001_PG2_2"}, "갈매기");
}

// The fishing village's harbour is small fishing boats moored along a quay with a red and white lighthouse at the end
// of the breakwater, where a large dark-hulled cruise liner stood for it.
TEST(E142002001, TheFishingVillagesHarbourHoldsItsBoatsAndLighthouse) {
    viewer360::Tourist pupil("e142002001");
    const List<viewer360::Tourist::Ink> harbour = pupil.inkOfSubject("so42_001_PG2_1");
    ASSERT_GT(harbour.size(), 200);
    EXPECT_GT(viewer360::shareOf(harbour, [](const Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.3f; }), 0.1f)
        << "a red lighthouse";
    EXPECT_GT(viewer360::shareOf(harbour, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 0.2f)
        << "white fishing boats";
    EXPECT_LT(viewer360::shareOf(harbour,
                                 [](const Color& c) { return c.r < 0.35f && c.g < 0.45f && c.b < 0.5f && c.b > c.r; }),
              0.05f)
        << "a liner's dark hull";
}

// Round the fishing village squid hang to dry on lines between two poles, pale and split flat, where a live red squid
// swam in the air.
TEST(E142002001, TheFishingVillagesSquidHangToDry) {
    viewer360::Tourist pupil("e142002001");
    for (const char* photo : {"so42_001_PG2_1", "so42_001_PG2_2"}) {
        SCOPED_TRACE(photo);
        const List<viewer360::Tourist::Ink> squid = pupil.inkOfSight(photo, "오징어 말리기");
        ASSERT_GT(squid.size(), 200);
        const float pale = viewer360::shareOf(
            squid, [](const Color& c) { return c.r > 0.8f && c.g > 0.66f && c.b > 0.5f && c.r - c.b > 0.08f; });
        const float red = viewer360::shareOf(squid, [](const Color& c) { return c.r > 0.6f && c.g < c.r * 0.6f; });
        EXPECT_GT(pale, 0.3f) << "pale dried squid";
        EXPECT_LT(red, 0.02f) << "a live red squid";
    }
}

// The fishing village's fish market is a stall under a red and white awning with fish laid out on ice, where a lone
// fish swam before the pupil.
TEST(E142002001, TheFishingVillagesMarketIsAStall) {
    viewer360::Tourist pupil("e142002001");
    const List<viewer360::Tourist::Ink> market = pupil.inkOfSubject("so42_001_PG2_2");
    ASSERT_GT(market.size(), 200);
    EXPECT_GT(viewer360::shareOf(market, [](const Color& c) { return c.r > 0.75f && c.g < 0.35f && c.b < 0.3f; }),
              0.05f)
        << "a red and white awning";
    EXPECT_GT(viewer360::shareOf(market, [](const Color& c) { return c.b > 0.9f && c.g > 0.9f && c.r > 0.88f; }), 0.05f)
        << "ice under the fish";
}

}  // namespace vq::app::e142002001
