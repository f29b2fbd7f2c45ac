#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/render/text/font.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/typeface.h"

namespace vq {
namespace {

constexpr float lineHeight = 1.15f;  // ems
constexpr float lineAscent = 0.92f;
constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr char32_t zeroWidthSpace = 0x200B, emojiSelector = 0xFE0F, textSelector = 0xFE0E;

bool isBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == zeroWidthSpace; }

/// Width in spaces of a character that has no ink; negative for any other.
int blankWidth(char32_t c) {
    if (c == ' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A)) return 1;
    if (c == '\t' || c == 0x3000 || c == 0x3164) return 4;
    if (c < 0x20 || c == 0x7F || c == zeroWidthSpace || c == 0xFEFF) return 0;
    return -1;
}

/// Whether the character modifies the one before it, and so must come from the same face.
bool isAttached(char32_t c) {
    return c == 0x200D || c == emojiSelector || c == textSelector || c == 0x20E3 || (c >= 0x300 && c <= 0x36F) ||
           (c >= 0x1160 && c <= 0x11FF) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F);
}

/// Signs that a text face draws better than the emoji face does, unless a selector asks for the emoji.
bool isTextSign(char32_t c) {
    return c < 0x2300 || std::u32string_view(U"▶◀▪▫◻◼♠♣♥♦♀♂☎☑✔✖➡⬅⬆⬇♨Ⓜ〰").find(c) != std::u32string_view::npos;
}

/// Whether a line may end after the character although no space follows. Hangul is kept whole from space to space.
bool allowsBreakAfter(char32_t c) {
    return isBreakingSpace(c) || c == 0xB7 || (c >= 0x3040 && c <= 0x30FF) || c == 0x3001 || c == 0x3002;
}

/// A shaped glyph whose lengths are in ems and whose size is a factor on the font size.
struct Piece {
    TextLayout::Glyph glyph;
    char32_t code;
};

std::vector<int> chooseFaces(const std::vector<StyledChar>& text, const TextStyle& style) {
    std::vector<int> faces(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code, next = i + 1 < text.size() ? text[i + 1].code : 0;
        const bool bold = style.bold || text[i].bold;
        const int preferred = style.font ? style.font->face(bold) : Typefaces::family("", bold);
        const bool mayBeEmoji = next == emojiSelector || (next != textSelector && !isTextSign(code));
        const bool isHangul = code >= 0xAC00 && code <= 0xD7A3;
        if (i > 0 && (isAttached(code) || (text[i - 1].code == 0x200D && faces[i - 1] == Typefaces::emoji))) {
            faces[i] = faces[i - 1];
        } else if (blankWidth(code) >= 0) {
            faces[i] = preferred;
        } else if (mayBeEmoji && !isHangul && Typefaces::has(Typefaces::emoji, code)) {
            faces[i] = Typefaces::emoji;
        } else {
            faces[i] = Typefaces::covering(code, preferred, bold);
        }
    }
    return faces;
}

std::vector<Piece> shapeText(std::string_view source, const TextStyle& style) {
    const std::vector<StyledChar> text = parseText(source, style.rich);
    const std::vector<int> faces = chooseFaces(text, style);
    std::vector<Piece> pieces;
    std::vector<char32_t> run;
    for (size_t first = 0; first < text.size(); first += run.size()) {
        run.clear();
        for (size_t i = first; i < text.size() && faces[i] == faces[first]; ++i) {
            run.push_back(blankWidth(text[i].code) >= 0 ? U' ' : text[i].code);
        }
        for (const ShapedGlyph& shaped : Typefaces::shape(faces[first], run)) {
            const StyledChar& character = text[first + shaped.character];
            const int spaces = blankWidth(character.code);
            Color color = character.color.value_or(style.color);
            if (character.color) color.a *= style.color.a;
            const TextLayout::Glyph glyph{.pen = shaped.shift,
                                          .size = character.size && style.size > 0 ? *character.size / style.size : 1,
                                          .advance = spaces >= 0 ? shaped.advance * spaces : shaped.advance,
                                          .color = color,
                                          .index = shaped.index,
                                          .offset = character.offset,
                                          .face = static_cast<uint16_t>(faces[first]),
                                          .italic = style.italic || character.italic,
                                          .blank = spaces >= 0};
            pieces.push_back({glyph, character.code});
        }
    }
    return pieces;
}

struct Paragraphs {
    std::vector<TextLayout::Line> lines;  // `top` counts down from 0; bytes and `left` are not set
    Vec2 size;
    bool brokeWord = false;
};

/// The rows of one paragraph, `first` to `end` of the pieces, wrapped at `limit`.
struct Row {
    size_t first, end;
    bool wrapped;
};

/// The paragraph's rows broken again at its spaces into as many rows as `rows` has, each no wider than `limit`, where
/// the sum of the squares of their widths is least: with their total fixed, where they come nearest one length.
/// Unchanged if no such breaks are found.
void evenOut(std::vector<Row>& rows, const std::vector<Piece>& pieces, float fontSize, float limit) {
    const size_t first = rows.front().first, end = rows.back().end, count = rows.size();
    if (count < 2) return;
    const auto advanceOf = [&](size_t i) { return pieces[i].glyph.advance * pieces[i].glyph.size * fontSize; };
    std::vector<float> before(end - first + 1, 0);  // the advances before each piece, from the paragraph's start
    for (size_t i = first; i < end; ++i) before[i - first + 1] = before[i - first] + advanceOf(i);
    // A row may start at the paragraph's start and after a space that no other space follows, unless a comma or a
    // middle dot does, which belongs to the row before.
    std::vector<size_t> starts{first};
    for (size_t i = first + 1; i < end; ++i) {
        const char32_t code = pieces[i].code;
        if (isBreakingSpace(pieces[i - 1].code) && !isBreakingSpace(code) && code != '\n' && code != ',' &&
            code != 0xB7) {
            starts.push_back(i);
        }
    }
    if (starts.size() < count) return;
    const auto widthOf = [&](size_t from, size_t to) {  // without the blanks that end the row
        while (to > from && pieces[to - 1].glyph.blank) --to;
        return before[to - first] - before[from - first];
    };
    // cost[r][s]: the least sum of squares of r + 1 rows from the paragraph's start up to the start `s`.
    constexpr float none = std::numeric_limits<float>::infinity();
    const size_t breaks = starts.size();
    std::vector<std::vector<float>> cost(count, std::vector<float>(breaks + 1, none));
    std::vector<std::vector<size_t>> from(count, std::vector<size_t>(breaks + 1, 0));
    const auto stop = [&](size_t s) { return s < breaks ? starts[s] : end; };
    for (size_t s = 1; s <= breaks; ++s) {
        const float width = widthOf(first, stop(s));
        if (width <= limit) cost[0][s] = width * width;
    }
    for (size_t r = 1; r < count; ++r) {
        for (size_t s = r + 1; s <= breaks; ++s) {
            for (size_t t = r; t < s; ++t) {
                if (cost[r - 1][t] == none) continue;
                const float width = widthOf(starts[t], stop(s));
                if (width > limit) continue;
                if (const float total = cost[r - 1][t] + width * width; total < cost[r][s]) {
                    cost[r][s] = total;
                    from[r][s] = t;
                }
            }
        }
    }
    if (cost[count - 1][breaks] == none) return;
    const bool lastWrapped = rows.back().wrapped;
    size_t s = breaks;
    for (size_t r = count; r-- > 0;) {
        const size_t t = r > 0 ? from[r][s] : 0;
        rows[r] = {starts[t], stop(s), r + 1 < count || lastWrapped};
        s = t;
    }
}

Paragraphs breakLines(const std::vector<Piece>& pieces, float fontSize, float width, float spacing, bool even) {
    Paragraphs result;
    float top = 0;
    const auto addLine = [&](size_t first, size_t end, bool wrapped) {
        size_t inked = end;
        while (wrapped && inked > first && pieces[inked - 1].glyph.blank) --inked;
        float lineWidth = 0, largest = first == end ? 1 : 0;
        for (size_t i = first; i < end; ++i) {
            const TextLayout::Glyph& glyph = pieces[i].glyph;
            if (i < inked) lineWidth += glyph.advance * glyph.size * fontSize;
            if (pieces[i].code != '\n' || i == first) largest = std::max(largest, glyph.size);
        }
        const float height = largest * fontSize * lineHeight;
        result.lines.push_back({first, end, 0, 0, 0, lineWidth, top, height});
        result.size = {std::max(result.size.x, lineWidth), height - top};
        top -= height * spacing;
    };

    const float limit = width * 1.0001f;  // a box made as wide as the text measures must hold it
    size_t first = 0, lastBreak = 0;
    float x = 0, xAtBreak = 0;
    std::vector<Row> paragraph;  // its rows so far
    bool brokeWord = false;      // within it
    const auto endParagraph = [&](size_t end, bool wrapped) {
        paragraph.push_back({first, end, wrapped});
        if (even && !brokeWord) evenOut(paragraph, pieces, fontSize, limit);
        for (const Row& row : paragraph) addLine(row.first, row.end, row.wrapped);
        paragraph.clear();
        brokeWord = false;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& [glyph, code] = pieces[i];
        const float advance = glyph.advance * glyph.size * fontSize;
        if (code == '\n') {
            endParagraph(i + 1, x > limit);
            first = i + 1;
            x = 0;
            continue;
        }
        while (x + advance > limit && i > first && advance > 0 && !isBreakingSpace(code)) {
            const bool atWord = lastBreak > first;
            brokeWord |= !atWord;
            result.brokeWord |= !atWord;
            paragraph.push_back({first, atWord ? lastBreak : i, true});
            first = atWord ? lastBreak : i;
            x = atWord ? x - xAtBreak : 0;
        }
        x += advance;
        if (allowsBreakAfter(code)) {
            lastBreak = i + 1;
            xAtBreak = x;
        }
    }
    endParagraph(pieces.size(), x > limit);
    return result;
}

/// The largest size that fits, preferring one at which no word is broken.
float bestSize(const std::vector<Piece>& pieces, const TextStyle& style, Vec2 room) {
    const float smallest = std::min(style.minSize, style.size);
    for (const bool mayBreakWords : {false, true}) {
        const auto fits = [&](float size) {
            const Paragraphs text =
                breakLines(pieces, size, style.wrap ? room.x : unlimited, style.lineSpacing, style.evenRows);
            return text.size.x <= room.x * 1.001f && text.size.y <= room.y * 1.001f &&
                   (mayBreakWords || !text.brokeWord);
        };
        if (fits(style.size)) return style.size;
        if (!fits(smallest)) continue;
        float low = smallest, high = style.size;
        for (int step = 0; step < 9; ++step) {
            const float middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    }
    return smallest;
}

/// Everything that a measure reads. The same texts are measured again whenever the screen that shows them is made
/// again, as the catalogue is after each lesson.
struct Measured {
    std::string text;
    int regularFace, boldFace;
    float size, limit, lineSpacing;
    bool bold, rich, evenRows;

    bool operator==(const Measured&) const = default;
};

struct MeasuredHash {
    size_t operator()(const Measured& key) const {
        size_t hash = std::hash<std::string>{}(key.text);
        for (const size_t part :
             {std::hash<int>{}(key.regularFace), std::hash<int>{}(key.boldFace), std::hash<float>{}(key.size),
              std::hash<float>{}(key.limit), std::hash<float>{}(key.lineSpacing),
              size_t{key.evenRows} << 2 | size_t{key.bold} << 1 | size_t{key.rich}}) {
            hash = hash * 31 + part;
        }
        return hash;
    }
};

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
    const std::vector<Piece> pieces = shapeText(text, style);
    fontSize_ = style.bestFit ? bestSize(pieces, style, {box.width, box.height}) : style.size;
    const float width = style.wrap && box.width > 0 ? box.width : unlimited;
    lines_ = breakLines(pieces, fontSize_, width, style.lineSpacing, style.evenRows).lines;
    while (style.truncate && lines_.size() > 1 && lines_.back().height - lines_.back().top > box.height * 1.001f) {
        lines_.pop_back();
    }
    size_.y = lines_.back().height - lines_.back().top;

    const int column = static_cast<int>(style.align) % 3, row = static_cast<int>(style.align) / 3;
    const float top = box.y + box.height - (box.height - size_.y) * row / 2;
    const auto byteOf = [&](size_t i) { return i < pieces.size() ? pieces[i].glyph.offset : text.size(); };
    glyphs_.reserve(pieces.size());
    for (Line& line : lines_) {
        size_.x = std::max(size_.x, line.width);
        line.left = box.x + (box.width - line.width) * column / 2;
        line.top += top;
        line.firstByte = byteOf(line.firstGlyph);
        const bool endsInFeed = line.endGlyph > line.firstGlyph && pieces[line.endGlyph - 1].code == '\n';
        line.endByte = byteOf(line.endGlyph - endsInFeed);
        Vec2 pen{line.left, line.top - line.height * lineAscent / lineHeight};
        for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
            Glyph& glyph = glyphs_.emplace_back(pieces[i].glyph);
            glyph.size *= fontSize_;
            glyph.advance *= glyph.size;
            glyph.pen = pen + glyph.pen * glyph.size;
            pen.x += glyph.advance;
        }
    }
}

