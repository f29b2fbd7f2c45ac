#include "frameworks/video_sequence/sequence_test.h"

#include <chrono>
#include <functional>
#include <thread>

#include "engine/media/video_stream.h"
#include "tools/drive/drawn_previews.h"

VQ_SEQUENCE_LESSON_TESTS(c000300011, "c000300011", "독도 바닷속 탐험", "Intro_Orsk.mp4", "Contents_Orsk.mp4", "")

namespace vq::app::video_sequence {
namespace {

/// The first picture of the contents, as the lesson fetched it into its media cache.
VideoPicture firstPictureOfTheContents() {
    VideoStream stream({.address = Storage::path("MediaData/c000300011/Contents_Orsk.mp4")}, false);
    VideoPicture picture;
    while (!(picture = stream.pictureAt(0)) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(picture) << stream.error();
    return picture;
}

/// Chooses the screen, shows `look` the contents' first picture, and leaves by the exit.
void lookAtTheContents(const std::function<void(const VideoPicture&)>& look) {
    Driver driver;
    launchToChoice(driver, "c000300011");
    const VideoPicture picture = firstPictureOfTheContents();
    ASSERT_TRUE(picture);
    look(picture);
    driver.tap("Btn_Exit");
    driver.untilScene("Main", 3);
}

/// How many pixels of the picture, between the yaws and the pitches (from 12 degrees below the horizon to 16 above),
/// are of the colour that `is` tells from its red, green and blue.
template <typename Colour>
int pixelsOf(const VideoPicture& picture, float fromYaw, float toYaw, Colour is, float fromPitch = -12,
             float toPitch = 16) {
    int count = 0;
    for (float pitch = fromPitch; pitch <= toPitch + 0.01f; pitch += 0.1f) {
        for (float yaw = fromYaw; yaw <= toYaw; yaw += 0.1f) {
            const int x = std::clamp(int((yaw / 360 + 0.5f) * float(picture.width)), 0, picture.width - 1);
            const int y = std::clamp(int((0.5f - pitch / 180) * float(picture.height)), 0, picture.height - 1);
            const float luma = picture.planes[0][y * picture.strides[0] + x];
            const float u = picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128.0f;
            const float v = picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128.0f;
            count += is(luma + 1.4f * v, luma - 0.34f * u - 0.71f * v, luma + 1.77f * u);
        }
    }
    return count;
}

// Under the sea the film's own fish stands ahead under the place's name, with its name over it, and the kelp a quarter
// of the way round under its own, where the kelp's leaves stood over the fish, named "감태 숲" alone.
TEST(c000300011, TheFishAheadStandsAloneUnderTheSea) {
    lookAtTheContents([&](const VideoPicture& picture) {
        // The kelp's leaves: a full green, which neither the water, the sand nor the grass of the sea floor is.
        const auto leaves = [&](float fromYaw, float toYaw) {
            return pixelsOf(picture, fromYaw, toYaw,
                            [](float r, float g, float b) { return g > r + 40 && g > b + 60; });
        };
        const int ahead = leaves(-12, 12), aside = leaves(78, 102);
        EXPECT_GT(aside, 5000) << "no kelp a quarter of the way round";
        EXPECT_LT(ahead, aside / 20) << "the kelp stands over the fish ahead";  // a fin's tinge is no leaf
    });
}

// Ahead the film shows a school of damselfish under their name, small slate-blue fish each with a white spot by its
// back fin, where one large yellow-striped fish of the tropics stood for the school.
TEST(c000300011, TheDamselfishSwimAheadAsASchool) {
    lookAtTheContents([&](const VideoPicture& picture) {
        const int slate = pixelsOf(picture, -14, 14, [](float r, float g, float b) {
            return std::abs(r - 45) < 22 && std::abs(g - 75) < 24 && std::abs(b - 108) < 26;
        });
        const int yellow =
            pixelsOf(picture, -14, 14, [](float r, float g, float b) { return r > 200 && g > 150 && b < 90; });
        EXPECT_GT(slate, 3000) << yellow;
        EXPECT_LT(yellow, slate / 10);
    });
}

// The kelp a quarter of the way round stands as a stand of tall ribbons rising from the sea floor, where a herb's sprig
// of small leaves stood for the forest: many of its columns are green over 10 degrees on end.
TEST(c000300011, TheKelpForestRisesInTallRibbons) {
    lookAtTheContents([&](const VideoPicture& picture) {
        int tallColumns = 0;
        for (float yaw = 78; yaw <= 102; yaw += 0.5f) {
            float run = 0, longest = 0;
            for (float pitch = -12; pitch <= 16; pitch += 0.1f) {
                const bool green =
                    pixelsOf(
                        picture, yaw, yaw, [](float r, float g, float b) { return g > r + 40 && g > b + 60; }, pitch,
                        pitch) > 0;
                run = green ? run + 0.1f : 0;
                longest = std::max(longest, run);
            }
            tallColumns += longest >= 10;
        }
        EXPECT_GE(tallColumns, 8);
    });
}

// The catalogue's preview of the forest of kelp and sea mustard draws their tall ribbons over the rocks of the sea
// floor, where a herb's sprig stood for it.
TEST(c000300011, DrawsTheKelpForestInItsPreview) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300011", 3, {{1, "감태와 미역의 숲"}});
}

// Behind the pupil the sea urchin is a dark purple dome of spines and, to the left, the starfish an orange one of five
// arms, where a hedgehog of the fields and a shining golden star of the sky stood for them.
TEST(c000300011, TheUrchinAndTheStarfishLookLikeThemselves) {
    lookAtTheContents([&](const VideoPicture& picture) {
        const auto purple = [](float r, float g, float b) { return r > g + 25 && b > g + 25 && r < 140; };
        const auto hedgehog = [](float r, float g, float b) { return r > 120 && r > g + 25 && g > b + 15; };
        const auto orange = [](float r, float g, float b) { return r > 190 && g > 60 && g < 150 && b < 90; };
        const auto gold = [](float r, float g, float b) { return r > 200 && g > 170 && b < 110; };
        struct Creature {
            const char* name;
            float yaw;
            bool (*is)(float, float, float), (*isNot)(float, float, float);
        };
        for (const Creature& each :
             {Creature{"성게", 180, +purple, +hedgehog}, Creature{"불가사리", -90, +orange, +gold}}) {
            SCOPED_TRACE(each.name);
            const int is = pixelsOf(picture, each.yaw - 12, each.yaw + 12, each.is);
            EXPECT_GT(is, 3000);
            EXPECT_LT(pixelsOf(picture, each.yaw - 12, each.yaw + 12, each.isNot), is / 10);  // the tufts of the floor
        }
    });
}

}  // namespace
}  // namespace vq::app::video_sequence

