#include "frameworks/viewer360/tour_test.h"

namespace vq::app::e141001003 {

TEST(E141001003, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141001003");
    pupil.seeAll({{2, 4, true}, {2, 3}, {1, 4}, {1, 1}, {1, 1}, {1, 1}});
}

// A close-up shows what its caption speaks of: the lake's bottom its layers of sediment under the water, drawn, where
// a sea's breaking wave and a rock stood for them; the early pterosaurs their long tail, where a tooth stood for it.
TEST(E141001003, PicturesShowWhatTheirCaptionsSay) {
    for (const auto& [place, picture, caption, drawn, emoji] :
         {std::tuple(1, 1, "호수 바닥에 쌓인 퇴적물", true, ""),
          std::tuple(3, 3, "초기 익룡은 꼬리가 길어요", false, "🦎")}) {
        viewer360::Tourist pupil("e141001003");
        pupil.tap(formatText("cell_{0}", place));
        pupil.tap(formatText("imgdesc_{0}", picture));
        const Shared<Texture> shown = pupil.get<Image>("imgDescCloseUp/con_rot/pg1/img1_1")->sprite();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->caption, caption);
        if (drawn) {
            EXPECT_GE(shown->draw.size(), 10) << "a drawing of the lake in section";
            EXPECT_EQ(shown->emoji.find("🌊"), String::npos) << shown->emoji;
        } else {
            EXPECT_NE(shown->emoji.find(emoji), String::npos) << shown->emoji;
            EXPECT_EQ(shown->emoji.find("🦷"), String::npos) << shown->emoji;
        }
    }
}

}  // namespace vq::app::e141001003
