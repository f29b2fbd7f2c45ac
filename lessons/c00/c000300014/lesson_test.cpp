#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300014, "한강의 다리와 강변", "c000300014_hangang")

namespace vq::app::lobby_videos {
namespace {

// The first sight, a step round from the river's own bridge in the north, is a picture of its own: it stood as a second
// copy of that bridge, so that the name "한강 다리" seemed to go with one of two like bridges.
TEST(c000300014, TheFirstSightIsNoCopyOfTheBridgeInTheNorth) {
    // The bridges, below the first sight's name: a copy differed in not much over half of the cells, where the clock's
    // plate and the sizes part them.
    expectFirstSightUnlikeTheNorth("c000300014", "c000300014_hangang_normal.mp4", 0.75f);
}

}  // namespace
}  // namespace vq::app::lobby_videos
