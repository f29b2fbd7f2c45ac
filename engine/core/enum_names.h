#pragma once

#include <optional>
#include <utility>

#include "engine/core/basics.h"

namespace vq {

/// The names of an `enum class`, which need no declaration of their own. Values from -1 to 62 are found; an
/// enumeration with others says so with VQ_ENUM_RANGE.
class EnumNames {
public:
    struct Entry {
        String name;
        int value;
    };

    EnumNames(const char* signature, int lowest);

    /// By rising value.
    const std::vector<Entry>& entries() const { return entries_; }
    /// The number in decimal for a value without a name.
    String nameOf(int value) const;
    /// An exact match, else one that ignores case, hyphens and underscores ("top-left" finds TopLeft).
    std::optional<int> valueOf(StringView name) const;

private:
    std::vector<Entry> entries_;
};

/// Beside the enumeration; inside a class, write `friend` before it.
#define VQ_ENUM_RANGE(Enum, lowest, highest) \
    constexpr std::pair<int, int> vqEnumRange(Enum) { return {lowest, highest}; }

namespace detail {

constexpr std::pair<int, int> vqEnumRange(...) { return {-1, 62}; }

template <auto... values>
const char* spellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int lowest, int... steps>
const char* spellRange(std::integer_sequence<int, steps...>) {
    return spellValues<static_cast<Enum>(lowest + steps)...>();
}

template <class Enum>
const EnumNames& namesOf() {
    static_assert(!std::is_convertible_v<Enum, int>, "only an enum class has names");
    constexpr auto range = vqEnumRange(Enum{});
    static const EnumNames names(
        spellRange<Enum, range.first>(std::make_integer_sequence<int, range.second - range.first + 1>()), range.first);
    return names;
}

}  // namespace detail

template <class Enum>
const EnumNames& enumNames() {
    return detail::namesOf<Enum>();
}

template <class Enum>
String enumName(Enum value) {
    return enumNames<Enum>().nameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> parseEnum(StringView name) {
    const auto value = enumNames<Enum>().valueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace vq
