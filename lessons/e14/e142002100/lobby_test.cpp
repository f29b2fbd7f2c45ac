#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/stand_in/picture.h"
#include "frameworks/lobby_videos/lobby_lesson_test.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/video_clock.h"

namespace vq::app::e142002100 {
namespace {

// Behind the lobby's sign and its question the picture round the pupil shows only its sky and hills, where a name
// painted on a dark tag over the north lay behind both, and their words ran into its own.
TEST(E142002100Lobby, NoWordsOfThePictureLieBehindTheSign) {
    Driver driver;
    driver.launch("e142002100");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_Normal");
    driver.until("LobbySign", 5);
    PictureStandIn lobby = *driver.get<Renderer>("Video")->material()->texture();
    lobby.size = {1440, 720};
    const Bitmap painted = lobby.paint();
    const float perDegree = painted.width() / 360.0f;
    const Vec3 eye = driver.find("Main Camera")->position();
    for (const char* plate : {"LobbySign", "Question"}) {
        // The plate's extent round the eye, in degrees: yaw clockwise from the north, pitch up from the horizon.
        float left = 180, right = -180, low = 90, high = -90;
        for (const Vec3 corner : driver.get<UiRect>(plate)->worldCorners()) {
            const Vec3 way = (corner - eye).normalized();
            const float yaw = std::atan2(way.x, way.z) * 180 / std::numbers::pi_v<float>;
            const float pitch = std::asin(way.y) * 180 / std::numbers::pi_v<float>;
            left = std::min(left, yaw), right = std::max(right, yaw), low = std::min(low, pitch),
            high = std::max(high, pitch);
        }
        // The sky, its clouds and the hills are light; a tag's plate is dark.
        int dark = 0;
        for (float pitch = low; pitch <= high; pitch += 0.25f) {
            for (float yaw = left; yaw <= right; yaw += 0.25f) {
                const Color color = painted.pixel(int((yaw + 180) * perDegree), int((90 + pitch) * perDegree));
                dark += (color.r + color.g + color.b) / 3 < 0.45f;
            }
        }
        EXPECT_EQ(dark, 0) << plate << " from " << left << " to " << right << " degrees, " << low << " to " << high
                           << " up";
    }
}

// In the viewer the villages' summary opens whole in each eye where the head was left on the button "정리하기", with
// the gaze's dot on the page and not on its close button, where it opened about the lobby's middle and its left side,
// with each village's picture, lay past the left eye's side until the pupil turned.
TEST(E142002100Lobby, TheSummaryOpensWholeInEachEyeWhereTheHeadWas) {
    lobby_videos::expectSummaryWholeInEachEyeWhereTheHeadWas("e142002100");
}

// A speedboat stood ahead in the fishing village's video, as no village's boat is: two fishing boats ride there now,
// each with its mast standing tall over its wheelhouse against the sky.
TEST(E142002100Lobby, TheFishingVillagesVideoShowsItsFishingBoats) {
    Driver driver;
    driver.launch("e142002100");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_Normal");
    const Ref<AudioSource> voice = driver.get<AudioSource>("Main");
    driver.waitFor([&] { return !voice->isPlaying(); }, "the end of the first narration", 40);
    video_lobby::selectByGaze(driver, "bt2");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying() && contains(player->url(), "fishing"); }, "the fishing video", 10);
    const VideoPicture picture = videoPictureAt(MediaSource{.address = player->url()}, 1);
    ASSERT_TRUE(picture);
    // Ahead, over the horizon at the picture's middle: the columns where a dark line rises a long way up the light sky,
    // longer than any tag's height, and the masts that they make, side by side.
    const int top = picture.height * 2 / 5, bottom = picture.height * 12 / 25, tall = picture.height / 25;
    int masts = 0;
    bool inMast = false;
    for (int x = picture.width * 2 / 5; x < picture.width * 3 / 5; ++x) {
        int run = 0, longest = 0;
        for (int y = top; y < bottom; ++y) {
            run = picture.planes[0][y * picture.strides[0] + x] < 120 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        masts += longest >= tall && !inMast;
        inMast = longest >= tall;
    }
    EXPECT_EQ(masts, 2) << "the fishing boats' masts";
}

}  // namespace
}  // namespace vq::app::e142002100
