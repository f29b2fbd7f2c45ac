/*
 * Finds known pictures in camera frames and reports where they lie in space. For each frame, track
 * first follows the targets placed in the frame before, then searches the uncovered rest of the
 * picture for wanted ones that are missing, and lastly turns the smoothed corners into poses.
 * Following has to come first, because the search needs both the covered areas and the room left
 * under the limit. State carries placements, smoothed corners and search turns from frame to
 * frame.
 */
#include "engine/xr/tracking/marker_tracker.h"

#include <algorithm>
#include <map>
#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/xr/tracking/opencv_view.h"
#include "engine/xr/tracking/target_model.h"

namespace vq::tracking {
namespace {

constexpr int searchesPerFrame = 4;
constexpr int featuresPerFrame = 1500;
constexpr double maxSearchSide = 1000;  // pixels; larger frames are searched at this geometric mean of their sides

struct Target {
    TargetModel model;
    std::optional<Homography> placement = {};
    std::optional<Homography> previous = {};  // the frame before, while followed
    // These are the corners that get reported. Following starts from the unsmoothed `placement`,
    // so damping never holds it back.
    Quad smoothed = {};
    // Number of the latest search: 0 before the first, -1 just after a loss. The lowest number
    // goes first.
    long lastSearch = 0;
};

cv::Mat grayOf(const Picture& picture) {
    cv::Mat gray;
    cv::cvtColor(viewOf(picture), gray, cv::COLOR_RGBA2GRAY);
    return gray;
}

/// Damps movement below a pixel or so, which is noise, and lets real movement through without lag.
void smooth(Quad& smoothed, const Quad& measured) {
    constexpr float stillWeight = 0.15f, fullMovement = 2.5f;
    float movement = 0;
    for (int i = 0; i < 4; ++i) movement += float(cv::norm(measured[i] - smoothed[i])) / 4;
    // A mean movement of 0.25 pixels gets the least weight, 0.15; 1 pixel gets 0.4; from 2.5
    // pixels on the measurement is taken whole.
    const float weight = std::clamp(movement / fullMovement, stillWeight, 1.0f);
    for (int i = 0; i < 4; ++i) smoothed[i] += (measured[i] - smoothed[i]) * weight;
}

/// The features of the part of the frame that no followed target covers, stretched to full contrast.
Features searchFeatures(const cv::Mat& gray, const std::vector<Quad>& taken) {
    constexpr double minDeviation = 3, wantedDeviation = 50;
    const double scale = std::min(1.0, maxSearchSide / std::sqrt(double(gray.total())));
    cv::Mat searched = gray;
    if (scale < 1) cv::resize(gray, searched, {}, scale, scale, cv::INTER_AREA);

    cv::Scalar mean, deviation;
    cv::meanStdDev(searched, mean, deviation);
    if (deviation[0] < minDeviation) return {};
    // A dull frame with deviation 10 and mean 30 gets gain 5 and offset -22, so grey 30 lands on
    // 128 and 20 on 78. A frame with contrast enough keeps its values.
    const double gain = std::max(1.0, wantedDeviation / deviation[0]);
    cv::Mat stretched;
    searched.convertTo(stretched, CV_8U, gain, gain > 1 ? 128 - gain * mean[0] : 0);

    cv::Mat free;
    if (!taken.empty()) free = cv::Mat(searched.size(), CV_8U, 255);
    for (const Quad& quad : taken) {
        std::vector<cv::Point> outline;
        for (cv::Point2f corner : quad) outline.emplace_back(corner * scale);
        cv::fillConvexPoly(free, outline, 0);
    }
    Features features = Features::spread(stretched, featuresPerFrame, free);
    for (cv::Point2f& point : features.points) point /= scale;
    return features;
}

Sighting sightingOf(int id, const Target& target, cv::Size frame, float fieldOfView) {
    // Dividing by 360 rather than 180 halves the angle while turning it into radians.
    const double focal = frame.height / 2.0 / std::tan(fieldOfView * CV_PI / 360);
    const cv::Matx33d lens(focal, 0, (frame.width - 1) / 2.0, 0, focal, (frame.height - 1) / 2.0, 0, 0, 1);
    // The sheet is one unit wide, which makes the solved centre come out in widths of the target.
    // Its corners must be listed in the order of the smoothed ones.
    const float top = 0.5f / float(target.model.size().aspectRatio());
    const std::vector<cv::Point3f> sheet = {{-0.5f, top, 0}, {0.5f, top, 0}, {0.5f, -top, 0}, {-0.5f, -top, 0}};
    const std::vector<cv::Point2f> seen(target.smoothed.begin(), target.smoothed.end());

    cv::Vec3d turn, centre;
    cv::solvePnP(sheet, seen, lens, cv::noArray(), turn, centre, false, cv::SOLVEPNP_ITERATIVE);
    cv::Matx33d axes;
    cv::Rodrigues(turn, axes);

    // OpenCV's y points down.
    const auto upright = [](double x, double y, double z) { return std::array{float(x), float(-y), float(z)}; };
    Sighting sighting{id,
                      {},
                      upright(centre[0], centre[1], centre[2]),
                      upright(axes(0, 0), axes(1, 0), axes(2, 0)),
                      upright(axes(0, 1), axes(1, 1), axes(2, 1))};
    for (int i = 0; i < 4; ++i) sighting.corners[i] = {seen[i].x, seen[i].y};
    return sighting;
}

}  // namespace

struct MarkerTracker::State {
    std::map<int, Target> targets;
    long searches = 0;

