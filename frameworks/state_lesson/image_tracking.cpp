/*
 * Turns the status notices of image targets into switched content and callbacks that carry the
 * marker's name. `ImageTrackControl` either registers its whole list with one shared
 * `ImageTargetControl`, or makes a `TargetHandler` for each entry. The shared control notes which
 * target reported before it acts, because its found and lost steps read that field.
 * `MarkerGateControl` replaces those steps to stop the tracker and open the lesson.
 */
#include "frameworks/state_lesson/image_tracking.h"

#include "frameworks/state_lesson/lesson_main.h"

namespace vq::app::state_lesson {

void ImageTargetControl::SetTrackableBehaviour(Ref<ImageTarget> trackable) {
    mTrackableBehaviour = trackable;
    if (!trackable) return;
    registered_.add(trackable);
    // One control may listen to several targets, so the listener captures its own and makes it the
    // current one before anything reads `mTrackableBehaviour`. A notice that goes from no pose to
    // no pose is dropped, so a target that was never seen does not count as lost.
    trackable->onStatusChanged.add({this, [this, trackable](TrackingStatus previous, TrackingStatus now) {
                                        if (previous == TrackingStatus::NoPose && now == previous) return;
                                        mTrackableBehaviour = trackable;
                                        OnTrackableStateChanged(previous, now);
                                    }});
}

// The listeners point to this component, so they must go before it does. A target may have been
// destroyed earlier, hence the check.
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
    // Relies on the order of the enumeration: whatever ranks below `Detected` counts as lost. The
    // previous status is not compared, so each further notice at or above `Detected` runs the
    // found step again.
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

// Inactive nodes are included, so that they are in the right state if they are activated later.
// Every component below the target is set alike: one that was disabled on its own account is
// enabled by the next find.
void ImageTargetControl::enableContent(bool drawn, bool usable) {
    const Node& target = mTrackableBehaviour->node();
    for (const auto renderer : target.getAllInChildren<Renderer>(Inactive::Include)) renderer->setEnabled(drawn);
    for (const auto collider : target.getAllInChildren<Collider>(Inactive::Include)) collider->setEnabled(usable);
    for (const auto canvas : target.getAllInChildren<Canvas>(Inactive::Include)) canvas->setEnabled(usable);
}

void MarkerGateControl::start() {
    if (const Ref<ImageTarget> target = node().get<ImageTarget>()) SetTrackableBehaviour(target);
}

// Does not call the base, so `foundCallback` is not used here. The content is switched last and
// thus overrides what `OnMarkerFound` may have done to these components. A `Models` instance must
// exist.
void MarkerGateControl::OnTrackingFound() {
    const Ref<Models> models = Models::Instance();
    models->StopTacking();
    models->OnMarkerFound(mTrackableBehaviour ? mTrackableBehaviour->markerName() : String());
    if (mTrackableBehaviour) enableContent(showsContent, true);
}

void MarkerGateControl::OnTrackingLost() {
    if (mTrackableBehaviour) enableContent(false, false);
}

void TargetHandler::SetTrackableBehaviour(Ref<ImageTarget> target) {
    trackableBehaviour = target;
    if (!target) return;
    target->onStatusChanged.add({this, [this](TrackingStatus previous, TrackingStatus now) {
                                     if (previous == TrackingStatus::NoPose && now == previous) return;
                                     OnTrackableStateChanged(previous, now);
                                 }});
}

void TargetHandler::Unregister() {
    foundCallback = lostCallback = {};
    MarkerObject = {};
}

void TargetHandler::OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus) {
    m_PreviousStatus = previousStatus;
    m_NewStatus = newStatus;
    logInfo("*** [ImageTargetControl] Trackable {0} {1} -- {2}", GetName(), nameOf(trackableBehaviour->status()),
            trackableBehaviour->statusDetail());
    // Only these two statuses act. One in between changes neither the object nor calls back, so a
    // target that drops from `Tracked` to such a status keeps its object showing until the pose is
    // lost. `ImageTargetControl` draws its line at `Detected` instead.
    if (newStatus == TrackingStatus::Tracked) {
        if (MarkerObject) MarkerObject->show();
        foundCallback(GetName());
    } else if (newStatus == TrackingStatus::NoPose) {
        if (MarkerObject) MarkerObject->hide();
        lostCallback(GetName());
    }
}

