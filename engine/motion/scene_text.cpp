/*
 * Reads the loosely typed values of clips and calls, turning maps, lists, numbers and texts into
 * plain C++ types. `literalIn` builds on the trimming, splitting and number reading here.
 */
#include "engine/motion/scene_text.h"

#include <charconv>
#include <cmath>

namespace vq {

std::vector<std::pair<std::string, Value>> membersOf(const Value& map) {
    std::vector<std::pair<std::string, Value>> result;
    if (!map.isMap()) return result;
    for (int i = 0; i < map.size(); ++i) result.emplace_back(map.keys()[i], map[i]);
    return result;
}

std::vector<Value> entriesOf(const Value& list) {
    if (list.isNull()) return {};
    if (!list.isList()) return {list};
    return {list.items().begin(), list.items().end()};
}

std::optional<float> numberInText(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a finite number: "1.5s", " 2", an empty text and "inf" give none.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
    return number;
}

std::optional<float> numberIn(const Value& value) {
    if (value.isNumber()) return value.asFloat();
    return value.isText() ? numberInText(value.asText()) : std::nullopt;
}

std::string textIn(const Value& value) {
    if (value.isBool()) return value.asBool() ? "true" : "false";
    return value.toText();
}

Value literalIn(std::string_view written) {
    const std::string text = trimmedText(written);
    if (text == "true" || text == "false") return Value(text == "true");
    if (const auto number = numberInText(text)) return Value(*number);
    // Quotes keep a number or switch as text, so "5" in quotes is not the number 5. The size check
    // stops a lone quote from closing itself.
    if (text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0])
        return Value(text.substr(1, text.size() - 2));
    if (!text.starts_with('[') || !text.ends_with(']')) return Value(text);
    Value list = Value::list();
    // Items are read by the same rules, and a comma splits even inside quotes.
    for (const std::string& item : splitAt(text.substr(1, text.size() - 2), ",")) list.add(literalIn(item));
    return list;
}

std::string trimmedText(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Strips spaces but not tabs or line breaks.
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty, or the loop would not advance. Empty pieces are kept:
    // "a,,b" gives three.
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
        pieces.push_back(trimmedText(text.substr(0, at)));
    }
    pieces.push_back(trimmedText(text));
    return pieces;
}

}  // namespace vq
