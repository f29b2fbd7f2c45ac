#pragma once

#include <functional>
#include <vector>

#include "engine/render/stand_in/painter.h"

namespace vq {

/// Paints onto an equirectangular bitmap in degrees: yaw from -180 to 180, pitch up from the horizon.
class SpherePainter {
public:
    static constexpr float radians = pi / 180;

    /// A pixel's line of sight.
    struct Sight {
        float yaw, pitch;
        Vec2 heading;  ///< x east, y north; of length 1
        float slope;   ///< height gained over one unit of distance

        /// Where it meets a level plane one unit above or below the eye.
        Vec2 onPlane() const { return heading / std::max(std::abs(slope), 1e-3f); }
    };

    /// Pitches between which a column is filled.
    struct Span {
        float foot, top;
    };

    explicit SpherePainter(Bitmap& target);

    float pixelsPerDegree() const { return height_ / 180.0f; }

    /// Fills `spanAt(yaw)` of every column with `colorAt(sight)`.
    template <class SpanAt, class ColorAt>
    void band(SpanAt spanAt, ColorAt colorAt) {
        std::vector<Span> spans;
        Span all{90, -90};
        for (const Sight& column : columns_) {
            const Span span = spans.emplace_back(spanAt(column.yaw));
            if (span.top > span.foot) all = {std::min(all.foot, span.foot), std::max(all.top, span.top)};
        }
        const float half = 0.5f / pixelsPerDegree();
        eachRow(rowOf(all.top), rowOf(all.foot), [&](int y) {
            const float pitch = pitchOf(y), slope = std::tan(pitch * radians);
            for (int x = 0; x < width_; ++x) {
                const float filled = std::min(spans[x].top, pitch + half) - std::max(spans[x].foot, pitch - half);
                if (filled <= 0) continue;
                const Color color = colorAt(Sight{columns_[x].yaw, pitch, columns_[x].heading, slope});
                painter_.blend(x, y, stand_in::faded(color, filled * pixelsPerDegree()));
            }
        });
    }

    /// Gives each row the opaque colour `colorAt(pitch)`.
    template <class ColorAt>
    void backdrop(ColorAt colorAt) {
        eachRow(0, height_ - 1, [&](int y) { fillRow(y, colorAt(pitchOf(y))); });
    }

    /// Shows a flat picture, `height` degrees high, so that it looks undistorted to a viewer who faces it.
    void stamp(const Bitmap& picture, float yaw, float pitch, float height);

    /// Shapes for the belt near the horizon, where the projection bends little. They wrap round behind the viewer.
    /// Corners and centres are (yaw, pitch).
    void polygon(std::initializer_list<Vec2> corners, const Fill& fill);
    void box(float yaw, float foot, float width, float height, const Fill& fill);
    /// Round at any pitch short of the poles.
    void blob(Vec2 centre, Vec2 radii, Fill fill);

    /// Paints the shapes that `draw` asks for, in its order, several rows at a time: each pixel takes the same blends
    /// in the same order as if they were painted one after another.
    void shapes(const std::function<void()>& draw);

private:
    float pitchOf(int y) const { return 90 - (y + 0.5f) / pixelsPerDegree(); }
    int rowOf(float pitch) const { return int(std::clamp((90 - pitch) * pixelsPerDegree(), 0.0f, height_ - 1.0f)); }
    Vec2 pixelOf(float yaw, float pitch) const {
        return {(yaw / 360 + 0.5f) * width_, (90 - pitch) * pixelsPerDegree()};
    }
    void fillRow(int y, Color color);
    /// Calls `paintRow` for each row from `first` to `last`, several at a time where there are many: a row's pixels
    /// depend on that row alone, so the picture is the same however they are shared out.
    void eachRow(int first, int last, const std::function<void(int)>& paintRow) const;

    /// Paints a shape onto the painter that it is given, which keeps to some of the rows.
    using Shape = std::function<void(Painter&)>;
    void paint(Shape shape);

    Bitmap& target_;
    Painter painter_;
    std::vector<Shape>* recording_ = nullptr;  ///< where `shapes` collects them
    int width_, height_;
    std::vector<Sight> columns_;
};

}  // namespace vq