void TargetHandler::enableContent(bool on) {
    const Node& target = trackableBehaviour->node();
    for (const auto renderer : target.getAllInChildren<Renderer>(Inactive::Include)) renderer->setEnabled(on);
    for (const auto collider : target.getAllInChildren<Collider>(Inactive::Include)) collider->setEnabled(on);
    for (const auto canvas : target.getAllInChildren<Canvas>(Inactive::Include)) canvas->setEnabled(on);
}

void TargetHandler::OnTrackingFound() {
    if (!trackableBehaviour) return;
    enableContent(true);
    if (!foundCallback) return;
    logInfo("*** [ ImageTargetControl ] OnTrackingFound : " + GetName());
    foundCallback(GetName());
}

void TargetHandler::OnTrackingLost() {
    if (!trackableBehaviour) return;
    enableContent(false);
    if (!lostCallback) return;
    logInfo("*** [ ImageTargetControl ] OnTrackingLost : " + GetName());
    lostCallback(GetName());
}

// `imageTargetControl` is set only when `handlesEachTarget` is off. `SetFoundCallback` and
// `SetLostCallback` go through it, so they need that mode and must come after waking.
void ImageTrackControl::wake() {
    if (handlesEachTarget) {
        makeHandlers();
        return;
    }
    imageTargetControl = node().getOrAdd<ImageTargetControl>();
    for (const Ref<ImageTarget> trackable : trackableBehaviours) imageTargetControl->SetTrackableBehaviour(trackable);
}

const List<Shared<TargetHandler>>& ImageTrackControl::makeHandlers() {
    // Whoever comes first, `wake` or a caller that sets a callback by name, makes the handlers,
    // and later calls get the same list. Targets added to `trackableBehaviours` afterwards get no
    // handler.
    if (hasHandlers) return imageTargetControlList;
    hasHandlers = true;
    for (const Ref<ImageTarget> trackable : trackableBehaviours) {
        const Shared<TargetHandler> handler = make<TargetHandler>();
        // An empty entry still gets a handler, whose name is the empty string and which listens to
        // nothing.
        if (trackable && trackable->node().childCount() > 0) handler->MarkerObject = trackable->node().child(0);
        handler->SetTrackableBehaviour(trackable);
        imageTargetControlList.add(handler);
    }
    return imageTargetControlList;
}

void ImageTrackControl::SetTackedEvent(const String& name, Callback<String> callback) {
    // Goes through `makeHandlers`, so that a callback can be set before waking. A name that
    // matches no target is passed over silently.
    for (const Shared<TargetHandler>& handler : makeHandlers()) {
        if (handler->GetName() == name) handler->SetTackedEvent(callback);
    }
}

void ImageTrackControl::SetUnTackedEvent(const String& name, Callback<String> callback) {
    for (const Shared<TargetHandler>& handler : makeHandlers()) {
        if (handler->GetName() == name) handler->SetUnTackedEvent(callback);
    }
}

void ImageTrackControl::onDestroy() {
    for (const Shared<TargetHandler>& handler : imageTargetControlList) handler->Unregister();
    // `hasHandlers` stays set, so a later call returns the empty list and does not make handlers
    // again.
    imageTargetControlList.clear();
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
    // Whether a marker is tracked is checked when the delayed call runs, so one lost in the
    // meantime is left out.
    after(0, [this] {
        for (const Ref<ImageTarget> trackable : trackableBehaviours) {
            if (trackable && trackable->isTracked())
                trackable->onStatusChanged(trackable->status(), trackable->status());
        }
    });
}

}  // namespace vq::app::state_lesson
