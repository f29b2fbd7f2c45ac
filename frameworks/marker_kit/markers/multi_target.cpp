/*
 * Takes the tracking reports of all its runners in one method and keeps at most one marker current
 * in `track_index`. A report of the current marker goes to a hook for subclasses, while a find of
 * another takes over or is refused. `start` must run first, as it numbers the runners by their
 * place in the list, and reports are told apart by that number.
 */
#include "frameworks/marker_kit/markers/multi_target.h"

namespace vq::app::marker_kit {

void MultiTargetManager::start() {
    for (int index = 0; index < TrackableBehaviours.size(); ++index) {
        TrackableBehaviours[index]->Index = index;
        TrackableBehaviours[index]->OnTrackEvent.add({this, &MultiTargetManager::UpdateTrackEvent});
    }
}

Ref<TrackableEventRunner_O> MultiTargetManager::GetCurrentTarget() const {
    return TrackableBehaviours.hasIndex(track_index) ? TrackableBehaviours[track_index] : nullptr;
}

void MultiTargetManager::UpdateTrackEvent(Ref<TrackableEventRunner_O> runner) {
    // Losing the current marker does not end its turn: it stays current until another takes over
    // or `ClearTarget` runs.
    if (runner->Index == track_index) return onCurrentReported(*runner);
    if (!runner->m_bTargetDetected) return;
    if (!CanActiveTarget(runner->Index)) {
        runner->Hide();
        // Reset so that code which polls the flag does not take the refused marker for a found
        // one.
        runner->m_bTargetDetected = false;
        return;
    }

    track_index = runner->Index;
    for (int index = 0; index < TrackableBehaviours.size(); ++index) {
        logInfo("({0} : {1})", index, index == track_index);
        if (index == track_index) {
            runner->Show();
            // Fires inside the loop, when markers with a higher index are not hidden or
            // deactivated yet.
            TargetChangeEvent();
        } else if (BlockDetectIfHaveTarget) {
            setActiveIfSet(blockedNode(index), false);
        } else {
            TrackableBehaviours[index]->Hide();
        }
    }
}

void MultiTargetManager::ClearTarget() {
    const Ref<TrackableEventRunner_O> current = GetCurrentTarget();
    if (!current) return;
    current->Hide();
    current->m_bTargetDetected = false;
    switchLists(m_clearTargetEnable, m_clearTargetDisable);
    if (BlockDetectIfHaveTarget) {
        for (int index = 0; index < TrackableBehaviours.size(); ++index) setActiveIfSet(blockedNode(index), true);
    }
    track_index = -1;
}

void MultiTargetManager_O::onCurrentReported(TrackableEventRunner_O& runner) {
    if (!OnlyMarkerOn) return;
    if (runner.m_bTargetDetected) {
        ReOnEvent();
        runner.Show();
    } else {
        logInfo("Hide ({0})", runner.Index);
        LostAllEvent();
        runner.Hide();
    }
}

}  // namespace vq::app::marker_kit
