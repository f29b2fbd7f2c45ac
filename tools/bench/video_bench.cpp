/*
 * Compares the CPU time of playing a video on a panorama sphere with that of decoding the same
 * file and nothing more. Playing runs in real time through the player and the display, while
 * decoding pulls packets through the decoder as fast as it can. Playing has to come first, because
 * it reports the peak memory of the whole process, which later decoding could raise.
 */
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/engine.h"
#include "engine/media/media_input.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "tools/bench/bench.h"

namespace vq {
namespace {

using WallClock = std::chrono::steady_clock;

rusage processUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// Counts all threads of the process, so decoding on threads in the background is included.
double cpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/// Six seconds of 3840 x 1920 at a 360 camera's bit rate. Another process makes it, so its memory is not counted.
void makeSampleVideo(const String& path) {
    List<String> words = split(
        "ffmpeg -v error -y -f lavfi -i testsrc2=size=3840x1920:rate=30:duration=6,noise=alls=8:allf=t "
        "-c:v libx264 -preset veryfast -b:v 20M -pix_fmt yuv420p",
        " ");
    // Added after the split, so that a path with spaces stays one argument.
    words.add(path);
    std::vector<char*> arguments;
    // These pointers reach into the words, so the list must stay unchanged until the process is
    // started.
    for (String& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // Starts as a failure, so that a program that cannot be started is reported like one that
    // exits with an error.
    int status = -1;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0)
        waitpid(child, &status, 0);
    if (status != 0) fail("ffmpeg could not make the sample video");
}

double cpuOfDecoding(const String& path) {
    const double start = cpuMilliseconds();
    MediaInput input({.address = path});
    const AVStream& stream = *input.stream(AVMEDIA_TYPE_VIDEO);
    Decoder decoder(stream);
    while (!decoder.hasEnded()) {
        const Owned<AVPacket> packet = input.read();
        // Packets of other streams are skipped, but a null packet goes on to the decoder: in
        // FFmpeg it marks the end of the input and brings out the pictures still held back.
        if (packet && packet->stream_index != stream.index) continue;
        decoder.send(packet.get());
        while (decoder.receive()) continue;
    }
    return cpuMilliseconds() - start;
}

/// Plays by the real clock, and draws each new picture as a window would.
double cpuOfPlaying(const String& path) {
    Application::setHeadless(false);
    Node::create("Camera")->add<Camera>();
    const Ref<Node> sphere = Node::create("Sphere");
    sphere->add<MeshRenderer>()->setShape(Shape::Panorama);
    const Ref<VideoPlayer> player = sphere->add<VideoPlayer>();
    player->setUrl(path);
    player->prepare();
    player->setFrame(0);
    // Steps with no time passing until the first picture is there or the player reports an error,
    // so that opening the file stays out of the measured time.
    while (player->frame() < 0 && player->error().empty()) {
        World::runFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Display::drawFrame();

    const double start = cpuMilliseconds();
    player->play();
    int64_t drawn = 0;
    for (auto before = WallClock::now(); player->isPlaying();) {
        // Ticks are 16,666 microseconds apart, counted from the start of the last one. After a
        // slow tick the moment is already past and the loop goes on at once.
        std::this_thread::sleep_until(before + std::chrono::microseconds(1'000'000 / 60));
        const auto now = WallClock::now();
        World::runFrame(std::chrono::duration<double>(now - std::exchange(before, now)).count());
        // The exchange stores the current frame number and gives back the one drawn last, so a
        // tick without a new picture draws nothing. A video of 30 pictures a second draws on about
        // every other tick.
        if (std::exchange(drawn, player->frame()) != player->frame()) Display::drawFrame();
    }
    // The loop also ends when playing stops for another reason, which would make the time too
    // short.
    if (!player->hasEnded()) fail("the video did not play to its end");
    std::puts(formatText("dropped {} of {} frames, peak memory {} MB", player->droppedFrames(), player->frameCount(),
                         processUsage().ru_maxrss / 1024)
                  .c_str());
    return cpuMilliseconds() - start;
}

/// Takes the path of a video in place of the sample.
const Benchmark video("video", [](const List<String>& arguments) {
    // The process id keeps the samples of two runs at the same time apart.
    const String sample = std::filesystem::temp_directory_path() / formatText("velquin-bench-{}.mp4", getpid());
    if (arguments.empty()) makeSampleVideo(sample);
    const String path = arguments.empty() ? sample : arguments[0];
    const double playing = cpuOfPlaying(path);
    const double decoding = cpuOfDecoding(path);
    Files::remove(sample);
    Benchmark::report("CPU of playing on the sphere", playing, "CPU of decoding alone", decoding);
});

}  // namespace
}  // namespace vq
