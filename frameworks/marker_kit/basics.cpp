/*
 * Switches groups of nodes and their visuals on or off, searches below a node, and casts rays from
 * the pointer or a viewer.
 */
#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

void setAllActive(const Nodes& nodes, bool active) {
    for (Ref<Node> each : nodes) setActiveIfSet(each, active);
}

void switchLists(const Nodes& first, const Nodes& second, bool forward) {
    // The first list goes first, so a node in both ends up as the second call sets it: inactive
    // forward, active backward.
    setAllActive(first, forward);
    setAllActive(second, !forward);
}

Nodes subtreeOf(Node& root) {
    Nodes nodes = root.descendants();
    nodes.insert(0, root);
    return nodes;
}

Ref<Node> findLastBelow(const String& parentName, const String& name) {
    Ref<Node> found;
    if (const Ref<Node> parent = findNode(parentName)) {
        for (Ref<Node> each : subtreeOf(*parent)) {
            // There is no early exit, so a later match in depth-first order replaces an earlier
            // one.
            if (each->name() == name) found = each;
        }
    }
    return found;
}

void enableVisuals(Node& root, bool enabled, Inactive inactive) {
    enableBelow<Renderer>(root, enabled, inactive);
    enableBelow<Collider>(root, enabled, inactive);
    enableBelow<Canvas>(root, enabled, inactive);
}

RayHit hitUnderPointer(float reach, Ref<Camera> camera) {
    return camera ? Physics::raycast(camera->touchRay(Input::mousePosition()), reach) : RayHit();
}

RayHit hitAhead(Node& viewer) { return Physics::raycast(Ray(viewer.position(), viewer.forward())); }

}  // namespace vq::app::marker_kit
