/*
 * Lays out short texts and checks what comes back: the bytes on each row, sizes, carets, glyphs,
 * painted ink and the quads of a draw. Three helpers reduce a layout to something comparable: rows
 * as pieces of the source text, a count of inked pixels, or a draw list flattened to numbers.
 * Faces, shaped runs and kept measures outlive each test, so a test that depends on a first draw
 * needs letters of its own.
 */
#include "engine/render/text/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/text/font.h"
#include "engine/render/text/typeface.h"

namespace vq {
namespace {

using TextLines = std::vector<std::string>;

// The rows as slices of the source. A row's `endByte` stops before its line feed but after its
// trailing spaces, so expected rows keep the space they broke at. The box's height plays no part
// unless the style truncates or fits.
TextLines wrappedLines(std::string_view text, float width, const TextStyle& style = {.size = 10}) {
    TextLines result;
    const TextLayout layout(text, style, Rect(0, 0, width, 100));
    for (const TextLayout::Line& line : layout.lines()) {
        result.emplace_back(text.substr(line.firstByte, line.endByte - line.firstByte));
    }
    return result;
}

int inkOf(std::string_view text, const TextStyle& style = {}) {
    Bitmap page(200, 50);
    TextLayout(text, style, Rect(0, 0, 200, 50)).paint(page);
    int inked = 0;
    for (int i = 0; i < 200 * 50; ++i) inked += page.pixel(i % 200, i / 200).a > 0.5f;
    return inked;
}

/// Each batch's texture and the places, texture points and colours of its corners.
std::vector<std::pair<const Texture*, std::vector<float>>> quadsOf(const DrawList& list) {
    // Textures compare by address and corners by exact floats, so two equal results lie on the
    // same atlas pages at the same places, in the same batch order.
    std::vector<std::pair<const Texture*, std::vector<float>>> quads;
    for (const DrawList::Batch& batch : list.batches()) {
        std::vector<float>& numbers = quads.emplace_back(batch.paint.texture.pointer(), std::vector<float>()).second;
        for (const DrawList::Vertex& corner : batch.vertices) {
            numbers.insert(numbers.end(), std::begin(corner.position), std::end(corner.position));
            numbers.insert(numbers.end(), std::begin(corner.uv), std::end(corner.uv));
            numbers.insert(numbers.end(), std::begin(corner.color), std::end(corner.color));
        }
    }
    return quads;
}

TEST(TextLayoutTest, DrawsTheSameLettersAgainAfterItsHaloAndAsACopy) {
    const std::string text = "<color=#ff0000>빨강</color> ab 😀 가, <i>기울임</i> 😀";
    const TextStyle style{.size = 20};
    const Rect box(0, 0, 400, 80);
    DrawList first;
    const TextLayout fresh(text, style, box);
    fresh.draw(first, Color(1, 1, 1, 0.5f));
    ASSERT_GE(first.batches().size(), 2u);  // letters and emoji

    // The halo leaves the emoji out, and the letters drawn after it still have them.
    const TextLayout haloed(text, style, box);
    DrawList halo, afterHalo;
    haloed.drawHalo(halo, {.width = 1});
    haloed.draw(afterHalo, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(quadsOf(halo).size(), 1u);
    EXPECT_EQ(quadsOf(afterHalo), quadsOf(first));

    // Copied after a draw, so the copy starts with what that draw left in the mutable members.
    const TextLayout copy = fresh;
    DrawList again, copied;
    fresh.draw(again, Color(1, 1, 1, 0.5f));
    copy.draw(copied, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(quadsOf(again), quadsOf(first));
    EXPECT_EQ(quadsOf(copied), quadsOf(first));
}

TEST(TextLayoutTest, DrawsAgainAsAFreshLayoutWouldWhenItsTintOrHaloOrAtlasPageChanges) {
    const std::string text =
        "<color=#00ff00>퓨</color> 퓩 😀 <i>퓬</i>";  // letters of a block that other tests leave alone
    const TextStyle style{.size = 20};
    const Rect box(10, 0, 300, 60);
    const TextLayout kept(text, style, box);
    const auto drawn = [&](const TextLayout& layout, Color tint, std::optional<TextHalo> halo = {}) {
        DrawList list;
        if (halo) layout.drawHalo(list, *halo);
        layout.draw(list, tint);
        return quadsOf(list);
    };
    const auto first = drawn(kept, Color(1, 1, 1, 1));
    // Each step differs from the one before in tint or halo, and the last returns to a plain draw,
    // so quads wrongly reused from the previous step would differ from a fresh layout's.
    for (const auto& [tint, halo] : {std::pair<Color, std::optional<TextHalo>>{Color(1, 0.5f, 0, 0.5f), {}},
                                     {Color(1, 1, 1, 1), TextHalo{.width = 1, .offset = Vec2(1, -1)}},
                                     {Color(1, 1, 1, 1), TextHalo{.color = Color(1, 0, 0, 1), .offset = Vec2(2, 0)}},
                                     {Color(1, 1, 1, 1), {}}}) {
        EXPECT_EQ(drawn(kept, tint, halo), drawn(TextLayout(text, style, box), tint, halo));
    }

    // Many more letters fill the page that the first lie on, which grows or gives way to the next: the first keep
    // their places and their pictures.
    std::string many;
    // Each of these letters takes three bytes in UTF-8: the first, U+D4ED, becomes ED 93 AD. The
    // range begins after the letters of `text`.
    for (char32_t code = U'퓭'; code < U'퓭' + 150; ++code) {
        many += {char(0xe0 | code >> 12), char(0x80 | (code >> 6 & 0x3f)), char(0x80 | (code & 0x3f))};
    }
    // The result is dropped; the draw matters because it puts the new letters into the atlas.
    drawn(TextLayout(many, style, Rect(0, 0, 4000, 60)), Color(1, 1, 1, 1));
    EXPECT_EQ(drawn(kept, Color(1, 1, 1, 1)), first);
    DrawList list;
    kept.draw(list);
    const DrawList::Batch& letters = list.batches().front();
    const Bitmap page = letters.paint.texture->pixels();
    const GlyphImage& picture = Typefaces::picture(kept.glyphs()[0].face, kept.glyphs()[0].index);
    // An empty picture would make the count below compare 0 with 0 and pass.
    ASSERT_TRUE(picture.inked());
    ASSERT_EQ(page.channels(), 1);
    // The first corner is taken as the quad's low one; rounding takes the float error out of the
    // texel position.
    const int left = int(std::lround(letters.vertices[0].uv[0] * page.width()));
    const int bottom = int(std::lround(letters.vertices[0].uv[1] * page.width()));
    int same = 0;
    // The picture's first row is its lowest, so `y` climbs from the quad's bottom in both.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            same += page.row(bottom + y)[left + x] == picture.pixels[y * picture.width + x];
    }
    EXPECT_EQ(same, picture.width * picture.height);
}

TEST(TextLayoutTest, KoreanBreaksBetweenWordsAndInsideOnlyWhenItMust) {
    EXPECT_EQ(wrappedLines("용수철 저울로 무게 재기", 52), (TextLines{"용수철 ", "저울로 무게 ", "재기"}));
    // The long word first moves to a row of its own, at the space, and is split only when it
    // overflows that row too.
    EXPECT_EQ(wrappedLines("가 용수철저울로", 40), (TextLines{"가 ", "용수철저", "울로"}));
    // Each feed ends a row, so two in a row leave an empty one, and so does a feed at the very
    // end.
    EXPECT_EQ(wrappedLines("하나\n\n둘\n", 100), (TextLines{"하나", "", "둘", ""}));
    // A row takes at least one glyph even when none fits, which keeps the wrapping from looping
    // forever.
    EXPECT_EQ(wrappedLines("가나", 1), (TextLines{"가", "나"}));
}

// Even rows take as many as the greedy wrap, broken where they come nearest one length, each paragraph apart: the
// greedy wrap left "재기" alone on its last row.
TEST(TextLayoutTest, EvenRowsLeaveNoWordAloneOnAParagraphsLastRow) {
    const TextStyle even{.size = 10, .evenRows = true};
    // Counting letters and ignoring spaces, the greedy rows of 3, 5 and 2 cost 9 + 25 + 4 = 38,
    // while 3, 3 and 4 cost 9 + 9 + 16 = 34.
    EXPECT_EQ(wrappedLines("용수철 저울로 무게 재기", 52, even), (TextLines{"용수철 ", "저울로 ", "무게 재기"}));
    EXPECT_EQ(wrappedLines("용수철 저울로 무게 재기\n용수철 저울로 무게 재기", 52, even),
              (TextLines{"용수철 ", "저울로 ", "무게 재기", "용수철 ", "저울로 ", "무게 재기"}));
    EXPECT_EQ(wrappedLines("물의 상태 변화\n용수철 저울로 무게 재기", 80, even),
              (TextLines{"물의 상태 변화", "용수철 저울로 ", "무게 재기"}));
    // A middle dot or a comma after a space stays on the row before.
    EXPECT_EQ(wrappedLines("가나 다라 · 마바", 60), (TextLines{"가나 다라 · ", "마바"}));
    // With syllables of one width, breaking before or after "다라 ·" costs the same. A later break
    // replaces an earlier one only if it costs strictly less, so the earlier stands.
    EXPECT_EQ(wrappedLines("가나 다라 · 마바", 60, even), (TextLines{"가나 ", "다라 · 마바"}));
    // Where a word must break, or a row is wider than the box, the paragraph wraps as it would without.
    EXPECT_EQ(wrappedLines("가 용수철저울로", 40, even), wrappedLines("가 용수철저울로", 40));
    EXPECT_EQ(wrappedLines("가나다라마바 사", 40, even), wrappedLines("가나다라마바 사", 40));

    const TextLayout evened("용수철 저울로 무게 재기", even, Rect(0, 0, 52, 100));
    for (const TextLayout::Line& line : evened.lines()) EXPECT_LE(line.width, 52);
    EXPECT_FLOAT_EQ(evened.size().x, TextLayout::measure("용수철 저울로 무게 재기", even, 52).x);
    EXPECT_LT(evened.size().x, TextLayout::measure("용수철 저울로 무게 재기", {.size = 10}, 52).x);
}

TEST(TextLayoutTest, MeasuresWhatItLaysOut) {
    const TextStyle style{.size = 46};
    const Vec2 line = TextLayout::measure("물의 상태 변화", style);
    // 46 * 1.15 = 52.9.
    EXPECT_LE(line.y, 53);
    // The box is exactly as wide as the measure; the small slack in the wrapping limit keeps
    // rounding from breaking the line.
    EXPECT_EQ(TextLayout("물의 상태 변화", style, Rect(0, 0, line.x, 0)).lines().size(), 1u);
    EXPECT_FLOAT_EQ(TextLayout::measure("물의 상태 변화", style, line.x - 1).y, 2 * line.y);
    EXPECT_FLOAT_EQ(TextLayout::measure("물\u200b의 상태 변화", style).x, line.x);

    const TextLayout corner("물", {.size = 20, .align = TextAlign::BottomRight}, Rect(10, 5, 100, 50));
    // Byte 3 is the end of the one three-byte letter, so its caret stands at the box's right edge,
    // 10 + 100. The line is 23 high and its top lies at 28, which puts the caret's foot at 5.
    EXPECT_FLOAT_EQ(corner.caret(3).x, 110);
    EXPECT_FLOAT_EQ(corner.caret(3).y, 5);
    // Beyond the middle of the last glyph the answer is the line's end; left of the first glyph it
    // is that glyph's own offset.
    EXPECT_EQ(corner.offsetAt({109, 10}), 3u);
    EXPECT_EQ(corner.offsetAt({0, 10}), 0u);
}

TEST(TextLayoutTest, BestFitShrinksRatherThanBreakAWord) {
    const TextLayout fitted("시작하기", {.size = 40, .bestFit = true}, Rect(0, 0, 100, 200));
    EXPECT_EQ(fitted.lines().size(), 1u);
    // Nine halvings of the range from 10 to 40 end within 0.06 of the largest size that fits, so
    // the width falls just short of the box's 100.
    EXPECT_NEAR(fitted.size().x, 99.5f, 0.7f);
    // Three rows of 11.5 need 34.5; two need 23 and fit in 25.
    EXPECT_EQ(TextLayout("가\n나\n다", {.size = 10, .truncate = true}, Rect(0, 0, 50, 25)).lines().size(), 2u);
}

TEST(TextLayoutTest, TagsNestAndBrokenOnesShowAsText) {
    const TextLayout layout("<color=#FF000080>가<size=64><color=blue>나</color></size>다</color>", {}, {});
    ASSERT_EQ(layout.glyphs().size(), 3u);
    EXPECT_EQ(layout.glyphs()[1].color.b, 1);
    // The tag's 64 is kept as a factor of 2 on the style's 32 and multiplied back when the glyph
    // is placed.
    EXPECT_EQ(layout.glyphs()[1].size, 64);
    EXPECT_EQ(layout.glyphs()[2].color.r, 1);
    EXPECT_NEAR(layout.glyphs()[2].color.a, 0.5f, 0.01f);
    EXPECT_GT(inkOf("<b>가</b>"), inkOf("가"));

    for (const char* text :
         {"<b>가", "가</i>", "1 < 2 > 0", "<size=x>가</size>", "<color=#12>가</color>", "<br>", "<"}) {
        EXPECT_EQ(withoutTags(text), text);
    }
    // The closing tag pairs with the nearer opening one, which leaves the outer one as text.
    EXPECT_EQ(withoutTags("<b><b>가</b>"), "<b>가");
    EXPECT_EQ(TextLayout("<b>가</b>", {.rich = false}, {}).glyphs().size(), 8u);
}

TEST(TextLayoutTest, SignsRareSyllablesAndInvalidBytesAllShow) {
    for (const char* text :
         {"㏊", "①", "○", "→", "℃", "₂", "똠", "뷁", "水", "🍎", "\xff", "\xea\xb0", "\xed\xa0\x80"}) {
        EXPECT_GT(inkOf(text), 10) << text;
        // Glyph 0 is the one a face shows for a character it lacks.
        EXPECT_NE(TextLayout(text, {}, {}).glyphs().at(0).index, 0u) << text;
    }
    EXPECT_EQ(inkOf("\u200b\r\t"), 0);
    // Joiners, selectors and keycap marks take the face of the character before them, so the whole
    // sequence reaches the shaper as one run and can merge.
    for (const char* sequence : {"👩‍🔬", "🇰🇷", "1️⃣", "⚖️"}) {
        EXPECT_EQ(TextLayout(sequence, {}, {}).glyphs().size(), 1u) << sequence;
    }
}

TEST(TextLayoutTest, ABrokenFontFallsBackToItsFamily) {
    const auto font = make<Font>();
    EXPECT_FALSE(font->load("not a font"));
    EXPECT_EQ(inkOf("가나", {.font = font.pointer()}), inkOf("가나"));
}

TEST(TextLayoutTest, AMeasureKeptForATextHoldsOnlyForItsFacesSizeAndWidth) {
    const auto mono = make<Font>();
    mono->family = "mono";
    const struct {
        const char* text;
        TextStyle style;
        float width;
    } cases[] = {
        {"Wide words", {.size = 20}, 0},
        {"Wide words", {.font = mono.pointer(), .size = 20}, 0},
        {"Wide words", {.size = 20, .bold = true}, 0},
        {"Wide <b>words</b>", {.size = 20}, 0},
        {"Wide <b>words</b>", {.size = 20, .rich = false}, 0},
        {"Wide words", {.size = 30}, 0},
        {"Wide words", {.size = 20}, 60},
        {"Wide words", {.size = 20, .lineSpacing = 2}, 60},
        {"Wide words", {.size = 20, .wrap = false}, 60},
    };
    // The first round fills the kept measures and the second reads them. The layout beside each
    // never consults them, so an entry shared by texts that differ would show.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [text, style, width] : cases) {
            const Vec2 laidOut = TextLayout(text, style, Rect(0, 0, width, 0)).size();
            const Vec2 measured = TextLayout::measure(text, style, width);
            EXPECT_FLOAT_EQ(measured.x, laidOut.x) << text << " " << width << " " << round;
            EXPECT_FLOAT_EQ(measured.y, laidOut.y) << text << " " << width << " " << round;
        }
    }
    // Were both faces equally wide, the case with the mono font could not tell whether the face is
    // part of the key.
    EXPECT_NE(TextLayout::measure("Wide words", {.font = mono.pointer(), .size = 20}).x,
              TextLayout::measure("Wide words", {.size = 20}).x);
}

}  // namespace
}  // namespace vq
