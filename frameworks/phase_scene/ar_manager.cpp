/*
 * Turns touches on models and changes in an image target's tracking into named events, raised
 * through JEventHandler for whoever has registered.
 */
#include "frameworks/phase_scene/ar_manager.h"

#include "frameworks/phase_scene/event_handler.h"

namespace vq::app::phase_scene {

void PelzoARManager::update() {
    if (!Enable3DPicking || !Input::mouseDown()) return;
    // A touch that meets nothing raises no event.
    if (const RayHit hit = Physics::raycast(Camera::main()->touchRay(Input::mousePosition()))) {
        JEventHandler::ExecuteEvent("OnEvent_3DPicking", hit.node);
    }
}

void PelzoImageTrackedEventHandler::start() {
    trackable_ = node().get<ImageTarget>();
    if (trackable_) trackable_->onStatusChanged += {this, &PelzoImageTrackedEventHandler::onStatusChanged};
    ObjectTag = node().get<PelzoObjectTag>();
}

void PelzoImageTrackedEventHandler::onDestroy() {
    // Keeps the target from calling a handler that is gone.
    if (trackable_) trackable_->onStatusChanged.removeAll(this);
}

void PelzoImageTrackedEventHandler::onStatusChanged(TrackingStatus previous, TrackingStatus now) {
    // Only the step between having a pose and having none counts; a change between two statuses
    // that both have one raises nothing.
    const bool wasSeen = previous != TrackingStatus::NoPose;
    const bool isSeen = now != TrackingStatus::NoPose;
    if (wasSeen != isSeen) JEventHandler::ExecuteEvent(isSeen ? "OnDetectedMarker" : "OnLostMarker", ObjectTag);
}

}  // namespace vq::app::phase_scene
