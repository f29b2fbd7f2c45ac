/*
 * Answers which camera sees a hit, where a pointer meets a camera's picture, and how nodes are
 * related in the tree.
 */
#include "engine/ui/pointer_event.h"

#include "engine/ui/raycaster.h"

namespace vq {

Ref<Camera> PointerHit::camera() const { return raycaster ? raycaster->eventCamera() : Ref<Camera>(); }

bool PointerEvent::landsOn(const Camera& camera) const {
    return onScreen ? camera.takesTouch(position) : camera.pixelRect().contains(position);
}

Ray PointerEvent::rayThrough(const Camera& camera) const {
    return onScreen ? camera.touchRay(position) : camera.screenRay(position);
}

// An empty node is within nothing, not even an empty root.
bool Pointer::isWithin(Ref<Node> node, Ref<Node> root) {
    for (; node; node = node->parent()) {
        if (node == root) return true;
    }
    return false;
}

// Climbs from `a`; empty if the trees are separate or either node is empty.
Ref<Node> Pointer::commonRoot(Ref<Node> a, Ref<Node> b) {
    while (a && !isWithin(b, a)) a = a->parent();
    return a;
}

}  // namespace vq
