#include "engine/render/text/typeface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/render/text/text_layout.h"

namespace vq {
namespace {

TEST(MadeGlyphs, HoldOnlyForTheFontFilesAsTheyAreAndForPicturesMadeAsNow) {
    const std::string made = Typefaces::madeGlyphs(std::u32string_view(U"A뷁"));
    const std::string file = Storage::path("velquin-made-glyphs-test");
    const auto holds = [&](const std::string& bytes) {
        Files::writeText(file, bytes);
        return Typefaces::useMadeGlyphs(file);
    };
    constexpr size_t header = 24, firstFaceSize = header + 8;
    EXPECT_TRUE(holds(made));
    std::string other = made;
    other.back() ^= 1;
    EXPECT_FALSE(holds(other)) << "a picture made otherwise than now";
    other = made;
    other[firstFaceSize] ^= 1;
    EXPECT_FALSE(holds(other)) << "a font file that has changed since";
    other = made;
    other[0] = 'X';
    EXPECT_FALSE(holds(other)) << "no such file";
    EXPECT_FALSE(holds(made.substr(0, made.size() - 1))) << "cut short";
    EXPECT_FALSE(holds("")) << "empty";
    EXPECT_FALSE(Typefaces::useMadeGlyphs(file + "-missing"));
    std::filesystem::remove(file);
    Typefaces::useMadeGlyphs(Storage::installDirectory() + "/data/glyphs");
}

/// Laying out and surveying the screen take a glyph's size and place alone, so a picture made ahead is read with its
/// pixels only when it is drawn, and then as it was made.
TEST(MadeGlyphs, ComeWithoutTheirPixelsUntilTheyAreDrawn) {
    const auto firstGlyph = [](std::string_view text) {
        return TextLayout(text, {.size = 40}, Rect(0, 0, 400, 100)).glyphs().at(0);
    };
    firstGlyph("x");  // reads the pictures beside the faces, which the file below then stands in for
    const std::string file = Storage::path("velquin-made-glyphs-drawn-test");
    Files::writeText(file, Typefaces::madeGlyphs(std::u32string_view(U"A")));
    ASSERT_TRUE(Typefaces::useMadeGlyphs(file));

    const TextLayout::Glyph glyph = firstGlyph("A");
    const GlyphImage& sized = Typefaces::image(glyph.face, glyph.index);
    ASSERT_TRUE(sized.inked());
    EXPECT_TRUE(sized.pixels.empty());
    const GlyphImage& drawn = Typefaces::picture(glyph.face, glyph.index);
    EXPECT_EQ(&drawn, &sized);
    ASSERT_EQ(drawn.pixels.size(), size_t(drawn.width) * size_t(drawn.height));
    EXPECT_GT(*std::ranges::max_element(drawn.pixels), 128) << "an inked middle, as made";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace vq
