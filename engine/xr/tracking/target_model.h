#pragma once

#include <array>
#include <cstdint>
#include <opencv2/core.hpp>
#include <optional>
#include <vector>

namespace vq::tracking {

/// Takes a target's pixels to a frame's.
using Homography = cv::Matx33d;
using Quad = std::array<cv::Point2f, 4>;

/// ORB points of one picture, with a row of `descriptors` for each.
struct Features {
    std::vector<cv::Point2f> points;
    cv::Mat descriptors;

    static Features of(const cv::Mat& gray, int count, const cv::Mat& mask = {});
    /// The same, but with the corners taken evenly from every part of the picture and of its smaller copies, so
    /// that a small, soft target among sharp clutter keeps its share. Cheaper than `of` for as many points.
    static Features spread(const cv::Mat& gray, int count, const cv::Mat& mask = {});
};

/// ORB descriptors of 256 bits laid out word by word: the first words of all rows, then the second words, and so on.
struct KnownDescriptors {
    int rows = 0;
    std::vector<std::uint64_t> words;
};

/// What the tracker has learnt about one printed picture, and the two ways of placing it in a frame.
class TargetModel {
public:
    explicit TargetModel(const cv::Mat& gray);

    /// Searches the whole frame, with no prior knowledge.
    std::optional<Homography> detect(const cv::Mat& frame, const Features& features) const;
    /// Finds the target near where it was; far cheaper than `detect`.
    std::optional<Homography> follow(const cv::Mat& frame, const Homography& last) const;
    /// The same against a softened picture, for a page turned steeply away or blurred by moving.
    std::optional<Homography> followSoftly(const cv::Mat& frame, const Homography& last) const;

    /// Top left, top right, bottom right, bottom left.
    Quad corners(const Homography& placement) const;
    cv::Size size() const { return size_; }

private:
    /// The picture at one resolution, ready for optical flow.
    struct Level {
        cv::Size size;
        Homography toTarget;
        std::vector<cv::Mat> pyramid;
        std::vector<cv::Mat> softPyramid;  // of the picture blurred as a steep or moving page is seen
        std::vector<cv::Point2f> points;
    };

    /// How hard one pass of alignment works.
    struct Effort {
        double maxSide;  // pixels; the geometric mean of the sides of the level used
        int pyramidLevels;
        std::size_t points;
        bool soft = false;
    };

    void learnView(const cv::Mat& gray, double tilt, double direction, int count);
    void learnLevel(const cv::Mat& gray, double side);
    std::optional<Homography> align(const cv::Mat& frame, const Homography& guess, const Effort& effort) const;
    bool isPlausible(const Homography& placement) const;

    cv::Size size_;
    Features features_;
    KnownDescriptors known_;
    std::vector<Level> levels_;  // largest first
};

}  // namespace vq::tracking
