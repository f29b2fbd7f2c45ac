/*
 * Keeps one list, shared by the whole program, of the drawables that have started, and fills the
 * queues from it. Each drawable remembers the index of its slot there, so that stopping needs no
 * search. A collection walks the slots in order and lets each drawable found add its own items.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>

#include "engine/render/camera_pass.h"

namespace vq {
namespace {

/// Stopping leaves a gap, so that it is safe while the list is walked.
struct DrawableList {
    std::vector<Drawable*> slots;
    size_t gaps = 0;
    int walkers = 0;
};

DrawableList& drawables() {
    static auto* list = new DrawableList;  // outlives every drawable
    return *list;
}

void forEachDrawable(auto visit) {
    DrawableList& list = drawables();
    ++list.walkers;
    // Goes by index and reads the size anew each round: a visit may start another drawable, which
    // can move the storage, and which is then visited in this same walk.
    for (size_t slot = 0; slot < list.slots.size(); ++slot) {
        if (Drawable* drawable = list.slots[slot]) guarded(nullptr, [&] { visit(*drawable); });
    }
    --list.walkers;
}

}  // namespace

bool DrawQueue::seesLayer(int layer) const { return camera_.cullingMask.contains(layer); }

DrawItem& DrawQueue::add(Shared<Mesh> mesh, Shared<Material> material, const Mat4& toWorld, int subMesh) {
    DrawItem& item = items_.emplace_back();
    item.mesh = std::move(mesh);
    item.material = std::move(material);
    item.toWorld = toWorld;
    item.subMesh = subMesh;
    return item;
}

DrawItem& DrawQueue::add(const DrawList& list, const Mat4& toWorld, int sortingOrder) {
    DrawItem& item = items_.emplace_back();
    item.list = &list;
    item.toWorld = toWorld;
    item.sortingOrder = sortingOrder;
    return item;
}

void DrawQueue::own(size_t first, const Component& owner) {
    for (size_t index = first; index < items_.size(); ++index) {
        if (!items_[index].owner) items_[index].owner = &owner;
    }
}

void Drawable::startDrawing() {
    if (slot_ >= 0) return;
    DrawableList& list = drawables();
    // Closing gaps moves slots, so it waits until no walk is under way. Of 10 slots, 6 must be
    // gaps, 5 are not enough.
    if (list.walkers == 0 && list.gaps > list.slots.size() / 2) {
        std::erase(list.slots, nullptr);
        for (size_t slot = 0; slot < list.slots.size(); ++slot) list.slots[slot]->slot_ = int(slot);
        list.gaps = 0;
    }
    slot_ = int(list.slots.size());
    list.slots.push_back(this);
}

void Drawable::stopDrawing() {
    if (slot_ < 0) return;
    // Emptied rather than erased, so that the indices held by the others stay right.
    drawables().slots[slot_] = nullptr;
    ++drawables().gaps;
    slot_ = -1;
}

void Drawables::collect(DrawQueue& queue) {
    forEachDrawable([&](Drawable& drawable) { drawable.collect(queue); });
}

void Drawables::collect(OverlayQueue& queue) {
    forEachDrawable([&](Drawable& drawable) { drawable.collectOverlay(queue); });
}

}  // namespace vq