    /// Follows the targets of the previous frame, and returns where they are now.
    std::vector<Quad> follow(const cv::Mat& gray, const std::vector<int>& wanted, std::size_t limit) {
        std::vector<Quad> taken;
        for (auto& [id, target] : targets) {
            // Targets are visited by ascending id, so when the limit is reached the lower ids are
            // kept.
            if (taken.size() >= limit || std::ranges::count(wanted, id) == 0) target.placement.reset();
            if (!target.placement) {
                // Without this, a target found again later would be extrapolated from a stale
                // position. It also lets MarkerTracker::reset clear `placement` alone.
                target.previous.reset();
                continue;
            }
            const Homography last = *target.placement;
            // A hand moves on much as it moved: where that puts the target is the better guess, and where it was the
            // fallback when the hand stops.
            std::optional<Homography> found;
            // Applies the last movement once more: a target that shifted from x = 100 to 110 is
            // looked for at 120.
            if (target.previous) found = target.model.follow(gray, last * target.previous->inv() * last);
            if (!found) found = target.model.follow(gray, last);
            if (!found)
                found = target.model.followSoftly(gray, target.previous ? last * target.previous->inv() * last : last);
            target.previous = found ? std::optional(last) : std::nullopt;
            target.placement = found;
            if (target.placement) {
                taken.push_back(target.model.corners(*target.placement));
                smooth(target.smoothed, taken.back());
            } else {
                target.lastSearch = -1;  // first in line, so that a jerk of the hand is not reported as a loss
            }
        }
        return taken;
    }

    void search(const cv::Mat& gray, const std::vector<int>& wanted, const std::vector<Quad>& taken, int room) {
        std::vector<Target*> missing;
        for (auto& [id, target] : targets) {
            if (!target.placement && std::ranges::count(wanted, id) > 0) missing.push_back(&target);
        }
        if (missing.empty() || room <= 0) return;
        // Those that waited longest go first. With seven missing targets, four are tried in this
        // frame and the other three lead the next one.
        std::ranges::sort(missing, {}, &Target::lastSearch);
        if (missing.size() > searchesPerFrame) missing.resize(searchesPerFrame);

        const Features features = searchFeatures(gray, taken);
        for (Target* target : missing) {
            target->lastSearch = ++searches;
            target->placement = target->model.detect(gray, features);
            if (!target->placement) continue;
            target->smoothed = target->model.corners(*target->placement);
            // Targets after this point keep their old number and so their place in the queue.
            if (--room == 0) break;
        }
    }
};

MarkerTracker::MarkerTracker() : state_(std::make_unique<State>()) {
    cv::setNumThreads(0);  // the other cores belong to drawing and decoding
}

// Defined here because unique_ptr can destroy State only where its definition is known.
MarkerTracker::~MarkerTracker() = default;

void MarkerTracker::add(int id, const Picture& picture) {
    // An empty picture is ignored and leaves a target of that id as it was; any other picture
    // replaces it and its placement.
    if (!picture.empty()) state_->targets.insert_or_assign(id, Target{TargetModel(grayOf(picture))});
}

void MarkerTracker::remove(int id) { state_->targets.erase(id); }

void MarkerTracker::reset() {
    for (auto& [id, target] : state_->targets) target.placement.reset();
}

std::vector<Sighting> MarkerTracker::track(const Picture& frame, float fieldOfView, const std::vector<int>& wanted,
                                           int limit) {
    // An empty frame changes no state, so the next real one is followed from the last known
    // places.
    if (frame.empty()) return {};
    const cv::Mat gray = grayOf(frame);
    const std::vector<Quad> taken = state_->follow(gray, wanted, limit);
    state_->search(gray, wanted, taken, limit - int(taken.size()));

    std::vector<Sighting> sightings;
    for (const auto& [id, target] : state_->targets) {
        if (target.placement) sightings.push_back(sightingOf(id, target, gray.size(), fieldOfView));
    }
    return sightings;
}

}  // namespace vq::tracking
