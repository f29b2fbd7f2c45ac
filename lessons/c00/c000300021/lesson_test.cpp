#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300021, "독도", "c000300021_dokdo")

namespace vq::app::lobby_videos {
namespace {

// 동도, a step round from Dokdo's own island in the north, stands as a picture of its own: it stood as a second copy of
// that palm island, so that the name "동도" seemed to go with one of two like islands.
TEST(c000300021, TheEastIslandIsNoCopyOfTheIslandInTheNorth) {
    // The islands, below 동도's name: a copy differed in under a third of the cells, the waves round it.
    expectFirstSightUnlikeTheNorth("c000300021", "c000300021_dokdo_normal.mp4", 0.5f);
}

}  // namespace
}  // namespace vq::app::lobby_videos
