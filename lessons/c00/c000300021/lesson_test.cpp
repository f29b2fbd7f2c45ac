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

// The catalogue's picture of 동도 and 서도 is drawn by the lesson, whole inside the card and with the card's words on
// its tag, where the palm isle stood for them.
TEST(c000300021, DrawsItsTwoIslandsInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300021", 3, {{0, "동도와 서도"}});
}

// 동도, a step round from the emblem in the north, stands as a picture of its own: it stood as a second copy of
// the island there, so that the name "동도" seemed to go with one of two like islands.
TEST(c000300021, TheEastIslandIsNoCopyOfTheIslandInTheNorth) {
    // The islands, below 동도's name: a copy differed in under a third of the cells, the waves round it.
    expectFirstSightUnlikeTheNorth("c000300021", "c000300021_dokdo_normal.mp4", 0.5f);
}

}  // namespace
}  // namespace vq::app::lobby_videos
