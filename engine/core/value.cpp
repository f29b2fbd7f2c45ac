/*
 * Implements the value type that carries scene data, messages and JSON. The kind decides which
 * storage counts: numbers and references share a union, while texts, items, keys and assets have
 * members of their own. A Map is two parallel vectors, keys and items, which must change together.
 * Readers check the kind through expect, which raises the fault, and a Null turns into a List or
 * Map when something is first put into it.
 */
#include "engine/core/value.h"

#include <cstdio>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace vq {
namespace {

// What a lookup by a missing key refers to, so lookups can be chained without a check: a missing
// "a" followed by "b" is still Null.
const Value nothing;

String spellNumber(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    char text[40];
    // Negative zero equals 0 and so prints as "0". At 7 digits the float 0.1 prints as "0.1"; at
    // 15 it would be "0.100000001490116".
    std::snprintf(text, sizeof text, "%.*G", digits, number == 0 ? 0.0 : number);
    return text;
}

}  // namespace

Value::Value() {}
Value::Value(std::nullptr_t) {}
Value::Value(const char* text) : Value(String(text)) {}
Value::Value(StringView text) : Value(String(text)) {}
Value::Value(String text) : kind_(Kind::Text), text_(std::move(text)) {}
// For a Float, count_ is only a mark: 1 means single precision.
Value::Value(float number) : kind_(Kind::Float), count_(1), real_(number) {}
Value::Value(double number) : kind_(Kind::Float), real_(number) {}
Value::Value(Kind kind, int64_t number) : kind_(kind), integer_(number) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The other value may be a part of this one.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
    // The other value may sit inside this one's items, as in v = std::move(v[0]), so it is moved
    // out before this value and its items are destroyed.
    Value taken(std::move(other));
    std::destroy_at(this);
    return *std::construct_at(this, std::move(taken));
}

Value Value::vector(Vec4 numbers, int count) {
    Value value;
    value.kind_ = Kind::Vector;
    value.count_ = clampInt(count, 2, 4);
    value.vector_ = numbers;
    return value;
}

Value Value::list(std::vector<Value> items) {
    Value value(Kind::List, 0);
    value.items_ = std::move(items);
    return value;
}

Value Value::map() { return {Kind::Map, 0}; }

Value Value::reference(Ref<Object> target) {
    Value value;
    // An empty target gives Null, so isNull is enough to spot it.
    if (!target) return value;
    value.kind_ = Kind::Reference;
    // The union starts out holding vector_, so the reference has to be constructed in place before
    // it can be used.
    std::construct_at(&value.reference_, target);
    return value;
}

Value Value::asset(Shared<Object> target) {
    Value value;
    if (!target) return value;
    value.kind_ = Kind::Asset;
    value.asset_ = std::move(target);
    return value;
}

void Value::expect(Kind kind, const char* wanted) const {
    if (kind_ == kind) return;
    // Short values are quoted and others named by kind: reading the text abc as a double gives:
    // expected a number, not "abc". A list gives: not a list.
    const bool isShort = isNumber() || isBool() || (isText() && text_.size() <= 60);
    fail("expected " + String(wanted) + ", not " + (isShort ? '"' + toText() + '"' : kindName()));
}

bool Value::asBool() const {
    expect(Kind::Bool, "true or false");
    return integer_ != 0;
}

int64_t Value::asInt64() const {
    // 3.0 reads as 3, while 2.5 falls through to the fault. The bound lies below 2^63, about
    // 9.22e18, so the cast cannot overflow; it also stops infinity, and NaN fails the first test.
    if (kind_ == Kind::Float && real_ == std::trunc(real_) && std::abs(real_) < 9e18)
        return static_cast<int64_t>(real_);
    expect(Kind::Int, "a whole number");
    return integer_;
}

int Value::asInt() const {
    const int64_t number = asInt64();
    if (!std::in_range<int>(number)) fail("the number " + toText() + " is too large");
    return static_cast<int>(number);
}

double Value::asDouble() const {
    if (kind_ == Kind::Int) return static_cast<double>(integer_);
    expect(Kind::Float, "a number");
    return real_;
}

const String& Value::asText() const {
    expect(Kind::Text, "a text");
    return text_;
}

Vec4 Value::asVector(Vec4 rest) const {
    if (kind_ != Kind::Vector) expect(Kind::List, "a list of numbers");
    // Must come before the loop, because a Vec4 takes any axis above 2 as w. A List of 1, 2 with a
    // rest of (0, 0, 0, 1) gives (1, 2, 0, 1).
    if (size() > 4) fail("expected at most four numbers");
    for (int axis = 0; axis < size(); ++axis) rest[axis] = isList() ? items_[axis].asFloat() : vector_[axis];
    return rest;
}

