/*
 * Turns numbers and argument lists into text by patterns. formatValues walks a pattern, copies
 * plain text and hands each braced field to formatField, which picks the argument, formats it and
 * pads it to a width. A number with a pattern ends in formatNumber, where the F, N, D and picture
 * forms become a Picture and share its apply, while the X forms go through integer bits. Rounding
 * works on decimal digits as text, not on the binary value.
 */
#include "engine/core/format.h"

#include <charconv>

#include "engine/core/text.h"

namespace vq {
namespace {

/// The decimal digits of a magnitude, without leading zeros before the point.
struct Digits {
    // Empty for a number below 1, so that the picture #.## shows 0.5 as .5; apply pads it with the
    // zeros a pattern asks for.
    String whole;
    String fraction;

    bool isZero() const { return (whole + fraction).find_first_not_of('0') == String::npos; }
};

/// Rounds the number's shortest decimal form, so that 2.675 counts as a half although its binary value lies below.
Digits roundedDigits(double number, size_t decimals) {
    // The fixed form has no exponent and can be long: the largest double has 309 digits before its
    // point.
    char buffer[400];
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::fixed).ptr;
    const List<String> parts = split(StringView(buffer, end - buffer), ".");
    String fraction = parts.size() > 1 ? parts[1] : "";
    // Keeps one digit beyond those wanted, and that digit alone decides the rounding: 0.349 at one
    // decimal is cut to 34 and gives 0.3.
    fraction.resize(decimals + 1, '0');

    // The extra zero in front takes a carry that runs through every digit: 9.99 at one decimal is
    // 099, becomes 100 and is split into 10 and 0.
    String digits = "0" + parts[0] + fraction.substr(0, decimals);
    if (fraction.back() >= '5') {
        size_t place = digits.size() - 1;
        while (digits[place] == '9') digits[place--] = '0';
        ++digits[place];
    }
    String whole = digits.substr(0, digits.size() - decimals);
    whole.erase(0, whole.find_first_not_of('0'));
    return {whole, digits.substr(digits.size() - decimals)};
}

String groupThousands(String digits) {
    // Goes from right to left, so that an inserted comma does not shift the places still to come:
    // 1234567, 1234,567, 1,234,567.
    for (int place = static_cast<int>(digits.size()) - 3; place > 0; place -= 3) digits.insert(place, ",");
    return digits;
}

struct Picture {
    String prefix, suffix;
    // The default serves the standard forms, which show 0.5 as 0.50; parse starts from 0 and
    // counts the pattern's own zeros.
    int leastWholeDigits = 1;
    size_t leastDecimals = 0, mostDecimals = 0;
    bool isGrouped = false;

    static Picture parse(StringView pattern);
    String apply(double number) const;
};

Picture Picture::parse(StringView pattern) {
    // A search that finds nothing becomes the pattern's size, which keeps both cuts in range.
    const size_t start = std::min(pattern.find_first_of("0#."), pattern.size());
    const size_t end = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    Picture picture{String(pattern.substr(0, start)), String(pattern.substr(end)), 0};
    bool isPastPoint = false;
    for (const char mark : pattern.substr(start, end - start)) {
        if (mark == '.') {
            isPastPoint = true;
        } else if (mark == ',') {
            picture.isGrouped = true;
        } else if (isPastPoint) {
            ++picture.mostDecimals;
            // The last 0 after the point sets the least, even behind a #: 0.#0 always shows two
            // decimals, 0.0# one or two.
            if (mark == '0') picture.leastDecimals = picture.mostDecimals;
        } else if (mark == '0' || picture.leastWholeDigits > 0) {
            // A # before the first 0 demands no digit, one after it does: #,##0 needs one whole
            // digit, 0# needs two.
            ++picture.leastWholeDigits;
        }
    }
    return picture;
}

String Picture::apply(double number) const {
    // Has to precede the rounding, so that 0.256 under 0.0% keeps its decimal and gives 25.6%.
    if (contains(suffix, "%")) number *= 100;
    // These two leave before roundedDigits, which can only split real digits, and they carry
    // neither prefix nor suffix.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";

    Digits digits = roundedDigits(number, mostDecimals);
    while (digits.fraction.size() > leastDecimals && digits.fraction.back() == '0') digits.fraction.pop_back();
    // Padding comes before grouping, so that the added zeros are grouped too: 12 under 0,000 gives
    // 0,012.
    String text = padLeft(digits.whole, leastWholeDigits, '0');
    if (isGrouped) text = groupThousands(text);
    if (!digits.fraction.empty()) text += "." + digits.fraction;
    // The sign stands before the prefix and is dropped when nothing but zeros is left: -0.001
    // under F2 is 0.00.
    return (number < 0 && !digits.isZero() ? "-" : "") + prefix + text + suffix;
}

/// A negative number that fits an int shows as that int's 32 bits.
String formatHexadecimal(double number, int width) {
    // Written as a negation so that NaN, which fails every comparison, is refused too. The limit
    // lies below 2^63, the end of what llround can return.
    if (!(std::abs(number) < 9e18)) fail("the number is too large for a hexadecimal form");
    auto bits = static_cast<uint64_t>(std::llround(number));
    if (number < 0 && number >= INT32_MIN) bits &= UINT32_MAX;
    char buffer[16];
    return padLeft(StringView(buffer, std::to_chars(buffer, std::end(buffer), bits, 16).ptr), width, '0');
}

/// The double with the same shortest digits as the float: 0.35f is 0.35, not 0.3499999940.
double widen(float number) {
    char buffer[32];
    return tryParseDouble(StringView(buffer, std::to_chars(buffer, std::end(buffer), number).ptr)).value_or(number);
}

String formatArgument(const Value& value, StringView pattern) {
    if (pattern.empty()) return value.toText();
    if (value.isNumber()) return formatNumber(value.asDouble(), pattern);
    // Kinds other than numbers and vectors ignore the pattern.
    if (value.kind() != Value::Kind::Vector) return value.toText();
    std::vector<String> numbers;
    for (int axis = 0; axis < value.size(); ++axis) numbers.push_back(formatNumber(value.asVector()[axis], pattern));
    return "(" + join(numbers, ", ") + ")";
}

/// Cuts the text at the mark and returns what came after it.
StringView cutTail(StringView& text, char mark) {
    // Without the mark the text stays whole and the tail is empty, just as when the mark is the
    // last character.
    const size_t place = text.find(mark);
    if (place == StringView::npos) return {};
    const StringView tail = text.substr(place + 1);
    text = text.substr(0, place);
    return tail;
}

/// `field` is what stands between the braces: index,width:pattern.
String formatField(StringView field, std::span<const Value> arguments, int& nextIndex) {
    // The pattern is cut off first because it may hold commas itself: 0,8:#,##0 has to give the
    // pattern #,##0, the width 8 and the index 0.
    const StringView pattern = cutTail(field, ':');
    const StringView widthText = cutTail(field, ',');
    // Only an empty index moves the counter, so {}{0}{} takes the arguments 0, 0 and 1.
    const int index = field.empty() ? nextIndex++ : parseInt(field);
    if (index < 0 || index >= std::ssize(arguments)) fail("the text has no argument " + std::to_string(index));

    const String text = formatArgument(arguments[index], pattern);
    // A negative width puts the padding behind the text. The clamp bounds the padding that a
    // pattern can ask for.
    const int width = widthText.empty() ? 0 : clampInt(parseInt(widthText), -10000, 10000);
    const String padding(std::max(std::abs(width) - characterCount(text), 0), ' ');
    return width < 0 ? text + padding : padding + text;
}

}  // namespace

