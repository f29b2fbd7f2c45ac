/*
 * Times a marker tracker on one still frame beside a plain detector that learns the same target,
 * and prints the corners that each finds so that speed can be read together with accuracy. Both
 * pictures are loaded first, then the tracker and the reference detectors get the target, and 20
 * rounds of detection run on the frame. Times are CPU times, so waiting does not count.
 */
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/xr/bitmap_picture.h"
#include "engine/xr/tracking/marker_tracker.h"
#include "engine/xr/tracking/plain_orb.h"
#include "tools/bench/bench.h"

namespace vq {
namespace {

constexpr float benchLens = 45;

tracking::Picture readPicture(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    const Bitmap bitmap = Bitmap::decode(bytes.str());
    if (bitmap.empty()) throw std::runtime_error("cannot read the picture " + path);
    return toPicture(bitmap);
}

// std::clock adds up the CPU time of all threads of the process, so work spread over several
// threads costs their sum and not the time that passes.
template <class Work>
double cpuMilliseconds(Work work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

void timeTracking(const List<String>& paths) {
    constexpr int rounds = 20;
    const tracking::Picture target = readPicture(paths[0]), frame = readPicture(paths[1]);
    tracking::MarkerTracker tracker;
    const double preparing = cpuMilliseconds([&] { tracker.add(1, target); });
    tracking::PlainOrb plain(target);
    const std::optional<std::array<tracking::Point, 4>> siftFound = tracking::PlainSift(target).detect(frame);

    std::vector<tracking::Sighting> found;
    std::optional<std::array<tracking::Point, 4>> plainFound;
    double detecting = 0, following = 0, reference = 0;
    for (int round = 0; round < rounds; ++round) {
        // Forgets the last round, so that the first track call below has to find the marker anew.
        // The second call starts from what the first one left, and is therefore timed apart as
        // following.
        tracker.reset();
        // Each round adds a twentieth of its time, so the sums end as means over the rounds.
        detecting += cpuMilliseconds([&] { found = tracker.track(frame, benchLens, {1}, 1); }) / rounds;
        following += cpuMilliseconds([&] { tracker.track(frame, benchLens, {1}, 1); }) / rounds;
        reference += cpuMilliseconds([&] { plainFound = plain.detect(frame); }) / rounds;
    }

    const auto printCorners = [](const char* label, const std::array<tracking::Point, 4>& corners) {
        std::printf("%scorners", label);
        for (tracking::Point corner : corners) std::printf(" %.2f %.2f", corner.x, corner.y);
        std::printf("\n");
    };
    if (found.empty()) {
        std::puts("not found");
    } else {
        printCorners("", found[0].corners);
    }
    if (plainFound) {
        printCorners("plain ", *plainFound);
    } else {
        std::puts("plain not found");
    }
    if (siftFound) {
        printCorners("sift ", *siftFound);
    } else {
        std::puts("sift not found");
    }
    std::printf("preparing the target (%d x %d): %.1f ms\n", target.width, target.height, preparing);
    // Without a sighting the second call had nothing to follow, and its time would mean nothing.
    if (!found.empty()) {
        std::printf("following: %.4f ms, %.2f of a plain detection\n", following, following / reference);
    }
    Benchmark::report("detection", detecting, "plain detection", reference);
}

const Benchmark track("track", timeTracking, "TARGET FRAME");

}  // namespace
}  // namespace vq
