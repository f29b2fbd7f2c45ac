#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300015, "경주 불국사", "c000300015_bulguksa")

namespace vq::app::lobby_videos {
namespace {

// The temple's emblem, on the title and in the north round the video, is its one-pillar gate drawn under a tiled roof
// on red pillars: a temple of another land, orange and tiered, stood for it as an emoji.
TEST(c000300015, ItsEmblemIsTheTemplesGateOnTheTitleAndRoundTheVideo) {
    expectDrawnEmblemOnTheTitle("c000300015", "🛕");
    lookAtFirstPicture("c000300015", "c000300015_bulguksa_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        int cells = 0, orange = 0, roof = 0;
        for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
            for (float yaw = -10; yaw <= 10; yaw += 0.5f) {
                const Colour colour = colourAt(picture, yaw, pitch);
                ++cells;
                orange += colour.u < -40 && colour.v > 20;
                roof += colour.grey < 90 && std::abs(colour.u) < 10 && std::abs(colour.v) < 10;
            }
        }
        EXPECT_LT(float(orange) / float(cells), 0.02f) << "an orange temple of another land";
        EXPECT_GT(float(roof) / float(cells), 0.1f) << "the gate's dark tiled roof";
    });
}

// The catalogue's card shows the temple's one-pillar gate, the lesson's emblem, over its name, where its emoji stood.
TEST(c000300015, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300015");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300015", "경주 불국사");
}

// The video's running clock ticks by the horizon clear of every sight and of the emblem in the north, where it lay
// over the main hall, the first sight, a step round from the north.
TEST(c000300015, ItsClockTicksClearOfTheSights) {
    expectClockClearOf("c000300015", "c000300015_bulguksa_normal.mp4", sightsAround({32, 42.7f, 42.7f, 32}));
}

// The catalogue's pictures of the main hall, of the two pagodas and of the stairs-bridges are drawn by the lesson,
// whole inside the card and with the card's words on its tag, where emoji that are none of them stood for them: a
// temple of another land for the hall.
TEST(c000300015, DrawsTheHallThePagodasAndTheStairBridgesInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300015", 3,
                        {{0, "불국사 대웅전"}, {1, "다보탑과 석가탑"}, {2, "청운교와 백운교"}});
}

// The main hall, a step round from the lesson's emblem in the north, is a hall of its own under a tiled roof: it stood
// as a second copy of that emblem.
TEST(c000300015, TheMainHallIsNoCopyOfTheEmblemInTheNorth) {
    expectFirstSightUnlikeTheNorth("c000300015", "c000300015_bulguksa_normal.mp4", 0.5f);
}

// Round the video Dabotap and the stone stairs stand in grey stone, as the catalogue draws them, where a red steel
// tower and a red suspension bridge under a night sky stood under their names.
TEST(c000300015, ThePagodaAndTheStairsStandInStone) {
    lookAtFirstPicture("c000300015", "c000300015_bulguksa_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        for (const auto& [name, yaw] : {std::pair{"다보탑", 135.0f}, {"청운교와 백운교", -45.0f}}) {
            int cells = 0, red = 0, night = 0;
            for (float pitch = -8; pitch <= 12; pitch += 0.5f) {
                for (float off = -10; off <= 10; off += 0.5f) {
                    const Colour colour = colourAt(picture, std::remainder(yaw + off, 360.0f), pitch);
                    ++cells;
                    red += colour.v > 30;
                    night += colour.grey < 70 && colour.u > 20;
                }
            }
            EXPECT_LT(float(red) / float(cells), 0.03f) << name;
            EXPECT_LT(float(night) / float(cells), 0.03f) << name;
        }
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
