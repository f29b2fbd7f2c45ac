/*
 * Holds a colour as four floats, with channel-by-channel arithmetic and conversions from bytes,
 * hex, hue and text. The operators clamp nothing, so sums may pass 1, and they treat alpha like
 * the other three channels. Blending goes through the Vec4 form.
 */
#pragma once

#include <optional>

#include "engine/core/basics.h"
#include "engine/core/vector.h"

namespace vq {

/// On the 0..1 scale and unclamped: it saturates only when drawn. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    /// From the 0..255 scale.
    static constexpr Color bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Each in 0..1.
    static Color hsv(float hue, float saturation, float value);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or the name of one of the constants below.
    static std::optional<Color> parse(StringView text);

    // Only declared here, as the class is still incomplete inside its own body; the values follow
    // below it.
    static const Color white, black, clear, gray, red, green, blue, yellow, cyan, magenta;

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 vector() const { return {r, g, b, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Alpha is scaled too: white * 0.5f has alpha 0.5, and withAlpha(1) makes it opaque again.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(Color c) const { return vector() == c.vector(); }
};

// Yellow is not the pure mix: the name gives 1, 0.92, 0.016, while "#FF0" parses to 1, 1, 0.
inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::clear{0, 0, 0, 0},
    Color::gray{0.5f, 0.5f, 0.5f}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 0.92f, 0.016f}, Color::cyan{0, 1, 1}, Color::magenta{1, 0, 1};

constexpr Color lerpUnclamped(Color from, Color to, float t) {
    return Color(lerpUnclamped(from.vector(), to.vector(), t));
}
// Clamping t keeps the blend between the two colours; lerpUnclamped takes t as it comes.
constexpr Color lerp(Color from, Color to, float t) { return lerpUnclamped(from, to, clamp01(t)); }

}  // namespace vq
