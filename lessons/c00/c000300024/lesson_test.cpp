#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300024, "고창 고인돌 유적", "c000300024_dolmen")

namespace vq::app::lobby_videos {
namespace {

// The site's emblem on the title, as in the north round the video, is its green hill with dolmens of both kinds on it,
// where a lone rock stood for it.
TEST(c000300024, ItsEmblemIsTheHillOfDolmens) { expectDrawnEmblemOnTheTitle("c000300024", "🪨"); }

// The catalogue's card shows the green hill of dolmens, the lesson's emblem, over its name, where its emoji stood.
TEST(c000300024, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300024");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300024", "고창 고인돌 유적");
}

// The video's running clock ticks by the horizon clear of every sight and of the emblem in the north, where it lay
// over the table dolmen, the first sight, a step round from the north.
TEST(c000300024, ItsClockTicksClearOfTheSights) {
    expectClockClearOf("c000300024", "c000300024_dolmen_normal.mp4", sightsAround({32, 32, 32, 32}));
}

// The catalogue's pictures of the table dolmen, of the go-board dolmen and of the hill where dolmens of both kinds lie
// are drawn by the lesson, whole inside the card and with the card's words on its tag, where one and the same lone
// rock stood for both kinds and an ear of rice for the hill.
TEST(c000300024, DrawsItsTwoKindsOfDolmenAndTheirHillInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300024", 3,
                        {{0, "탁자식 고인돌"}, {1, "바둑판식 고인돌"}, {2, "고인돌이 모인 언덕"}});
}

// The two kinds of dolmen round the video are drawn as the catalogue draws them, a capstone on two upright slabs and a
// thick one low on small stones: one and the same rock stood for both, and for the lesson's emblem in the north.
TEST(c000300024, ItsTwoKindsOfDolmenAreNoCopiesOfOneRock) {
    lookAtFirstPicture("c000300024", "c000300024_dolmen_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        EXPECT_GT(unlikeness(picture, 45, 0, -8, 13), 0.4f) << "the table dolmen and the emblem";
        // Their bodies, below the clouds of the sky behind them.
        EXPECT_GT(unlikeness(picture, 135, 45, -8, 8), 0.4f) << "the go-board dolmen and the table dolmen";
    });
}

// The hill of 매산 round the video is a low green hill with its dolmens on the slope, where a rocky grey peak under
// snow stood for it.
TEST(c000300024, ItsHillIsGreenWithDolmensNotARockyPeak) {
    lookAtFirstPicture("c000300024", "c000300024_dolmen_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, rock = 0, green = 0;
        for (float pitch = -4; pitch <= 12; pitch += 0.5f) {
            for (float off = -8; off <= 8; off += 0.5f) {
                const Colour colour = colourAt(picture, -135 + off, pitch);
                ++cells;
                rock += std::abs(colour.u) < 8 && std::abs(colour.v) < 8 && colour.grey > 60;
                green += colour.u < -10 && colour.v < -5;
            }
        }
        EXPECT_LT(float(rock) / float(cells), 0.1f) << "grey rock and snow";
        EXPECT_GT(float(green) / float(cells), 0.2f) << "a green hill";
    });
}

// The fields round the video, the last sight, a step left of the north, are clumps of ripe rice standing apart across
// the paddy, their ears golden, where one sheaf's emoji stood for them.
TEST(c000300024, ItsFieldsAreClumpsOfRipeRice) {
    lookAtFirstPicture("c000300024", "c000300024_dolmen_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int clumps = 0;
        bool inAClump = false;
        float first = 0, last = -90;
        for (float yaw = -64; yaw <= -26; yaw += 0.5f) {
            bool golden = false;
            for (float pitch = -8; pitch <= 6; pitch += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                golden |= colour.u < -40 && colour.v > 15;
            }
            if (golden) first = std::min(first, yaw), last = std::max(last, yaw);
            clumps += golden && !inAClump;
            inAClump = golden;
        }
        EXPECT_GE(clumps, 5) << "the ears of the clumps across the paddy";
        EXPECT_GE(last - first, 24) << "the paddy's breadth";
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