Ref<Object> Value::asReference() const {
    // A Null has an empty asset_, so it shares this path and gives an empty reference.
    if (isNull() || kind_ == Kind::Asset) return asset_.pointer();
    expect(Kind::Reference, "an object");
    return reference_;
}

Shared<Object> Value::asAsset() const {
    if (!isNull()) expect(Kind::Asset, "an asset");
    return asset_;
}

int Value::size() const { return kind_ == Kind::Vector ? count_ : static_cast<int>(items_.size()); }

const Value& Value::operator[](int index) const {
    // Counts the items and not size(): a Vector has a size but no items, so every index fails and
    // its numbers must be read with asVector.
    const int count = static_cast<int>(items_.size());
    if (index < 0 || index >= count) detail::failIndex(index, count);
    return items_[index];
}

Value& Value::operator[](int index) { return const_cast<Value&>(std::as_const(*this)[index]); }

const Value& Value::operator[](StringView key) const {
    // Linear search; a position in keys_ is also the position in items_. A value that is no Map
    // has no keys and gives Null.
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? nothing : items_[found - keys_.begin()];
}

bool Value::has(StringView key) const { return std::ranges::find(keys_, key) != keys_.end(); }

Value& Value::add(Value item) {
    if (isNull()) kind_ = Kind::List;
    expect(Kind::List, "a list");
    items_.push_back(std::move(item));
    return *this;
}

Value& Value::set(StringView key, Value member) {
    // The member is a value of its own by now, so it may have been copied from this Map even
    // though obtain can move the items.
    obtain(key) = std::move(member);
    return *this;
}

Value& Value::obtain(StringView key) {
    if (isNull()) kind_ = Kind::Map;
    expect(Kind::Map, "a map");
    const auto found = std::ranges::find(keys_, key);
    if (found != keys_.end()) return items_[found - keys_.begin()];
    keys_.emplace_back(key);
    // The reference holds until the Map next gains or loses a member, since the vector may then
    // move its items.
    return items_.emplace_back();
}

bool Value::remove(StringView key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return false;
    // The position is worked out from keys_, so the item has to go before the key is erased.
    items_.erase(items_.begin() + (found - keys_.begin()));
    keys_.erase(found);
    return true;
}

String Value::toText() const {
    List<String> pieces;
    switch (kind_) {
        case Kind::Null: return "";
        case Kind::Bool: return integer_ ? "True" : "False";
        case Kind::Int: return std::to_string(integer_);
        case Kind::Float: return spellNumber(real_, isSinglePrecision() ? 7 : 15);
        case Kind::Text: return text_;
        case Kind::Vector:
            for (int axis = 0; axis < count_; ++axis) pieces.add(formatNumber(vector_[axis], "F1"));
            return "(" + join(pieces, ", ") + ")";
        case Kind::List:
            for (const Value& item : items_) pieces.add(item.toText());
            return "[" + join(pieces, ", ") + "]";
        case Kind::Map:
            for (int index = 0; index < size(); ++index) pieces.add(keys_[index] + ": " + items_[index].toText());
            return "{" + join(pieces, ", ") + "}";
        case Kind::Reference:
        case Kind::Asset: return asReference() ? asReference()->describe() : "";
    }
    return "";
}

const char* Value::kindName() const {
    // In the order of Kind, which serves as the index; a new kind needs its name at the same
    // place.
    constexpr const char* names[] = {"nothing",  "a flag", "a whole number", "a number",  "a text",
                                     "a vector", "a list", "a map",          "an object", "an asset"};
    return names[static_cast<int>(kind_)];
}

bool Value::operator==(const Value& other) const {
    // Int 2 equals Float 2.0, but true does not equal 1, since a Bool is no number.
    if (kind_ != other.kind_) return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::Bool:
        case Kind::Int: return integer_ == other.integer_;
        case Kind::Float: return real_ == other.real_;
        case Kind::Text: return text_ == other.text_;
        case Kind::Vector: return count_ == other.count_ && asVector() == other.asVector();
        case Kind::List:
        // Maps compare member by member in order, so the same members set in another order are not
        // equal.
        case Kind::Map: return keys_ == other.keys_ && items_ == other.items_;
        case Kind::Reference:
        case Kind::Asset: return asReference() == other.asReference();
    }
    return false;
}

}  // namespace vq
