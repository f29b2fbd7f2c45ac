/*
 * Projects a flat sheet through a pinhole camera and blends its picture into a frame, and makes a
 * wooden background to paint on. Both functions write through viewOf, whose matrix shares the
 * Picture's pixels, so nothing is copied back afterwards.
 */
#include "engine/xr/tracking/sheet_painter.h"

#include <opencv2/imgproc.hpp>

#include "engine/xr/tracking/opencv_view.h"

namespace vq::tracking {

void paintSheet(Picture& frame, float fieldOfView, const Picture& picture, const Sheet& sheet) {
    constexpr float nearest = 0.05f;  // of the centre's depth
    // Top-left, top-right, bottom-right, bottom-left: the same order as `corners` below, since the
    // perspective transform pairs them by index.
    constexpr float cornerSteps[4][2] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    const auto vector = [](const std::array<float, 3>& parts) { return cv::Vec3f(parts.data()); };
    // Dividing by 360 both halves the angle and turns degrees into radians: 90 degrees at height
    // 480 gives a focal length of 240 pixels.
    const float focal = frame.height / 2.0f / float(std::tan(fieldOfView * CV_PI / 360));

    std::vector<cv::Point2f> seen;
    for (const auto& [x, y] : cornerSteps) {
        const cv::Vec3f corner = vector(sheet.centre) + x * vector(sheet.across) + y * vector(sheet.upward);
        // Tested before the division by depth; a centre 2 away needs every corner beyond 0.1.
        if (corner[2] <= nearest * std::abs(sheet.centre[2])) return;
        seen.emplace_back((frame.width - 1) / 2.0f + focal * corner[0] / corner[2],
                          (frame.height - 1) / 2.0f - focal * corner[1] / corner[2]);
    }
    const cv::Rect region = cv::boundingRect(seen) & cv::Rect(0, 0, frame.width, frame.height);
    if (region.empty() || picture.empty()) return;
    for (cv::Point2f& corner : seen) corner -= cv::Point2f(region.tl());

    // Shrink first, as a lens would blur; a clear border then gives the edges their smoothness.
    const double seenWidth = std::max(cv::norm(seen[1] - seen[0]), cv::norm(seen[2] - seen[3]));
    const double scale = std::min(1.0, seenWidth / picture.width);
    const cv::Size size(std::max(2, cvRound(picture.width * scale)), std::max(2, cvRound(picture.height * scale)));
    cv::Mat source;
    cv::resize(viewOf(picture), source, size, 0, 0, cv::INTER_AREA);
    const float right = size.width - 0.5f, bottom = size.height - 0.5f;
    const std::vector<cv::Point2f> corners = {{-0.5f, -0.5f}, {right, -0.5f}, {right, bottom}, {-0.5f, bottom}};
    cv::Mat4b warped;
    cv::warpPerspective(source, warped, cv::getPerspectiveTransform(corners, seen), region.size());

    cv::Mat4b canvas = viewOf(frame)(region);
    for (int y = 0; y < canvas.rows; ++y) {
        for (int x = 0; x < canvas.cols; ++x) {
            const cv::Vec4b& over = warped(y, x);
            if (over[3] == 255) {
                canvas(y, x) = over;
            } else if (over[3] > 0) {
                // Warping against a transparent black border has already scaled an opaque
                // picture's edge colours by their coverage, so only the canvas is weighted: alpha
                // 51 keeps 0.8 of it.
                canvas(y, x) = over + canvas(y, x) * (1 - over[3] / 255.0);
            }
        }
    }
}

Picture paintTableTop(int width, int height) {
    const cv::Vec3f wood(196, 160, 118);
    // Six columns against many rows stretch into streaks along x; the fixed seed repeats them on
    // every call.
    cv::Mat1f grain(height / 6 + 2, 6);
    cv::RNG(7).fill(grain, cv::RNG::NORMAL, 1, 0.018);
    cv::resize(grain, grain, {width, height}, 0, 0, cv::INTER_CUBIC);

    Picture frame = blankPicture(width, height);
    cv::Mat4b canvas = viewOf(frame);
    for (int y = 0; y < height; ++y) {
        const float light = 0.8f + 0.25f * float(y) / float(height);
        for (int x = 0; x < width; ++x) {
            const cv::Vec3b colour = wood * (light * grain(y, x));
            canvas(y, x) = {colour[0], colour[1], colour[2], 255};
        }
    }
    return frame;
}

}  // namespace vq::tracking
