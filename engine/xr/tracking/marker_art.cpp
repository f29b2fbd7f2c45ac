/*
 * Paints a collage of coloured shards whose random choices all follow from a hash of the name.
 * drawMarker lays a light ground, covers it layer by layer with ever smaller shards, and finishes
 * with a white border and full opacity. The order of the random draws is part of the result, so an
 * added draw changes the pictures.
 */
#include "engine/xr/tracking/marker_art.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

#include "engine/xr/tracking/opencv_view.h"

namespace vq::tracking {
namespace {

/// Shapes of one size, scattered one to a cell so that no region stays bare.
struct Layer {
    int cellsAcross;
    double radius;  // in cells
    double share;   // of the cells that get a shape
};
// Large shards come first and small ones lie on top; the smallest layer fills just 30 percent of
// its cells, so the larger shapes still show.
constexpr Layer collageLayers[] = {{3, 0.85, 1}, {6, 0.55, 0.9}, {11, 0.45, 0.7}, {19, 0.42, 0.3}};
constexpr int subpixelBits = 4;

std::uint64_t seedOf(std::string_view name) {
    std::uint64_t hash = 14695981039346656037u;
    // Reading letters as unsigned gives names beyond ASCII the same hash whether or not char is
    // signed, and the unsigned product wraps by definition.
    for (unsigned char letter : name) hash = (hash ^ letter) * 1099511628211u;
    return hash;
}

/// Dark and light colours alternate, because the tracker sees brightness only.
cv::Scalar inkOf(cv::RNG& random, int baseHue, bool dark) {
    const int hue = (baseHue + random.uniform(0, 50)) % 180;
    const int lightness = dark ? random.uniform(25, 90) : random.uniform(165, 245);
    const int saturation = random.uniform(130, 230);
    cv::Mat3b colour(1, 1, cv::Vec3b(hue, lightness, saturation));
    cv::cvtColor(colour, colour, cv::COLOR_HLS2RGB);
    return cv::Scalar(colour(0)[0], colour(0)[1], colour(0)[2], 255);
}

void drawShard(cv::Mat& canvas, cv::RNG& random, cv::Point2d centre, double radius, const cv::Scalar& ink) {
    const int corners = random.uniform(3, 7);
    const double turn = random.uniform(0.0, 2 * CV_PI);
    std::vector<cv::Point> outline;
    for (int corner = 0; corner < corners; ++corner) {
        // A corner strays at most a quarter step, so neighbours stay at least half a step apart
        // and keep their order around the centre.
        const double angle = turn + (corner + random.uniform(-0.25, 0.25)) * 2 * CV_PI / corners;
        const double reach = radius * random.uniform(0.55, 1.25);
        outline.emplace_back((centre + reach * cv::Point2d(std::cos(angle), std::sin(angle))) * (1 << subpixelBits));
    }
    cv::fillPoly(canvas, outline, ink, cv::LINE_AA, subpixelBits);
}

}  // namespace

Picture drawMarker(std::string_view name, float aspect, int width) {
    Picture picture = blankPicture(width, cvRound(width / aspect));
    cv::Mat canvas = viewOf(picture);
    cv::RNG random(seedOf(name));
    const int baseHue = random.uniform(0, 180);
    canvas = inkOf(random, baseHue, false);

    for (const Layer& layer : collageLayers) {
        // The square root keeps cells roughly square and their number near cellsAcross squared: 11
        // cells at aspect 2.2 become 16 columns and 7 rows.
        const int columns = std::max(1, cvRound(layer.cellsAcross * std::sqrt(aspect)));
        const int rows = std::max(1, cvRound(layer.cellsAcross / std::sqrt(aspect)));
        const double cell = double(width) / columns;
        for (int index = 0; index < rows * columns; ++index) {
            if (random.uniform(0.0, 1.0) > layer.share) continue;
            const double x = (index % columns + random.uniform(0.1, 0.9)) * cell;
            const double y = (index / columns + random.uniform(0.1, 0.9)) * canvas.rows / rows;
            const cv::Scalar ink = inkOf(random, baseHue, random.uniform(0, 2) == 0);
            drawShard(canvas, random, {x, y}, cell * layer.radius, ink);
        }
    }
    cv::rectangle(canvas, {0, 0, canvas.cols, canvas.rows}, cv::Scalar::all(255), std::max(2, width / 40));
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

}  // namespace vq::tracking
