#include "frameworks/state_lesson/image_tracking.h"

#include "frameworks/state_lesson/lesson_main.h"

namespace vq::app::state_lesson {

void ImageTargetControl::SetTrackableBehaviour(Ref<ImageTarget> trackable) {
    mTrackableBehaviour = trackable;
    if (!trackable) return;
    registered_.add(trackable);
    trackable->onStatusChanged.add({this, [this, trackable](TrackingStatus previous, TrackingStatus now) {
                                        if (previous == TrackingStatus::NoPose && now == previous) return;
                                        mTrackableBehaviour = trackable;
                                        OnTrackableStateChanged(previous, now);
                                    }});
}

void ImageTargetControl::onDestroy() {
    for (const Ref<ImageTarget> trackable : registered_) {
        if (trackable) trackable->onStatusChanged.removeAll(this);
    }
}

void ImageTargetControl::OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus) {
    m_PreviousStatus = previousStatus;
    m_NewStatus = newStatus;
    logInfo("*** [ImageTargetControl] Trackable {0} {1} -- {2}", mTrackableBehaviour->markerName(),
            nameOf(mTrackableBehaviour->status()), mTrackableBehaviour->statusDetail());
    if (newStatus >= TrackingStatus::Detected) {
        OnTrackingFound();
    } else {
        OnTrackingLost();
    }
}

void ImageTargetControl::OnTrackingFound() {
    if (!mTrackableBehaviour) return;
    enableContent(true, true);
    if (!foundCallback) return;
    logInfo("*** [ ImageTargetControl ] OnTrackingFound : " + mTrackableBehaviour->markerName());
    foundCallback(mTrackableBehaviour->markerName());
}

void ImageTargetControl::OnTrackingLost() {
    if (!mTrackableBehaviour) return;
    enableContent(false, false);
    if (!lostCallback) return;
    logInfo("*** [ ImageTargetControl ] OnTrackingLost : " + mTrackableBehaviour->markerName());
    lostCallback(mTrackableBehaviour->markerName());
}

void ImageTargetControl::enableContent(bool drawn, bool usable) {
    const Node& target = mTrackableBehaviour->node();
    for (const auto renderer : target.getAllInChildren<Renderer>(Inactive::Include)) renderer->setEnabled(drawn);
    for (const auto collider : target.getAllInChildren<Collider>(Inactive::Include)) collider->setEnabled(usable);
    for (const auto canvas : target.getAllInChildren<Canvas>(Inactive::Include)) canvas->setEnabled(usable);
}

void MarkerGateControl::start() {
    if (const Ref<ImageTarget> target = node().get<ImageTarget>()) SetTrackableBehaviour(target);
}

void MarkerGateControl::OnTrackingFound() {
    const Ref<Models> models = Models::Instance();
    models->StopTacking();
    models->OnTacking();
    if (mTrackableBehaviour) enableContent(false, true);
}

void MarkerGateControl::OnTrackingLost() {
    if (mTrackableBehaviour) enableContent(false, false);
}

void ImageTrackControl::wake() {
    imageTargetControl = node().getOrAdd<ImageTargetControl>();
    for (const Ref<ImageTarget> trackable : trackableBehaviours) imageTargetControl->SetTrackableBehaviour(trackable);
}

void ImageTrackControl::StopTacking() {
    if (canStopTracker) Ar::stopTracker();
}

void ImageTrackControl::forgetMarkers() {
    for (const Ref<ImageTarget> trackable : trackableBehaviours) {
        if (trackable && trackable->isTracked()) trackable->report(TrackingStatus::NoPose);
    }
}

void ImageTrackControl::reportMarkersInView() {
    after(0, [this] {
        for (const Ref<ImageTarget> trackable : trackableBehaviours) {
            if (trackable && trackable->isTracked())
                trackable->onStatusChanged(trackable->status(), trackable->status());
        }
    });
}

}  // namespace vq::app::state_lesson