// A face's glyphs and their advances never change, so a measure holds as long as the text's faces are the same.
Vec2 TextLayout::measure(std::string_view text, const TextStyle& style, float width) {
    constexpr size_t mostKept = 4096;
    thread_local std::unordered_map<Measured, Vec2, MeasuredHash> kept;
    const float limit = style.wrap && width > 0 ? width : unlimited;
    const auto faceOf = [&](bool bold) { return style.font ? style.font->face(bold) : Typefaces::family("", bold); };
    Measured key{std::string(text), faceOf(false), faceOf(true), style.size,    limit,
                 style.lineSpacing, style.bold,    style.rich,   style.evenRows};
    if (const auto known = kept.find(key); known != kept.end()) return known->second;
    const Vec2 size = breakLines(shapeText(text, style), style.size, limit, style.lineSpacing, style.evenRows).size;
    if (kept.size() >= mostKept) kept.clear();
    kept.emplace(std::move(key), size);
    return size;
}

Rect TextLayout::caret(size_t offset) const {
    if (lines_.empty()) return {};
    const Line* line = &lines_.front();
    for (const Line& candidate : lines_) {
        if (candidate.firstByte <= offset) line = &candidate;
    }
    float x = line->left;
    for (size_t i = line->firstGlyph; i < line->endGlyph && glyphs_[i].offset < offset; ++i) x += glyphs_[i].advance;
    return {x, line->top - line->height, 0, line->height};
}

size_t TextLayout::offsetAt(Vec2 point) const {
    if (lines_.empty()) return 0;
    const Line* line = &lines_.front();
    for (const Line& candidate : lines_) {
        if (point.y <= candidate.top) line = &candidate;
    }
    for (size_t i = line->firstGlyph; i < line->endGlyph; ++i) {
        if (point.x < glyphs_[i].pen.x + glyphs_[i].advance / 2) return glyphs_[i].offset;
    }
    return line->endByte;
}

}  // namespace vq
