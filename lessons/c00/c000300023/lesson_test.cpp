#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_VIDEO_LESSON_TESTS(c000300023, "해인사 장경판전", "c000300023_janggyeong")

namespace vq::app::lobby_videos {
namespace {

// The woodblocks, a step round from the scroll in the north under "장경판전 안", stand as a picture of their own: they
// stood as a second copy of that scroll, and the two read as one thing.
TEST(c000300023, TheWoodblocksAreNoCopyOfTheScrollInTheNorth) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "c000300023", "c000300023_janggyeong_normal.mp4");
    ASSERT_TRUE(picture);
    // Their bodies, on the floor below their names; a copy differed in under a third of the cells, the walls' corners.
    EXPECT_GT(unlikeness(picture, 45, 0, -22, -3), 0.5f);
    driver.key("back");
    driver.untilScene("Main", 2);
}

// The windows of two sizes hang up on the wall, clear of "처음으로" below the view, which stood over their lower panes
// when they stood on the floor as the pupil faced them.
TEST(c000300023, TheWindowsHangClearOfTheButtonBelowTheView) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "c000300023", "c000300023_janggyeong_normal.mp4");
    ASSERT_TRUE(picture);
    driver.turn(135, 0);
    driver.wait(1);
    // The button's disc as the eye sees it on the sphere, in degrees from north and the horizon.
    const Vec3 eye = driver.find("Video")->position();
    float left = 1e9f, right = -1e9f, low = 90, high = -90;
    for (const Vec3& corner : driver.find("GlobalButtons/Btn_GoFirst/Button")->get<UiRect>()->worldCorners()) {
        const Vec3 to = corner - eye;
        const float yaw = std::atan2(to.x, to.z) * 180 / pi,
                    pitch = std::atan2(to.y, Vec2(to.x, to.z).length()) * 180 / pi;
        left = std::min(left, yaw), right = std::max(right, yaw), low = std::min(low, pitch),
        high = std::max(high, pitch);
    }
    ASSERT_LT(std::abs(std::remainder((left + right) / 2 - 135, 360.0f)), 5) << "the button came round with the head";
    int panes = 0;  // the sky in the window's panes, which the floor and the walls are not
    for (float pitch = low; pitch <= high; pitch += 0.25f) {
        for (float yaw = left; yaw <= right; yaw += 0.25f) {
            const Colour colour = colourAt(picture, yaw, pitch);
            panes += colour.u > 12 && colour.v < -4;
        }
    }
    EXPECT_EQ(panes, 0) << "between " << low << " and " << high << " degrees up";
    driver.key("back");
    driver.untilScene("Main", 2);
}

}  // namespace
}  // namespace vq::app::lobby_videos
