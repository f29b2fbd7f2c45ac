#include "frameworks/video_sequence/sequence_test.h"

#include <chrono>
#include <thread>

#include "engine/media/video_stream.h"

VQ_SEQUENCE_LESSON_TESTS(c000300011, "c000300011", "독도 바닷속 탐험", "Intro_Orsk.mp4", "Contents_Orsk.mp4", "")

namespace vq::app::video_sequence {
namespace {

// Under the sea the film's own fish stands ahead under the place's name, with its name over it, and the kelp a quarter
// of the way round under its own, where the kelp's leaves stood over the fish, named "감태 숲" alone.
TEST(c000300011, TheFishAheadStandsAloneUnderTheSea) {
    Driver driver;
    launchToChoice(driver, "c000300011");
    VideoStream stream({.address = Storage::path("MediaData/c000300011/Contents_Orsk.mp4")}, false);
    VideoPicture picture;
    while (!(picture = stream.pictureAt(0)) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(picture) << stream.error();
    // The kelp's leaves: a full green, which neither the water, the sand nor the grass of the sea floor is.
    const auto leaves = [&](float fromYaw, float toYaw) {
        int count = 0;
        for (float pitch = -12; pitch <= 16; pitch += 0.1f) {
            for (float yaw = fromYaw; yaw <= toYaw; yaw += 0.1f) {
                const int x = std::clamp(int((yaw / 360 + 0.5f) * float(picture.width)), 0, picture.width - 1);
                const int y = std::clamp(int((0.5f - pitch / 180) * float(picture.height)), 0, picture.height - 1);
                const float luma = picture.planes[0][y * picture.strides[0] + x];
                const float u = picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128.0f;
                const float v = picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128.0f;
                const float r = luma + 1.4f * v, g = luma - 0.34f * u - 0.71f * v, b = luma + 1.77f * u;
                count += g > r + 40 && g > b + 60;
            }
        }
        return count;
    };
    const int ahead = leaves(-12, 12), aside = leaves(78, 102);
    EXPECT_GT(aside, 5000) << "no kelp a quarter of the way round";
    EXPECT_LT(ahead, aside / 20) << "the kelp stands over the fish ahead";  // a fin's tinge is no leaf
    driver.tap("Btn_Exit");
    driver.untilScene("Main", 3);
}

}  // namespace
}  // namespace vq::app::video_sequence
