#include "frameworks/viewer360/tour_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/sight.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e131002003 {

namespace {

/// From the title by the tour's loading back to the page of the tour's photo.
void toThePhoto(viewer360::Tourist& pupil) {
    pupil.tap("독도 둘러보기");
    pupil.untilHidden("blackloading");
    pupil.tap("con_rot/btn_back");
}

}  // namespace

TEST(E131002003, ShowsEveryPlaceAndLeaves) {
    viewer360::Tourist pupil("e131002003");
    const auto untilVideoRuns = [&] {
        pupil.untilHidden("blackloading");
        pupil.waitFor([&] { return pupil.text("con_rot/videocontrol") == "00:02"; }, "the video to run", 5);
    };
    pupil.tap("독도 둘러보기");
    untilVideoRuns();
    EXPECT_FALSE(pupil.isVisible("btn_subpagenext"));

    pupil.tap("con_rot/btn_vr360");
    pupil.wait(2);
    pupil.gaze("Index(0)");
    pupil.until("detailview_fullview", 3);
    untilVideoRuns();

    pupil.tap("con_rot/btn_back");
    EXPECT_EQ(Screen::requestedOrientation(), Orientation::Automatic);
    pupil.tap("btn_home");
    EXPECT_FALSE(pupil.isVisible("home_dokdo"));
    pupil.seeAll({{1, 1, true}});
}

TEST(E131002003, ThePictureOfThePageStandsAtTheTopOfItsBlankDescription) {
    viewer360::Tourist pupil("e131002003");
    toThePhoto(pupil);
    // The page's description is one line feed: its two blank lines are no band to hold the picture down.
    const Rect panel = *Sight::screenArea(*pupil.find("ScrollViewDescPG_1/Viewport"));
    const Rect picture = *Sight::screenArea(*pupil.find("ScrollViewDescPG_1/Viewport/Content/imgdesc_1"));
    EXPECT_LT(panel.max().y - picture.max().y, 32);
}

TEST(E131002003, NoSightAroundTheIsletsBearsTheirNames) {
    viewer360::Tourist pupil("e131002003");
    toThePhoto(pupil);
    // The two islets ahead are the pair that the page's picture names; a far rock of their name would be a third.
    const Shared<Texture> photo = pupil.get<Renderer>("View_Small360")->material()->texture();
    ASSERT_TRUE(photo);
    ASSERT_GE(photo->landmarks.size(), 3);
    for (const Landmark& sight : photo->landmarks)
        EXPECT_TRUE(sight.caption != "서도" && sight.caption != "동도") << sight.caption;
}

// The catalogue's first preview draws the two rocky islets in the sea, the tall steep 서도 to the west and the lower
// 동도 to the east, whole inside the card with its words on the tag, where a single snowy mountain stood for them.
TEST(E131002003, DrawsTheTwoIsletsInItsFirstPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "e131002003", 3, {{0, "동도와 서도"}});
}

// The video round Dokdo stands on the grey rock of the islets' shore, as its photo does, where it laid a sand beach at
// the pupil's feet.
TEST(E131002003, TheVideoStandsOnTheRockyShoreOfThePhoto) {
    viewer360::Tourist pupil("e131002003");
    pupil.tap("독도 둘러보기");
    pupil.untilHidden("blackloading");
    const Ref<VideoPlayer> player = pupil.get<VideoPlayer>("VideoControllerFullView360");
    ASSERT_TRUE(player);
    pupil.waitFor([&] { return player->isPlaying(); }, "the video to run", 5);
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    pupil.tap("con_rot/btn_back");
    const Shared<Texture> photo = pupil.get<Renderer>("View_Small360")->material()->texture();
    ASSERT_TRUE(photo);
    const Bitmap shore = photo->paint();
    const Color rock = shore.pixel(shore.width() / 2, shore.height() / 10);  // from the bottom left
    const int grey = int(std::round(255 * (0.299f * rock.r + 0.587f * rock.g + 0.114f * rock.b)));
    // The band at the pupil's feet, some 60 degrees below the horizon, of a picture 640 across.
    const float height = 640.f * float(picture.height) / float(picture.width);
    EXPECT_LT(shareUnlike(picture, Rect(0, height * 0.82f, 640, height * 0.08f), grey), 0.1f) << "grey " << grey;
}

