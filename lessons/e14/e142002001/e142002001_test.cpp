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
// the sights that ring the viewer stay out of the cell, where on a 4:3 tablet, whose cells are the widest, the cell
// cut the nearest of them in half at its sides, with the ends of their names ("트랙", "고깃", "버").
TEST(E142002001, HomeCellsShowTheirPhotosWithoutHalvedSights) {
    struct Cover {
        int place;
        int photoWidth;
        std::vector<bool> sightInColumn;  // a column of the photo in which a sight leaves its picture or its name
    };
    List<Cover> covers;
    viewer360::Tourist painter("e142002001");
    for (const int place : {1, 2, 4}) {
        const Shared<Texture> photo =
            painter.find("gimgbank/so42_001_PG" + toText(place) + "_1")->get<SpriteRenderer>()->sprite;
        ASSERT_TRUE(photo);
        PictureStandIn with = *photo;
        with.caption = "";
        PictureStandIn without = with;
        without.landmarks = with.landmarks.where([](const Landmark& landmark) { return landmark.caption.empty(); });
        ASSERT_LT(without.landmarks.size(), with.landmarks.size());
        const Bitmap seen = with.paint(), unseen = without.paint();
        Cover cover{place, seen.width(), std::vector<bool>(size_t(seen.width()), false)};
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                if (seen.pixel(x, y) != unseen.pixel(x, y)) cover.sightInColumn[x] = true;
        covers.add(cover);
    }
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1024, 600), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        viewer360::Tourist pupil("e142002001");
        for (const Cover& cover : covers) {
            const Ref<Image> cell = pupil.find("cell_" + toText(cover.place) + "/btn_img_")->get<Image>();
            const Rect picture = cell->sprite()->rect(), area = UiRect::of(cell->node()).rect();
            // The cell shows the middle of its picture in its own proportions, and its picture is the middle of the
            // photo, at the photo's own scale.
            const float wider = (picture.width / picture.height) / (area.width / area.height);
            const int shown = int(std::min(1 / wider, 1.0f) * picture.width);
            const int from = (cover.photoWidth - shown) / 2;
            for (int x = from; x < from + shown; ++x) {
                ASSERT_FALSE(cover.sightInColumn[size_t(x)])
                    << "cell " << cover.place << " at " << width << " x " << height << " shows a sight "
                    << (x - cover.photoWidth / 2) * 360 / cover.photoWidth << "° from ahead";
            }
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

}  // namespace vq::app::e142002001
