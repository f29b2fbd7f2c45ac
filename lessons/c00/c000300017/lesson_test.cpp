#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300017, "수원 화성", "c000300017_hwaseong")

namespace vq::app::lobby_videos {
namespace {

// The fortress's emblem, on the title and in the north round the video, is its gate drawn as it stands: the pavilion's
// red pillars under tiled roofs on the stone base with its dark round arch, the wall running off on both sides. A
// white-walled castle of another land stood for it as an emoji.
TEST(c000300017, ItsEmblemIsTheFortresssGateOnTheTitleAndRoundTheVideo) {
    expectDrawnEmblemOnTheTitle("c000300017", "🏯");
    lookAtFirstPicture("c000300017", "c000300017_hwaseong_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, white = 0, pillars = 0, arch = 0;
        for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
            for (float yaw = -10; yaw <= 10; yaw += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                ++cells;
                white += colour.grey > 200 && std::abs(colour.u) < 8 && std::abs(colour.v) < 8;
                pillars += colour.v > 30;
                arch += std::abs(yaw) < 2 && colour.grey < 70;
            }
        }
        EXPECT_LT(float(white) / float(cells), 0.03f) << "the white walls of a castle of another land";
        EXPECT_GT(float(pillars) / float(cells), 0.015f) << "the pavilion's red pillars";
        EXPECT_GT(arch, 30) << "the gate's dark arch";
    });
}

// Round the video the wall, the command post and the pavilion over its pond stand as they are, in stone and under
// dark tiled roofs, where red bricks, a bow and arrow and a pink cherry blossom stood under their names.
TEST(c000300017, ItsWallCommandPostAndPavilionStandAsTheyAre) {
    lookAtFirstPicture("c000300017", "c000300017_hwaseong_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        struct Sight {
            const char* name;
            float yaw, stone, roof;  // the least shares of stone and of dark roof tiles round it
        };
        for (const Sight& sight :
             {Sight{"성곽", 135, 0.3f, 0}, {"서장대", -135, 0, 0.1f}, {"방화수류정", -45, 0, 0.05f}}) {
            int cells = 0, stone = 0, roof = 0, bricks = 0, pink = 0;
            for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
                for (float off = -10; off <= 10; off += 0.5f) {
                    const Colour colour = colourAt(picture, std::remainder(sight.yaw + off, 360.0f), pitch);
                    ++cells;
                    stone += colour.grey >= 160 && colour.grey <= 215 && colour.u <= -5 && colour.v >= 3;
                    roof += colour.grey < 100 && std::abs(colour.u) < 8 && std::abs(colour.v) < 8;
                    bricks += colour.v > 25 && colour.grey >= 60;
                    pink += colour.v > 15 && colour.grey > 150;
                }
            }
            SCOPED_TRACE(sight.name);
            EXPECT_GE(float(stone) / float(cells), sight.stone);
            EXPECT_GE(float(roof) / float(cells), sight.roof);
            EXPECT_LT(float(bricks) / float(cells), 0.1f) << "red bricks";
            EXPECT_LT(float(pink) / float(cells), 0.02f) << "a pink blossom";
        }
    });
}

// The catalogue's card shows the fortress's gate on its wall, the lesson's emblem, over its name, where its emoji
// stood.
TEST(c000300017, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300017");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300017", "수원 화성");
}

// The catalogue's pictures of Paldalmun, of the walk along the wall and of the view from the command post are drawn by
// the lesson, whole inside the card and with the card's words on its tag, where a castle of another land stood for the
// gate, red bricks for the walk and a bow and arrow for the view.
TEST(c000300017, DrawsTheGateTheWallWalkAndTheViewFromTheCommandPostInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300017", 3, {{0, "팔달문"}, {1, "성곽을 따라 걷기"}, {2, "서장대에서 본 성"}});
}

// The first sight, a step round from the fortress's own emblem in the north, is a picture of its own: it stood as a
// second copy of that emblem, so that its name seemed to go with one of two like buildings.
TEST(c000300017, TheFirstSightIsNoCopyOfTheEmblemInTheNorth) {
    // The buildings, below the first sight's name: a copy differed in under half of the cells.
    expectFirstSightUnlikeTheNorth("c000300017", "c000300017_hwaseong_normal.mp4", 0.6f);
}

// Round the video the wall's flags stand as the fortress's banners on their tall poles over the parapet, yellow, blue
// and red, where a lone red marker flag stood for them.
TEST(c000300017, ItsWallsFlagsAreYellowBlueAndRedBanners) {
    lookAtFirstPicture("c000300017", "c000300017_hwaseong_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, yellow = 0, blue = 0, red = 0, stone = 0;
        for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
            for (float yaw = 35; yaw <= 55; yaw += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                ++cells;
                yellow += colour.grey > 150 && colour.u < -40 && colour.v > 10;
                blue += colour.u > 45 && colour.grey < 130;
                red += colour.v > 60;
                stone += colour.grey >= 160 && colour.grey <= 215 && colour.u <= -5 && colour.v >= 3;
            }
        }
        EXPECT_GT(float(yellow) / float(cells), 0.02f) << "a yellow banner";
        EXPECT_GT(float(blue) / float(cells), 0.02f) << "a blue banner";
        EXPECT_GT(float(red) / float(cells), 0.02f) << "a red banner";
        EXPECT_GT(float(stone) / float(cells), 0.03f) << "the wall's parapet";
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
