#pragma once

#include <span>

#include "engine/core/codec.h"

namespace vq {

/// Patterns: F2, N0, D3, X2, or a picture such as 00, 0.0, #,###, #,0.##. Halves round away from zero.
String formatNumber(double number, StringView pattern);

String formatValues(StringView pattern, std::initializer_list<Value> arguments);
/// The same, with as many arguments as a list holds.
String formatValues(StringView pattern, std::span<const Value> arguments);

/// Fills "{0}", "{1:00}", "{2,5:F1}" and "{}" (the next argument); "{{" and "}}" are braces. Throws a Fault when an
/// argument is missing.
template <class... Args>
String formatText(StringView pattern, const Args&... arguments) {
    return formatValues(pattern, {toValue(arguments)...});
}

/// A float with up to 7 digits and no trailing zeros, "True" or "False", an enumerator's name, "(1.0, 2.0, 3.0)".
template <class T>
String toText(const T& value) {
    return toValue(value).toText();
}

}  // namespace vq
