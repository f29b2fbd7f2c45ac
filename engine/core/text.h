#pragma once

#include <optional>

#include "engine/core/list.h"

/// Text by characters: every position and count here is in characters, not bytes. A byte that is not valid UTF-8
/// counts as one character.
namespace vq {

int characterCount(StringView text);
/// Throws a Fault when the range lies outside the text. A negative count takes the rest.
String substring(StringView text, int start, int count = -1);
String characterAt(StringView text, int index);
List<String> characters(StringView text);
/// Invalid bytes become U+FFFD.
std::u32string codePoints(StringView text);
String fromCodePoint(char32_t code);
/// Whether the text holds a letter or a digit (Latin, Hangul, kana or CJK), and not only pictures (emoji) and signs.
bool hasLetters(StringView text);
/// -1 when there is none.
int indexOf(StringView text, StringView part);
int lastIndexOf(StringView text, StringView part);

bool contains(StringView text, StringView part);
String replaceAll(StringView text, StringView part, StringView replacement);
/// Keeps empty pieces.
List<String> split(StringView text, StringView separator);
String join(const List<String>& pieces, StringView separator);
String trim(StringView text);
String padLeft(StringView text, int width, char filler = ' ');
/// ASCII letters only.
String toLower(StringView text);
String toUpper(StringView text);
bool equalsIgnoringCase(StringView a, StringView b);
/// Dictionary order for titles: signs, digits, Hangul, then Latin letters whatever their case. Below, at or above 0.
int compareTitles(StringView a, StringView b);
/// What `compareTitles` compares: made once, it sorts many titles without making it again for each comparison.
std::u32string titleSortKey(StringView title);

/// Blanks around the number are allowed. The `parse` forms throw a Fault on anything else.
std::optional<int64_t> tryParseInt64(StringView text);
std::optional<int> tryParseInt(StringView text);
std::optional<double> tryParseDouble(StringView text);
std::optional<float> tryParseFloat(StringView text);
/// "True" or "False", in any case.
std::optional<bool> tryParseBool(StringView text);
int parseInt(StringView text);
float parseFloat(StringView text);

inline Bytes toBytes(StringView text) { return {text.begin(), text.end()}; }
inline String fromBytes(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace vq
