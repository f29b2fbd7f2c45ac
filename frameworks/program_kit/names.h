#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// The whole number between the parentheses of a button's name, as in "Month (7)"; nothing when there is none.
inline std::optional<int> numberInName(StringView name) {
    const size_t open = name.find('(');
    const size_t close = open == StringView::npos ? StringView::npos : name.find(')', open);
    if (close == StringView::npos) return std::nullopt;
    const String inside = trim(String(name.substr(open + 1, close - open - 1)));
    if (inside.empty() || inside.size() > 9 || inside.find_first_not_of("0123456789-") != String::npos ||
        inside.find('-', 1) != String::npos || inside == "-") {
        return std::nullopt;
    }
    return std::stoi(inside);
}

}  // namespace vq::app::program_kit
