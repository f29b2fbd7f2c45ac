/*
 * Maps slider positions to what the scene shows. A timed loop finds the slider's zone and clicks
 * that zone's runner, then switches the dim, blink and next objects from m_isDim and m_check. The
 * loop only reads the marks in m_check; they are set through GetCheckingBool.
 */
#include "lessons/m22/m220001038/slider_zones.h"

namespace vq::app::m220001038 {

void m220001038_SliderCtrl_G::restartWatcher() {
    stopRoutine("Watch");
    run("Watch", watch());
}

void m220001038_SliderCtrl_G::CheckComplete() {
    showState();
    restartWatcher();
}

Routine m220001038_SliderCtrl_G::watch() {
    while (true) {
        findZone();
        co_await seconds(0.02f);
        showState();
    }
}

void m220001038_SliderCtrl_G::findZone() {
    // At least five limits must be present, since t[4] is read below.
    if (!m_isPlaying || targetYPosEvent.size() < zones || !m_sourceSlider) return;
    const float v = m_sourceSlider->value();
    const List<float>& t = targetYPosEvent;
    int zone = -1;
    // An upper limit belongs to its own zone: a value equal to t[1] is zone 1, one just above it
    // zone 2.
    if (v <= t[0]) {
        if (v >= startDistance)
            zone = 0;
        else
            m_isDim = true;
    } else if (v <= t[1]) {
        zone = 1;
    } else if (v <= t[2]) {
        if (v > t[1] - m_distance)
            zone = 2;
        else
            m_isDim = true;
    } else if (v <= t[3]) {
        if (v > t[2] - m_distance)
            zone = 3;
        else
            m_isDim = true;
    } else if (v <= t[4]) {
        if (v <= m_maxDistance)
            zone = 4;
        else
            m_isDim = true;
    }
    if (zone < 0 || !checkIndex(m_ObjYPosEvents, zone, *this)) return;
    if (m_ObjYPosEvents[zone]) m_ObjYPosEvents[zone]->OnClick();
    // A marked zone leaves m_isDim as it was, so returning to it from below startDistance keeps
    // the dim object on.
    if (m_check.hasIndex(zone) && !m_check[zone]) m_isDim = false;
}

void m220001038_SliderCtrl_G::showState() {
    setActiveIfSet(m_targetDim, m_isDim);
    setActiveIfSet(m_targetBlink, !m_isDim);
    // The size test keeps a short or empty list from counting as complete.
    bool all = m_check.size() >= zones;
    for (bool marked : m_check) all = all && marked;
    setActiveIfSet(m_nextEvent, all);
}

void m220001038_ManagerFix_G::OnClick() {
    const float v = m_slider->value();
    m_valuey = m_max_y * v;
    // Measured from the stored start position, so repeated clicks don't add up: with both m_max_y
    // and m_tick at 50, 0.5 gives 25 + 50 = 75, while 0.01 gives 0.5.
    const float rise = v < 0.015f ? m_valuey : m_valuey + m_tick;
    m_targetObj->setLocalPosition(m_tempVector3 + Vec3(0, rise, 0));
}

void m220001038_slider_EndCheck_G::update() {
    if (!m_targetSlider || m_targetSlider->value() <= 0.98f) return;
    if (!m_check.hasIndex(m_index) || m_check[m_index]) return;
    // Marking first makes later updates return early until ResetAllCheck clears it.
    m_check[m_index] = true;
    for (int i = 0; i < m_check.size() && i < m_eventGameObj.size(); ++i) setActiveIfSet(m_eventGameObj[i], false);
    if (checkIndex(m_eventGameObj, m_index, *this)) setActiveIfSet(m_eventGameObj[m_index], true);
}

}  // namespace vq::app::m220001038
