#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141002005 {

TEST(E141002005, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141002005");
    pupil.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
    pupil.seeAll({{6, 6, true}, {5, 4, true}, {5, 1, true}});
}

// Each place's description is its numbered sections, the problem, how it was solved and, for the first two, the place
// today, parted by empty lines, each line ended by a line break, at full length, where each was a fifth shorter.
TEST(E141002005, DescribesEachPlaceInFull) {
    viewer360::Tourist pupil("e141002005");
    for (const auto& [page, heading, lines, empty, letters] :
         {std::tuple(1, "1. 난지도의 과거 지역 문제 알아보기 ", 11, 3, 414),
          std::tuple(2, "1. 홍천의 과거 지역 문제 알아보기", 13, 3, 444),
          std::tuple(3, "1. 하수처리시설에 대한 지역 문제 알아보기", 8, 2, 286)}) {
        const String& text = pupil.descriptionOf(page);
        ASSERT_TRUE(text.ends_with("\n")) << heading;
        const List<String> rows = split(text.substr(0, text.size() - 1), "\n");
        EXPECT_EQ(rows.first(), heading);
        EXPECT_EQ(rows.size(), lines) << heading;
        EXPECT_EQ(rows.where([](const String& row) { return row.empty(); }).size(), empty) << heading;
        EXPECT_EQ(codePoints(text).size(), size_t(letters)) << heading;  // all within 16 bits
    }
}

// A photo's button carries the photo's name on its thumbnail, under the photo's subject and the first of the
// place's sights, where the sight lay on the ends of the long names ("하늘공원 억새밭", "지하 하수 처리 시설") and the
// subject's foot on their middle.
TEST(E141002005, TheThumbnailsPicturesLeaveTheirWordsClear) {
    viewer360::Tourist pupil("e141002005");
    pupil.tap("cell_1");
    pupil.expectThumbnailsWordsClear(3);
}

// In the full view each place's arrows turn through its photos in a ring; in the stereo viewer its photo stands round
// the pupil with nothing to choose on the resting gaze and the way out within each eye below it, and a look at the way
// out leads back to the place's page.
TEST(E141002005, ShowsEachPlaceInTheFullViewAndTheViewer) {
    viewer360::Tourist pupil("e141002005");
    pupil.seeEachPlacesViews(3);
}

// The old Nanjido of the first place's first picture is a drawn low river island of flowers and reeds with the river
// round it, where a palm tree's island stood for it; the energy town's village, its first photo and its home cell, is
// drawn houses and fields, where a signboard's emoji showed nothing on it.
TEST(E141002005, DrawsTheOldIslandAndTheVillage) {
    viewer360::Tourist pupil("e141002005");
    const Shared<Texture> cell = pupil.get<Image>("cell_2/btn_img_")->sprite();
    ASSERT_TRUE(cell);
    for (const Figure& figure : cell->draw) {
        EXPECT_TRUE(figure.text.empty() || figure.text == "소매곡리 마을") << "an emoji on the cell: " << figure.text;
    }
    pupil.expectEachDrawn({{2, "소매곡리 마을", 1}});
    pupil.tap("cell_1");
    const Shared<Texture> island = pupil.get<Image>("ScrollViewDescPG_1/Viewport/Content/imgdesc_1")->sprite();
    ASSERT_TRUE(island);
    EXPECT_EQ(island->emoji, "");
    EXPECT_FALSE(island->draw.empty());
    for (const Figure& figure : island->draw) EXPECT_EQ(figure.text, "") << "an emoji in the drawing";
}

}  // namespace vq::app::e141002005
