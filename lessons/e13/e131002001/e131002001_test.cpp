#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e131002001 {

TEST(E131002001, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002001");
    pupil.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
    EXPECT_EQ(pupil.text("cell_2"), "인천광역시-인천국제공항");
    pupil.seeAll(
        {{6, 3}, {5, 1}, {4, 4}, {5, 1}, {4, 1}, {4, 1}, {3, 5}, {7, 3}, {5, 1}, {4, 1}, {5, 1}, {4, 1}, {5, 4}});
}

// The words on each photo's thumbnail stand clear of its pictures, where the first sight lay on the ends of the long
// names ("케이블카 승강장", "여객 터미널") and the walker on the skywalk's entrance on its middle.
TEST(E131002001, TheThumbnailsPicturesLeaveTheirWordsClear) {
    viewer360::Tourist pupil("e131002001");
    pupil.tap("cell_1");
    pupil.expectThumbnailsWordsClear(13);
}

// In the full view each place's arrows turn through its photos in a ring; in the stereo viewer its photo stands round
// the pupil with nothing to choose on the resting gaze and the way out within each eye below it, and a look at the way
// out leads back to the place's page.
TEST(E131002001, ShowsEachPlaceInTheFullViewAndTheViewer) {
    viewer360::Tourist pupil("e131002001");
    pupil.seeEachPlacesViews(13);
}

// What no emoji shows is drawn: Namsan's beacon, five stone chimneys on their platform, where a campfire stood for it;
// the skywalk's round plaza, where a telescope did; the lava tube's stalactites hanging from its ceiling, the bands
// along its walls, its turtle-shaped lava boulder and its column from floor to ceiling, where a water drop, a wavy
// dash, a live turtle and a boulder stood for them; the two rivers meeting below the observatory, where a duck stood,
// and each of them among its sights, where a wave did; the pavilion on the hill over the hanok village, where a
// telescope did; the temple's woodblocks on their racks, where a scroll did, and its stone pagoda among the sights
// round its photos, where a boulder did.
TEST(E131002001, WhatNoEmojiShowsIsDrawn) {
    struct Drawn {
        int page;
        List<int> photos, pictures;
        List<String> sights = {};
    };
    const Drawn drawn[] = {{1, {3}, {}}, {4, {5}, {}, {"한강", "임진강"}}, {5, {3}, {}},
                           {8, {5}, {}}, {9, {1, 5}, {1}, {"석탑"}},       {13, {3, 4, 5}, {1, 2, 3, 4}}};
    viewer360::Tourist pupil("e131002001");
    pupil.tap("cell_1");
    int page = 1;
    for (const Drawn& place : drawn) {
        for (; page < place.page; ++page) pupil.tap("btn_nextpage");
        SCOPED_TRACE(pupil.text("con0/txt_title"));
        for (const int photo : place.photos) {
            pupil.tap("btn_selectsub_" + toText(photo));
            pupil.wait(1.5f);
            const Shared<Texture> shown = pupil.get<Renderer>("View_Small360")->material()->texture();
            ASSERT_TRUE(shown);
            EXPECT_FALSE(shown->draw.empty()) << shown->name();
            for (const String& name : place.sights) {
                const List<Landmark> named =
                    shown->landmarks.where([&](const Landmark& sight) { return sight.caption == name; });
                ASSERT_EQ(named.size(), 1) << shown->name() << " " << name;
                EXPECT_FALSE(named.first().draw.empty()) << shown->name() << " " << name;
            }
        }
        for (const int picture : place.pictures) {
            const Shared<Texture> shown =
                pupil.get<Image>(formatText("ScrollViewDescPG_{0}/Viewport/Content/imgdesc_{1}", place.page, picture))
                    ->sprite();
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->emoji, "") << shown->name();
            EXPECT_FALSE(shown->draw.empty()) << shown->name();
        }
    }
}

// Halla's page says where the mountain stands among the country's heights, second after Baekdu, where it only said
// that the two stood for the country together.
TEST(E131002001, HallasPageSaysItIsSecondOnlyToBaekdu) {
    viewer360::Tourist pupil("e131002001");
    pupil.tap("cell_1");
    for (int page = 1; page < 11; ++page) pupil.tap("btn_nextpage");
    EXPECT_EQ(pupil.text("con0/txt_title"), "제주특별자치도-한라산");
    EXPECT_TRUE(contains(pupil.descriptionOf(11), "백두산 다음으로 우리나라에서 두 번째로 높은 산"))
        << pupil.descriptionOf(11);
}

// The pages of the hanok village and of the temple say what the place is on a line of the list, and what it holds
// on a line of its own after it, without the list's dash.
TEST(E131002001, TheVillagesAndTheTemplesSecondLinesStandApartFromTheList) {
    viewer360::Tourist pupil("e131002001");
    pupil.tap("cell_1");
    for (int page = 1; page < 9; ++page) pupil.tap("btn_nextpage");
    for (const int page : {8, 9}) {
        const String& words = pupil.descriptionOf(page);
        const String second = words.substr(words.find('\n') + 1);
        EXPECT_TRUE(words.starts_with("- ")) << words;
        EXPECT_FALSE(second.starts_with("- ")) << words;
        EXPECT_TRUE(second.ends_with("\n")) << words;
    }
}

}  // namespace vq::app::e131002001
