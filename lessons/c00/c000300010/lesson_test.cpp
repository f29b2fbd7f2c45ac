#include "frameworks/video_sequence/sequence_test.h"

#include <chrono>
#include <thread>

#include "engine/media/video_stream.h"
#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_SEQUENCE_LESSON_TESTS(c000300010, "c000300010", "독도의 강치 이야기", "Intro_Kangchi.mp4", "Contents_Kangchi.mp4",
                         "Epilogue_Kangchi.mp4")

namespace vq::app::video_sequence {
namespace {

// 동도, straight ahead as the intro starts, stands as a bare rock in the sea: it stood as a sandy island under a palm
// tree, green leaves and yellow sand where Dokdo has none.
TEST(c000300010, TheEastIslandIsARockWithoutAPalm) {
    Driver driver;
    launchToChoice(driver, "c000300010");
    driver.tap("Btn_3D");
    driver.untilScene("c000300010_Main", 5);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying(); }, "the intro to play", 5);
    VideoStream stream({.address = player->url()}, false);
    VideoPicture picture;
    while (!(picture = stream.pictureAt(0)) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(picture) << stream.error();
    // Round 동도, from the water up to under its name: cells of leaf green (blue and red both below grey) or of sand
    // (red well above blue); the palm island had over a tenth of them.
    int cells = 0, palm = 0;
    for (float pitch = 0; pitch <= 13; pitch += 0.5f) {
        for (float yaw = -10; yaw <= 10; yaw += 0.5f) {
            const auto [grey, u, v] = lobby_videos::colourAt(picture, yaw, pitch);
            ++cells;
            palm += (u < -10 && v < -4) || v - u > 40;
        }
    }
    EXPECT_LT(float(palm) / float(cells), 0.05f) << palm << " of " << cells;
    driver.key("back");
    driver.untilScene("Main", 3);
}

}  // namespace
}  // namespace vq::app::video_sequence

namespace vq {

// The catalogue's preview of 독도 draws its two islets, 서도 steep and 동도 low, where it showed a sandy island under a
// palm tree.
TEST(c000300010, DrawsDokdosTwoIsletsInItsPreview) {
    Driver driver;
    app::lobby_videos::expectDrawnPreviews(driver, "c000300010", 3, {{1, "독도의 동도와 서도"}});
}

}  // namespace vq
