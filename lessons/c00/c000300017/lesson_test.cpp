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

}  // namespace
}  // namespace vq::app::lobby_videos
