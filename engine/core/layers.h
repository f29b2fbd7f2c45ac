#pragma once

#include "engine/core/basics.h"
#include "engine/core/list.h"

namespace vq {

/// A node is on one of 32 layers. 0 to 7 are fixed; any other name takes a free number from 31 downwards when it is
/// first asked for and keeps it until the catalogue frees the names again.
struct Layers {
    static constexpr int standard = 0;       // "Default"
    static constexpr int ignoreRaycast = 2;  // "Ignore Raycast"
    static constexpr int water = 4;          // "Water"
    static constexpr int ui = 5;             // "UI"

    static int named(StringView name);
    /// "" for a layer without a name.
    static String nameOf(int layer);
    /// Frees the names that lessons made up.
    static void forgetNames();
};

/// The named bands in which canvases and renderers are drawn, lowest first: a lesson lists them in its lesson.yaml as
/// `sortingLayers: [Main, PopUp, LetterBox]`. "Default" is the band 0 and comes first unless the list places it; an
/// order counts only within its band. A name that the running lesson does not list is "Default".
struct SortingLayers {
    static constexpr int bandSize = 1 << 16;

    /// The first order of the band of that name.
    static int band(StringView name);
    /// The running lesson's bands; an empty list leaves "Default" alone.
    static void set(const List<String>& names);
    static const List<String>& names();
};

/// A set of layers. In scenes: `all`, `none`, a layer name, a list of names or layer numbers, `{except: […]}`, or the
/// bits as a number.
struct LayerMask {
    uint32_t bits = ~0u;

    constexpr LayerMask() = default;
    constexpr LayerMask(int64_t bits) : bits(static_cast<uint32_t>(bits)) {}

    static constexpr LayerMask all() { return {}; }
    static constexpr LayerMask none() { return {0}; }
    static constexpr LayerMask only(int layer) { return {1u << (layer & 31)}; }
    static LayerMask named(StringView name) { return only(Layers::named(name)); }

    constexpr bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace vq
