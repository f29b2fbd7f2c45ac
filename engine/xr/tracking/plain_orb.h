#pragma once

#include <array>
#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

#include "engine/xr/tracking/opencv_view.h"

namespace vq::tracking {

/// A textbook detector of the kind that `MarkerTracker` is measured against: the target's keypoints matched by
/// brute force with a ratio test of 0.8, and a homography fitted by RANSAC at 3 pixels.
class PlainDetector {
public:
    PlainDetector(const Picture& target, cv::Ptr<cv::Feature2D> features, int norm, int minInliers)
        : size_(target.width, target.height), features_(std::move(features)), norm_(norm), minInliers_(minInliers) {
        describe(target, targetPoints_, targetDescriptors_);
    }

    /// The target's corners in the frame, in the order and at the pixel edges that `Sighting` gives them.
    std::optional<std::array<Point, 4>> detect(const Picture& frame) {
        std::vector<cv::KeyPoint> points;
        cv::Mat descriptors;
        describe(frame, points, descriptors);
        if (points.size() < 2 || targetPoints_.empty()) return {};

        std::vector<std::vector<cv::DMatch>> matches;
        cv::BFMatcher(norm_).knnMatch(targetDescriptors_, descriptors, matches, 2);
        std::vector<cv::Point2f> from, to;
        for (const std::vector<cv::DMatch>& nearest : matches) {
            if (nearest.size() < 2 || nearest[0].distance > 0.8f * nearest[1].distance) continue;
            from.push_back(targetPoints_[nearest[0].queryIdx].pt);
            to.push_back(points[nearest[0].trainIdx].pt);
        }
        if (from.size() < std::size_t(std::max(4, minInliers_))) return {};
        cv::Mat inliers;
        const cv::Mat placement = cv::findHomography(from, to, cv::RANSAC, 3, inliers);
        if (placement.empty() || cv::countNonZero(inliers) < minInliers_) return {};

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
        features_->detectAndCompute(gray, cv::noArray(), points, descriptors);
    }

    cv::Size size_;
    cv::Ptr<cv::Feature2D> features_;
    int norm_, minInliers_;
    std::vector<cv::KeyPoint> targetPoints_;
    cv::Mat targetDescriptors_;
};

/// 1,000 ORB points, and any fit RANSAC makes of them. The benchmark times it and the tests compare its finds.
class PlainOrb : public PlainDetector {
public:
    explicit PlainOrb(const Picture& target) : PlainDetector(target, cv::ORB::create(1000), cv::NORM_HAMMING, 0) {}
};

/// SIFT's points, slower than ORB's but seldom fooled by a slant or a blur; a fit counts with 10 inliers or more.
class PlainSift : public PlainDetector {
public:
    explicit PlainSift(const Picture& target) : PlainDetector(target, cv::SIFT::create(), cv::NORM_L2, 10) {}
};

}  // namespace vq::tracking
