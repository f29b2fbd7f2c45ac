#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace vq {

/// A character of a text with what the tags around it ask for.
struct StyledChar {
    char32_t code = 0;
    uint32_t offset = 0;  ///< Of its first byte.
    uint32_t length = 1;  ///< In bytes.
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Decodes UTF-8, giving U+FFFD for each invalid byte. With `rich`, well-formed pairs of tags become styles.
std::vector<StyledChar> parseText(std::string_view text, bool rich);

}  // namespace vq
