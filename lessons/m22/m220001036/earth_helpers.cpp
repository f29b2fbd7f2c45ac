/*
 * Position checks run on each update, with a stored flag so that a state lasting many frames fires
 * its event once.
 */
#include "lessons/m22/m220001036/earth_helpers.h"

namespace vq::app::m220001036 {

void CheckAngle_m220001036::update() {
    if (!m_trsTarget || !m_trsCurrent || !m_trsCenter) return;
    const Vec3 a = (m_trsTarget->position() - m_trsCenter->position()).normalized();
    const Vec3 b = (m_trsCurrent->position() - m_trsCenter->position()).normalized();
    // Rounding can push the dot product just past 1, where acos gives NaN and the test below would
    // fail.
    const float degrees = std::acos(std::clamp(dot(a, b), -1.f, 1.f)) * 180 / pi;
    if (degrees < 6 && !m_bActive) {
        m_event();
        m_bActive = true;
    }
}

void DistanceLimit_m220001036::update() {
    if (!m_objTarget || !m_objCurrent) return;
    const float d = distance(m_objTarget->position(), m_objCurrent->position());
    // Exactly at the limit counts as apart.
    if (d < m_fLimit && m_bActive) {
        m_event();
        m_bActive = false;
    } else if (d >= m_fLimit && !m_bActive) {
        m_eventOn();
        m_bActive = true;
    }
}

}  // namespace vq::app::m220001036
