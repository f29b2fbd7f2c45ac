/*
 * Tests the stream with generated videos whose pictures carry their number, so that each check can
 * tell which picture was shown. The helpers poll `pictureAt` until the stream's thread delivers or
 * fails. The cases cover exact seeking, the queue's bounds, threaded decoding, slow slide shows,
 * broken sources and looped playing by the caller's clock.
 */
#include "engine/media/video_stream.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/media/frame_source.h"
#include "engine/media/media_input.h"
#include "engine/media/numbered_video_test.h"
#include "tools/drive/scripted_server.h"

namespace vq {
namespace {

// Also gives up once the stream reports an error, so a broken source ends the wait.
template <class Done>
void awaitStream(const VideoStream& stream, Done done) {
    while (!done() && stream.error().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int numberShownAt(VideoStream& stream, int64_t frame) {
    VideoPicture picture;
    // Each poll repeats the request and keeps its result, so the picture that ends the loop is the
    // one examined.
    awaitStream(stream, [&] { return bool(picture = stream.pictureAt(frame)); });
    return picture ? numberOf(picture) : -1;
}

TEST(VideoStream, SeeksToTheExactFrameInMemoryAndOverHttp) {
    const std::string video = numberedVideo(200, 25);
    ScriptedServer server;
    server.on("/영상 1.mp4", {.body = video});
    for (const MediaSource& source : {MediaSource{.bytes = std::make_shared<std::string>(video)},
                                      MediaSource{.address = server.url("/영상 1.mp4")}}) {
        VideoStream stream(source, false);
        // Mixes single steps with jumps: 150 lies more than three seconds (75 frames) ahead, 59
        // goes back, and 198 lies just before the picture in front.
        for (const int frame : {0, 1, 2, 150, 59, 60, 61, 199, 198, 0})
            EXPECT_EQ(numberShownAt(stream, frame), frame) << stream.error();
        EXPECT_EQ(stream.info()->frameCount, 200);
        EXPECT_EQ(stream.info()->frameRate, 25);
    }
}

TEST(VideoStream, DecodesAheadNoFurtherThanItsQueueHolds) {
    const auto video = std::make_shared<std::string>(numberedVideo(40, 25));
    const size_t pictureBytes = [&] {
        VideoStream stream({.bytes = video}, false);
        VideoPicture picture;
        awaitStream(stream, [&] { return bool(picture = stream.pictureAt(0)); });
        return picture.bytes();
    }();
    // A size of 0 would rob the byte limits below of their meaning.
    ASSERT_GT(pictureBytes, 0);
    // By pictures, by bytes, and never below the two that tell which picture shows.
    const std::pair<VideoQueue, size_t> queues[] = {
        {{.pictures = 4}, 4}, {{.pictures = 8, .bytes = pictureBytes * 3}, 3}, {{.pictures = 1, .bytes = 0}, 2}};
    for (const auto& [queue, most] : queues) {
        VideoStream stream({.bytes = video}, false, queue);
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_EQ(numberShownAt(stream, frame), frame);
            // Time for the thread to fill the queue, were it not bounded.
            if (frame % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const auto [pictures, bytes] = stream.largestQueue();
        EXPECT_LE(pictures, most);
        EXPECT_LE(bytes, most * pictureBytes);
        // Two must have waited at some time, even with the queue that asks for one picture and no
        // bytes.
        EXPECT_GE(pictures, 2);
    }
}

// Threads that each took a picture of their own would hold back one picture for each, and as much memory.
TEST(VideoStream, ADecoderOnThreadsGivesEachPictureForItsOwnPacket) {
    MediaInput input({.bytes = std::make_shared<std::string>(numberedVideo(8, 25))});
    Decoder decoder(*input.stream(AVMEDIA_TYPE_VIDEO), 3);
    for (int number = 0; number < 8; ++number) {
        decoder.send(input.read().get());
        // Exactly one receive for each send: a decoder that held pictures back would give none for
        // the first packet.
        Owned<AVFrame> frame = decoder.receive();
        ASSERT_TRUE(frame) << number;
        EXPECT_EQ(numberOf(VideoPicture::of(std::move(frame), number)), number);
    }
}

TEST(VideoStream, ASlideShowCountsThirtyFramesASecond) {
    VideoStream stream({.bytes = std::make_shared<std::string>(numberedVideo(3, 1, 2.5))}, false);
    // The pictures begin at frames 0, 30 and 60, so 74 still shows picture 2, known only once the
    // stream has run out. Asking for 45 after it has to seek back.
    const std::pair<int, int> pictureByFrame[] = {{29, 0}, {30, 1}, {74, 2}, {45, 1}};
    for (const auto& [frame, picture] : pictureByFrame) EXPECT_EQ(numberShownAt(stream, frame), picture);
    EXPECT_EQ(stream.info()->frameCount, 75);
}

TEST(VideoStream, BrokenSourcesFail) {
    const std::string video = numberedVideo(200, 25);
    ScriptedServer server;
    server.on("/short", {.body = video.substr(0, video.size() - 50)});
    server.on("/cut", {.body = video, .cutAfter = video.size() - 500});
    server.on("/login", {.body = "<html>Please log in</html>"});
    server.on("/list", {.body = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n/secret.mp4\n#EXT-X-ENDLIST\n"});
    for (const std::string& address :
         {server.url("/short"), server.url("/cut"), server.url("/login"), server.url("/list"), server.url("/missing"),
          ScriptedServer::refusedUrl("/a"), std::string("/no/such.mp4"), std::string()}) {
        VideoStream stream({.address = address}, false);
        // -1 comes only from a stream that has failed. The last frame is asked for, so a source
        // with a readable header must still deliver its end.
        EXPECT_EQ(numberShownAt(stream, 199), -1) << address;
        EXPECT_NE(stream.error(), "") << address;
    }
    // The playlist's entry must not be fetched, whatever the reply to `/list` names.
    EXPECT_TRUE(server.requests("/secret.mp4").empty());
}

TEST(FrameSource, PlaysAFileInALoopByTheCallersClock) {
    // The process id keeps tests that run side by side from sharing the file.
    const std::string path = testing::TempDir() + "frames-" + std::to_string(::getpid()) + ".mp4";
    std::ofstream(path, std::ios::binary) << numberedVideo(50, 25);
    const auto source = FrameSource::open(path);
    EXPECT_EQ(numberOf(source->latest(1.01, true)), 25);
    // Fifty pictures at 25 a second last 2 s, so 2.21 s wraps to 0.21 s, which is picture 5.
    EXPECT_EQ(numberOf(source->latest(2.21, true)), 5);
    std::remove(path.c_str());

    const auto absent = FrameSource::open("/dev/video99");
    while (absent->error().empty()) std::this_thread::yield();
    // A source that failed to open gives no picture.
    EXPECT_FALSE(absent->latest(0));
}

}  // namespace
}  // namespace vq
