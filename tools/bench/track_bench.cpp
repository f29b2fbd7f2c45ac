#include <cstdio>
#include <ctime>
#include <fstream>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <sstream>

#include "engine/xr/bitmap_picture.h"
#include "engine/xr/tracking/marker_tracker.h"
#include "engine/xr/tracking/opencv_view.h"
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

/// The reference: 1,000 ORB points, brute-force matching and RANSAC.
class PlainDetector {
public:
    explicit PlainDetector(const tracking::Picture& target) { describe(target, targetPoints_, targetDescriptors_); }

    void detect(const tracking::Picture& frame) {
        std::vector<cv::KeyPoint> points;
        cv::Mat descriptors;
        describe(frame, points, descriptors);
        if (points.size() < 2 || targetPoints_.empty()) return;

        std::vector<std::vector<cv::DMatch>> matches;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(targetDescriptors_, descriptors, matches, 2);
        std::vector<cv::Point2f> from, to;
        for (const std::vector<cv::DMatch>& nearest : matches) {
            if (nearest[0].distance > 0.8f * nearest[1].distance) continue;
            from.push_back(targetPoints_[nearest[0].queryIdx].pt);
            to.push_back(points[nearest[0].trainIdx].pt);
        }
        if (from.size() >= 4) cv::findHomography(from, to, cv::RANSAC, 3);
    }

private:
    void describe(const tracking::Picture& picture, std::vector<cv::KeyPoint>& points, cv::Mat& descriptors) {
        cv::Mat gray;
        cv::cvtColor(tracking::viewOf(picture), gray, cv::COLOR_RGBA2GRAY);
        orb_->detectAndCompute(gray, cv::noArray(), points, descriptors);
    }

    cv::Ptr<cv::ORB> orb_ = cv::ORB::create(1000);
    std::vector<cv::KeyPoint> targetPoints_;
    cv::Mat targetDescriptors_;
};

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
    tracker.add(1, target);
    PlainDetector plain(target);

    std::vector<tracking::Sighting> found;
    double detecting = 0, following = 0, reference = 0;
    for (int round = 0; round < rounds; ++round) {
        tracker.reset();
        detecting += cpuMilliseconds([&] { found = tracker.track(frame, benchLens, {1}, 1); }) / rounds;
        following += cpuMilliseconds([&] { tracker.track(frame, benchLens, {1}, 1); }) / rounds;
        reference += cpuMilliseconds([&] { plain.detect(frame); }) / rounds;
    }

    if (found.empty()) {
        std::puts("not found");
    } else {
        std::printf("corners");
        for (tracking::Point corner : found[0].corners) std::printf(" %.2f %.2f", corner.x, corner.y);
        std::printf("\nfollowing: %.4f ms, %.2f of a plain detection\n", following, following / reference);
    }
    Benchmark::report("detection", detecting, "plain detection", reference);
}

const Benchmark track("track", timeTracking, "TARGET FRAME");

}  // namespace
}  // namespace vq
