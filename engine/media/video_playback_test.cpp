/*
 * Drives a playback through short clock steps, with videos whose pictures can be read back as
 * their frame numbers and with a server that stops sending. The tests cover exact seeking, the end
 * and the loop by both clocks, catching up without skipping, and failure after a stall.
 */
#include "engine/media/video_playback.h"

#include <gtest/gtest.h>

#include "engine/media/numbered_video_test.h"
#include "tools/drive/scripted_server.h"

namespace vq {
namespace {

using Happening = VideoPlayback::Happening;

/// Advances by sixtieths of a second until something happens.
Happening nextHappening(VideoPlayback& playback, int* frames = nullptr) {
    for (int frame = 1;; ++frame) {
        if (frames) *frames = frame;
        if (const Happening happening = playback.advance(1 / 60.0); happening != Happening::Nothing) return happening;
        // Gives the decoder real time to work. The playback's clock gains a sixtieth of a second
        // for about a millisecond slept, so the 30 seconds of a stall take about 1800 steps, a few
        // seconds in all.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(VideoPlayback, SeeksExactlyAndStaysOnTheLastFrameByEitherClock) {
    for (const bool virtualClock : {true, false}) {
        VideoPlayback playback({.bytes = std::make_shared<std::string>(numberedVideo(120, 30))}, virtualClock, false);
        playback.playing = true;
        playback.speed = 3;
        ASSERT_EQ(nextHappening(playback), Happening::Prepared);
        // `Prepared` is reported before a first picture is shown.
        EXPECT_EQ(playback.frame(), -1);
        for (const int frame : {100, 7, 61}) {
            playback.seekFrame(frame);
            ASSERT_EQ(nextHappening(playback), Happening::Sought);
            EXPECT_EQ(playback.frame(), frame);
            EXPECT_EQ(numberOf(playback.picture()), frame);
        }

        int frames = 0;
        ASSERT_EQ(nextHappening(playback, &frames), Happening::Ended);
        // From frame 61 to the end at 120 are 59 frames, at 1.5 a step (30 / 60 at triple speed),
        // so about 39 steps. A real clock may take more, as it waits for decoding.
        if (virtualClock) EXPECT_NEAR(frames, 59 * 2 / 3, 1);
        EXPECT_EQ(playback.advance(1), Happening::Nothing);
        EXPECT_FALSE(playback.playing);
        EXPECT_EQ(playback.frame(), 119);
        EXPECT_EQ(numberOf(playback.picture()), 119);

        playback.loop = playback.playing = true;
        playback.seekFrame(1000);
        // Frame 1000 is clamped to 119, the end follows from there, and the loop's return to frame
        // 0 counts as a seek.
        for (const Happening happening : {Happening::Sought, Happening::Ended, Happening::Sought})
            ASSERT_EQ(nextHappening(playback), happening);
        EXPECT_EQ(playback.frame(), 0);
        EXPECT_TRUE(playback.playing);
    }
}

// Pictures that trail by less than the clock waits for, after a late frame as after slow decoding, are each shown.
TEST(VideoPlayback, PicturesThatTrailLessThanTheClockAllowsAreNotSkipped) {
    VideoPlayback playback({.bytes = std::make_shared<std::string>(numberedVideo(60, 30))}, false, false);
    playback.playing = true;
    ASSERT_EQ(nextHappening(playback), Happening::Prepared);
    const auto stepTo = [&](int64_t frame) {
        while (playback.frame() < frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            playback.advance(1 / 60.0);
        }
    };
    stepTo(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the next pictures are decoded
    // 0.24 seconds are 7.2 frames, within the 8 that may be caught up one by one: from position 5,
    // frame 12 is due, yet 6 must come next.
    playback.advance(0.24);
    EXPECT_EQ(playback.frame(), 6);
    stepTo(30);
    EXPECT_EQ(playback.droppedFrames(), 0);
}

TEST(VideoPlayback, AStalledStreamHoldsTheClockAndThenFails) {
    const std::string video = numberedVideo(200, 30);
    ScriptedServer server;
    server.on("/slow.mp4", {.body = video, .stallAfter = video.size() - 1000});
    VideoPlayback playback({.address = server.url("/slow.mp4")}, false, false);
    playback.playing = true;
    ASSERT_EQ(nextHappening(playback), Happening::Prepared);
    // Waiting itself reports `Nothing`, so the failure is the next happening.
    EXPECT_EQ(nextHappening(playback), Happening::Failed);
    EXPECT_EQ(playback.error(), "The stream has stalled");
    EXPECT_GT(playback.frame(), 0);
    // The clock holds once pictures trail by more than 7.5 frames, so it cannot have run on
    // through the stall.
    EXPECT_LT(playback.time() * 30, playback.frame() + 10);
}

}  // namespace
}  // namespace vq
