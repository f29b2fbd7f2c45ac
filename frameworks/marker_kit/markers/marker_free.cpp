/*
 * Polls `m_bTargetDetected` of marker handlers in each frame, rather than waiting for their
 * events, and poses or switches content by it. The two easing components cover a share of the
 * remaining way per frame, so they slow down towards the goal. The two switching ones apply their
 * lists again in each frame. The scale component works once, at the start.
 */
#include "frameworks/marker_kit/markers/marker_free.h"

namespace vq::app::marker_kit {

void MarkerFree_O::update() {
    if (!mTrackableBehaviour) return;
    if (mTrackableBehaviour->m_bTargetDetected) {
        node().setLocalPosition(OriginPosition);
        node().setLocalEuler(OriginRotation);
        node().setLocalScale(OriginScale);
        return;
    }
    // At 50 frames a second this is 0.04, so a frame covers 4% of what is left.
    const float share = 2 * Time::delta();
    // `position` is a snapshot of the anchor, so the content does not follow a moving anchor until
    // `RePosition` runs again.
    node().setPosition(lerp(node().position(), position + LostPosition, share));
    node().setRotation(slerp(node().rotation(), Quat::euler(LostRotation), share));
    node().setLocalScale(lerp(node().localScale(), LostScale, share));
}

void C_3DFadeCtrl::update() {
    const bool found = m_srcMarker->m_bTargetDetected;
    const float share = 2 * Time::delta();
    node().setLocalPosition(lerp(node().localPosition(), found ? m_vec3OrgPos : m_vec3Pos, share));
    node().setLocalRotation(slerp(node().localRotation(), Quat::euler(found ? m_vec3OrgRotate : m_vec3Rotate), share));
    node().setLocalScale(lerp(node().localScale(), found ? m_vec3OrgScale : m_vec3Scale, share));
}

void MarkerlessManager_O::RenderActive(bool active) {
    for (Ref<Component> each : node().getAllInChildren<Component>(Inactive::Include)) {
        const bool isVisual = each.as<Renderer>() || each.as<Collider>() || each.as<Canvas>();
        // The nodes of `TargetLostActive` are shown while the marker is lost, just when this is
        // called with false, which would blank them.
        if (isVisual && !TargetLostActive.contains(each->node())) each->setEnabled(active);
    }
}

void MarkerlessManager_O::update() {
    if (!trackable) {
        // The search runs to its end, so of several tracked markers the last one with a handler
        // stays. It is not repeated while `trackable` is set.
        for (Ref<ImageTarget> target : findComponents<ImageTarget>()) {
            if (!target->isTracked()) continue;
            logInfo("Trackable: {0}", target->markerName());
            if (const auto handler = target->node().get<C_TrackableEventHandler>()) trackable = handler;
        }
        if (!trackable) return;
    }
    target_detected = trackable->m_bTargetDetected;
    if (!target_detected) TargetLostEvent();
    switchLists(TargetFoundActive, TargetLostActive, target_detected);
    // Fired after the lists are switched, so its listeners meet the found nodes already active;
    // the lost event comes before the switch.
    if (target_detected) TargetFoundEvent();
    RenderActive(target_detected);
}

void C_Markerless::update() {
    // Empty slots count neither as found nor as lost. With one of two markers found, `anyFound` is
    // true and `allFound` false, so neither pair of lists holds.
    const bool anyFound = m_maker.any([](auto marker) { return marker && marker->m_bTargetDetected; });
    const bool allFound = m_maker.all([](auto marker) { return !marker || marker->m_bTargetDetected; });
    switchLists(m_objNotFindEnable, m_objNotFindDisable, !anyFound);
    switchLists(m_objFindEnable, m_objFindDisable, allFound);
}

void C_MarkerLessScale::start() {
    if (!TrackableEventHandler) setEnabled(false);
    if (!Target) Target = node();
    original_scale = Target->localScale();
    // A scale of 2 with the default factor becomes 1.6.
    resize_scale = original_scale * ResizeScale;
}

}  // namespace vq::app::marker_kit
