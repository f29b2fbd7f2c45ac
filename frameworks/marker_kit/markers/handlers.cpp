/*
 * Turns tracking reports into what a marker's content shows and where it stands. The listener
 * sorts each status change into found or lost and calls the overrides, which switch object lists,
 * components or events and may start a glide. The glide then advances in the animation manager's
 * own update until it arrives or its time is up. Found and lost may be reported repeatedly, so
 * overrides must bear being called twice in a row.
 */
#include "frameworks/marker_kit/markers/handlers.h"

#include "frameworks/marker_kit/markers/multi_target.h"

namespace vq::app::marker_kit {

bool markerDetected(const Ref<Node>& marker) {
    if (!marker) return false;
    const Ref<TrackableListener> handler = marker->get<TrackableListener>();
    return handler && handler->m_bTargetDetected;
}

bool markersWithin(const Ref<Node>& first, const Ref<Node>& second, float limit) {
    return first && second && distance(first->position(), second->position()) < limit;
}

void C_AnimationManager::DoAction3D() {
    // The content jumps to the spot first, so that the glide back to its marker starts there,
    // wherever it stood before.
    beginGlide(false);
    m_trsContents->setPosition(m_trsTagetPos->position());
    m_trsContents->setRotation(m_trsTagetPos->rotation());
}

void C_AnimationManager::beginGlide(bool toSpot) {
    m_bUpdate = true;
    m_bTargetLost = toSpot;
    m_fDeltaTime = 0;
}

// Moves by a share of what is left, so the glide slows as it nears its end; a share of 1 lands
// exactly. At speed 1 and 60 frames a second, about 37 percent of the way is left after one
// second.
void C_AnimationManager::stepBy(float share) {
    Node& content = *m_trsContents;
    // The spot is followed in world space, since it may move; the way back is local, so the
    // content comes to rest on its parent even if that moves.
    if (m_bTargetLost) {
        content.setPosition(lerp(content.position(), m_trsTagetPos->position(), share));
        content.setRotation(slerp(content.rotation(), m_trsTagetPos->rotation(), share));
        content.setLocalScale(lerp(content.localScale(), m_trsTagetPos->localScale(), share));
    } else {
        content.setLocalPosition(lerp(content.localPosition(), Vec3::zero, share));
        content.setLocalRotation(slerp(content.localRotation(), Quat::identity, share));
        content.setLocalScale(lerp(content.localScale(), m_vecOrgScale, share));
    }
}

void C_AnimationManager::update() {
    if (!m_bUpdate) return;
    m_fDeltaTime += Time::delta();
    // Ends a glide too slow to arrive within four seconds; this frame still takes its step.
    if (m_fDeltaTime > 4) m_bUpdate = false;

    stepBy(Time::delta() * m_fSpeed);
    const Vec3 gap =
        m_bTargetLost ? m_trsTagetPos->position() - m_trsContents->position() : m_trsContents->localPosition();
    // Only the distance decides arrival; the full step then settles rotation and scale too.
    if (gap.length() < 0.01f) {
        m_bUpdate = false;
        stepBy(1);
    }
}

void TrackableListener::start() {
    mTrackableBehaviour = node().get<ImageTarget>();
    if (!mTrackableBehaviour) return;
    mTrackableBehaviour->onStatusChanged.add({this, &TrackableListener::OnTrackableStateChanged});
    // A marker that is in view already may report no change, so its present status is played back
    // as one.
    OnTrackableStateChanged(TrackingStatus::NoPose, mTrackableBehaviour->status());
}

void TrackableListener::onDestroy() {
    if (mTrackableBehaviour) mTrackableBehaviour->onStatusChanged.removeAll(this);
}

void TrackableListener::OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus) {
    m_PreviousStatus = previousStatus;
    m_NewStatus = newStatus;
    const String name = mTrackableBehaviour ? mTrackableBehaviour->markerName() : node().name();
    if (newStatus >= TrackingStatus::Detected) {
        logInfo("Trackable {0} found", name);
        OnTrackingFound();
        // Set after the callback, so an override that tells others about the find must set it
        // itself first, as `TrackableEventRunner_O` does.
        m_bTargetDetected = true;
    } else if (previousStatus == TrackingStatus::Tracked && newStatus == TrackingStatus::NoPose) {
        logInfo("Trackable {0} lost", name);
        OnTrackingLost();
        m_bTargetDetected = false;
    } else {
        // Reached, for instance, by the first report of a marker not in view: its content is
        // switched to lost, but the flag stays as it is.
        OnTrackingLost();
    }
}

