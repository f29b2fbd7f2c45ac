#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300017, "수원 화성", "c000300017_hwaseong")

namespace vq::app::lobby_videos {
namespace {

// The catalogue's pictures of Paldalmun and of the view from the command post are drawn by the lesson, whole inside the
// card and with the card's words on its tag, where a castle of another land stood for the gate and a bow and arrow
// for the view.
TEST(c000300017, DrawsTheGateAndTheViewFromTheCommandPostInItsPreviews) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300017", 3, {{0, "팔달문"}, {2, "서장대에서 본 성"}});
}

// The first sight, a step round from the fortress's own emblem in the north, is a picture of its own: it stood as a
// second copy of that emblem, so that its name seemed to go with one of two like buildings.
TEST(c000300017, TheFirstSightIsNoCopyOfTheEmblemInTheNorth) {
    // The buildings, below the first sight's name: a copy differed in under half of the cells.
    expectFirstSightUnlikeTheNorth("c000300017", "c000300017_hwaseong_normal.mp4", 0.6f);
}

}  // namespace
}  // namespace vq::app::lobby_videos
