/*
 * Walks JSON text once with a single position, `at_`, checking as it goes and either building
 * values or stepping over them. `peek` passes blanks and tells the kind of a value from its first
 * character; `read`, `readText` and `skip` branch on that and need `at_` to stand on that
 * character. Containers are walked by `enterMap` or `enterList` and then repeated `nextMember` or
 * `nextItem` calls, which share `depth_` and `isFresh_`. Faults in the text leave through `fail`,
 * which works out line and column from `at_`, so some helpers hold `at_` still or set it back
 * before failing.
 */
#include "engine/core/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/core/format.h"

namespace vq {

namespace {
constexpr StringView byteOrderMark = "\xef\xbb\xbf";
}

JsonReader::JsonReader(StringView text) : text_(text) {
    if (text_.starts_with(byteOrderMark)) at_ = byteOrderMark.size();
}

/// Where one editing the text finds the fault: lines and columns count from 1, a column in bytes and after the mark.
void JsonReader::fail(StringView problem) const {
    const StringView before = text_.substr(0, at_);
    const size_t lineStart = before.rfind('\n');
    const auto line = std::ranges::count(before, '\n') + 1;
    // With the last line feed at offset 10 and the fault at 13, the column is 3. On the first line
    // there is no line feed to subtract, so 1 is added and the mark's bytes are taken off.
    const size_t column = lineStart != StringView::npos
                              ? at_ - lineStart
                              : at_ + 1 - (before.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
    vq::fail(formatText("bad JSON: {0} at line {1}, column {2}", problem, line, column));
}

/// The next character that is not a blank, left unread; a NUL at the end, as a NUL ends the text.
char JsonReader::nextChar() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
        ++at_;
    }
    return '\0';
}

// Compares only as many characters as the word has: "nullx" passes here, and the x is refused by
// whichever call reads on.
void JsonReader::expect(StringView word) {
    if (text_.substr(at_, word.size()) != word) fail("an unknown word");
    at_ += word.size();
}

// Moves past blanks but not into the value, so it may be called repeatedly before the value is
// read.
JsonReader::Kind JsonReader::peek() {
    const char c = nextChar();
    if (c == '\0') fail("the text ends before a value");
    switch (c) {
        case 'n': return Kind::Null;
        case 't':
        case 'f': return Kind::Bool;
        case '"': return Kind::Text;
        case '[': return Kind::List;
        case '{': return Kind::Map;
        default:
            if (c == '-' || (c >= '0' && c <= '9')) return Kind::Number;
            fail("an unexpected character");
    }
}

void JsonReader::open() {
    // Counted here and taken back where `nextMember` or `nextItem` meets the closing bracket. As
    // `read` and `skip` call themselves once per level, this limit also bounds their recursion.
    if (++depth_ > Json::maxDepth) fail("it is nested too deeply");
    ++at_;
    isFresh_ = true;
}

void JsonReader::enterMap() {
    if (peek() != Kind::Map) fail("expected a map");
    open();
}

std::optional<StringView> JsonReader::nextMember() {
    char c = nextChar();
    // Cleared on the first call even when the container is empty. In `[[],1]` the inner list's end
    // therefore leaves the flag false, and the outer list rightly asks for a comma next.
    const bool isFirst = std::exchange(isFresh_, false);
    if (c == '}') {
        ++at_;
        --depth_;
        return std::nullopt;
    }
    if (!isFirst) {
        if (c != ',') fail("expected a comma or the map's end");
        ++at_;
        c = nextChar();
    }
    // Also refuses a comma before the map's end: in `{"a":1,}` the comma is taken and the closing
    // brace is found where a name must start.
    if (c != '"') fail("expected a member's name");
    // One buffer serves maps at all depths, so a name handed out earlier is overwritten here.
    name_.clear();
    readString(&name_);
    if (nextChar() != ':') fail("expected a colon");
    ++at_;
    return StringView(name_);
}

void JsonReader::enterList() {
    if (peek() != Kind::List) fail("expected a list");
    open();
}

bool JsonReader::nextItem() {
    const char c = nextChar();
    const bool isFirst = std::exchange(isFresh_, false);
    if (c == ']') {
        ++at_;
        --depth_;
        return false;
    }
    if (!isFirst) {
        if (c != ',') fail("expected a comma or the list's end");
        ++at_;
        // A value must follow, not the list's end.
        if (nextChar() == ']') fail("a comma before the list's end");
    }
    return true;
}

