#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>

#include "engine/media/video_stream.h"
#include "frameworks/lobby_videos/lobby_videos.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/video_clock.h"

namespace vq::app::lobby_videos {

/// A one-video lesson as its constants give it.
struct VideoLesson {
    const char* code;
    const char* title;
    const char* video;  ///< the stem; the server holds its "_normal.mp4" and "_high.mp4"
};

/// The first picture of a video that the server lacks here, once the lesson plays it in the viewer.
inline VideoPicture firstPictureOf(Driver& driver, const String& lesson, const String& video) {
    driver.launch(lesson);
    driver.until("UI_Quality", 10);
    driver.tap("btn_Low");
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_HMD");
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying(); }, "the video to play", 5);
    VideoStream stream({.address = MediaDownloadManager::Instance()->GetMediaPath(video)}, false);
    VideoPicture picture;
    while (!(picture = stream.pictureAt(0)) && stream.error().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(picture) << stream.error();
    return picture;
}

/// A 360 picture's brightness and its two colour differences from grey there, in degrees right of north and up from
/// the horizon.
struct Colour {
    int grey, u, v;
};
inline Colour colourAt(const VideoPicture& picture, float yaw, float pitch) {
    const int x = std::clamp(int((yaw / 360 + 0.5f) * float(picture.width)), 0, picture.width - 1);
    const int y = std::clamp(int((0.5f - pitch / 180) * float(picture.height)), 0, picture.height - 1);
    return {picture.planes[0][y * picture.strides[0] + x], picture.planes[1][y / 2 * picture.strides[1] + x / 2] - 128,
            picture.planes[2][y / 2 * picture.strides[2] + x / 2] - 128};
}

