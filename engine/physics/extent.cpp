#include "engine/physics/extent.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace vq {

Bounds Fit::of(Node& node) {
    if (!source_ && !below_) search(node);
    if (!source_) return below_.value_or(Bounds(Vec3(), Vec3(1, 1, 1)));
    return extent_ ? extent_->extent() : static_cast<Renderer&>(*source_).localBounds();
}

void Fit::search(Node& node) {
    for (const Ref<Component>& component : node.getAll<Component>()) {
        extent_ = dynamic_cast<HasExtent*>(&*component);
        if (extent_ || dynamic_cast<Renderer*>(&*component)) {
            source_ = component;
            return;
        }
    }
    for (const Ref<Renderer>& renderer : node.getAllInChildren<Renderer>(Inactive::Include)) {
        const Bounds part = renderer->localBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
            Vec3 point = part.center + part.size * side;
            // By local poses, so that a node which is scaled to nothing for now is still measured.
            for (Node* step = &renderer->node(); step != &node; step = &*step->parent()) {
                point = step->localPosition() + step->localRotation() * (step->localScale() * point);
            }
            if (!below_) below_ = Bounds(point, Vec3());
            below_->include(point);
        }
    }
}

}  // namespace vq
