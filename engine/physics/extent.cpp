/*
 * Finds how much room a node takes up, as a box in that node's space. `Fit` keeps the component it
 * first finds and asks it anew on each call, so a box that changes is followed; a box gathered
 * from the renderers below stays as it was. While a search finds nothing, the next call searches
 * again.
 */
#include "engine/physics/extent.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace vq {

Bounds Fit::of(Node& node) {
    if (!source_ && !below_) search(node);
    if (!source_) return below_.value_or(Bounds(Vec3(), Vec3(1, 1, 1)));
    return extent_ ? extent_->extent() : static_cast<Renderer&>(*source_).localBounds();
}

namespace {

/// Takes the box's corners, in the space of `part`, up to that of `owner` by local poses, so that a node which is
/// scaled to nothing for now is still measured.
void include(std::optional<Bounds>& room, const Bounds& box, Node& owner, Node& part) {
    // The bits of `corner` pick the side on x, y and z: 5 is binary 101, so it gives +0.5, -0.5,
    // +0.5.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
        Vec3 point = box.center + box.size * side;
        for (Node* step = &part; step != &owner && step; step = step->parent().pointer()) {
            point = step->localPosition() + step->localRotation() * (step->localScale() * point);
        }
        // Starts at the first corner, since a box started at zero would draw in the owner's
        // origin.
        if (!room) room = Bounds(point, Vec3());
        room->include(point);
    }
}

}  // namespace

std::optional<Bounds> Fit::ofPart(Node& owner, Node& part) {
    std::optional<Bounds> room;
    for (const Ref<Component>& component : part.getAll<Component>()) {
        if (auto* extent = dynamic_cast<HasExtent*>(&*component)) {
            include(room, extent->extent(), owner, part);
            return room;
        }
        if (auto* renderer = dynamic_cast<Renderer*>(&*component)) {
            include(room, renderer->localBounds(), owner, part);
            return room;
        }
    }
    return room;
}

void Fit::search(Node& node) {
    for (const Ref<Component>& component : node.getAll<Component>()) {
        // Ends up null when the match is a plain renderer, which tells `of` to cast `source_` to
        // `Renderer`.
        extent_ = dynamic_cast<HasExtent*>(&*component);
        if (extent_ || dynamic_cast<Renderer*>(&*component)) {
            source_ = component;
            return;
        }
    }
    for (const Ref<Renderer>& renderer : node.getAllInChildren<Renderer>(Inactive::Include)) {
        include(below_, renderer->localBounds(), node, renderer->node());
    }
}

}  // namespace vq
