#pragma once

#include <array>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

#include "engine/xr/tracking/opencv_view.h"

namespace vq::tracking {

/// The textbook detector that `MarkerTracker` is measured against: 1,000 ORB points, brute-force matching with a
/// ratio test of 0.8, and RANSAC at 3 pixels. The benchmark times it and the tests compare its finds.
class PlainOrb {
public:
    explicit PlainOrb(const Picture& target) : size_(target.width, target.height) {
        describe(target, targetPoints_, targetDescriptors_);
    }

    /// The target's corners in the frame, in the order and at the pixel edges that `Sighting` gives them.
    std::optional<std::array<Point, 4>> detect(const Picture& frame) {
        std::vector<cv::KeyPoint> points;
        cv::Mat descriptors;
        describe(frame, points, descriptors);
        if (points.size() < 2 || targetPoints_.empty()) return {};

        std::vector<std::vector<cv::DMatch>> matches;
        cv::BFMatcher(cv::NORM_HAMMING).knnMatch(targetDescriptors_, descriptors, matches, 2);
        std::vector<cv::Point2f> from, to;
        for (const std::vector<cv::DMatch>& nearest : matches) {
            if (nearest.size() < 2 || nearest[0].distance > 0.8f * nearest[1].distance) continue;
            from.push_back(targetPoints_[nearest[0].queryIdx].pt);
            to.push_back(points[nearest[0].trainIdx].pt);
        }
        if (from.size() < 4) return {};
        const cv::Mat placement = cv::findHomography(from, to, cv::RANSAC, 3);
        if (placement.empty()) return {};

        const float right = float(size_.width) - 0.5f, bottom = float(size_.height) - 0.5f;
        std::vector<cv::Point2f> corners = {{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
        cv::perspectiveTransform(corners, corners, placement);
        std::array<Point, 4> found;
        for (int i = 0; i < 4; ++i) found[i] = {corners[i].x, corners[i].y};
        return found;
    }

private:
    void describe(const Picture& picture, std::vector<cv::KeyPoint>& points, cv::Mat& descriptors) {
        cv::Mat gray;
        cv::cvtColor(viewOf(picture), gray, cv::COLOR_RGBA2GRAY);
        orb_->detectAndCompute(gray, cv::noArray(), points, descriptors);
    }

    cv::Size size_;
    cv::Ptr<cv::ORB> orb_ = cv::ORB::create(1000);
    std::vector<cv::KeyPoint> targetPoints_;
    cv::Mat targetDescriptors_;
};

}  // namespace vq::tracking