namespace vq {
namespace {

/// The share of a drawing's painted pixels that are of the damselfish's slate blue, and that of a tropical fish's
/// yellow.
std::pair<float, float> damselfishAndYellowIn(const Texture& picture) {
    const Bitmap painted = PictureStandIn{.color = picture.color, .size = picture.size, .draw = picture.draw}.paint();
    int slate = 0, yellow = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const Color c = painted.pixel(x, y);
            const float r = c.r * 255, g = c.g * 255, b = c.b * 255;
            slate += std::abs(r - 45) < 22 && std::abs(g - 75) < 24 && std::abs(b - 108) < 26;
            yellow += r > 200 && g > 150 && b < 90;
        }
    }
    const float all = float(painted.width() * painted.height());
    return {float(slate) / all, float(yellow) / all};
}

}  // namespace

// The catalogue's card and the preview of the fish among the rocks draw the film's damselfish, small slate-blue fish,
// where both showed the yellow-striped fish of the tropics that the film has none of.
TEST(c000300011, TheCardAndTheFishesPreviewDrawTheDamselfish) {
    Driver driver;
    driver.launch("c000300011");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/c000300011");
    ASSERT_EQ(previews.size(), 3);
    for (const Shared<Texture>& picture : {drawnThumbnail("Thumbnail/CO/c000300011"), previews[2]}) {
        ASSERT_FALSE(picture->draw.empty()) << "an emoji: " << picture->emoji;
        const auto [slate, yellow] = damselfishAndYellowIn(*picture);
        EXPECT_GT(slate, 0.04f);
        EXPECT_LT(yellow, 0.001f);
    }
}

}  // namespace vq
