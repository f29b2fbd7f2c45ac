/*
 * Keeps two separate sets of names for the whole process: a table of 32 layers, which `named`
 * searches and fills, and the list of sorting bands, which `set` replaces and `band` turns into
 * draw orders.
 */
#include "engine/core/layers.h"

#include <array>

#include "engine/core/fault.h"

namespace vq {
namespace {

constexpr int layerCount = 32;
constexpr int fixedLayerCount = 8;

std::array<String, layerCount>& layerNames() {
    static std::array<String, layerCount> names = {"Default", "", "Ignore Raycast", "", "Water", "UI"};
    return names;
}

}  // namespace

int Layers::named(StringView name) {
    // Without this the empty name would match the first unnamed slot, 1.
    if (name.empty()) return standard;
    auto& names = layerNames();
    for (int layer = 0; layer < layerCount; ++layer) {
        if (names[layer] == name) return layer;
    }
    // Only slots 31 down to 8 can be claimed, so 24 names fit before this fails.
    for (int layer = layerCount - 1; layer >= fixedLayerCount; --layer) {
        if (!names[layer].empty()) continue;
        names[layer] = name;
        return layer;
    }
    fail("no layer is free for the name \"" + String(name) + "\"");
}

String Layers::nameOf(int layer) { return layer >= 0 && layer < layerCount ? layerNames()[layer] : ""; }

namespace {

List<String>& sortingNames() {
    static List<String> names;
    return names;
}

}  // namespace

int SortingLayers::band(StringView name) {
    const List<String>& names = sortingNames();
    const int standard = names.indexOf(String("Default"));
    const int found = name.empty() ? -1 : names.indexOf(String(name));
    if (found < 0) return 0;
    // For [Main, Default, PopUp], Main gets -65536 and PopUp 65536. Without Default in the list,
    // the first name gets 65536.
    return (found - (standard < 0 ? -1 : standard)) * bandSize;
}

void SortingLayers::set(const List<String>& names) { sortingNames() = names; }

const List<String>& SortingLayers::names() { return sortingNames(); }

void Layers::forgetNames() {
    for (int layer = fixedLayerCount; layer < layerCount; ++layer) layerNames()[layer].clear();
}

}  // namespace vq
