#include "engine/core/codec.h"

#include "engine/core/text.h"

namespace vq {
namespace {

using Kind = ValueShape::Kind;

template <Kind kind, int count = 0>
constexpr ValueShape shapeOf{.kind = kind, .count = count};

Vec4 readNumbers(const Value& from, int least, int most, Vec4 rest = {}) {
    const Vec4 numbers = from.asVector(rest);
    if (from.size() < least || from.size() > most) fail("expected " + std::to_string(most) + " numbers");
    return numbers;
}

Vec4 readVector(const Value& from, int least, int most) {
    return from.isNumber() ? Vec4(1, 1, 1, 1) * from.asFloat() : readNumbers(from, least, most);
}

LayerMask readLayers(const Value& names) {
    LayerMask mask = LayerMask::none();
    for (const Value& name : names.isList() ? names : Value::list({names})) {
        mask = mask | (name.isText() ? LayerMask::named(name.asText()) : LayerMask::only(name.asInt()));
    }
    return mask;
}

/// Gives keys without slopes those of straight lines to their neighbours.
void straighten(Curve& curve, const Value& written) {
    for (int index = 1; index < curve.keys.size(); ++index) {
        Curve::Key& left = curve.keys[index - 1];
        Curve::Key& right = curve.keys[index];
        const float slope = right.time > left.time ? (right.value - left.value) / (right.time - left.time) : 0;
        if (written[index - 1].size() == 2) left.outSlope = slope;
        if (written[index].size() == 2) right.inSlope = slope;
    }
}

}  // namespace

const ValueShape& Codec<Value>::shape() { return shapeOf<Kind::Any>; }
Value Codec<Value>::encode(const Value& from) { return from; }
void Codec<Value>::decode(const Value& from, Value& to) { to = from; }

const ValueShape& Codec<bool>::shape() { return shapeOf<Kind::Bool>; }
Value Codec<bool>::encode(const bool& from) { return from; }
void Codec<bool>::decode(const Value& from, bool& to) { to = from.asBool(); }

const ValueShape& Codec<float>::shape() { return shapeOf<Kind::Float>; }
Value Codec<float>::encode(const float& from) { return from; }
void Codec<float>::decode(const Value& from, float& to) { to = from.asFloat(); }

const ValueShape& Codec<double>::shape() { return shapeOf<Kind::Float>; }
Value Codec<double>::encode(const double& from) { return from; }
void Codec<double>::decode(const Value& from, double& to) { to = from.asDouble(); }

const ValueShape& Codec<String>::shape() { return shapeOf<Kind::Text>; }
Value Codec<String>::encode(const String& from) { return from; }
void Codec<String>::decode(const Value& from, String& to) {
    to = from.isNumber() || from.isBool() || from.isNull() ? from.toText() : from.asText();
}

const ValueShape& Codec<Vec2>::shape() { return shapeOf<Kind::Vector, 2>; }
Value Codec<Vec2>::encode(const Vec2& from) { return Value::vector({from, 0}, 2); }
void Codec<Vec2>::decode(const Value& from, Vec2& to) { to = readVector(from, 2, 2).xyz().xy(); }

const ValueShape& Codec<Vec3>::shape() { return shapeOf<Kind::Vector, 3>; }
Value Codec<Vec3>::encode(const Vec3& from) { return Value::vector({from, 0}, 3); }
void Codec<Vec3>::decode(const Value& from, Vec3& to) { to = readVector(from, 2, 3).xyz(); }

const ValueShape& Codec<Vec4>::shape() { return shapeOf<Kind::Vector, 4>; }
Value Codec<Vec4>::encode(const Vec4& from) { return Value::vector(from, 4); }
void Codec<Vec4>::decode(const Value& from, Vec4& to) { to = readVector(from, 4, 4); }

const ValueShape& Codec<Rect>::shape() { return shapeOf<Kind::Vector, 4>; }
Value Codec<Rect>::encode(const Rect& from) { return Value::vector({from.x, from.y, from.width, from.height}, 4); }
void Codec<Rect>::decode(const Value& from, Rect& to) {
    const Vec4 numbers = readNumbers(from, 4, 4);
    to = {numbers.x, numbers.y, numbers.z, numbers.w};
}

const ValueShape& Codec<Quat>::shape() { return shapeOf<Kind::Rotation>; }
Value Codec<Quat>::encode(const Quat& from) { return Value::vector({from.x, from.y, from.z, from.w}, 4); }
void Codec<Quat>::decode(const Value& from, Quat& to) {
    const Vec4 numbers = readNumbers(from, 3, 4);
    to = from.size() == 3 ? Quat::euler(numbers.xyz()) : Quat(numbers.x, numbers.y, numbers.z, numbers.w);
}

const ValueShape& Codec<Color>::shape() { return shapeOf<Kind::Color>; }
Value Codec<Color>::encode(const Color& from) { return Value::vector(from.vector(), 4); }
void Codec<Color>::decode(const Value& from, Color& to) {
    if (!from.isText()) {
        to = Color(readNumbers(from, 3, 4, {0, 0, 0, 1}));
    } else if (const auto color = Color::parse(from.asText())) {
        to = *color;
    } else {
        fail('"' + from.asText() + "\" is no colour");
    }
}

const ValueShape& Codec<LayerMask>::shape() { return shapeOf<Kind::Custom>; }
Value Codec<LayerMask>::encode(const LayerMask& from) { return from.bits; }
void Codec<LayerMask>::decode(const Value& from, LayerMask& to) {
    if (from.isNumber()) {
        to = from.asInt64();
    } else if (from == "all" || from == "none") {
        to = from == "all" ? LayerMask::all() : LayerMask::none();
    } else {
        to = from.has("except") ? ~readLayers(from["except"]) : readLayers(from);
    }
}

const ValueShape& Codec<Curve>::shape() { return shapeOf<Kind::Custom>; }
Value Codec<Curve>::encode(const Curve& from) {
    Value keys = Value::list();
    for (const auto& key : from.keys) keys.add(Value::vector({key.time, key.value, key.inSlope, key.outSlope}, 4));
    return keys;
}
void Codec<Curve>::decode(const Value& from, Curve& to) {
    if (from == "linear" || from == "smooth") {
        to = from == "linear" ? Curve::linear() : Curve::smooth();
        return;
    }
    detail::expectList(from);
    to.keys.clear();
    for (const Value& key : from) {
        const Vec4 numbers = readNumbers(key, 2, 4);
        if (!to.keys.empty() && numbers.x < to.endTime()) fail("the keys of a curve go by rising time");
        to.keys.add({numbers.x, numbers.y, numbers.z, numbers.w});
    }
    straighten(to, from);
}

const ValueShape& Codec<Gradient>::shape() { return shapeOf<Kind::Custom>; }
Value Codec<Gradient>::encode(const Gradient& from) {
    Value stops = Value::list();
    for (const auto& stop : from.stops) stops.add(Value::list({stop.position, toValue(stop.color)}));
    return stops;
}
void Codec<Gradient>::decode(const Value& from, Gradient& to) {
    detail::expectList(from);
    to.stops.clear();
    for (int index = 0; index < from.size(); ++index) {
        const Value& stop = from[index];
        if (stop.isList() && stop.size() == 2) {
            to.stops.add({stop[0].asFloat(), fromValue<Color>(stop[1])});
        } else {
            to.stops.add({index / std::max(from.size() - 1.0f, 1.0f), fromValue<Color>(stop)});
        }
    }
}

namespace detail {

const ValueShape& intShape() { return shapeOf<Kind::Int>; }

int decodeEnum(const Value& from, const EnumNames& names) {
    if (from.isNumber()) return from.asInt();
    if (const auto value = names.valueOf(from.asText())) return *value;
    List<String> choices;
    for (const auto& entry : names.entries()) choices.add(entry.name);
    fail('"' + from.asText() + "\" is none of " + join(choices, ", "));
}

Value encodeEnum(int from, const EnumNames& names) {
    const auto entry = std::ranges::find(names.entries(), from, &EnumNames::Entry::value);
    return entry == names.entries().end() ? Value(from) : Value(entry->name);
}

void expectList(const Value& value) {
    if (!value.isList() && !value.isNull()) fail("expected a list, not " + String(value.kindName()));
}

void expectMap(const Value& value) {
    if (!value.isMap() && !value.isNull()) fail("expected a map, not " + String(value.kindName()));
}

void failTarget(const Object& found, const std::type_info& wanted) {
    fail(found.describe() + " is no " + fullTypeName(wanted));
}

}  // namespace detail
}  // namespace vq
