/*
 * Tests whether nodes are active and raises events on the answer, at once, after a delay or at
 * each change.
 */
#include "frameworks/marker_kit/events/checks.h"

namespace vq::app::marker_kit {

void ConditionEvent::CheckCondition() {
    // Null entries count as inactive, so an empty list raises the events.
    if (ConditionObject.any([](Ref<Node> each) { return each && each->activeInHierarchy(); })) return;
    logInfo("Tada!!");
    events();
    Compleate = true;
}

Routine CheckBoolInstance_G::MEventRunner() {
    co_await seconds(m_delay);
    const auto matches = [this](Ref<Node> each) { return each && each->active() == m_CheckEnabled; };
    const int n_checkCount = m_targetCheck.where(matches).size();
    // Only the length of m_check matters, not its values: [false, false] asks for two matches.
    if (n_checkCount >= (m_check.empty() ? m_targetCheck.size() : m_check.size())) m_event();
}

void ActivityWatch::onEnable() {
    const bool active = m_objTarget && m_objTarget->active();
    // The flags start opposite to the target's state, so the next update() sees a change to
    // report.
    m_bCheckOn = !active;
    m_bCheckOff = active;
}

void ActivityWatch::update() {
    if (!m_objTarget) return;
    const bool active = m_objTarget->active();
    if (!m_bCheckOn && active) {
        m_bCheckOn = true;
        m_bCheckOff = false;
        activeOn();
    }
    if (!m_bCheckOff && !active) {
        m_bCheckOff = true;
        m_bCheckOn = false;
        activeOff();
    }
}

}  // namespace vq::app::marker_kit
