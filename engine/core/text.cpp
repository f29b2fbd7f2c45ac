/*
 * Treats text as UTF-8 bytes and steps through it with a single decoder, so counting, cutting and
 * listing characters agree on malformed input too. Searches run on bytes, and their offsets are
 * then turned into character positions. The number parsers share one template that yields nothing
 * unless the whole trimmed text is a number.
 */
#include "engine/core/text.h"

#include <charconv>

namespace vq {
namespace {

constexpr char32_t replacementCharacter = 0xfffd;

// Surrogates, 0xd800 to 0xdfff, are not characters by themselves and have no valid UTF-8 form.
bool isCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

struct Decoded {
    char32_t code = replacementCharacter;
    size_t size = 1;
};

// The text must not be empty. Malformed input yields the defaults, U+FFFD with size 1, so callers
// always move forward and try again at the very next byte.
Decoded decodeFirst(StringView text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const size_t size = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    // Bytes 0x80 to 0xbf can only follow a lead, and leads above 0xf4 would pass 0x10ffff. A
    // sequence cut off by the end of the text is refused as well.
    if (lead < 0xc0 || lead > 0xf4 || size > text.size()) return {};

    // Keeps the payload bits of the lead: size 2 masks with 0x1f, size 3 with 0x0f, size 4 with
    // 0x07. For C3 A9 that gives 3, then 3 << 6 | 0x29 = 0xe9.
    char32_t code = lead & (0x7f >> size);
    for (const char follower : text.substr(1, size - 1)) {
        if ((follower & 0xc0) != 0x80) return {};
        code = code << 6 | (follower & 0x3f);
    }
    // Indexed by size. Refuses characters written with more bytes than they need: C0 80 decodes to
    // 0, which is below 0x80.
    constexpr char32_t leastBySize[] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= leastBySize[size] && isCharacter(code) ? Decoded{code, size} : Decoded{};
}

/// How many bytes the first characters take; npos when the text has fewer.
size_t bytesOfFirst(StringView text, int count) {
    size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) offset += decodeFirst(text.substr(offset)).size;
    // A negative count never enters the loop and also ends in npos, which is how negative
    // positions get refused.
    return count == 0 ? offset : StringView::npos;
}

int toCharacterIndex(StringView text, size_t offset) {
    return offset == StringView::npos ? -1 : characterCount(text.substr(0, offset));
}

char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <class Number>
std::optional<Number> tryParseNumber(StringView text) {
    String digits = trim(text);
    // from_chars takes a minus but no plus, so one plus is removed. "+-1" keeps its plus and
    // therefore fails instead of becoming -1.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Leftover characters, as in "1.5" read as an int, fail on the stop position; empty and
    // out-of-range input fail on the error code.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

int characterCount(StringView text) {
    int count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(decodeFirst(text).size);
    return count;
}

// A start equal to the character count is still inside and gives an empty text; only a later one
// fails.
String substring(StringView text, int start, int count) {
    const size_t offset = bytesOfFirst(text, start);
    if (offset != StringView::npos) {
        const StringView rest = text.substr(offset);
        const size_t size = count < 0 ? rest.size() : bytesOfFirst(rest, count);
        if (size != StringView::npos) return String(rest.substr(0, size));
    }
    fail("the range from character " + std::to_string(start) + " lies outside a text of " +
         std::to_string(characterCount(text)) + " characters");
}

String characterAt(StringView text, int index) { return substring(text, index, 1); }

List<String> characters(StringView text) {
    std::vector<String> result;
    while (!text.empty()) {
        result.emplace_back(text.substr(0, decodeFirst(text).size));
        text.remove_prefix(result.back().size());
    }
    return result;
}

std::u32string codePoints(StringView text) {
    std::u32string codes;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        codes += first.code;
        text.remove_prefix(first.size);
    }
    return codes;
}

bool hasLetters(StringView text) {
    for (const char32_t code : codePoints(text)) {
        // The last range runs past accented Latin letters through Greek and Cyrillic.
        const bool latin = (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') ||
                           (code >= U'a' && code <= U'z') || (code >= 0xc0 && code <= 0x52f);
        // Single jamo count as well as whole syllables, so "ㄱ" (0x3131) is a letter.
        const bool hangul = (code >= 0x1100 && code <= 0x11ff) || (code >= 0x3131 && code <= 0x318e) ||
                            (code >= 0xac00 && code <= 0xd7a3);
        const bool cjk = (code >= 0x3040 && code <= 0x30ff) || (code >= 0x4e00 && code <= 0x9fff);
        if (latin || hangul || cjk) return true;
    }
    return false;
}

String fromCodePoint(char32_t code) {
    if (!isCharacter(code)) code = replacementCharacter;
    if (code < 0x80) return String(1, static_cast<char>(code));
    const size_t size = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    String bytes(size, 0);
    // Fills from the last byte backwards, six bits at a time, which leaves in the code just the
    // bits that belong in the lead byte.
    for (size_t index = size - 1; index > 0; --index, code >>= 6)
        bytes[index] = static_cast<char>(0x80 | (code & 0x3f));
    // The shift puts the length marker in the low byte, and the cast drops the rest. For U+BB3C,
    // 0xff00 >> 3 is 0x1fe0 and the code is down to 0xb, giving 0xeb before AC BC.
    bytes[0] = static_cast<char>(0xff00 >> size | code);
    return bytes;
}

int indexOf(StringView text, StringView part) { return toCharacterIndex(text, text.find(part)); }
int lastIndexOf(StringView text, StringView part) { return toCharacterIndex(text, text.rfind(part)); }
bool contains(StringView text, StringView part) { return text.find(part) != StringView::npos; }

// An empty part leaves the text as it is, because the split then returns it in one piece.
String replaceAll(StringView text, StringView part, StringView replacement) {
    return join(split(text, part), replacement);
}

List<String> split(StringView text, StringView separator) {
    std::vector<String> pieces;
    // An empty separator would be found at offset 0 forever, so it skips the loop.
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == StringView::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The remainder is added even when empty: ",가,," gives four pieces, and an empty text gives
    // one.
    pieces.emplace_back(text);
    return pieces;
}

String join(const List<String>& pieces, StringView separator) {
    String result;
    for (int index = 0; index < pieces.size(); ++index) {
        if (index > 0) result += separator;
        result += pieces[index];
    }
    return result;
}

String trim(StringView text) {
    constexpr StringView blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == StringView::npos) return {};
    return String(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

String padLeft(StringView text, int width, char filler) {
    const int count = characterCount(text);
    // The comparison keeps a text wider than the width from turning a negative difference into a
    // huge size.
    return String(width > count ? width - count : 0, filler).append(text);
}

String toLower(StringView text) {
    String result(text);
    // Going byte by byte is enough: every byte of a multibyte character is 0x80 or above and
    // passes unchanged.
    for (char& c : result) c = lowerLetter(c);
    return result;
}

String toUpper(StringView text) {
    String result(text);
    for (char& c : result) c = upperLetter(c);
    return result;
}

bool equalsIgnoringCase(StringView a, StringView b) { return std::ranges::equal(a, b, {}, lowerLetter, lowerLetter); }

/// Code points with their group's rank in the high bits.
std::u32string titleSortKey(StringView title) {
    // The order of these names is the sort order of the groups.
    enum Group : char32_t { Sign, Digit, Hangul, Latin };
    std::u32string key = codePoints(toLower(title));
    for (char32_t& code : key) {
        Group group = Sign;
        if (code >= '0' && code <= '9') group = Digit;
        if ((code >= 0xac00 && code <= 0xd7a3) || (code >= 0x3131 && code <= 0x318e)) group = Hangul;
        if (code >= 'a' && code <= 'z') group = Latin;
        // Code points need at most 21 bits, so the rank above bit 24 never mixes with them. "가"
        // becomes 0x200ac00 and sorts before "a" at 0x3000061.
        code |= group << 24;
    }
    return key;
}

int compareTitles(StringView a, StringView b) { return titleSortKey(a).compare(titleSortKey(b)); }

std::optional<int64_t> tryParseInt64(StringView text) { return tryParseNumber<int64_t>(text); }
std::optional<int> tryParseInt(StringView text) { return tryParseNumber<int>(text); }
std::optional<double> tryParseDouble(StringView text) { return tryParseNumber<double>(text); }
std::optional<float> tryParseFloat(StringView text) { return tryParseNumber<float>(text); }

std::optional<bool> tryParseBool(StringView text) {
    const String word = toLower(trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

int parseInt(StringView text) {
    if (const auto number = tryParseInt(text)) return *number;
    fail("\"" + String(text) + "\" is not a whole number");
}

float parseFloat(StringView text) {
    if (const auto number = tryParseFloat(text)) return *number;
    fail("\"" + String(text) + "\" is not a number");
}

}  // namespace vq
