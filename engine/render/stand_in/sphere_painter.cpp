/*
 * Paints on a picture whose columns are yaw and whose rows are pitch, so that it wraps round at
 * its left and right edges. `stamp` projects a flat picture onto the sphere pixel by pixel,
 * sharing out its rows through `eachRow`. Polygons, boxes and blobs are turned into pixel shapes
 * and go through `paint`, which draws them at once or, within `shapes`, records them to be
 * replayed band by band on several threads. `stamp` and `fillRow` are never recorded, so inside
 * `shapes` they land beneath the recorded shapes.
 */
#include "engine/render/stand_in/sphere_painter.h"

#include <atomic>
#include <cstring>
#include <thread>

#include "engine/core/side_by_side.h"

namespace vq {
namespace {

/// Bilinear and weighted by alpha; `at` is in pixels from the bottom left.
Color samplePicture(const Bitmap& picture, Vec2 at) {
    // Pixel centres lie at halves: at x = 3.2 the neighbours are 2 and 3, weighing 0.3 and 0.7.
    const int left = static_cast<int>(std::floor(at.x - 0.5f)), bottom = static_cast<int>(std::floor(at.y - 0.5f));
    float sum[4] = {};
    // Neighbours outside the picture are left out and add no weight, so its border fades out
    // softly.
    for (int y = std::max(bottom, 0); y <= std::min(bottom + 1, picture.height() - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(left + 1, picture.width() - 1); ++x) {
            const uint8_t* pixel = picture.row(y) + x * 4;
            const float weight = (1 - std::abs(x + 0.5f - at.x)) * (1 - std::abs(y + 0.5f - at.y)) * pixel[3] / 255;
            for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * weight / 255;
            sum[3] += weight;
        }
    }
    // Dividing by the summed alpha keeps clear pixels from tinting the colour.
    return sum[3] > 0 ? Color(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3]) : Color(0, 0, 0, 0);
}

}  // namespace

SpherePainter::SpherePainter(Bitmap& target)
    : target_(target), painter_(target), width_(target.width()), height_(target.height()) {
    for (int x = 0; x < width_; ++x) {
        const float yaw = ((x + 0.5f) / width_ - 0.5f) * 360;
        columns_.push_back({yaw, 0, {std::sin(yaw * radians), std::cos(yaw * radians)}, 0});
    }
}

// Threads take eight rows at a time from a shared counter, so `paintRow` runs at once for
// different rows, in no fixed order, and must write to its own row only.
void SpherePainter::eachRow(int first, int last, const std::function<void(int)>& paintRow) const {
    constexpr int fewestPixels = 1 << 16;  ///< each helper's least share, below which starting it costs more
    constexpr unsigned mostHelpers = 7;
    const int rows = last - first + 1;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    // 100 rows of 4096 pixels make 6 shares, hence at most 5 helpers; small areas get none.
    const unsigned helpers =
        std::min({cores - 1, mostHelpers, unsigned(std::max(rows * width_ / fewestPixels - 1, 0))});
    std::atomic<int> next = first;
    const auto paintSome = [&] {
        constexpr int rowsATurn = 8;
        for (int y; (y = next.fetch_add(rowsATurn)) <= last;) {
            for (const int end = std::min(y + rowsATurn - 1, last); y <= end; ++y) paintRow(y);
        }
    };
    runSideBySide(helpers, paintSome);
}

void SpherePainter::fillRow(int y, Color color) {
    color.a = 1;
    painter_.blend(0, y, color);
    uint8_t* row = target_.row(height_ - 1 - y);
    for (int x = 1; x < width_; ++x) std::memcpy(row + x * 4, row, 4);
}

