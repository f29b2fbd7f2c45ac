/*
 * Turns touches, presses and gaze into events. Gaze arrives either as the fill of two rings or as
 * ray hits passed to notify(), which have to keep coming for a check point to stay switched.
 */
#include "frameworks/marker_kit/events/relays.h"

namespace vq::app::marker_kit {

void Event_Click_O::update() {
    if (!Input::mouseDown() || !Camera::main()) return;
    const List<RayHit> hits = Physics::raycastAll(Camera::main()->touchRay(Input::mousePosition()));
    if (hits.any([this](const RayHit& hit) { return hit.node == &node(); })) ClickEvent();
}

void OnMouseDownEventRunner::onMouseDown() {
    const Ref<EventSystem> system = EventSystem::current();
    // Without an event system no UI can be hit, so the press counts.
    if (isEnableOverUI || !system || system->raycastAll(Input::mousePosition()).empty()) events();
}

void OverRecticle_G::update() {
    constexpr float threshold = 0.05f;
    if (m_texture->fillAmount() > threshold || m_texture2->fillAmount() > threshold) {
        m_index = m_texture->fillAmount() > threshold ? 0 : 1;
        // The exchange returns the old flag, so one filling clicks once, until ResetEvent() clears
        // it.
        if (!std::exchange(m_eventRun, true)) (m_index == 0 ? m_event : m_event2)->OnClick();
    }
    if ((m_index == 0 ? m_texture : m_texture2)->fillAmount() == 0) ResetEvent();
}

void CheckEnable_m210001017::PointEnter() {
    // Each hit restarts the clock, so the lists go back only after a gap longer than
    // m_fTargetTime.
    m_fDeltaTime = 0;
    m_bActive = true;
    switchLists(m_objEnable, m_objDisable);
}

void CheckEnable_m210001017::notify(const RayHit& hit) {
    if (!hit) return;
    if (const auto point = hit.node->get<CheckEnable_m210001017>()) point->PointEnter();
}

void CheckEnable_m210001017::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime <= m_fTargetTime) return;
    m_bActive = false;
    switchLists(m_objEnable, m_objDisable, false);
}

}  // namespace vq::app::marker_kit
