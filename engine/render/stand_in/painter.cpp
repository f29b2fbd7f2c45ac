/*
 * Paints antialiased shapes by measuring how far each pixel's centre lies from an outline. The
 * shape methods each build a signed distance function and hand it to `shape`, which walks the
 * clipped pixels, turns distance into cover and blends fill and stroke. Polygons and lines get
 * their distance from `RowSegments`, which relies on pixels arriving row by row. Text takes
 * another path, through a `TextLayout`.
 */
#include "engine/render/stand_in/painter.h"

#include <vector>

namespace vq {
namespace {

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    // The floor of 1e-9 avoids dividing by zero when both ends are equal; the distance is then the
    // one to `from`.
    const Vec2 along = to - from, offset = point - from;
    return distance(offset, along * clamp01(dot(offset, along) / std::max(along.lengthSquared(), 1e-9f)));
}

std::pair<Vec2, Vec2> extentOf(std::span<const Vec2> points) {
    Vec2 low = points[0], high = points[0];
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high};
}

/// The pieces of a path that come within `reach` of a row of pixels, so that a pixel need not ask them all.
class RowSegments {
public:
    // Four points give 4 segments when closed, the last running back to the first, and 3 when
    // open.
    RowSegments(std::span<const Vec2> points, bool closed, float reach)
        : points_(points), count_(points.size() - !closed), reach_(reach) {}

    /// Negative where the path encloses the point. Distances beyond `reach` are not exact.
    float signedDistance(Vec2 point) {
        // Nearby segments are gathered once a row. `shape` samples at y + 0.5 with y from 0 up,
        // which never equals the initial -1, so the first call gathers them too.
        if (point.y != row_) select(point.y);
        float nearest = reach_;
        bool inside = false;
        for (const auto& [from, to] : near_) {
            nearest = std::min(nearest, distanceToSegment(point, from, to));
            // An edge with both ends on one side of the row is not crossed. This also skips level
            // edges, for which the division below would be by zero. Each crossing to the left of
            // the point flips `inside`.
            if ((from.y <= point.y) == (to.y <= point.y)) continue;
            inside ^= point.x > from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        }
        return inside ? -nearest : nearest;
    }

private:
    void select(float y) {
        row_ = y;
        near_.clear();
        for (size_t i = 0; i < count_; ++i) {
            const Vec2 from = points_[i], to = points_[(i + 1) % points_.size()];
            if (std::min(from.y, to.y) - reach_ <= y && y <= std::max(from.y, to.y) + reach_)
                near_.push_back({from, to});
        }
    }

    std::span<const Vec2> points_;
    size_t count_;
    float reach_;
    float row_ = -1;
    std::vector<std::pair<Vec2, Vec2>> near_;
};

}  // namespace

uint32_t stand_in::seedOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
    return hash ^ hash >> 15;
}

template <class Distance>
void Painter::shape(Vec2 low, Vec2 high, const Fill& fill, Distance distance) {
    using namespace stand_in;
    const float margin = fill.strokeWidth / 2 + fill.blur / 2 + 2;
    const auto within = [](float value, int limit) { return value > 0 ? int(std::min<float>(value, limit)) : 0; };
    const int left = within(low.x - margin, target_.width()), right = within(high.x + margin, target_.width());
    // The row limits only clip. The colour ramp below still uses the shape's full height, so
    // strips painted separately join without a step.
    const int top = std::max(within(low.y - margin, target_.height()), firstRow_);
    const int bottom = std::min(within(high.y + margin, target_.height()), endRow_);
    for (int y = top; y < bottom; ++y) {
        const Color color = mix(fill.top, fill.foot, saturated((y - low.y) / (high.y - low.y)));
        for (int x = left; x < right; ++x) {
            const float away = distance(Vec2(x + 0.5f, y + 0.5f));
            // The outline itself gets half cover: without blur it runs from 1 at half a pixel
            // inside to 0 at half a pixel outside.
            float cover = saturated(0.5f - away / (1 + fill.blur));
            if (fill.blur > 0) cover = cover * cover * (3 - 2 * cover);
            blend(x, y, faded(color, cover));
            if (fill.strokeWidth <= 0) continue;
            blend(x, y, faded(fill.stroke, saturated(0.5f + fill.strokeWidth / 2 - std::abs(away))));
        }
    }
}

void Painter::rect(Rect area, float radius, const Fill& fill) {
    const Vec2 half = Vec2(area.width, area.height) / 2, centre = Vec2(area.x, area.y) + half;
    radius = std::min({radius, half.x, half.y});
    shape(centre - half, centre + half, fill, [&](Vec2 point) {
        const float x = std::abs(point.x - centre.x) - half.x + radius;
        const float y = std::abs(point.y - centre.y) - half.y + radius;
        // Both are positive only in a corner, where the distance is taken from the arc's centre;
        // elsewhere the nearer side decides.
        return (x > 0 && y > 0 ? Vec2(x, y).length() : std::max(x, y)) - radius;
    });
}

void Painter::ellipse(Vec2 centre, Vec2 radii, const Fill& fill) {
    if (radii.x <= 0 || radii.y <= 0) return;
    shape(centre - radii, centre + radii, fill, [&](Vec2 point) {
        const Vec2 unit{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y};
        const float level = unit.length(), slope = Vec2(unit.x / radii.x, unit.y / radii.y).length();
        // An estimate from the local slope, exact for circles: with radius 10 and a point 12 from
        // the centre, level is 1.2 and slope 0.12, which gives 1.2 * 0.2 / 0.12 = 2. At the centre
        // the slope is 0 and the smaller radius stands in.
        return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
    });
}

void Painter::polygon(std::span<const Vec2> corners, const Fill& fill) {
    if (corners.size() < 3) return;
    const auto [low, high] = extentOf(corners);
    RowSegments edges(corners, true, fill.strokeWidth + fill.blur + 1);
    shape(low, high, fill, [&](Vec2 point) { return edges.signedDistance(point); });
}

void Painter::line(std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2) return;
    const auto [low, high] = extentOf(points);
    const Vec2 half{width / 2, width / 2};
    RowSegments path(points, false, width + 1);
    // An open path can still count a point as enclosed and return a negative distance, hence the
    // `abs`.
    shape(low - half, high + half, color, [&](Vec2 point) { return std::abs(path.signedDistance(point)) - half.x; });
}

void Painter::text(std::string_view text, Rect box, float size, Color color, std::optional<Color> halo) {
    const TextStyle style{
        .size = size, .color = color, .align = TextAlign::Center, .bold = true, .bestFit = true, .minSize = size / 5};
    // The layout's box counts from the bottom: in a bitmap 100 high, a box at 10 with height 20
    // moves to 70.
    const TextLayout layout(text, style, Rect(box.x, target_.height() - box.y - box.height, box.width, box.height));
    if (halo) layout.paintHalo(target_, {.color = *halo, .width = layout.fontSize() * 0.1f});
    layout.paint(target_);
}

}  // namespace vq