// The picture stands on a plane touching the sphere at `yaw`, `pitch`. At 640 x 480 and 20° high,
// `focal` is about 1361 and `reach`, the angle to a corner, about 16.4°.
void SpherePainter::stamp(const Bitmap& picture, float yaw, float pitch, float height) {
    const float focal =
        picture.height() / (2 * std::tan(height * radians / 2));  // the picture's distance, in its pixels
    const Vec2 middle = Vec2(picture.width(), picture.height()) / 2;
    const float reach = std::atan(middle.length() / focal) / radians;
    const float sinYaw = std::sin(yaw * radians), cosYaw = std::cos(yaw * radians);
    const float sinTilt = std::sin(pitch * radians), cosTilt = std::cos(pitch * radians);
    // A pixel shows the picture only within `reach` of its middle, which on a row away from the poles is a few
    // columns either side of `yaw`: the others are passed over. The bound allows a degree more than that, so that it
    // never leaves out a pixel that the test below would let in.
    const float slack = reach + 1;
    // Keeps `run` and `cosTilt` well above zero for the division below; nearer the poles whole
    // rows are tested.
    const bool narrow = slack < 80 && std::abs(pitch) + slack < 85;
    eachRow(rowOf(pitch + reach), rowOf(pitch - reach), [&](int y) {
        const float rise = std::sin(pitchOf(y) * radians), run = std::cos(pitchOf(y) * radians);
        int from = 0, to = width_ - 1;
        if (narrow) {
            // Cosine of the widest yaw difference within `slack` on this row: from 1 up the row
            // misses the picture, down to -1 all of it may show.
            const float least = (std::cos(slack * radians) - rise * sinTilt) / (run * cosTilt);
            if (least >= 1) return;
            if (least > -1) {
                const float away = std::acos(least) / radians + 1;
                from = static_cast<int>(std::floor(((yaw - away) / 360 + 0.5f) * width_)) - 1;
                to = static_cast<int>(std::ceil(((yaw + away) / 360 + 0.5f) * width_)) + 1;
                // A longer span would visit some columns twice and blend them twice.
                if (to - from + 1 >= width_) from = 0, to = width_ - 1;
            }
        }
        for (int column = from; column <= to; ++column) {
            // The span may run past either edge: of 720 columns, -3 becomes 717 and 725 becomes 5.
            const int x = (column % width_ + width_) % width_;
            const Vec2 heading = columns_[x].heading;
            const float right = (heading.x * cosYaw - heading.y * sinYaw) * run;
            const float level = (heading.x * sinYaw + heading.y * cosYaw) * run;
            const float ahead = level * cosTilt + rise * sinTilt, up = rise * cosTilt - level * sinTilt;
            // Also drops directions behind the plane, where `ahead` is zero or less, so the
            // division below is sound.
            if (std::abs(right) * focal >= ahead * middle.x || std::abs(up) * focal >= ahead * middle.y) continue;
            painter_.blend(x, y, samplePicture(picture, middle + Vec2(right, up) * (focal / ahead)));
        }
    });
}

// A recorded shape runs after its caller has returned, and once per band, so it must hold its data
// by value.
void SpherePainter::paint(Shape shape) {
    if (!recording_) return shape(painter_);
    recording_->push_back(std::move(shape));
}

void SpherePainter::shapes(const std::function<void()>& draw) {
    std::vector<Shape> recorded;
    recording_ = &recorded;
    draw();
    recording_ = nullptr;
    if (recorded.empty()) return;
    constexpr int rowsATurn = 16;
    const int turns = (height_ + rowsATurn - 1) / rowsATurn;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    std::atomic<int> next = 0;
    runSideBySide(std::min({cores - 1, 7u, unsigned(turns - 1)}), [&] {
        // Each thread needs its own painter, as `onlyRows` changes its state. Replaying the whole
        // list in order within a band keeps each pixel's blending order.
        Painter rows(target_);
        for (int turn; (turn = next.fetch_add(1)) < turns;) {
            rows.onlyRows(turn * rowsATurn, std::min((turn + 1) * rowsATurn, height_));
            for (const Shape& shape : recorded) shape(rows);
        }
    });
}

// Three copies, a full turn apart, carry a shape over the edge: a corner at yaw 185 also lands at
// -175.
void SpherePainter::polygon(std::initializer_list<Vec2> corners, const Fill& fill) {
    for (const float turn : {-360, 0, 360}) {
        std::vector<Vec2> pixels;
        for (const Vec2 corner : corners) pixels.push_back(pixelOf(corner.x + turn, corner.y));
        paint([pixels = std::move(pixels), fill](Painter& painter) { painter.polygon(pixels, fill); });
    }
}

void SpherePainter::box(float yaw, float foot, float width, float height, const Fill& fill) {
    for (const float turn : {-360, 0, 360}) {
        // Pixel rows count downwards, so the box's top gives the smaller y.
        const Vec2 low = pixelOf(yaw + turn, foot + height), high = pixelOf(yaw + turn + width, foot);
        const Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
        paint([area, fill](Painter& painter) { painter.rect(area, 0, fill); });
    }
}

void SpherePainter::blob(Vec2 centre, Vec2 radii, Fill fill) {
    // Widened by the centre's pitch to look round on the sphere: at 60° it takes twice the columns
    // it would at the horizon.
    const Vec2 pixels{radii.x * width_ / 360 / std::cos(centre.y * radians), radii.y * pixelsPerDegree()};
    fill.blur *= pixelsPerDegree();
    for (const float turn : {-360, 0, 360}) {
        const Vec2 at = pixelOf(centre.x + turn, centre.y);
        paint([at, pixels, fill](Painter& painter) { painter.ellipse(at, pixels, fill); });
    }
}

}  // namespace vq
