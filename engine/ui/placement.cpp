/*
 * Converts edges and anchors between scene values and structs. Both are written as four numbers;
 * reading also takes two numbers, a single number for edges and a name for anchors, and throws a
 * Fault on an unknown name or another count.
 */
#include "engine/ui/placement.h"

namespace vq {
namespace {

constexpr ValueShape customShape{.kind = ValueShape::Kind::Custom};

struct NamedAnchor {
    StringView name;
    Anchor anchor;
};

constexpr NamedAnchor stretchingAnchors[] = {
    {"fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}}},
    {"top-fill", {{0, 1}, {1, 1}, {0.5f, 1}}},
    {"middle-fill", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}},
    {"bottom-fill", {{0, 0}, {1, 0}, {0.5f, 0}}},
    {"left-fill", {{0, 0}, {0, 1}, {0, 0.5f}}},
    {"center-fill", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}}},
    {"right-fill", {{1, 0}, {1, 1}, {1, 0.5f}}},
};

Anchor anchorNamed(const String& name) {
    // Alignment names come first and give a point; the table holds the bars and the full area, as
    // min, max and pivot.
    if (const std::optional<Align> place = parseEnum<Align>(name)) return Anchor::at(*place);
    for (const NamedAnchor& named : stretchingAnchors) {
        if (named.name == name) return named.anchor;
    }
    throw Fault("\"" + name + "\" is no anchor: write center, top-right, fill, top-fill or the like");
}

Vec4 twoOrFourNumbers(const Value& from) {
    if (from.size() != 2 && from.size() != 4) throw Fault("expected two or four numbers");
    const Vec4 numbers = from.asVector();
    // [10, 20] becomes [10, 20, 10, 20]: equal opposite sides for edges, or an anchor whose two
    // corners meet in a point.
    return from.size() == 4 ? numbers : Vec4(numbers.x, numbers.y, numbers.x, numbers.y);
}

}  // namespace

const ValueShape& Codec<Edges>::shape() { return customShape; }

Value Codec<Edges>::encode(const Edges& from) {
    return Value::vector({from.left, from.top, from.right, from.bottom}, 4);
}

void Codec<Edges>::decode(const Value& from, Edges& to) {
    const Vec4 sides = from.isNumber() ? Vec4(1, 1, 1, 1) * from.asFloat() : twoOrFourNumbers(from);
    to = {sides.x, sides.y, sides.z, sides.w};
}

const ValueShape& Codec<Anchor>::shape() { return customShape; }

Value Codec<Anchor>::encode(const Anchor& from) {
    return Value::vector({from.min.x, from.min.y, from.max.x, from.max.y}, 4);
}

void Codec<Anchor>::decode(const Value& from, Anchor& to) {
    if (from.isText()) {
        to = anchorNamed(from.asText());
    } else {
        const Vec4 area = twoOrFourNumbers(from);
        // The pivot is not among the numbers, so it falls back to the middle: `top-fill`, with
        // pivot (0.5, 1), comes back with (0.5, 0.5) once encoded and decoded.
        to = {.min = {area.x, area.y}, .max = {area.z, area.w}};
    }
}

}  // namespace vq
