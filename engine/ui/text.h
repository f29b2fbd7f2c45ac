#pragma once

#include <optional>
#include <utility>

#include "engine/render/text/font.h"
#include "engine/ui/graphic.h"

namespace vq {

/// Text in a rectangle: dark, centred, wrapped and 28 units high at first. In scene text: `text: 안녕`.
class Text : public Graphic {
public:
    Text();

    const String& text() const { return text_; }
    void setText(const String& text) { restyle(text_, text); }
    float fontSize() const { return style_.size; }
    void setFontSize(float size) { restyle(style_.size, size); }
    Shared<Font> font() const { return font_; }
    void setFont(Shared<Font> font) { restyle(font_, font); }
    Align align() const { return style_.align; }
    void setAlign(Align align) { restyle(style_.align, align); }
    bool bold() const { return style_.bold; }
    void setBold(bool bold) { restyle(style_.bold, bold); }
    bool italic() const { return style_.italic; }
    void setItalic(bool italic) { restyle(style_.italic, italic); }
    bool richText() const { return style_.rich; }
    /// Obeys <b>, <i>, <size=N> and <color=…>; on at first.
    void setRichText(bool rich) { restyle(style_.rich, rich); }
    bool wrap() const { return style_.wrap; }
    void setWrap(bool wrap) { restyle(style_.wrap, wrap); }
    bool evenRows() const { return style_.evenRows; }
    /// Breaks each wrapped paragraph at the spaces where its rows come nearest one length, in as few rows as without.
    void setEvenRows(bool even) { restyle(style_.evenRows, even); }
    bool truncate() const { return style_.truncate; }
    /// Drops the lines that do not fit the height.
    void setTruncate(bool truncate) { restyle(style_.truncate, truncate); }
    float lineSpacing() const { return style_.lineSpacing; }
    /// A factor; at 1 a line is 1.15 times the font size.
    void setLineSpacing(float factor) { restyle(style_.lineSpacing, factor); }
    bool bestFit() const { return style_.bestFit; }
    /// Shrinks the letters, down to `minFontSize`, until the text fits.
    void setBestFit(bool shrink) { restyle(style_.bestFit, shrink); }
    float minFontSize() const { return style_.minSize; }
    void setMinFontSize(float size) { restyle(style_.minSize, size); }

    /// On one line, apart from its own line feeds. Right at once after any change, as is the height.
    float preferredWidth();
    /// Wrapped at the rectangle's width.
    float preferredHeight();
    /// The text as a reader sees it, without tags.
    String plainText() const;
    /// The lines and letters as placed in the rectangle.
    const TextLayout& layout();

    float contentLength(Axis axis) override;
    bool addPaintInputs(PaintInputs& inputs) override;

protected:
    void draw(DrawList& list, Rect rect) override;
    void drawHalo(DrawList& list, Rect rect, const TextHalo& halo) override;

private:
    template <class T>
    void restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        forgetLayout();
    }
    void forgetLayout();
    /// Forgets the layout and the sizes if the font gives other faces than it did: its family is a field of its own.
    void followFont();
    const TextStyle& style();

    String text_;
    Shared<Font> font_;
    TextStyle style_;

    std::optional<TextLayout> layout_;
    uint64_t restyles_ = 0;              ///< counts the layouts forgotten: the text, its style or its font changed
    std::pair<int, int> faces_{-1, -1};  // the font's, plain and bold, as the layout and the sizes were made with
    Rect layoutRect_;
    std::optional<float> width_;
    std::optional<Vec2> wrappedSize_;  // the width asked for and the height found

    VQ_EXPOSE(Text, text, setText, fontSize, setFontSize, font, setFont, align, setAlign, bold, setBold, italic,
              setItalic, richText, setRichText, wrap, setWrap, evenRows, setEvenRows, truncate, setTruncate,
              lineSpacing, setLineSpacing, bestFit, setBestFit, minFontSize, setMinFontSize)
};

}  // namespace vq
