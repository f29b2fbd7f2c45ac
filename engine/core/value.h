#pragma once

#include <concepts>

#include "engine/core/shared.h"
#include "engine/core/vector.h"

namespace vq {

/// A value of any kind that scene data, messages and JSON carry. Maps keep the order of their members.
/// The `as…` readers throw a Fault on a value of another kind.
class Value {
public:
    enum class Kind { Null, Bool, Int, Float, Text, Vector, List, Map, Reference, Asset };

    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(StringView text);
    Value(String text);
    Value(float number);
    Value(double number);
    template <std::integral T>
    Value(T number) : Value(std::is_same_v<T, bool> ? Kind::Bool : Kind::Int, static_cast<int64_t>(number)) {}
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Two to four numbers without an allocation: vectors, colours, rectangles.
    static Value vector(Vec4 numbers, int count);
    static Value list(std::vector<Value> items = {});
    static Value map();
    static Value reference(Ref<Object> target);
    static Value asset(Shared<Object> target);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }
    /// Whether a Float was made from a `float`, and so prints with 7 digits.
    bool isSinglePrecision() const { return count_ == 1; }

    bool asBool() const;
    /// Also takes a Float that is whole.
    int64_t asInt64() const;
    int asInt() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    const String& asText() const;
    /// A Vector, or a List of up to four numbers; `size` tells how many, and `rest` fills the others.
    Vec4 asVector(Vec4 rest = {}) const;
    /// The target of a Reference or Asset; empty for Null.
    Ref<Object> asReference() const;
    Shared<Object> asAsset() const;

    /// The items of a List, members of a Map or numbers of a Vector; otherwise 0.
    int size() const;
    /// A List's item or a Map's member by position.
    const Value& operator[](int index) const;
    Value& operator[](int index);
    /// A Map's member; Null when it is missing or this is no Map.
    const Value& operator[](StringView key) const;
    bool has(StringView key) const;
    /// The member names of a Map, in the order of `items`.
    const std::vector<String>& keys() const { return keys_; }
    const std::vector<Value>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Appends to a List; a Null becomes one.
    Value& add(Value item);
    /// Sets a member of a Map; a Null becomes one. Both return this value, so calls chain.
    Value& set(StringView key, Value member);
    /// A member that may be changed, made Null when it is missing.
    Value& obtain(StringView key);
    bool remove(StringView key);

    /// For display: "True", "0.1", "(1.0, 2.0)", text as it is, "" for Null.
    String toText() const;
    /// "a number", "a list", …, for error messages.
    const char* kindName() const;

    bool operator==(const Value& other) const;

private:
    Value(Kind kind, int64_t number);
    void expect(Kind kind, const char* wanted) const;

    Kind kind_ = Kind::Null;
    int count_ = 0;
    union {
        int64_t integer_;
        double real_;
        Vec4 vector_{};
        Ref<Object> reference_;
    };
    String text_;
    std::vector<Value> items_;
    std::vector<String> keys_;
    Shared<Object> asset_;
};

}  // namespace vq