// Builds the tree by recursion: the items and members of a container are read by this same method,
// each nested container into a Value of its own.
Value JsonReader::read() {
    switch (peek()) {
        case Kind::Null: expect("null"); return {};
        case Kind::Bool: {
            const bool flag = text_[at_] == 't';
            expect(flag ? "true" : "false");
            return flag;
        }
        case Kind::Number: return readNumber();
        case Kind::Text: {
            String text;
            readString(&text);
            return text;
        }
        case Kind::List: {
            Value list = Value::list();
            enterList();
            while (nextItem()) list.add(read());
            return list;
        }
        case Kind::Map: {
            Value map = Value::map();
            enterMap();
            while (const std::optional<StringView> name = nextMember()) {
                // Placed before its value is read, as a Map inside it reads names of its own.
                Value& member = map.obtain(*name);
                member = read();
            }
            return map;
        }
    }
    return {};
}

std::optional<String> JsonReader::readText() {
    switch (peek()) {
        case Kind::Text: {
            String text;
            readString(&text);
            return text;
        }
        // The number is converted and spelled anew rather than copied from the text.
        case Kind::Number: return readNumber().toText();
        default: skip(); return std::nullopt;
    }
}

// Uses the same helpers as `read`, so a skipped value meets the same checks, including the range
// of its numbers. Skipping a Map overwrites `name_`; copy the name of the member being skipped
// first if it is still needed.
void JsonReader::skip() {
    switch (peek()) {
        case Kind::Null: return expect("null");
        case Kind::Bool: return expect(text_[at_] == 't' ? "true" : "false");
        case Kind::Number: readNumber(); return;
        case Kind::Text: return readString(nullptr);
        case Kind::List:
            enterList();
            while (nextItem()) skip();
            return;
        case Kind::Map:
            enterMap();
            while (nextMember()) skip();
            return;
    }
}

void JsonReader::end() {
    if (nextChar() != '\0') fail("more follows the value");
}

// Expects `at_` on the opening quote and leaves it after the closing one. It appends to `into`
// without clearing it, so callers pass an empty String.
void JsonReader::readString(String* into) {
    ++at_;  // the opening quote
    // Plain `char` may be signed, and then bytes from 0x80 up would be negative and miss the
    // comparisons below.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
    const size_t size = text_.size();
    // Looks ahead without moving `at_`, so a fault is reported at the first byte of the broken
    // sequence. The bounds are narrowed for the second byte after certain lead bytes.
    const auto continuation = [&](size_t offset, unsigned char low = 0x80, unsigned char high = 0xbf) {
        if (at_ + offset >= size || bytes[at_ + offset] < low || bytes[at_ + offset] > high) {
            fail("a text that is no UTF-8");
        }
    };
    for (;;) {
        // A run of plain characters is taken at once.
        const size_t start = at_;
        while (at_ < size && bytes[at_] >= 0x20 && bytes[at_] < 0x80 && bytes[at_] != '"' && bytes[at_] != '\\') ++at_;
        if (into && at_ > start) into->append(text_.substr(start, at_ - start));
        if (at_ >= size) fail("a text without its end");
        const unsigned char c = bytes[at_];
        if (c == '"') {
            ++at_;
            return;
        }
        if (c == '\\') {
            readEscape(into);
            continue;
        }
        if (c < 0x20) fail("a control character in a text");
        int length = 0;
        if (c >= 0xc2 && c <= 0xdf) {
            continuation(1);
            length = 2;
        } else if (c == 0xe0) {
            // A second byte below 0xa0 would spell a character that fits in two bytes; 0xf0 has
            // the like bound at 0x90.
            continuation(1, 0xa0);
            continuation(2);
            length = 3;
        } else if ((c >= 0xe1 && c <= 0xec) || c == 0xee || c == 0xef) {
            continuation(1);
            continuation(2);
            length = 3;
        } else if (c == 0xed) {
            // Second bytes from 0xa0 up would encode the surrogates, U+D800 to U+DFFF.
            continuation(1, 0x80, 0x9f);
            continuation(2);
            length = 3;
        } else if (c == 0xf0) {
            continuation(1, 0x90);
            continuation(2);
            continuation(3);
            length = 4;
        } else if (c >= 0xf1 && c <= 0xf3) {
            continuation(1);
            continuation(2);
            continuation(3);
            length = 4;
        } else if (c == 0xf4) {
            // Ends the range at U+10FFFF, the last code point.
            continuation(1, 0x80, 0x8f);
            continuation(2);
            continuation(3);
            length = 4;
        } else {
            // Reached by stray continuation bytes, by 0xc0 and 0xc1, which could only start
            // overlong forms, and by 0xf5 and above.
            fail("a text that is no UTF-8");
        }
        if (into) into->append(text_.substr(at_, length));
        at_ += length;
    }
}

