/*
 * Builds colours from hue, saturation and value, and from text. Text with a leading # goes to the
 * digit reader, other text to a table of names, and bad input gives an empty result.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/text.h"

namespace vq {
namespace {

constexpr std::pair<StringView, Color> namedColors[] = {
    {"white", Color::white}, {"black", Color::black},     {"clear", Color::clear}, {"gray", Color::gray},
    {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},   {"yellow", Color::yellow},
    {"cyan", Color::cyan},   {"magenta", Color::magenta},
};

std::optional<Color> parseDigits(StringView digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return {};
    // Short forms spend one digit per channel and divide by 15, so "8" gives 8/15, the same level
    // as "88" with 136/255.
    const size_t width = count > 4 ? 2 : 1;
    Vec4 channels(1, 1, 1, 1);
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        unsigned level = 0;
        const char* end = digits.data() + width;
        if (std::from_chars(digits.data(), end, level, 16).ptr != end) return {};
        channels[channel] = level / (width == 2 ? 255.0f : 15.0f);
    }
    return Color(channels);
}

}  // namespace

Color Color::hsv(float hue, float saturation, float value) {
    // At hue 0, red gets sector 5, where min(5, -1) clamps to 0 and leaves the full value; green
    // gets sector 3, where min(3, 1) is 1 and leaves value * (1 - saturation).
    const auto channel = [&](float sectorOffset) {
        const float sector = repeat(hue * 6 + sectorOffset, 6);
        return value * (1 - saturation * clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::parse(StringView text) {
    if (text.starts_with('#')) return parseDigits(text.substr(1));
    for (const auto& [name, color] : namedColors) {
        if (equalsIgnoringCase(name, text)) return color;
    }
    return {};
}

}  // namespace vq
