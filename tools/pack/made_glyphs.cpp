/*
 * Keeps a file of ready-made glyph pictures for a fixed set of characters. The set is built in
 * code, its syllables by converting the two-byte codes of the standard set one at a time, and the
 * file is made only when `Typefaces` does not accept the one already there.
 */
#include "tools/pack/made_glyphs.h"

#include <iconv.h>

#include <system_error>

#include "engine/core/files.h"
#include "engine/render/text/typeface.h"

namespace vq::pack {

std::u32string commonCharacters() {
    std::u32string characters;
    for (char32_t code = 0x20; code < 0x7f; ++code) characters += code;
    for (char32_t code = 0x3131; code <= 0x3163; ++code) characters += code;  // letters on their own
    characters += U"·…‘’“”※○●◎△▲□■◇◆☆★→←↑↓♥♡♪℃㎝㎞㎏㎖「」『』【】〈〉《》";
    // The standard set's syllables lie in rows 0xB0 to 0xC8 of its two-byte form, 94 to a row.
    const iconv_t converter = iconv_open("UTF-32LE", "EUC-KR");
    // Without the converter the set is just shorter: the signs and letters above still get their
    // pictures.
    if (converter == iconv_t(-1)) return characters;
    for (unsigned row = 0xb0; row <= 0xc8; ++row) {
        for (unsigned cell = 0xa1; cell <= 0xfe; ++cell) {
            char in[2] = {char(row), char(cell)};
            char32_t out = 0;
            char* from = in;
            char* to = reinterpret_cast<char*>(&out);
            size_t left = sizeof in, room = sizeof out;
            // A cell counts only if it filled all four bytes of `out`; one that cannot be
            // converted is skipped.
            if (iconv(converter, &from, &left, &to, &room) != size_t(-1) && room == 0) characters += out;
        }
    }
    iconv_close(converter);
    return characters;
}

bool writeMadeGlyphs(const std::filesystem::path& file) {
    if (Typefaces::useMadeGlyphs(file.string())) return true;
    const std::u32string characters = commonCharacters();
    // Written beside and then renamed, so that a write broken off halfway leaves the old file in
    // place.
    const std::filesystem::path beside = file.string() + ".new";
    std::filesystem::create_directories(file.parent_path());
    Files::writeText(beside.string(), Typefaces::madeGlyphs(characters));
    std::error_code failed;
    std::filesystem::rename(beside, file, failed);
    return !failed && Typefaces::useMadeGlyphs(file.string());
}

}  // namespace vq::pack
