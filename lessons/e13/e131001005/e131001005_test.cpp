#include "frameworks/viewer360/tour_test.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e131001005 {

TEST(E131001005, ShowsEveryPlaceAndLeaves) {
    Device::profile().gyroscope = false;  // the stereo view is offered all the same
    viewer360::Tourist pupil("e131001005");
    pupil.tap("cell_1");
    EXPECT_TRUE(pupil.isVisible("img_vrmode"));
    pupil.tap("btn_home");
    pupil.seeAll({{2}, {1}, {1, 0, true}, {1, 0, true}, {1}, {1}, {2}});
}

// Each place's full view shows arrows only for its two photos, and in the stereo viewer its photo stands round the
// pupil with nothing chosen on the resting gaze and a look at the way out leads back to its page, on a small tablet
// too.
TEST(E131001005, ShowsEachPlaceInTheFullViewAndTheViewer) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        viewer360::Tourist pupil("e131001005");
        pupil.checksLetterSizes = true;
        pupil.seeEachPlacesViews(7);
    }
}

// The buttons of a place's photos crop their thumbnails to cover them, and a card beside the page is widest on an
// upright 4:3 screen: the caption drawn at the foot of each thumbnail still shows whole on every one, from 4:3 to 21:9.
TEST(E131001005, ThePhotosButtonsShowTheirThumbnailsCaptionsWhole) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(2732, 2048), std::pair(2000, 1200),
                                       std::pair(1366, 768), std::pair(2340, 1080), std::pair(2560, 1080)}) {
        const ScreenSize screen(width, height);
        viewer360::Tourist pupil("e131001005");
        pupil.tap("cell_1");
        for (const auto [name, caption] :
             {std::pair("btn_selectsub_1", "높이 솟은 산"), std::pair("btn_selectsub_2", "눈 덮인 산맥")}) {
            const Ref<Image> card = pupil.find(name)->find("img_th_")->get<Image>();
            const Shared<Texture> thumbnail = card->sprite();
            ASSERT_TRUE(thumbnail);
            // The rows and columns that the caption paints: those that change once the caption is gone.
            const Bitmap with = thumbnail->pixels();
            const List<Figure> drawing = thumbnail->draw;
            thumbnail->draw = drawing.where([&](const Figure& figure) { return figure.text != caption; });
            ASSERT_EQ(thumbnail->draw.size(), drawing.size() - 1) << name;
            thumbnail->repaint();
            const Bitmap without = thumbnail->pixels();
            thumbnail->draw = drawing;
            thumbnail->repaint();
            int left = with.width(), right = -1, top = with.height(), bottom = -1;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << name;
            // The card shows the middle of the picture in the card's proportions.
            const Rect area = UiRect::of(card->node()).rect();
            const float wider = (float(with.width()) / float(with.height())) / (area.width / area.height);
            const float shownWidth = std::min(1 / wider, 1.0f) * float(with.width());
            const float shownHeight = std::min(wider, 1.0f) * float(with.height());
            const float fromSide = (float(with.width()) - shownWidth) / 2,
                        fromTop = (float(with.height()) - shownHeight) / 2;
            EXPECT_TRUE(left >= fromSide && right < float(with.width()) - fromSide && top >= fromTop &&
                        bottom < float(with.height()) - fromTop)
                << name << " at " << width << " x " << height << ": the card shows " << shownWidth << " x "
                << shownHeight << " of the thumbnail's middle, its caption spans " << left << ".." << right << " x "
                << top << ".." << bottom;
        }
    }
}

// On the mountain the water deer stands without antlers and the hiking trail winds up a wooded slope, by the river the
// reeds bow under their plumes, in the valley its clear water runs between rocks, and by the sea the gull stands white
// and grey on its post and the sun goes down into the sea on the horizon, where an antlered deer, a walking boot, a
// sheaf of rice, drops of sweat, a dove with an olive twig and a square picture of a sunrise stood for them.
TEST(E131001005, ItsSightsAndTheSunsetStandAsThemselves) {
    viewer360::Tourist pupil("e131001005");
    pupil.expectEachDrawn({{1, "고라니", 2},
                           {1, "등산로", 2},
                           {3, "갈대", 1},
                           {4, "맑은 물", 1},
                           {7, "갈매기", 2},
                           {7, "해 질 녘의 바다", 1}});
}

namespace {

/// The first picture of the open place's video, played from its page.
VideoPicture firstPictureOfTheVideo(viewer360::Tourist& pupil) {
    pupil.tap("img_btns_bg/btn_video360");
    const Ref<VideoPlayer> player = pupil.get<VideoPlayer>();
    pupil.waitFor([&] { return player->isPlaying(); }, "the video to play", 5);
    const VideoPicture picture = videoPictureAt({.address = player->url()}, 0);
    EXPECT_TRUE(picture) << player->url();
    return picture;
}

/// The share of a 360 picture round its ahead, within `yaws` and `pitches` in degrees, whose colour passes: of its grey
/// and its two colour differences from grey.
float shareAhead(const VideoPicture& picture, Vec2 yaws, Vec2 pitches,
                 const std::function<bool(int grey, int u, int v)>& passes) {
    if (!picture) return 0;
    int passing = 0, all = 0;
    for (float pitch = pitches.x; pitch <= pitches.y; pitch += 0.5f) {
        for (float yaw = yaws.x; yaw <= yaws.y; yaw += 0.5f) {
            const int x = std::clamp(int((yaw / 360 + 0.5f) * float(picture.width)), 0, picture.width - 1);
            const int y = std::clamp(int((0.5f - pitch / 180) * float(picture.height)), 0, picture.height - 1);
            ++all;
            passing += passes(picture.planes[0][y * picture.strides[0] + x],
                              picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128,
                              picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128);
        }
    }
    return float(passing) / float(all);
}

}  // namespace

// The river's video starts on the river winding towards the pupil, and the valley's on its grey slopes either side of
// the water, as their photos show them, where a boat stood ahead on the grass and drops of sweat in a wood.
TEST(E131001005, ItsVideosStartOnTheRiverAndTheValley) {
    viewer360::Tourist pupil("e131001005");
    pupil.tap("cell_3");
    const VideoPicture river = firstPictureOfTheVideo(pupil);
    EXPECT_GT(shareAhead(river, {-6, 6}, {-5, -1}, [](int, int u, int) { return u > 25; }), 0.3f) << "the river";
    EXPECT_LT(shareAhead(river, {-6, 6}, {0, 8}, [](int, int, int v) { return v > 30; }), 0.05f)
        << "the orange boat and its rower";
    pupil.tap("btn_nextpage");
    EXPECT_GT(shareAhead(firstPictureOfTheVideo(pupil), {-14, 14}, {-2, 2},
                         [](int grey, int u, int v) { return std::abs(u) < 12 && std::abs(v) < 12 && grey > 90; }),
              0.6f)
        << "the valley's slopes";
}

}  // namespace vq::app::e131001005
