#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vq {

/// A glyph of a shaped run; lengths in ems.
struct ShapedGlyph {
    uint32_t index;
    uint32_t character;  ///< The first character of the run that it stands for.
    float advance;
    Vec2 shift;
};

/// A rasterised glyph, rows from the bottom.
struct GlyphImage {
    static constexpr int pixelsPerEm = 48;  ///< Of a distance field.
    static constexpr int spread = 6;        ///< Pixels from the edge, at 128, to where the field reaches 0 or 255.

    int width = 0, height = 0;
    bool emoji = false;
    /// A distance field, one byte each; for an emoji premultiplied RGBA. Empty until `Typefaces::picture` is asked.
    std::vector<uint8_t> pixels;
    Vec2 low, high;  ///< Corners relative to the pen, in ems.

    /// Whether it has a picture at all: a space has none, nor has a glyph too large to draw.
    bool inked() const { return width > 0 && height > 0; }
};

/// The font files, known by number, each opened at its first use and kept.
struct Typefaces {
    static constexpr int emoji = 0;

    /// The default family's face for an unknown name.
    static int family(std::string_view name, bool bold);
    /// Nothing if the bytes are no scalable font.
    static std::optional<int> add(std::string_view bytes);

    /// `preferred` if it has the character, else the first fallback that does.
    static int covering(char32_t code, int preferred, bool bold);
    static bool has(int face, char32_t code);

    static std::vector<ShapedGlyph> shape(int face, std::span<const char32_t> run);
    /// A glyph's size and place, as laying text out and a survey of the screen need them; its pixels may not be
    /// made yet.
    static const GlyphImage& image(int face, uint32_t glyph);
    /// The same with its pixels, made at the first call, for a glyph that is drawn.
    static const GlyphImage& picture(int face, uint32_t glyph);

    /// The pictures of the characters in the default family's faces, made ahead so that a launch need not make them
    /// again: what `useMadeGlyphs` reads. They hold only for the font files that they were made of.
    static std::string madeGlyphs(std::span<const char32_t> characters);
    /// From now on `image` takes a glyph's picture from the file, if it holds one for the faces as they are now. True
    /// if it does.
    static bool useMadeGlyphs(const std::string& file);
};

}  // namespace vq
