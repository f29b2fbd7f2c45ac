/*
 * Keeps one list of clones, each with its prototype and whether it is free, from which `spawn`
 * takes and to which `despawn` returns.
 */
#include "engine/motion/pool.h"

#include <algorithm>
#include <vector>

namespace vq {
namespace {

struct Pooled {
    Ref<Node> prototype;
    Ref<Node> clone;
    bool free = false;
};

std::vector<Pooled>& pooled() {
    static std::vector<Pooled> entries;
    // Clones may vanish with their scene, so dead entries go at each access, which also shifts the
    // others: keep no iterator across calls.
    std::erase_if(entries, [](const Pooled& entry) { return !entry.clone; });
    return entries;
}

}  // namespace

Ref<Node> Pool::spawn(Ref<Node> prototype, Vec3 position, Quat rotation) {
    std::vector<Pooled>& entries = pooled();
    const auto spare =
        std::ranges::find_if(entries, [&](const Pooled& entry) { return entry.free && entry.prototype == prototype; });
    Ref<Node> clone;
    if (spare == entries.end()) {
        clone = prototype->clone(position, rotation);
        entries.push_back({prototype, clone});
    } else {
        // Claimed before `show`, so that code run by showing the node cannot be handed the same
        // clone.
        spare->free = false;
        clone = spare->clone;
        clone->setPosition(position);
        clone->setRotation(rotation);
    }
    clone->show();
    return clone;
}

void Pool::despawn(Ref<Node> clone) {
    if (!clone) return;
    std::vector<Pooled>& entries = pooled();
    const auto entry = std::ranges::find(entries, clone, &Pooled::clone);
    if (entry == entries.end()) return clone->destroy();
    entry->free = true;
    clone->hide();
}

}  // namespace vq
