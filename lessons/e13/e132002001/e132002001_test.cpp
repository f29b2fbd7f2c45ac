#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e132002001 {

TEST(E132002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e132002001");
    pupil.tap("cell_1");
    pupil.seeTheViews(2);
    pupil.tap("btn_home");
    EXPECT_EQ(pupil.text("home_ScrollView"), "산\n들\n하천\n바다");
    pupil.seeAll({{2}, {2}, {2}, {2}});
}

// Each landform's page describes it under its heading, in as many lines and characters as its text was written with.
TEST(E132002001, EachPageDescribesItsLandformUnderItsHeading) {
    viewer360::Tourist pupil("e132002001");
    constexpr struct {
        const char* heading;
        int lines, characters;
    } pages[] = {{"ㅇ 산\n", 3, 98}, {"ㅇ 들\n", 2, 41}, {"ㅇ 하천\n", 2, 54}, {"ㅇ 바다\n", 2, 53}};
    for (int page = 1; page <= 4; ++page) {
        const String& words =
            pupil.get<Text>("ScrollViewDescPG_" + toText(page) + "/Viewport/Content/txt_desc")->text();
        const auto& expected = pages[page - 1];
        EXPECT_TRUE(words.starts_with(expected.heading)) << words;
        EXPECT_TRUE(words.ends_with("\n")) << words;
        EXPECT_EQ(std::count(words.begin(), words.end(), '\n'), expected.lines) << words;
        EXPECT_EQ(characterCount(words), expected.characters) << words;
    }
}

// On the mountain's second photo the hiking trail stands as a path that winds up a wooded slope to its top, where a
// walking boot stood for it; on the river's the bicycle path runs beside the water between green banks, where a cyclist
// rode on the city's paving with no river in sight; round both of the river's photos the park's footpath winds over the
// lawn past a bench with a walker on it, where a runner stood for it.
TEST(E132002001, TheTrailsAndPathsStandAsThemselves) {
    viewer360::Tourist pupil("e132002001");
    pupil.expectEachDrawn({{1, "등산로", 1}, {3, "강변 자전거 길", 1}, {3, "산책로", 2}});
}

}  // namespace vq::app::e132002001
