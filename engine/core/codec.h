#pragma once

#include <array>

#include "engine/core/curve.h"
#include "engine/core/geometry.h"
#include "engine/core/layers.h"
#include "engine/core/map.h"
#include "engine/core/type_info.h"

namespace vq {

/// Converts between T and Value. A specialisation has:
///
///     static const ValueShape& shape();
///     static Value encode(const T& from);
///     static void decode(const Value& from, T& to);  // throws a Fault on a bad value
template <class T>
struct Codec;

template <class T>
concept Encodable = requires { &Codec<T>::encode; };

/// Declares the codec of a class; its three functions are defined in a source file. Use it inside namespace vq.
#define VQ_DECLARE_CODEC(...)                                   \
    template <>                                                 \
    struct Codec<__VA_ARGS__> {                                 \
        static const ValueShape& shape();                       \
        static Value encode(const __VA_ARGS__& from);           \
        static void decode(const Value& from, __VA_ARGS__& to); \
    }

VQ_DECLARE_CODEC(Value);
VQ_DECLARE_CODEC(bool);
VQ_DECLARE_CODEC(float);
VQ_DECLARE_CODEC(double);
VQ_DECLARE_CODEC(String);  // also takes a number or a flag
VQ_DECLARE_CODEC(Vec2);    // one number stands for all
VQ_DECLARE_CODEC(Vec3);    // one number stands for all; z may be left out
VQ_DECLARE_CODEC(Vec4);
VQ_DECLARE_CODEC(Rect);
VQ_DECLARE_CODEC(Quat);   // three Euler angles, or the four numbers
VQ_DECLARE_CODEC(Color);  // what Color::parse takes, or three or four numbers
VQ_DECLARE_CODEC(LayerMask);
VQ_DECLARE_CODEC(Curve);
VQ_DECLARE_CODEC(Gradient);

namespace detail {

const ValueShape& intShape();
int decodeEnum(const Value& from, const EnumNames& names);
Value encodeEnum(int from, const EnumNames& names);
/// Throws unless the value is a List or Null.
void expectList(const Value& value);
void expectMap(const Value& value);
[[noreturn]] void failTarget(const Object& found, const std::type_info& wanted);

template <class T>
bool isInstance(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace detail

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct Codec<T> {
    static const ValueShape& shape() { return detail::intShape(); }
    static Value encode(const T& from) { return from; }
    static void decode(const Value& from, T& to) { to = static_cast<T>(from.asInt64()); }
};

/// By name, or by number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static const ValueShape& shape() {
        static constexpr ValueShape shape{.kind = ValueShape::Kind::Enum, .names = &enumNames<T>};
        return shape;
    }
    static Value encode(const T& from) { return detail::encodeEnum(static_cast<int>(from), enumNames<T>()); }
    static void decode(const Value& from, T& to) { to = static_cast<T>(detail::decodeEnum(from, enumNames<T>())); }
};

template <class T>
struct Codec<Ref<T>> {
    static const ValueShape& shape() {
        static constexpr ValueShape shape{
            .kind = ValueShape::Kind::Reference, .type = &typeid(T), .accepts = &detail::isInstance<T>};
        return shape;
    }
    static Value encode(const Ref<T>& from) { return Value::reference(from.template as<Object>()); }
    static void decode(const Value& from, Ref<T>& to) {
        const Ref<Object> target = from.asReference();
        to = target.as<T>();
        if (target && !to) detail::failTarget(*target, typeid(T));
    }
};

template <class T>
    requires std::is_base_of_v<Object, T>
struct Codec<Shared<T>> {
    static const ValueShape& shape() {
        static constexpr ValueShape shape{
            .kind = ValueShape::Kind::Asset, .type = &typeid(T), .accepts = &detail::isInstance<T>};
        return shape;
    }
    static Value encode(const Shared<T>& from) { return Value::asset(from); }
    static void decode(const Value& from, Shared<T>& to) {
        const Shared<Object> target = from.asAsset();
        to = target.as<T>();
        if (target && !to) detail::failTarget(*target, typeid(T));
    }
};

template <class T>
Value toValue(const T& from) {
    if constexpr (std::is_convertible_v<const T&, StringView>) {
        return StringView(from);
    } else {
        return Codec<T>::encode(from);
    }
}

template <class T>
T fromValue(const Value& from) {
    T result{};
    Codec<T>::decode(from, result);
    return result;
}

template <Encodable T>
struct Codec<List<T>> {
    static const ValueShape& shape() {
        static constexpr ValueShape shape{.kind = ValueShape::Kind::List, .element = &Codec<T>::shape};
        return shape;
    }
    static Value encode(const List<T>& from) {
        Value items = Value::list();
        for (int index = 0; index < from.size(); ++index) items.add(Codec<T>::encode(from[index]));
        return items;
    }
    static void decode(const Value& from, List<T>& to) {
        detail::expectList(from);
        to.clear();
        to.resize(from.size());
        for (int index = 0; index < from.size(); ++index) Codec<T>::decode(from[index], to[index]);
    }
};

template <Encodable T>
struct Codec<Map<String, T>> {
    static const ValueShape& shape() {
        static constexpr ValueShape shape{.kind = ValueShape::Kind::Map, .element = &Codec<T>::shape};
        return shape;
    }
    static Value encode(const Map<String, T>& from) {
        Value members = Value::map();
        for (const auto& [key, value] : from) members.set(key, Codec<T>::encode(value));
        return members;
    }
    static void decode(const Value& from, Map<String, T>& to) {
        detail::expectMap(from);
        to.clear();
        for (int index = 0; index < from.size(); ++index) Codec<T>::decode(from[index], to.obtain(from.keys()[index]));
    }
};

/// Null stands for none.
template <Encodable T>
struct Codec<std::optional<T>> {
    static const ValueShape& shape() { return Codec<T>::shape(); }
    static Value encode(const std::optional<T>& from) { return from ? Codec<T>::encode(*from) : Value(); }
    static void decode(const Value& from, std::optional<T>& to) {
        to = from.isNull() ? std::nullopt : std::optional(fromValue<T>(from));
    }
};

}  // namespace vq
