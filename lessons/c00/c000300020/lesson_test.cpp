#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300020, "설악산 울산바위", "c000300020_ulsanbawi")

namespace vq::app::lobby_videos {
namespace {

// The video's running clock ticks by the horizon clear of every sight and of the emblem in the north, where it lay
// over the rock, the first sight, a step round from the north.
TEST(c000300020, ItsClockTicksClearOfTheSights) {
    expectClockClearOf("c000300020", "c000300020_ulsanbawi_normal.mp4", sightsAround({24, 24, 24, 24}));
}

}  // namespace
}  // namespace vq::app::lobby_videos