// The candlestick rock in the sea round the islets stands as its name says, a pillar some three times as tall as it is
// wide, where a round boulder stood for it.
TEST(E131002003, TheCandlestickRockStandsAsASlenderPillar) {
    viewer360::Tourist pupil("e131002003");
    toThePhoto(pupil);
    const Shared<Texture> photo = pupil.get<Renderer>("View_Small360")->material()->texture();
    ASSERT_TRUE(photo);
    const Landmark* rock = nullptr;
    for (const Landmark& sight : photo->landmarks)
        if (sight.caption == "촛대 바위") rock = &sight;
    ASSERT_TRUE(rock);
    ASSERT_TRUE(rock->emoji.empty() && !rock->draw.empty()) << rock->emoji;
    PictureStandIn drawing;
    drawing.draw = rock->draw;
    const Bitmap ink = drawing.paint();
    int left = ink.width(), right = -1, bottom = ink.height(), top = -1;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x) {
            const Color pixel = ink.pixel(x, y);
            if (pixel.a < 0.5f || (pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f))
                continue;  // the foam at its foot
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    ASSERT_GE(right, left);
    EXPECT_GE(top - bottom + 1, 2.5f * float(right - left + 1)) << right - left + 1 << " across";
}

// The gulls round the islets are white gulls with grey, black-tipped wings and a yellow beak, where a dove holding a
// green olive branch stood for them.
TEST(E131002003, TheGullsRoundTheIsletsLookLikeGulls) {
    viewer360::Tourist pupil("e131002003");
    pupil.expectAGullRound({"dokdo"}, "괭이갈매기");
}

// The title's emblem and the catalogue's second preview show the gull that the tour shows round the islets, whole,
// where a dove holding a green olive branch stood for it.
TEST(E131002003, ItsTitleAndItsSecondPreviewShowTheToursGull) {
    viewer360::Tourist pupil("e131002003");
    pupil.until("home_dokdo/Content/Emblem/Picture");
    const Shared<Texture> emblem = pupil.get<Image>("home_dokdo/Content/Emblem/Picture")->sprite();
    toThePhoto(pupil);
    const Shared<Texture> photo = pupil.get<Renderer>("View_Small360")->material()->texture();
    ASSERT_TRUE(photo);
    const Landmark* gull = nullptr;
    for (const Landmark& sight : photo->landmarks)
        if (sight.caption == "괭이갈매기") gull = &sight;
    ASSERT_TRUE(gull);
    ASSERT_FALSE(gull->draw.empty());
    PictureStandIn alone;
    alone.size = Vec2(640, 480);
    alone.draw = gull->draw;
    const Bitmap bird = alone.paint();
    // The share of the gull's drawing that shows unchanged on the picture, painted at the drawing's size.
    const auto shownOn = [&](const Texture& picture) {
        EXPECT_EQ(picture.emoji, "");
        const Bitmap card = PictureStandIn{.color = picture.color, .size = alone.size, .draw = picture.draw}.paint();
        int inked = 0, shown = 0;
        for (int y = 0; y < bird.height(); ++y)
            for (int x = 0; x < bird.width(); ++x) {
                const Color c = bird.pixel(x, y), was = card.pixel(x, y);
                if (c.a < 0.9f) continue;
                ++inked;
                if (std::abs(c.r - was.r) + std::abs(c.g - was.g) + std::abs(c.b - was.b) < 0.1f) ++shown;
            }
        EXPECT_GT(inked, 2000);
        return float(shown) / float(std::max(inked, 1));
    };
    ASSERT_TRUE(emblem);
    EXPECT_GT(shownOn(*emblem), 0.97f) << "of the gull shows on the title";
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/e131002003");
    ASSERT_EQ(previews.size(), 3);
    EXPECT_GT(shownOn(*previews[1]), 0.97f) << "of the gull shows on the second preview";
}

// The catalogue's card draws Dokdo's two rocky islets in the sea and, to their right, the tour's black-tailed gull on
// its post, where a mountain's and a dove's emoji stood for them.
TEST(E131002003, TheCardDrawsTheIsletsAndTheGull) {
    viewer360::Tourist pupil("e131002003");
    const Shared<Texture> card = drawnThumbnail("Thumbnail/SO/e131002003");
    ASSERT_FALSE(card->draw.empty());
    // What the card draws over its sky and sea, above the plate of its name (its bitmap's bottom row first): the
    // islets left, the gull right.
    PictureStandIn bare = *card;
    bare.draw = {card->draw.first()};
    const PictureStandIn whole = *card;
    const Bitmap painted = whole.paint();
    const float scale = painted.width() / whole.paintedSize().x;
    List<viewer360::Tourist::Ink> islets, gull;
    for (const viewer360::Tourist::Ink& pixel : viewer360::Tourist::differingPixels(painted, bare.paint())) {
        if (painted.height() - pixel.y < 165 * scale) (pixel.x < 256 * scale ? islets : gull).add(pixel);
    }
    viewer360::expectGullInk(gull);
    EXPECT_GT(viewer360::shareOf(islets,
                                 [](const Color& c) {
                                     return c.r > 0.25f && c.r < 0.7f && std::abs(c.r - c.g) < 0.06f &&
                                            std::abs(c.g - c.b) < 0.1f;
                                 }),
              0.6f)
        << "grey rock";
}

}  // namespace vq::app::e131002003
