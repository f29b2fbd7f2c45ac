#include "frameworks/viewer360/tour_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e141001003 {

TEST(E141001003, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e141001003");
    pupil.seeAll({{2, 4, true}, {2, 3}, {1, 4}, {1, 1}, {1, 1}, {1, 1}});
}

// A close-up shows what its caption speaks of: the lake's bottom its layers of sediment under the water, drawn, where
// a sea's breaking wave and a rock stood for them; the prints in the mud and the fossil found three-toed prints, drawn,
// where a dog's or a cat's paws stood for them; the sea's reptiles a plesiosaur, drawn, where a crocodile did; the
// early pterosaurs their long tail and the late ones their wide wings, drawn, where a lizard and a bird's feathered
// wing stood for them.
TEST(E141001003, PicturesShowWhatTheirCaptionsSay) {
    for (const auto& [place, picture, caption, shown, unlike] :
         {std::tuple(1, 1, "호수 바닥에 쌓인 퇴적물", "", "🌊"), std::tuple(1, 2, "진흙에 찍힌 발자국", "", "🐾"),
          std::tuple(1, 4, "발견된 발자국 화석", "", "🐾"), std::tuple(5, 1, "바다를 지배한 파충류", "", "🐊"),
          std::tuple(3, 3, "초기 익룡은 꼬리가 길어요", "", "🦎"),
          std::tuple(3, 4, "후기 익룡은 날개가 커요", "", "🪽")}) {
        viewer360::Tourist pupil("e141001003");
        pupil.tap(formatText("cell_{0}", place));
        pupil.tap(formatText("imgdesc_{0}", picture));
        const Shared<Texture> closeUp = pupil.get<Image>("imgDescCloseUp/con_rot/pg1/img1_1")->sprite();
        ASSERT_TRUE(closeUp);
        EXPECT_EQ(closeUp->caption, caption);
        if (*shown) {
            EXPECT_NE(closeUp->emoji.find(shown), String::npos) << closeUp->emoji;
        } else {
            EXPECT_FALSE(closeUp->draw.empty()) << caption << ": a drawing";
        }
        EXPECT_EQ(closeUp->emoji.find(unlike), String::npos) << closeUp->emoji;
    }
}

// A 360 photo shows its subject ahead, and among its sights nothing that looks like something else: the footprint
// fossils a trail of three-toed prints in the rock, where a dog's or a cat's paws stood on the floor, as they stood
// beside the flying pterosaur for its prints; the giant dinosaurs' tooth a meat-eater's curved blade, where a person's
// molar stood; the sea's reptiles a plesiosaur on the wall, where a crocodile stood; the nest of the Mesozoic room its
// eggs in a hollow mound, where a lone egg stood for it.
TEST(E141001003, PhotosShowTheirSubjectsAhead) {
    for (const auto& [place, photo, caption, drawn, unlike] :
         {std::tuple(1, 2, "발자국 화석", true, "🐾"), std::tuple(2, 1, "초식 공룡", false, "🦷"),
          std::tuple(3, 1, "하늘을 날던 익룡", true, "🐾"), std::tuple(5, 1, "바다의 파충류", true, "🐊"),
          std::tuple(4, 1, "공룡의 사냥", false, "🥚")}) {
        viewer360::Tourist pupil("e141001003");
        pupil.tap(formatText("cell_{0}", place));
        pupil.tap(pupil.photoButtons(place)[photo - 1]);
        const Shared<Texture> shown = pupil.get<Renderer>("View_Small360")->material()->texture();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->caption, caption);
        if (drawn) EXPECT_FALSE(shown->draw.empty()) << caption << ": a drawing ahead";
        for (const Landmark& sight : shown->landmarks)
            EXPECT_EQ(sight.emoji.find(unlike), String::npos) << caption << ": " << sight.caption;
    }
}

// The video of the Uhang-ri room shows its first sight, the trail of three-toed prints, drawn on the floor ahead as the
// photo shows it, where the drawing's name stood there in letters across the view.
TEST(E141001003, TheVideoDrawsTheTrailOfPrintsAhead) {
    viewer360::Tourist pupil("e141001003");
    pupil.tap("cell_1");
    pupil.tap("img_btns_bg/btn_video360");
    pupil.wait(1);
    const VideoPicture picture = videoPictureAt(MediaSource{.address = pupil.get<VideoPlayer>()->url()}, 1);
    ASSERT_TRUE(picture);
    // Beside the clock, 14 to 40 degrees to each side and 5 to 20 below the horizon, in a picture 640 wide.
    const float perDegree = 640.0f / 360;
    for (const float side : {-1.0f, 1.0f}) {
        const float from = 320 + side * 14 * perDegree, to = 320 + side * 40 * perDegree;
        const Rect beside =
            Rect::between(Vec2(std::min(from, to), 95 * perDegree), Vec2(std::max(from, to), 110 * perDegree));
        EXPECT_LT(shareUnlike(picture, beside, 70, -1), 0.01f)
            << "dark letters on the " << (side < 0 ? "left" : "right");
    }
}

// The catalogue's first preview, of the Uhang-ri room, draws its trail of three-toed prints across the rock, where a
// dog's or a cat's paws stood for them.
TEST(E141001003, TheFirstPreviewDrawsThePrints) {
    Driver driver;
    expectDrawnPreviews(driver, "e141001003", 3, {{0, "우항리실"}});
}

}  // namespace vq::app::e141001003
