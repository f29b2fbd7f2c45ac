#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300021, "독도", "c000300021_dokdo")

namespace vq::app::lobby_videos {
namespace {

// Dokdo's emblem, on the title and in the north round the video, is its two rocky islands over the sea, the peak of
// 서도 and the lower 동도 with its lighthouse, where a sandy isle under a palm tree stood for them.
TEST(c000300021, ItsEmblemIsTheTwoRockyIslands) { expectDrawnEmblemOnTheTitle("c000300021", "🏝️"); }

// The catalogue's card shows the two islands, the lesson's emblem, over its name, where the palm isle stood.
TEST(c000300021, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300021");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300021", "독도");
}

// The catalogue's pictures of 동도 and 서도, of the black-tailed gull and of the wharf are drawn by the lesson, whole
// inside the card and with the card's words on their tags, where the palm isle, a bluebird and a cruise ship stood for
// them.
TEST(c000300021, DrawsItsIslandsItsGullAndItsWharfInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300021", 3, {{0, "동도와 서도"}, {1, ""}, {2, "독도 선착장"}});
}

// 동도, a step round from the emblem in the north, stands as a picture of its own: it stood as a second copy of
// the island there, so that the name "동도" seemed to go with one of two like islands.
TEST(c000300021, TheEastIslandIsNoCopyOfTheIslandInTheNorth) {
    // The islands, below 동도's name: a copy differed in under a third of the cells, the waves round it.
    expectFirstSightUnlikeTheNorth("c000300021", "c000300021_dokdo_normal.mp4", 0.5f);
}

// Round the video 선착장 stands as Dokdo's wharf, a long grey concrete pier along the water with a small white ferry
// moored at it, where a cruise ship stood for it.
TEST(c000300021, TheWharfIsAConcretePierWithItsFerry) {
    lookAtFirstPicture("c000300021", "c000300021_dokdo_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // Row by row up from under 선착장: the rows where neutral light grey fills it across, and, above them, white.
        int pier = 0, ferry = 0;
        for (float pitch = -14; pitch <= 10; pitch += 0.5f) {
            int cells = 0, grey = 0, white = 0;
            for (float off = -9; off <= 9; off += 0.5f, ++cells) {
                const Colour colour = colourAt(picture, std::remainder(-45 + off, 360.0f), pitch);
                const bool neutral = std::abs(colour.u) < 6 && std::abs(colour.v) < 6;
                grey += neutral && colour.grey >= 140 && colour.grey <= 215;
                white += neutral && colour.grey > 225;
            }
            if (float(grey) / float(cells) > 0.9f)
                ++pier;
            else if (pier > 0 && float(white) / float(cells) > 0.3f)
                ++ferry;
        }
        EXPECT_GE(pier, 4) << "the concrete pier across the sight";
        EXPECT_GE(ferry, 4) << "the ferry's white hull and cabin over it";
    });
}

// Round the video 괭이갈매기 stands as the black-tailed gull, white with its yellow bill, where a bluebird stood.
TEST(c000300021, TheGullIsWhiteWithAYellowBill) {
    lookAtFirstPicture("c000300021", "c000300021_dokdo_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        // Under its name, the third of four sights: the neutral white of its body and head, and the yellow of its
        // bill, not orange.
        int cells = 0, white = 0, yellow = 0;
        for (float pitch = -4; pitch <= 8; pitch += 0.25f) {
            for (float yaw = -143; yaw <= -127; yaw += 0.25f, ++cells) {
                const Colour colour = colourAt(picture, yaw, pitch);
                white += colour.grey > 215 && std::abs(colour.u) < 8 && std::abs(colour.v) < 8;
                yellow += colour.grey > 150 && colour.u < -30 && colour.v > 0 && colour.v < 35;
            }
        }
        EXPECT_GT(float(white) / float(cells), 0.12f) << "its white body and head";
        EXPECT_GT(yellow, 0) << "its yellow bill";
    });
}

// Below the view round the video the shore is Dokdo's grey rock, where a sandy beach lay all round.
TEST(c000300021, ItsShoreIsOfRockNotSand) {
    lookAtFirstPicture("c000300021", "c000300021_dokdo_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, rock = 0, sand = 0;
        for (float pitch = -60; pitch <= -34; pitch += 2) {
            for (float yaw = -180; yaw < 180; yaw += 3, ++cells) {
                const Colour colour = colourAt(picture, yaw, pitch);
                rock += colour.grey >= 40 && colour.grey <= 160 && std::abs(colour.u) < 10 && std::abs(colour.v) < 10;
                sand += colour.grey > 150 && colour.u < -10 && colour.v > 3;
            }
        }
        EXPECT_GT(float(rock) / float(cells), 0.8f);
        EXPECT_LT(float(sand) / float(cells), 0.02f);
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
