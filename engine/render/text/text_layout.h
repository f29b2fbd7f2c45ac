#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vq {

class Bitmap;
class DrawList;
class Font;
struct GlyphImage;

/// Where text sits in its box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    const Font* font = nullptr;  ///< Read only while laying out; null is the default font.
    float size = 32;             ///< Height of the em, in the units of the box. A line is 1.15 times as high.
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::TopLeft;
    bool bold = false;
    bool italic = false;
    bool rich = true;  ///< Obey <b>, <i>, <size=N> and <color=…>. Unbalanced tags show as text.
    bool wrap = true;  ///< Break lines at the box's width, between words where possible.
    /// Wrap each paragraph into as few rows as the box's width needs, but break them at the spaces where the rows come
    /// nearest one length, as a title is set, rather than where each row runs out of room: no word is left alone on
    /// the paragraph's last row. A paragraph that cannot be so broken at its spaces wraps as without it.
    bool evenRows = false;
    bool truncate = false;  ///< Drop the lines after the first that do not fit the box's height.
    float lineSpacing = 1;  ///< Factor on the distance between lines.
    bool bestFit = false;   ///< Take the largest size from `minSize` to `size` at which the text fits the box.
    float minSize = 10;
};

/// An outline or a shadow: the letters once more, in one colour and without the emoji. Lengths are in the box's units.
struct TextHalo {
    Color color{0, 0, 0, 1};
    float width = 0;  ///< Added all round each letter; with `blur`, at most an eighth of the font size.
    float blur = 0;
    Vec2 offset;
};

/// Text shaped and placed in a box. Making one draws nothing and needs no OpenGL.
///
/// Letters are distance fields, so a layout is sharp whatever the canvas scale or the viewer's distance.
class TextLayout {
public:
    struct Glyph {
        Vec2 pen;  ///< On the baseline.
        float size;
        float advance;
        Color color;
        uint32_t index;   ///< In its face.
        uint32_t offset;  ///< Of its first byte in the source text.
        uint16_t face;
        bool italic;
        bool blank;
    };

    struct Line {
        size_t firstGlyph, endGlyph;
        size_t firstByte, endByte;
        float left, width, top, height;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// Width and height that the text needs, wrapped at `width` if the style wraps and `width` is above 0.
    /// Best fit is ignored. An empty text is one line high.
    static Vec2 measure(std::string_view text, const TextStyle& style, float width = 0);

    Vec2 size() const { return size_; }           ///< Of the lines together.
    float fontSize() const { return fontSize_; }  ///< The style's, or what best fit chose.
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }

    /// The place of a caret before byte `offset` of the source text: no width, as high as its line.
    Rect caret(size_t offset) const;
    /// The byte offset of the caret place nearest to a point.
    size_t offsetAt(Vec2 point) const;

    /// Adds the glyphs, y up, with their colours multiplied by `tint` (emoji take only its alpha).
    /// Rasterises those not yet in the atlas, so call it only when pixels are wanted.
    void draw(DrawList& list, Color tint = Color(1, 1, 1, 1)) const;
    /// Call before `draw`.
    void drawHalo(DrawList& list, const TextHalo& halo) const;

    /// Paints onto a bitmap, whose pixels (origin bottom left) are the box's units.
    void paint(Bitmap& target) const;
    void paintHalo(Bitmap& target, const TextHalo& halo) const;

    /// A glyph's picture and its place in the atlas, as the first `draw` found them; both stay where they are.
    struct Placed {
        const GlyphImage* image;
        size_t page;
        Vec2 uvLow, uvHigh;
    };

    /// The quads of the last draw of the letters and of the halo, which a text drawn again at every frame with the same
    /// tint draws as they are. Copies share them, as they draw the same.
    struct Drawn;

private:
    friend const std::vector<Placed>& placedGlyphs(const TextLayout& layout);
    friend Drawn& drawnQuads(const TextLayout& layout);

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    Vec2 size_;
    float fontSize_ = 0;
    mutable std::vector<Placed> placed_;  ///< empty until drawn, then one for each glyph
    mutable std::shared_ptr<Drawn> drawn_;
};

/// The text as a reader sees it: without the tags that rich text obeys.
std::string withoutTags(std::string_view text);

}  // namespace vq
