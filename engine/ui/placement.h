#pragma once

#include "engine/core/codec.h"
#include "engine/render/text/text_layout.h"

namespace vq {

/// Where something sits in a larger box.
using Align = TextAlign;

/// The alignment as fractions of the box, from its bottom left.
inline Vec2 alignmentPoint(Align align) { return Vec2(float(int(align) % 3) / 2, 1 - float(int(align) / 3) / 2); }

enum Axis { AxisX, AxisY };
enum class Axes { None, Width, Height, Both };

inline bool includes(Axes axes, Axis axis) { return (int(axes) >> axis & 1) != 0; }
inline Axes axesOf(bool width, bool height) { return Axes(int(width) | int(height) << 1); }

/// A distance from each side. In scene text: `24`, `[sideways, upright]` or `[left, top, right, bottom]`.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float low(Axis axis) const { return axis == AxisX ? left : bottom; }
    float high(Axis axis) const { return axis == AxisX ? right : top; }
    float sum(Axis axis) const { return low(axis) + high(axis); }
    bool operator==(const Edges&) const = default;
};

/// The part of its parent that a rectangle hangs on, in fractions from the bottom left. In scene text: `center`, `top`,
/// `top-right` and the like; `fill`; a bar along a side or through the middle (`top-fill`, `left-fill`, `middle-fill`,
/// `center-fill`); a point `[x, y]`; or an area `[left, bottom, right, top]`.
struct Anchor {
    Vec2 min = Vec2(0, 0);
    Vec2 max = Vec2(1, 1);
    Vec2 pivot = Vec2(0.5f, 0.5f);

    static Anchor fill() { return {}; }
    static Anchor at(Align place) { return {alignmentPoint(place), alignmentPoint(place), alignmentPoint(place)}; }
};

VQ_DECLARE_CODEC(Edges);
VQ_DECLARE_CODEC(Anchor);

}  // namespace vq
