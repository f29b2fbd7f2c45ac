#include "engine/render/text/typeface.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"

namespace vq {
namespace {

TEST(MadeGlyphs, HoldOnlyForTheFontFilesAsTheyAreAndForPicturesMadeAsNow) {
    const std::string made = Typefaces::madeGlyphs(std::u32string_view(U"A뷁"));
    const std::string file = (std::filesystem::temp_directory_path() / "velquin-made-glyphs-test").string();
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

}  // namespace
}  // namespace vq
