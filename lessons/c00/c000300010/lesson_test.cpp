#include "frameworks/video_sequence/sequence_test.h"

#include <chrono>
#include <thread>

#include "engine/media/video_stream.h"
#include "frameworks/lobby_videos/video_lesson_test.h"

VQ_SEQUENCE_LESSON_TESTS(c000300010, "c000300010", "독도의 강치 이야기", "Intro_Kangchi.mp4", "Contents_Kangchi.mp4",
                         "Epilogue_Kangchi.mp4")

namespace vq::app::video_sequence {
namespace {

/// The first picture of one of the lesson's videos, once the pupil has chosen the screen and the intro plays.
VideoPicture firstPictureOf(Driver& driver, const String& file) {
    launchToChoice(driver, "c000300010");
    driver.tap("Btn_3D");
    driver.untilScene("c000300010_Main", 5);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying(); }, "the intro to play", 5);
    const String url = player->url();
    VideoStream stream({.address = url.substr(0, url.rfind('/') + 1) + file}, false);
    VideoPicture picture;
    while (!(picture = stream.pictureAt(0)) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(picture) << stream.error();
    return picture;
}

/// The share of the picture straight ahead, by default from the water up to under the name there, whose colour passes
/// `is`.
template <typename Test>
float shareAhead(const VideoPicture& picture, Test is, float low = 0, float high = 13) {
    int cells = 0, passing = 0;
    for (float pitch = low; pitch <= high; pitch += 0.5f) {
        for (float yaw = -10; yaw <= 10; yaw += 0.5f) {
            ++cells;
            passing += is(lobby_videos::colourAt(picture, yaw, pitch));
        }
    }
    return float(passing) / float(cells);
}

// 동도, straight ahead as the intro starts, stands as a bare rock in the sea: it stood as a sandy island under a palm
// tree, green leaves and yellow sand where Dokdo has none.
TEST(c000300010, TheEastIslandIsARockWithoutAPalm) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "Intro_Kangchi.mp4");
    ASSERT_TRUE(picture);
    // Leaf green (blue and red both below grey) or sand (red well above blue): the palm island had over a tenth.
    EXPECT_LT(shareAhead(picture, [](auto c) { return (c.u < -10 && c.v < -4) || c.v - c.u > 40; }), 0.05f);
    driver.key("back");
    driver.untilScene("Main", 3);
}

// The sea lion straight ahead in the contents rests on a rock above the water, as its name and the film's say, where it
// sat on the open sea.
TEST(c000300010, TheSeaLionRestsOnARock) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "Contents_Kangchi.mp4");
    ASSERT_TRUE(picture);
    const auto rock = [](auto c) { return std::abs(c.u) < 8 && std::abs(c.v) < 8 && c.grey > 70 && c.grey < 200; };
    // Where the sea meets it, up to the horizon: the sea lion's own shading took under a fifth of it.
    EXPECT_GT(shareAhead(picture, rock, -4, 0), 0.5f);
    driver.key("back");
    driver.untilScene("Main", 3);
}

// 노을 진 독도, straight ahead in the epilogue, is an island of grey rock under a sun low in the west, where a square
// tile of the sun's rays stood in the sea under that name.
TEST(c000300010, TheEpilogueShowsDokdoUnderItsName) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "Epilogue_Kangchi.mp4");
    ASSERT_TRUE(picture);
    const auto rock = [](auto c) { return std::abs(c.u) < 8 && std::abs(c.v) < 8 && c.grey > 70 && c.grey < 200; };
    EXPECT_GT(shareAhead(picture, rock), 0.2f);
    // The sky glows with the sunset that the name tells of, where it stood in the bright blue of a clear day.
    const auto sky = lobby_videos::colourAt(picture, 90, 60);
    EXPECT_GT(sky.v, sky.u + 40) << "the sky: " << sky.grey << ", " << sky.u << ", " << sky.v;
    // A tile of the sun's rays would be as warm, but brighter than the sky at its height.
    int cells = 0, rays = 0;
    for (float pitch = 0; pitch <= 13; pitch += 0.5f) {
        const auto clear = lobby_videos::colourAt(picture, 60, pitch);
        for (float yaw = -10; yaw <= 10; yaw += 0.5f) {
            const auto c = lobby_videos::colourAt(picture, yaw, pitch);
            ++cells;
            rays += c.v - c.u > 40 && c.grey > clear.grey + 30;
        }
    }
    EXPECT_LT(float(rays) / float(cells), 0.02f);
    driver.key("back");
    driver.untilScene("Main", 3);
}

// 노을 진 독도, straight ahead in the epilogue, shows Dokdo's two islets with the sea between them, the western one
// the taller, where one mountain stood for them.
TEST(c000300010, TheEpilogueShowsDokdosTwoIslets) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, "Epilogue_Kangchi.mp4");
    ASSERT_TRUE(picture);
    const auto rock = [&](float yaw, float pitch) {
        const auto c = lobby_videos::colourAt(picture, yaw, pitch);
        return std::abs(c.u) < 8 && std::abs(c.v) < 8 && c.grey > 60 && c.grey < 200;
    };
    // The runs of rock across the view just over the water, each from its first yaw to its last.
    List<std::pair<float, float>> islets;
    for (float yaw = -20, from = 0; yaw <= 20.01f; yaw += 0.25f) {
        const bool on = yaw < 20 && rock(yaw, 1.5f), before = rock(yaw - 0.25f, 1.5f);
        if (on && !before) from = yaw;
        if (!on && before && yaw - from >= 2) islets.add({from, yaw});
    }
    ASSERT_EQ(islets.size(), 2) << "the islets over the water";
    EXPECT_GE(islets[1].first - islets[0].second, 1.5f) << "the sea between them";
    // How high each stands, at its highest column.
    const auto height = [&](std::pair<float, float> islet) {
        float top = 0;
        for (float yaw = islet.first; yaw <= islet.second; yaw += 0.25f)
            for (float pitch = 0; pitch <= 16; pitch += 0.25f)
                if (rock(yaw, pitch)) top = std::max(top, pitch);
        return top;
    };
    EXPECT_GT(height(islets[0]), height(islets[1]) + 2) << "서도, to the west, the taller";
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