void C_TrackableEventHandler::OnTrackingFound() {
    switchLists(m_objFindEnable, m_objFindDisable);
    m_bFoundOnce = true;
    if (m_srcAnim) m_srcAnim->DoAction3D();
}

void C_TrackableEventHandler::OnTrackingLost() {
    switchLists(m_objLostEnable, m_objLostDisable);
    if (m_srcAnim) m_srcAnim->DoAction2D();
}

void C_TrackableEventHandler::lateUpdate() {
    // Runs after the ordinary updates, so an object shown again during them is hidden in the same
    // frame.
    if (!m_bKeepHidden || !m_bFoundOnce) return;
    for (const Ref<Node>& shown : m_objFindDisable)
        if (shown && shown->active()) shown->hide();
}

void TrackableEventRunner_G::follow(bool found) {
    // Reports of found, found, lost raise each event once, and a loss before the first find raises
    // none. The visuals below are set at every report regardless.
    if (std::exchange(m_bUsingTrackingEvent, found) != found) (found ? m_trackingEvent : m_lostEvent)();
    enableVisuals(node(), found);
}

void TrackableEventRunner_O::OnTrackingFound() {
    const Ref<MultiTargetManager_O> manager = MultiTargetManager_O::Instance();
    // Asked before the lists are switched, so a refused marker shows nothing and raises no event.
    if (BlockBeforehand && manager && !manager->CanActiveTarget(Index)) return;

    switchLists(m_objFindEnable, m_objFindDisable);
    m_bFoundOnce = true;
    if (OnlyMarkerOn) enableBelow<Renderer>(node(), true);
    enableBelow<Collider>(node(), true);
    enableBelow<Canvas>(node(), true);
    // Set before the event, so that its listeners already read the new state.
    m_bTargetDetected = true;
    OnTrackEvent(this);
    if (m_srcAnim) m_srcAnim->DoAction3D();
}

void TrackableEventRunner_O::OnTrackingLost() {
    switchLists(m_objLostEnable, m_objLostDisable);
    if (OnlyMarkerOn) enableBelow<Renderer>(node(), false);
    m_bTargetDetected = false;
    OnTrackEvent(this);
    if (m_srcAnim) m_srcAnim->DoAction2D();
}

// Unlike a find, this neither raises the event nor touches `m_bTargetDetected` or the glide; the
// same holds for `Hide`.
void TrackableEventRunner_O::Show() {
    switchLists(m_objFindEnable, m_objFindDisable);
    enableVisuals(node(), true);
}

void TrackableEventRunner_O::Hide() {
    switchLists(m_objLostEnable, m_objLostDisable);
    enableVisuals(node(), false);
    if (node().childCount() > 0) node().child(0)->hide();
}

Routine IgnoreCalder::keepEnabled() {
    while (true) {
        // Handlers may switch these off at any report, so they are switched on again every frame,
        // from the one after waking.
        co_await nextFrame();
        if (const auto renderer = node().get<MeshRenderer>()) renderer->setEnabled(true);
        for (Ref<Collider2D> collider : collider2Ds) {
            if (collider) collider->setEnabled(true);
        }
        for (Ref<Collider> collider : colliders) {
            if (collider) collider->setEnabled(true);
        }
    }
}

}  // namespace vq::app::marker_kit