String formatNumber(double number, StringView pattern) {
    const auto single = static_cast<float>(number);
    // A fraction that survives the trip through float is taken to have come from one, since the
    // parameter's type no longer tells.
    const bool isFractionalFloat = single == number && number != std::floor(number);
    if (pattern.empty()) return isFractionalFloat ? Value(single).toText() : Value(number).toText();
    // Without this a 0.35f would show as 0.3 under F1, because its double lies just below the
    // half; widened to 0.35 it gives 0.4.
    if (isFractionalFloat && std::abs(number) < 1e4) number = widen(single);

    // A picture such as 00 passes this test as well, but its first character matches no case and
    // it ends at the default.
    const bool isStandard = pattern.size() <= 3 && pattern.find_first_not_of("0123456789", 1) == StringView::npos;
    const std::optional<int> precision = tryParseInt(pattern.substr(1));
    const size_t decimals = precision.value_or(2);
    switch (isStandard ? pattern[0] : 0) {
        case 'F':
        case 'f': return Picture{.leastDecimals = decimals, .mostDecimals = decimals}.apply(number);
        case 'N':
        case 'n': return Picture{.leastDecimals = decimals, .mostDecimals = decimals, .isGrouped = true}.apply(number);
        case 'D':
        // No decimals are kept, so a fraction is rounded to a whole number; D3 shows 7 as 007.
        case 'd': return Picture{.leastWholeDigits = std::max(precision.value_or(1), 1)}.apply(number);
        case 'X': return toUpper(formatHexadecimal(number, precision.value_or(1)));
        case 'x': return formatHexadecimal(number, precision.value_or(1));
        default: return Picture::parse(pattern).apply(number);
    }
}

String formatValues(StringView pattern, std::initializer_list<Value> arguments) {
    // The list's array outlives this call, so the span may point into it.
    return formatValues(pattern, std::span<const Value>(arguments.begin(), arguments.size()));
}

String formatValues(StringView pattern, std::span<const Value> arguments) {
    String result;
    int nextIndex = 0;
    while (!pattern.empty()) {
        size_t used = 1;
        // Doubled braces are tested before a field's opening, so {{0}} gives {0} and uses no
        // argument. A single closing brace falls through and is copied.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern[0];
            used = 2;
        } else if (pattern[0] == '{') {
            const size_t close = pattern.find('}');
            if (close == StringView::npos) fail("a brace is not closed in \"" + String(pattern) + "\"");
            result += formatField(pattern.substr(1, close - 1), arguments, nextIndex);
            used = close + 1;
        } else {
            result += pattern[0];
        }
        pattern.remove_prefix(used);
    }
    return result;
}

}  // namespace vq
