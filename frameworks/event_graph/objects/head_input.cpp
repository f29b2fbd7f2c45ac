/*
 * Casts a ray from the head in each late update and turns it into enter, stay and exit calls on
 * the event object under the gaze. A hit goes through onHit, which judges the tag and lays the
 * cursor; a miss clears the gaze. Both report changes through setOverlap, which keeps
 * lastOverlapEvent for the stay call.
 */
#include "frameworks/event_graph/objects/head_input.h"

#include "frameworks/event_graph/graph_copy.h"

namespace vq::app::event_graph {

void Recticle::tell(Ref<Node> object, void (EventObject::*operation)(Ref<Image>)) {
    if (!object) return;
    if (const Ref<EventObject> target = object->get<EventObject>()) (*target.*operation)(reticleActivateImage);
}

void HeadInput::lateUpdate() {
    if (!isRaycastOn) return;
    const RayHit hit =
        Physics::raycast(Ray(node().position(), node().forward()), Camera::main()->farClip, detectRaycastMask);
    isRaycastHit = bool(hit);
    if (hit) {
        onHit(hit);
    } else {
        onset.rest({});
        setOverlap({});
        // Without a hit the cursor floats straight ahead at the distance of the last one.
        if (raycastUIObject) raycastUIObject->setPosition(node().position() + node().forward() * lastDistance);
    }
    reticle->node().setRotation(node().rotation());
    reticle->node().setLocalEuler(reticle->node().localEuler().withZ(0));
}

void HeadInput::onHit(const RayHit& hit) {
    lastHitObject = hit.node;
    lastHitPoint = hit.point;
    lastDistance = hit.distance;
    const bool isTagged =
        hit.node->tag() == "hot" || (hit.node->tag() == "EventObject" && !EventGraphCopy::current().gazesHotOnly);
    setOverlap(isTagged ? hit.node : Ref<Node>());
    if (raycastUIObject) {
        // Growing with distance keeps the apparent size: a scale of 0.5 at 4 units becomes 2. The
        // small offset along the normal keeps the cursor out of the surface.
        raycastUIObject->setLocalScale(Vec3::one * raycastUIScale * hit.distance);
        raycastUIObject->setPosition(hit.point + hit.normal * 0.001f);
    }
    // The dwell runs once the gaze has moved onto an object whose event is on; not on one that appears or wakes under
    // a still gaze.
    const Ref<EventObject> object = isTagged ? hit.node->get<EventObject>() : nullptr;
    const bool waits = object && !object->isEnableEvent;
    if (onset.rest(isTagged && !waits ? hit.node : Ref<Node>())) reticle->OnOverlapStayEventObject(lastOverlapEvent);
}

void HeadInput::setOverlap(Ref<Node> object) {
    if (object == lastOverlapEvent) return;
    // The exit goes to the old object before the enter goes to the new; tell ignores an empty one.
    reticle->OnOverlapExitEventObject(std::exchange(lastOverlapEvent, object));
    reticle->OnOverlapEnterEventObject(object);
}

}  // namespace vq::app::event_graph
