#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300021, "독도", "c000300021_dokdo")

namespace vq::app::lobby_videos {
namespace {

/// The share of the picture round one yaw, over the pitches given, that differs from the picture as far off another.
float unlikeness(const VideoPicture& picture, float yaw, float other, float low, float high) {
    int cells = 0, unlike = 0;
    for (float pitch = low; pitch <= high; pitch += 0.5f) {
        for (float off = -10; off <= 10; off += 0.5f) {
            const Colour a = colourAt(picture, std::remainder(yaw + off, 360.0f), pitch);
            const Colour b = colourAt(picture, std::remainder(other + off, 360.0f), pitch);
            ++cells;
            unlike += std::abs(a.grey - b.grey) > 24 || std::abs(a.u - b.u) > 10 || std::abs(a.v - b.v) > 10;
        }
    }
    return float(unlike) / float(cells);
}

// 동도, a step round from Dokdo's own island in the north, stands as a picture of its own: it stood as a second copy of
// that palm island, so that the name "동도" seemed to go with one of two like islands.
TEST(c000300021, TheEastIslandIsNoCopyOfTheIslandInTheNorth) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "c000300021", "c000300021_dokdo_normal.mp4");
    ASSERT_TRUE(picture);
    // The islands, below 동도's name: a copy differed in under a third of the cells, the waves round it.
    EXPECT_GT(unlikeness(picture, 45, 0, -8, 13), 0.5f);
    driver.key("back");
    driver.untilScene("Main", 2);
}

}  // namespace
}  // namespace vq::app::lobby_videos