// Starts with `at_` on the backslash and leaves it after the escape, or after both halves of a
// surrogate pair.
void JsonReader::readEscape(String* into) {
    const auto hex = [&] {
        if (at_ + 6 > text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u') fail("a bad escape in a text");
        unsigned number = 0;
        const char* digits = text_.data() + at_ + 2;
        // Reading into an unsigned number takes neither a sign nor a "0x", so the end is reached
        // only when all four characters are hexadecimal digits. `at_` moves after this check,
        // which keeps a fault at the backslash.
        if (std::from_chars(digits, digits + 4, number, 16).ptr != digits + 4) fail("a bad escape in a text");
        at_ += 6;
        return number;
    };
    if (at_ + 1 >= text_.size()) fail("a text without its end");
    const char code = text_[at_ + 1];
    // Stays null for `u` alone, which sends that escape on to the code below.
    const char* plain = nullptr;
    switch (code) {
        case '"': plain = "\""; break;
        case '\\': plain = "\\"; break;
        case '/': plain = "/"; break;
        case 'b': plain = "\b"; break;
        case 'f': plain = "\f"; break;
        case 'n': plain = "\n"; break;
        case 'r': plain = "\r"; break;
        case 't': plain = "\t"; break;
        case 'u': break;
        default: fail("a bad escape in a text");
    }
    if (plain) {
        at_ += 2;
        if (into) *into += *plain;
        return;
    }
    // Digits that are not all hexadecimal ("\u12g4") are refused as a whole; a lone surrogate where it begins.
    const size_t start = at_;
    const auto lone = [&] {
        at_ = start;
        fail("a lone surrogate in a text");
    };
    unsigned point = hex();
    // The low half of a pair may not come first.
    if (point >= 0xdc00 && point <= 0xdfff) lone();
    if (point >= 0xd800 && point <= 0xdbff) {
        if (text_.substr(at_, 2) != "\\u") lone();
        const unsigned low = hex();
        if (low < 0xdc00 || low > 0xdfff) lone();
        point = 0x10000 + ((point - 0xd800) << 10) + (low - 0xdc00);
    }
    // Left only after the checks, so a skipped text is held to the same rules as a stored one.
    if (!into) return;
    // Encodes the point as UTF-8: 0xe9 becomes 0xc3 0xa9, from its top bits (3) and its low six
    // (0x29). Surrogates cannot get here, so the three-byte form stays valid.
    if (point < 0x80) {
        *into += char(point);
    } else if (point < 0x800) {
        *into += char(0xc0 | (point >> 6));
        *into += char(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        *into += char(0xe0 | (point >> 12));
        *into += char(0x80 | ((point >> 6) & 0x3f));
        *into += char(0x80 | (point & 0x3f));
    } else {
        *into += char(0xf0 | (point >> 18));
        *into += char(0x80 | ((point >> 12) & 0x3f));
        *into += char(0x80 | ((point >> 6) & 0x3f));
        *into += char(0x80 | (point & 0x3f));
    }
}

// Checks the spelling by hand before converting, as the conversions accept forms that JSON does
// not.
Value JsonReader::readNumber() {
    const size_t start = at_;
    const auto digits = [&] {
        const size_t first = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        if (at_ == first) fail("a bad number");
    };
    if (text_[at_] == '-') ++at_;
    // A leading zero stands alone: of "012" only the 0 is taken, and the 1 is refused by whatever
    // reads on.
    if (at_ < text_.size() && text_[at_] == '0') {
        ++at_;
    } else {
        digits();
    }
    bool isWhole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        digits();
        isWhole = false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        digits();
        isWhole = false;
    }
    const char* const first = text_.data() + start;
    const char* const last = text_.data() + at_;
    if (isWhole) {
        int64_t number = 0;
        // Fails beyond 64 bits, as for 9223372036854775808, which then falls through and is read
        // as a double.
        if (std::from_chars(first, last, number).ec == std::errc()) return number;
    }
    double number = 0;
    // On a range error `from_chars` leaves the number as it was and does not tell too small from
    // too large. `strtod` does: "1e-400" gives zero and "1e400" infinity. It needs a terminated
    // string, hence the copy.
    if (std::from_chars(first, last, number).ec != std::errc()) {
        // Out of a double's range: too small is read as the nearest double, zero at worst; too large is refused.
        number = std::strtod(std::string(first, last).c_str(), nullptr);
    }
    if (!std::isfinite(number)) {
        // Puts the fault at the number's first character rather than behind it.
        at_ = start;
        fail("a number too large");
    }
    return number;
}

}  // namespace vq
