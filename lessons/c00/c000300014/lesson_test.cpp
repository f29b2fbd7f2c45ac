#include "frameworks/lobby_videos/video_lesson_test.h"
#include "tools/drive/catalogue.h"

VQ_VIDEO_LESSON_TESTS(c000300014, "한강의 다리와 강변", "c000300014_hangang")

namespace vq::app::lobby_videos {
namespace {

// The river's emblem, on the title and in the north round the video, is a bridge of steel arches across the water by
// day, where a bridge at night on a dark square stood for it over the city's pavement.
TEST(c000300014, ItsEmblemIsABridgeAcrossTheRiver) { expectDrawnEmblemOnTheTitle("c000300014", "🌉"); }

// The catalogue's card shows the bridge over the river, the lesson's emblem, over its name, where the night bridge
// stood.
TEST(c000300014, DrawsItsEmblemOnItsCard) {
    Driver driver;
    driver.launch("c000300014");
    expectDrawnThumbnailNamed("Thumbnail/CO/c000300014", "한강의 다리와 강변");
}

// The catalogue's pictures of the bridges, of the cycle path and of the cruise boat are drawn by the lesson, whole
// inside the card and with the card's words on its tag, readable on the detail page, where the night bridge, a bicycle
// and a ferry emoji stood for them.
TEST(c000300014, DrawsItsBridgePathAndBoatInItsPreviews) {
    {
        Driver driver;
        expectDrawnPreviews(driver, "c000300014", 3, {{0, "한강을 잇는 다리"}, {1, ""}, {2, ""}});
    }
    for (const int index : {1, 2}) expectDrawnPreviewWordsReadable("c000300014", index);
}

// The first sight, a step round from the river's own bridge in the north, is a picture of its own: it stood as a second
// copy of that bridge, so that the name "한강 다리" seemed to go with one of two like bridges.
TEST(c000300014, TheFirstSightIsNoCopyOfTheBridgeInTheNorth) {
    // The bridges, below the first sight's name: a copy differed in not much over half of the cells, where the clock's
    // plate and the sizes part them.
    expectFirstSightUnlikeTheNorth("c000300014", "c000300014_hangang_normal.mp4", 0.75f);
}

// Round the video the park, the cycle path, the buildings and the cruise boat stand drawn as they are by the river,
// where a lone tree, a bicycle, a city emoji and a ferry stood for them: the river by the park's lawn, the red path
// along it, the buildings' lit windows over the river at their foot, and the boat's white decks.
TEST(c000300014, ItsParkPathBuildingsAndBoatStandAsTheyAreByTheRiver) {
    lookAtFirstPicture("c000300014", "c000300014_hangang_normal.mp4", [&](Driver&, const VideoPicture& picture) {
        struct Sight {
            const char* name;
            float yaw, water, path, white;  // the least shares of each round it
        };
        for (const Sight& sight : {Sight{"강변 공원", 45, 0.04f, 0, 0},
                                   {"강변 자전거길", 135, 0.1f, 0.1f, 0},
                                   {"강가의 빌딩", -135, 0.02f, 0, 0.008f},
                                   {"유람선", -45, 0.1f, 0, 0.05f}}) {
            int cells = 0, water = 0, path = 0, white = 0;
            for (float pitch = -8; pitch <= 13; pitch += 0.5f) {
                for (float off = -12; off <= 12; off += 0.5f) {
                    const Colour colour = colourAt(picture, std::remainder(sight.yaw + off, 360.0f), pitch);
                    ++cells;
                    water += colour.u > 25 && colour.grey < 160;
                    path += colour.v > 35;
                    white += colour.grey > 225 && std::abs(colour.u) < 8 && std::abs(colour.v) < 8;
                }
            }
            SCOPED_TRACE(sight.name);
            EXPECT_GE(float(water) / float(cells), sight.water) << "the river";
            EXPECT_GE(float(path) / float(cells), sight.path) << "the red cycle path";
            EXPECT_GE(float(white) / float(cells), sight.white) << "lit windows or white decks";
        }
    });
}

}  // namespace
}  // namespace vq::app::lobby_videos
