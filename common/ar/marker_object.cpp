/*
 * A status callback keeps `isTracking`, and each frame's update reads it to choose between a step
 * towards the target and, with `useTracking`, a step home.
 */
#include "common/ar/marker_object.h"

namespace vq::app {

void ArCamTargetDummy::wake() {
    if (targetBehaviour) targetBehaviour->onStatusChanged.add({this, &ArCamTargetDummy::OnTrackableStateChanged});
}

void ArCamTargetDummy::onDestroy() {
    // The marker may outlive this component and must not call into a destroyed one.
    if (targetBehaviour) targetBehaviour->onStatusChanged.removeAll(this);
}

void ArCamTargetDummy::OnTrackableStateChanged() {
    const TrackingStatus status = targetBehaviour->status();
    isTracking = status == TrackingStatus::Detected || status == TrackingStatus::Tracked ||
                 status == TrackingStatus::ExtendedTracked;
}

void ArCamTargetDummy::update() {
    // From 10 units away the node stands at 8, 6.4 and 5.12 after three frames, so the speed
    // depends on the frame rate.
    constexpr float homeShare = 0.2f;  // of the remaining way, in each frame
    if (!useTracking || isTracking) {
        PostionRotationScale();
        return;
    }
    Node& self = node();
    self.setPosition(lerp(self.position(), Vec3::zero, homeShare));
    self.setLocalScale(lerp(self.localScale(), Vec3::one, homeShare));
    self.setRotation(lerp(self.rotation(), Quat::identity, homeShare));
}

void ArCamTargetDummy::PostionRotationScale() {
    constexpr float followShare = 0.8f;  // of the remaining way
    Node& self = node();
    if (usePosition) self.setPosition(lerp(self.position(), target->position(), followShare));
    if (useRotation) self.setRotation(lerp(self.rotation(), target->rotation(), followShare));
    if (useScale) self.setLocalScale(lerp(self.localScale(), target->localScale(), followShare));
}

void ArMarkerObject::wake() {
    ContentHide();
    // This override replaces the base's `wake`, which has to be called for the status callback to
    // be registered.
    ArCamTargetDummy::wake();
}

}  // namespace vq::app
