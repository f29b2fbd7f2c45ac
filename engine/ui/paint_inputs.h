#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vq {

/// All that a canvas's painting was made from, word by word: two paintings from equal inputs leave the same marks.
struct PaintInputs {
    std::vector<uint64_t> words;

    /// A value of no padding, as its bits.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void add(const T& value) {
        constexpr size_t count = (sizeof(T) + sizeof(uint64_t) - 1) / sizeof(uint64_t);
        const size_t at = words.size();
        words.resize(at + count, 0);
        std::memcpy(&words[at], &value, sizeof(T));
    }
};

}  // namespace vq
