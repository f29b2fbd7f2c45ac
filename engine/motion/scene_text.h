#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"

// Lenient readers for the free-form values of clips and states.
namespace vq {

/// In written order; none for anything but a map.
std::vector<std::pair<std::string, Value>> membersOf(const Value& map);
/// A single value counts as a list of one, and null as an empty one.
std::vector<Value> entriesOf(const Value& list);
std::optional<float> numberIn(const Value& value);
std::optional<float> numberInText(std::string_view text);
/// Of a text, number or switch.
std::string textIn(const Value& value);
/// What an argument written inside a call stands for: a number, a switch, a list of numbers or a text.
Value literalIn(std::string_view text);

std::string trimmedText(std::string_view text);
std::vector<std::string> splitAt(std::string_view text, std::string_view separator);

}  // namespace vq
