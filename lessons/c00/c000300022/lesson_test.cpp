#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300022, "안동 하회마을", "c000300022_hahoe")

namespace vq {

// The catalogue's pictures of the tile-roofed house, the thatched one and the river round the village are drawn by the
// lesson, whole inside the card and with the card's words on its tag, where a house with a chimney, a round hut and a
// breaking wave stood for them.
TEST(c000300022, DrawsTheTiledHouseTheThatchedHouseAndTheRiverInItsPreviews) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300022", 3,
                                           {{0, "기와집"}, {1, "초가집"}, {2, "마을을 감싼 낙동강"}});
}

}  // namespace vq

namespace vq::app::lobby_videos {
namespace {

// The tile-roofed house, the first sight a step round from the north, shows its dark grey roof of tiles over its walls,
// where a house with a chimney under a red roof stood for it, much like the houses of the north.
TEST(c000300022, ItsTiledHouseWearsADarkRoofOfTiles) {
    lookAtFirstPicture("c000300022", "c000300022_hahoe_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, tiles = 0;
        for (float pitch = -8; pitch <= 6; pitch += 0.5f) {
            for (float yaw = 35; yaw <= 55; yaw += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                ++cells;
                tiles += colour.grey < 110 && std::abs(colour.u) < 14 && std::abs(colour.v) < 14;
            }
        }
        EXPECT_GT(float(tiles) / float(cells), 0.1f) << tiles << " of " << cells;
    });
}

// The thatched house, the second sight, wears a rounded roof of golden rice straw over pale clay walls, as the title's
// emblem draws it, where a round hut stood with a brown roof over orange walls.
TEST(c000300022, ItsThatchedHouseWearsARoofOfStrawOverPaleWalls) {
    lookAtFirstPicture("c000300022", "c000300022_hahoe_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int straw = 0, orange = 0;
        for (float pitch = -8; pitch <= 8; pitch += 0.5f) {
            for (float yaw = 125; yaw <= 145; yaw += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                straw += colour.grey > 120 && colour.grey < 210 && colour.u < -25 && colour.v > 10 && colour.v < 40;
                orange += colour.v > 45;
            }
        }
        EXPECT_GT(straw, 150) << "straw on the roof";
        EXPECT_LT(orange, 20) << "orange walls";
    });
}

// The shrine's old zelkova, the fourth sight, spreads a broad dark crown over a low stone wall round its foot, where a
// small round tree of the same light green as any stood for it.
TEST(c000300022, ItsShrineTreeStandsInItsStoneWall) {
    lookAtFirstPicture("c000300022", "c000300022_hahoe_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int stone = 0, crown = 0;
        for (float yaw = -65; yaw <= -25; yaw += 0.5f) {
            for (float pitch = -14; pitch <= 24; pitch += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                stone += pitch < 0 && colour.grey > 140 && colour.grey < 210 && std::abs(colour.u) < 8 &&
                         std::abs(colour.v) < 8;
                crown += colour.grey < 140 && colour.u < -5 && colour.v < -5;
            }
        }
        EXPECT_GT(stone, 30) << "the stone wall";
        EXPECT_GT(crown, 800) << "the crown";
    });
}

// The Nakdong river, the third sight, flows on the ground into the distance, its water below the horizon, where a
// breaking sea wave stood up on the grass to well above it.
TEST(c000300022, ItsRiverFlowsOnTheGround) {
    lookAtFirstPicture("c000300022", "c000300022_hahoe_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        const auto water = [&](float low, float high) {
            int cells = 0;
            for (float pitch = low; pitch <= high; pitch += 0.5f)
                for (float yaw = -147; yaw <= -123; yaw += 0.5f) {
                    const Colour colour = colourAt(picture, yaw, pitch);
                    cells += colour.grey < 150 && colour.u > 15;
                }
            return cells;
        };
        EXPECT_GT(water(-12, -1), 100) << "the water on the ground";
        EXPECT_EQ(water(3, 12), 0) << "the water well above the horizon";
    });
}

// The village's emblem on the title, as in the north round the video, is a tile-roofed house and a thatched one on the
// green, where houses with chimneys stood for it; the catalogue's card shows it over the lesson's name.
TEST(c000300022, ItsEmblemIsATiledAndAThatchedHouse) {
    expectDrawnEmblemOnTheTitle("c000300022", "🏘️");
    Driver driver;
    driver.launch("c000300022");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300022", "안동 하회마을");
}

}  // namespace
}  // namespace vq::app::lobby_videos