/// The share of the picture round one yaw, over the pitches given, that differs from the picture as far off another.
inline float unlikeness(const VideoPicture& picture, float yaw, float other, float low, float high) {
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

/// Plays the lesson's video in the viewer, shows its first picture to `look`, and leaves by the back key.
inline void lookAtFirstPicture(const String& lesson, const String& video,
                               const std::function<void(Driver&, const VideoPicture&)>& look) {
    Driver driver;
    const VideoPicture picture = firstPictureOf(driver, lesson, video);
    ASSERT_TRUE(picture);
    look(driver, picture);
    driver.key("back");
    driver.untilScene("Main", 2);
}

/// The title's emblem is the lesson's drawing, in place of `emoji`.
inline void expectDrawnEmblemOnTheTitle(const String& lesson, const String& emoji) {
    Driver driver;
    driver.launch(lesson);
    driver.until("UI_Quality", 10);
    driver.tap("btn_Low");
    driver.until("btn_Start", 30);
    EXPECT_TRUE(driver.isVisible("UI_Title/Content/Emblem/Picture"));
    EXPECT_FALSE(driver.isVisible(emoji)) << emoji;
    driver.key("back");
    driver.untilScene("Main", 2);
}

/// Where the running clock of a video that the server lacks here stands round the viewer, once the lesson plays it, in
/// degrees right of north and up from the horizon: where its pictures at 1.5 and 7.5 seconds differ, and the dark plate
/// round that.
inline std::optional<Rect> clockArea(const String& lesson, const String& video) {
    Driver driver;
    if (!firstPictureOf(driver, lesson, video)) return std::nullopt;
    const std::optional<PicturesDiffer> differ =
        wherePicturesDiffer({.address = MediaDownloadManager::Instance()->GetMediaPath(video)}, 1.5, 7.5);
    driver.key("back");
    driver.untilScene("Main", 2);
    if (!differ) return std::nullopt;
    const Rect plate = clockPlate(*differ);
    const float perDegree = float(differ->later.width) / 360;
    return Rect::between({plate.x / perDegree - 180, 90 - plate.max().y / perDegree},
                         {plate.max().x / perDegree - 180, 90 - plate.y / perDegree});
}

/// Where a lesson's sights stand on the ground, half a step round from the north each, as wide in degrees as given: a
/// drawing four thirds of its height, an emoji its height.
inline List<Rect> sightsAround(std::initializer_list<float> widths) {
    List<Rect> sights;
    const float step = 360.0f / float(widths.size());
    for (const float width : widths) {
        const float yaw = std::remainder((float(sights.size()) + 0.5f) * step, 360.0f);
        sights.add({yaw - width / 2, -12, width, 28});
    }
    return sights;
}

/// The clock ticks below the emblem in the north (or above it), above the way home below the view, and its plate
/// touches none of `sights`, given as yaw and pitch in degrees, nor `emblem`: as the stand-in draws an emoji there on
/// the ground.
inline void expectClockClearOf(const String& lesson, const String& video, const List<Rect>& sights,
                               Rect emblem = {-11, -8.4f, 22, 22}) {
    const std::optional<Rect> clock = clockArea(lesson, video);
    ASSERT_TRUE(clock) << "the clock ticks";
    EXPECT_GT(clock->y, -17) << "above the way home below the view";
    EXPECT_LT(clock->max().y, 10) << "by the horizon";
    EXPECT_LT(std::max(std::abs(clock->x), std::abs(clock->max().x)), 13) << "straight ahead, whole in each eye";
    const Rect plate{clock->x - 1, clock->y - 1, clock->width + 2, clock->height + 2};
    List<Rect> marks = sights;
    marks.add(emblem);
    for (const Rect& sight : marks) {
        EXPECT_FALSE(plate.overlaps(sight))
            << "the clock, yaw " << plate.x << ".." << plate.max().x << " and pitch " << plate.y << ".."
            << plate.max().y << ", over a sight at yaw " << sight.x << ".." << sight.max().x;
    }
}

/// The lesson's first sight, a step round from the emblem in the north, is a picture of its own: below its name it
/// differs from the north in more than `least` of the cells, as a second copy of the emblem does not.
inline void expectFirstSightUnlikeTheNorth(const String& lesson, const String& video, float least) {
    lookAtFirstPicture(lesson, video, [&](Driver&, const VideoPicture& picture) {
        EXPECT_GT(unlikeness(picture, 45, 0, -8, 13), least);
    });
}

using vq::expectDrawnPreviews;

/// How many of the points that the mode choice covers, two pixels apart, show the picture round the pupil otherwise
/// than the same place would with its name down at the foot of the sphere: none, when the name stands clear of it.
inline int panoramaUnderTheModeChoice(Driver& driver) {
    const auto panorama = Assets::find<Texture>("lobby_panorama");
    EXPECT_TRUE(panorama);
    if (!panorama) return -1;
    PictureStandIn nameless = *panorama;
    nameless.captionPitch = -80;
    const Bitmap shown = static_cast<const PictureStandIn&>(*panorama).paint(), scenery = nameless.paint();
    EXPECT_EQ(shown.width(), scenery.width());

    const Rect window = Sight::screenArea(*driver.find("UI_Mode/Window")).value();
    const Ref<Camera> camera = driver.get<Camera>("Main Camera");
    int covered = 0;
    for (float y = window.y; y <= window.y + window.height; y += 2) {
        for (float x = window.x; x <= window.x + window.width; x += 2) {
            const Vec3 to = camera->screenRay({x, y}).direction;
            const float yaw = std::atan2(to.x, to.z) * 180 / pi, pitch = std::asin(to.y) * 180 / pi;
            const int column = std::clamp(int((yaw / 360 + 0.5f) * float(shown.width())), 0, shown.width() - 1);
            const int row = std::clamp(int((90 - pitch) / 180 * float(shown.height())), 0, shown.height() - 1);
            covered += shown.pixel(column, row) != scenery.pixel(column, row);
        }
    }
    return covered;
}

/// Plays a one-video lesson as a pupil does: a quality, the download, the title and its start button, a mode, the
/// video round the viewer with the exit below it, and back to the catalogue a second after the video's end.
inline void playVideoLesson(const VideoLesson& lesson, bool isHMD, bool isHigh) {
    Driver driver;
    driver.launch(lesson.code);
    driver.until("UI_Quality", 10);
    EXPECT_FALSE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("Download/LoadingPanel"));
    EXPECT_FALSE(driver.isVisible("GazePointer")) << "no ring over the screen's choices";
    driver.tap(isHigh ? "btn_High" : "btn_Low");
    EXPECT_FALSE(driver.isVisible("UI_Quality"));

    driver.until("btn_Start", 30);
    EXPECT_EQ(driver.text("UI_Title/Content/Title"), lesson.title);
    const String file = String(lesson.video) + (isHigh ? "_high.mp4" : "_normal.mp4");
    EXPECT_GT(Files::size(MediaDownloadManager::Instance()->GetMediaPath(file)), 0) << file;
    driver.tap("btn_Start");
    EXPECT_FALSE(driver.isVisible("UI_Title"));
    EXPECT_FALSE(driver.isVisible("GazePointer")) << "the ring waits for the mode";
    driver.tap(isHMD ? "btn_HMD" : "btn_Normal");
    EXPECT_EQ(Stereo::isActive(), isHMD);
    EXPECT_EQ(isInState(CS::LOBBY), isHMD) << "the handheld view settles a moment before the video";
    driver.wait(1.2f);
    ASSERT_TRUE(isInState(CS::LOBBY));

    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    // The file opens beside the frames, which a slow build may outrun.
    driver.waitFor([&] { return player->isPlaying(); }, "the video to play", 5);
    EXPECT_TRUE(player->url().ends_with(String("/MediaData/") + lesson.code + "/" + file)) << player->url();
    for (const char* button : {"Btn_Exit", "Btn_GoFirst", "Btn_GoBefore"}) {
        EXPECT_TRUE(driver.find(String("GlobalButtons/") + button)->activeInHierarchy()) << button;
    }
    EXPECT_FALSE(driver.isVisible("UI_Canvas_2D/btn_Exit")) << "touch no longer reaches the screen's exit";
    EXPECT_TRUE(driver.isVisible("GazePointer"));
    if (isHMD) {
        // "이전으로" takes the video some seconds back, "처음으로" to its start.
        driver.wait(8);
        const double before = player->time();
        EXPECT_GT(before, 8) << "the resting eyes took the video back";
        video_lobby::selectAtOnce(driver, "GlobalButtons/Btn_GoBefore");
        EXPECT_LT(player->time(), before - 5);
        driver.wait(3);
        video_lobby::selectByGaze(driver, "GlobalButtons/Btn_GoFirst");
        EXPECT_LT(player->time(), 2.2);
        driver.turn(0, 60);  // up, off the buttons
        const double lookedAway = player->time();
        driver.wait(3);
        EXPECT_GT(player->time(), lookedAway + 2.5) << "the video plays on";
    }

    driver.waitFor([&] { return !player->isPlaying(); }, "the video's end", float(player->length()) + 5);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.hasQuit());
    EXPECT_TRUE(bool(player)) << "the lesson waits a second after the video";
    driver.untilScene("Main", 2);
    driver.wait(0.2f);
    EXPECT_FALSE(Stereo::isActive()) << "the catalogue is seen whole again";
}

