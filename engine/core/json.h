#pragma once

#include "engine/core/codec.h"

namespace vq {

/// JSON trees are Values; `toValue` and `fromValue` map them to exposed records.
struct Json {
    static constexpr int maxDepth = 200;

    /// By `JsonReader`, which says what is taken. Throws its Fault on malformed or over-deep text.
    static Value parse(StringView text);
    static std::optional<Value> tryParse(StringView text);
    /// Compact and in member order, unless `indent` gives the blanks per level.
    static String write(const Value& value, int indent = -1);
};

}  // namespace vq
