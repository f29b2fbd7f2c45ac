#include "frameworks/lobby_videos/video_lesson_test.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/drawn_previews.h"

VQ_VIDEO_LESSON_TESTS(c000300020, "설악산 울산바위", "c000300020_ulsanbawi")

namespace vq::app::lobby_videos {
namespace {

// The video's running clock ticks by the horizon clear of every sight and of the emblem in the north, where it lay
// over the rock, the first sight, a step round from the north; the drawn rock, pines, sea of cloud and trail stand four
// thirds as wide as high.
TEST(c000300020, ItsClockTicksClearOfTheSights) {
    expectClockClearOf("c000300020", "c000300020_ulsanbawi_normal.mp4", sightsAround({32, 32, 40, 32}));
}

// Round the video the sea of cloud lies white and wide in the valleys below the grey granite peaks, and the hiking
// trail winds up its green slope as the other tours draw it, where a lone small cloud sat on the grass and a walking
// boot stood for the trail.
TEST(c000300020, ItsSeaOfCloudAndItsTrailStandAsTheyAreRoundTheVideo) {
    lookAtFirstPicture("c000300020", "c000300020_ulsanbawi_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        const auto white = [](Colour c) { return c.grey > 215 && std::abs(c.u) < 10 && std::abs(c.v) < 10; };
        const auto rock = [](Colour c) {
            return c.grey > 90 && c.grey < 175 && std::abs(c.u) < 8 && std::abs(c.v) < 8;
        };
        const auto sand = [](Colour c) { return c.v > 8 && c.u < -15 && c.grey > 140; };
        // Round the sea of cloud: the widest run of white across a row, in degrees, and the grey rock above that row.
        float widest = 0, widestPitch = 0;
        for (float pitch = -8; pitch <= 14; pitch += 0.5f) {
            float run = 0, longest = 0;
            for (float off = -20; off <= 20; off += 0.25f) {
                run = white(colourAt(picture, -135 + off, pitch)) ? run + 0.25f : 0;
                longest = std::max(longest, run);
            }
            if (longest > widest) widest = longest, widestPitch = pitch;
        }
        int cells = 0, stone = 0;
        for (float pitch = widestPitch + 1; pitch <= widestPitch + 8; pitch += 0.5f) {
            for (float off = -8; off <= 8; off += 0.25f) ++cells, stone += rock(colourAt(picture, -135 + off, pitch));
        }
        EXPECT_GE(widest, 28) << "a sea of cloud, not a lone cloud";
        EXPECT_GE(float(stone) / float(cells), 0.4f) << "the peaks over the cloud";
        // Round the trail a sandy path climbs a green slope that stands above the horizon.
        int around = 0, path = 0, slope = 0;
        for (float pitch = -6; pitch <= 14; pitch += 0.5f) {
            for (float off = -12; off <= 12; off += 0.25f) {
                const Colour colour = colourAt(picture, -45 + off, pitch);
                ++around, path += sand(colour);
                slope += pitch > 2 && colour.u < -8 && colour.v < -8;
            }
        }
        EXPECT_GE(float(path) / float(around), 0.02f) << "the path";
        EXPECT_GE(float(slope) / float(around), 0.1f) << "the wooded slope";
    });
}

// The catalogue's first preview draws Ulsanbawi as the video does, where a lone boulder stood for it.
TEST(c000300020, ItsFirstPreviewDrawsTheRock) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300020", 3, {{0, ""}});
}

// The emblem on the title, as in the north round the video, is 설악산's ridge of jagged granite peaks over its wooded
// flanks, where a bare mountain of no kind stood for it.
TEST(c000300020, ItsEmblemIsTheRidgeOfGranitePeaks) { expectDrawnEmblemOnTheTitle("c000300020", "⛰️"); }

// The catalogue's card draws the ridge, the lesson's emblem, where the bare mountain stood.
TEST(c000300020, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300020");
    drawnThumbnail("Thumbnail/CO/c000300020");
}

// The detail page's previews of the pine forest and of the sea of cloud draw them as the video does, pines on a
// wooded slope and grey peaks over the cloud, where a lone fir and a lone small cloud stood for them.
TEST(c000300020, ItsPreviewsOfThePinesAndTheCloudDrawThem) {
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        expectDrawnPreviewWordsReadable("c000300020", index);
    }
}

// Round the video the pines of the pine forest stand as the catalogue draws them, reddish trunks under flat clumps of
// needles, and a hiker in a red jacket climbs the trail, where fir and walker emoji stood for them.
TEST(c000300020, ItsPinesAndItsHikerAreDrawn) {
    lookAtFirstPicture("c000300020", "c000300020_ulsanbawi_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // The share of the cells round `yaw`, between the pitches, that `is` picks.
        const auto share = [&](float yaw, float low, float high, const std::function<bool(Colour)>& is) {
            int cells = 0, picked = 0;
            for (float pitch = low; pitch <= high; pitch += 0.5f) {
                for (float off = -12; off <= 12; off += 0.25f, ++cells)
                    picked += is(colourAt(picture, std::remainder(yaw + off, 360.0f), pitch));
            }
            return float(picked) / float(cells);
        };
        EXPECT_GE(share(135, -8, 13, [](Colour c) { return c.v > 10 && c.u < -5 && c.grey < 150; }), 0.007f)
            << "the pines' reddish trunks";
        // Halfway up the trail, below the red flag on its top.
        EXPECT_GT(share(-45, -8, 4, [](Colour c) { return c.v > 50; }), 0) << "the hiker's red jacket";
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
