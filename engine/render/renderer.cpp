/*
 * Manages a component's materials and turns its meshes into queue items. Material access runs
 * through `slot`, which fills an unset entry with the default, and `ownMaterial`, which replaces a
 * shared material with a copy and marks it `own`. Drawing starts at `collect`, which checks the
 * layer and any signature under way, then calls the subclass's `draw`; that may use `drawMesh`,
 * which reads the same slots without copying.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"

namespace vq {

void Renderer::onEnable() { startDrawing(); }
void Renderer::onDisable() { stopDrawing(); }

void Renderer::onCloned(const Component& original) {
    slots_ = static_cast<const Renderer&>(original).slots_;
    for (Slot& held : slots_) {
        // The slots arrive with the original's handles, so without this copy a change to the
        // clone's own material would show on the original too. Slots not marked `own` stay shared.
        if (held.own) held.material = held.material->copy();
    }
}

Shared<Material> Renderer::defaultMaterial() { return make<Material>(); }

Renderer::Slot& Renderer::slot(size_t index) {
    if (slots_.empty()) slots_.emplace_back();
    // Starting from no slots, only index 0 exists here; callers keep a higher index below the slot
    // count.
    Slot& wanted = slots_[index];
    if (!wanted.material) wanted = {defaultMaterial(), false};
    return wanted;
}

Shared<Material> Renderer::ownMaterial(size_t index) {
    Slot& wanted = slot(index);
    if (!wanted.own) wanted = {wanted.material->copy(), true};
    return wanted.material;
}

Shared<Material> Renderer::material() { return ownMaterial(0); }
Shared<Material> Renderer::sharedMaterial() { return slot(0).material; }

List<Shared<Material>> Renderer::materials() {
    List<Shared<Material>> result;
    // Index 0 is visited even with no slots, so an unset renderer still yields its default
    // material.
    for (size_t index = 0; index == 0 || index < slots_.size(); ++index) result.add(ownMaterial(index));
    return result;
}

List<Shared<Material>> Renderer::sharedMaterials() {
    List<Shared<Material>> result;
    for (size_t index = 0; index == 0 || index < slots_.size(); ++index) result.add(slot(index).material);
    return result;
}

List<Shared<Material>> MaterialSlots::materials() const {
    List<Shared<Material>> result;
    for (const Slot& held : slots_) result.add(held.material);
    return result;
}

MaterialSlots::Slot MaterialSlots::slotFor(const Shared<Material>& material) const {
    // A copy that is handed back stays this renderer's own, so that handles to it go on working.
    return {material,
            std::ranges::any_of(slots_, [&](const Slot& held) { return held.own && held.material == material; })};
}

void MaterialSlots::setMaterial(Shared<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_[0] = slotFor(material);
}

void MaterialSlots::setMaterials(List<Shared<Material>> materials) {
    std::vector<Slot> slots;
    for (const Shared<Material>& material : materials) slots.push_back(slotFor(material));
    // `slotFor` reads the old `slots_`, so the new list is built apart and moved in once complete.
    slots_ = std::move(slots);
}

Bounds Renderer::bounds() { return localBounds().transformed(node().worldMatrix()); }

bool Renderer::isVisible() {
    if (!isLive()) return false;
    const Bounds box = bounds();
    for (Ref<Camera> camera : Camera::all()) {
        if (camera->cullingMask.contains(node().layer()) && camera->sees(box)) return true;
    }
    return false;
}

void Renderer::collect(DrawQueue& queue) {
    if (!queue.seesLayer(node().layer())) return;
    // A renderer whose `draw` may have other effects voids the signature, and is passed over while
    // `drawn` is unset.
    if (gl::Signature* signature = gl::Painter::signature; signature && !drawsOnlyWhatItHolds()) {
        // Its code runs when the capture is drawn, once.
        signature->holds = false;
        if (!signature->drawn) return;
    }
    const size_t first = queue.items().size();
    guarded(this, [&] { draw(queue); });
    queue.own(first, *this);
}

void Renderer::drawMesh(DrawQueue& queue, const Shared<Mesh>& mesh, const Mat4& toWorld) {
    if (!mesh) return;
    const size_t parts = mesh->subMeshes.size();
    const size_t materialCount = std::max<size_t>(slots_.size(), 1);
    const auto add = [&](size_t part, size_t material) {
        DrawItem& item = queue.add(mesh, slot(material).material, toWorld, int(part));
        item.sortingOrder = sortingRank();
        item.castShadows = castShadows && material < parts;
        item.receiveShadows = receiveShadows;
    };
    // With 3 sub-meshes and 2 materials, the parts get materials 0, 1 and 1. With 2 sub-meshes and
    // 3 materials, material 2 draws both parts once more, and those extra items cast no shadow.
    for (size_t part = 0; part < parts; ++part) add(part, std::min(part, materialCount - 1));
    for (size_t further = parts; further < materialCount; ++further) {
        for (size_t part = 0; part < parts; ++part) add(part, further);
    }
}

}  // namespace vq
