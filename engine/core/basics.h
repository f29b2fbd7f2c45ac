#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

/// UTF-8. Count and cut it by characters with the functions of text.h, never by bytes.
using String = std::string;
using StringView = std::string_view;
using Bytes = std::vector<uint8_t>;

}  // namespace vq
