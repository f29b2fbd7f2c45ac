#pragma once

#include "frameworks/event_graph/objects/event_object.h"

namespace vq::app::event_graph {

/// Hands the gaze to the event object under it, with the gauge to fill.
class Recticle : public Component {
public:
    Ref<Image> reticleActivateImage;

    void OnOverlapEnterEventObject(Ref<Node> overlapObj) { tell(overlapObj, &EventObject::OnOverlapEnterEventObject); }
    void OnOverlapStayEventObject(Ref<Node> overlapObj) { tell(overlapObj, &EventObject::OnOverlapStayEventObject); }
    void OnOverlapExitEventObject(Ref<Node> overlapObj) { tell(overlapObj, &EventObject::OnOverlapExitEventObject); }

private:
    void tell(Ref<Node> object, void (EventObject::*operation)(Ref<Image>));

    VQ_EXPOSE(Recticle, reticleActivateImage)
};

/// On the head: casts the gaze, which objects tagged "EventObject" or "hot" take.
class HeadInput : public Component {
public:
    bool isRaycastOn = true;
    LayerMask detectRaycastMask = Physics::defaultLayers;
    Ref<Node> raycastUIObject;  ///< the cursor, laid on what the gaze meets
    float raycastUIScale = 1;   ///< its scale at a distance of 1
    Ref<Recticle> reticle;
    Ref<Node> grabObject;  ///< what the gaze has taken up; set by the object, not read here

    bool isRaycastHit = false;
    Ref<Node> lastOverlapEvent;
    Ref<Node> lastHitObject;
    Vec3 lastHitPoint;
    float lastDistance = 0;

private:
    void lateUpdate() override;
    void onHit(const RayHit& hit);
    void setOverlap(Ref<Node> object);

    GazeOnset onset;  // what the dwell may run on

    VQ_EXPOSE(HeadInput, isRaycastOn, detectRaycastMask, raycastUIObject, raycastUIScale, reticle, lastDistance)
};

}  // namespace vq::app::event_graph
