#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/text/text_layout.h"

namespace vq {

/// The colours that all stand-ins share.
namespace stand_in {
inline const Color ink{0.13f, 0.17f, 0.25f, 1};
inline const Color paper{1, 1, 1, 1};

inline Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color lighter(Color color, float by) { return mix(color, Color(1, 1, 1, color.a), by); }
inline Color darker(Color color, float by) { return mix(color, Color(0.04f, 0.06f, 0.14f, color.a), by); }
inline Color faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }
inline float saturated(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
inline Color rgb(unsigned hex) { return {(hex >> 16) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, 1}; }

/// The same on every machine and in every run.
uint32_t seedOf(std::string_view text);
}  // namespace stand_in

/// How a shape is filled: with one colour, or fading from its top to its foot.
struct Fill {
    Fill(Color color) : top(color), foot(color) {}
    Fill(Color top, Color foot) : top(top), foot(foot) {}

    Color top, foot;
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;
    float blur = 0;  ///< Pixels over which the edge fades.
};

/// Paints smooth shapes onto an RGBA bitmap, in pixels from its top left.
class Painter {
public:
    explicit Painter(Bitmap& target) : target_(target) {}

    /// Keeps the shapes to the rows from `first` to before `end`, counted from the top.
    void onlyRows(int first, int end) { firstRow_ = first, endRow_ = end; }

    void rect(Rect area, float radius, const Fill& fill);
    void ellipse(Vec2 centre, Vec2 radii, const Fill& fill);
    void circle(Vec2 centre, float radius, const Fill& fill) { ellipse(centre, {radius, radius}, fill); }
    void polygon(std::span<const Vec2> corners, const Fill& fill);
    void line(std::span<const Vec2> points, float width, Color color);
    /// Bold, centred, and as large as fits up to `size`.
    void text(std::string_view text, Rect box, float size, Color color, std::optional<Color> halo = {});
    /// A layout in the bitmap's pixels from its bottom left.
    void text(const TextLayout& layout) { layout.paint(target_); }

    int width() const { return target_.width(); }
    int height() const { return target_.height(); }

    /// Lays a colour over a pixel that lies inside the bitmap.
    [[gnu::always_inline]] void blend(int x, int y, Color color) {
        using stand_in::saturated;
        const float alpha = saturated(color.a);
        if (alpha == 0) return;
        uint8_t* pixel = target_.row(target_.height() - 1 - y) + x * 4;
        if (alpha == 1) {  // what the sums below come to, without their divisions
            pixel[0] = static_cast<uint8_t>(saturated(color.r) * 255 + 0.5f);
            pixel[1] = static_cast<uint8_t>(saturated(color.g) * 255 + 0.5f);
            pixel[2] = static_cast<uint8_t>(saturated(color.b) * 255 + 0.5f);
            pixel[3] = 255;
            return;
        }
        const float behind = pixel[3] * (1 - alpha) / 255, total = alpha + behind;
        const float own = 255 * alpha / total, kept = behind / total;
        pixel[0] = static_cast<uint8_t>(saturated(color.r) * own + pixel[0] * kept + 0.5f);
        pixel[1] = static_cast<uint8_t>(saturated(color.g) * own + pixel[1] * kept + 0.5f);
        pixel[2] = static_cast<uint8_t>(saturated(color.b) * own + pixel[2] * kept + 0.5f);
        pixel[3] = static_cast<uint8_t>(total * 255 + 0.5f);
    }

private:
    /// `distance` gives a point's distance from the outline, negative inside.
    template <class Distance>
    void shape(Vec2 low, Vec2 high, const Fill& fill, Distance distance);

    Bitmap& target_;
    int firstRow_ = 0, endRow_ = std::numeric_limits<int>::max();
};

}  // namespace vq
