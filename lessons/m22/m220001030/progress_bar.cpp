/*
 * Eases the slider toward its target on each update.
 */
#include "lessons/m22/m220001030/progress_bar.h"

namespace vq::app::m220001030 {

void ProgressCtrl_m220001030::update() {
    // Capped at 1: a 0.8 second frame would give 1.6 and overshoot the target.
    const float factor = std::min(2 * Time::delta(), 1.f);
    vec2Value = vec2Value + (Vec2(m_fValue, 0) - vec2Value) * factor;
    if (!m_srcProgress) return;
    m_srcProgress->setValue(vec2Value.x);
    if (std::abs(m_srcProgress->value() - m_fValue) < 0.03f) setActiveIfSet(m_objSound, true);
}

}  // namespace vq::app::m220001030