/// From the title, on the screen, to the video playing round the view.
inline void toTheVideoOnTheScreen(Driver& driver) {
    driver.until("btn_Start", 30);
    driver.tap("btn_Start");
    driver.tap("btn_Normal");
    driver.wait(1.2f);
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Video");
    driver.waitFor([&] { return player->isPlaying(); }, "the video to play", 5);
}

/// On the screen, while the video plays, the back key leaves as the exit does.
inline void leaveByTheBackKey(const String& code) {
    Driver driver;
    driver.launch(code);
    driver.until("UI_Quality", 10);
    driver.tap("btn_Low");
    toTheVideoOnTheScreen(driver);
    driver.key("back");
    driver.untilScene("Main", 2);
}

}  // namespace vq::app::lobby_videos

/// A lesson's own walks: on the screen in normal quality, in the viewer in high quality, and out by the back key.
#define VQ_VIDEO_LESSON_TESTS(CODE, TITLE, VIDEO)                                      \
    TEST(CODE, PlaysItsVideoOnTheScreenInNormalQuality) {                              \
        ::vq::app::lobby_videos::playVideoLesson({#CODE, TITLE, VIDEO}, false, false); \
    }                                                                                  \
    TEST(CODE, PlaysItsVideoInTheViewerInHighQuality) {                                \
        ::vq::app::lobby_videos::playVideoLesson({#CODE, TITLE, VIDEO}, true, true);   \
    }                                                                                  \
    TEST(CODE, TheBackKeyLeavesWhileItsVideoPlays) { ::vq::app::lobby_videos::leaveByTheBackKey(#CODE); }
