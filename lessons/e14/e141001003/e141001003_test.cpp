#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141001003 {

TEST(E141001003, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141001003");
    pupil.seeAll({{2, 4, true}, {2, 3}, {1, 4}, {1, 1}, {1, 1}, {1, 1}});
}

// A close-up shows what its caption speaks of: the lake's bottom its layers of sediment under the water, drawn, where
// a sea's breaking wave and a rock stood for them; the sea's reptiles a plesiosaur, drawn, where a crocodile did; the
// early pterosaurs their long tail, where a tooth stood for it.
TEST(E141001003, PicturesShowWhatTheirCaptionsSay) {
    for (const auto& [place, picture, caption, shown, unlike] :
         {std::tuple(1, 1, "호수 바닥에 쌓인 퇴적물", "", "🌊"), std::tuple(5, 1, "바다를 지배한 파충류", "", "🐊"),
          std::tuple(3, 3, "초기 익룡은 꼬리가 길어요", "🦎", "🦷")}) {
        viewer360::Tourist pupil("e141001003");
        pupil.tap(formatText("cell_{0}", place));
        pupil.tap(formatText("imgdesc_{0}", picture));
        const Shared<Texture> closeUp = pupil.get<Image>("imgDescCloseUp/con_rot/pg1/img1_1")->sprite();
        ASSERT_TRUE(closeUp);
        EXPECT_EQ(closeUp->caption, caption);
        if (*shown) {
            EXPECT_NE(closeUp->emoji.find(shown), String::npos) << closeUp->emoji;
        } else {
            EXPECT_GE(closeUp->draw.size(), 10) << caption << ": a drawing";
        }
        EXPECT_EQ(closeUp->emoji.find(unlike), String::npos) << closeUp->emoji;
    }
}

// The marine reptile room's 360 photo shows a plesiosaur on its wall ahead, drawn, where a crocodile stood on the
// floor.
TEST(E141001003, TheMarineReptilesPhotoShowsAPlesiosaur) {
    viewer360::Tourist pupil("e141001003");
    pupil.tap("cell_5");
    const Shared<Texture> photo = pupil.get<Renderer>("View_Small360")->material()->texture();
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->caption, "바다의 파충류");
    EXPECT_GE(photo->draw.size(), 10) << "a drawing ahead";
    for (const Landmark& sight : photo->landmarks) EXPECT_EQ(sight.emoji.find("🐊"), String::npos) << sight.caption;
}

}  // namespace vq::app::e141001003
