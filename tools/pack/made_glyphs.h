#pragma once

#include <filesystem>

namespace vq::pack {

/// The common characters that the default family's pictures are made of ahead: printable ASCII, the Hangul letters
/// and the 2,350 syllables of the Korean standard set, and some signs that lessons write.
std::u32string commonCharacters();

/// Makes the file of glyph pictures again unless it holds for the faces as they are now. False if it cannot be
/// written.
bool writeMadeGlyphs(const std::filesystem::path& file);

}  // namespace vq::pack
