/*
 * Polls both node lists at each update; null entries block nothing, so empty lists fire at once.
 */
#include "lessons/m21/m210001013/earth_system.h"

namespace vq::app::m210001013 {

void CheckPopup_m210001013::update() {
    if (!m_bActive) return;
    for (Ref<Node> each : m_objCheck) {
        if (each && !each->active()) return;
    }
    for (Ref<Node> popup : m_objCheckPopup) {
        if (popup && popup->active()) return;
    }
    // Cleared before the event, so that a handler's re-enabling is not overwritten.
    m_bActive = false;
    m_event();
}

}  // namespace vq::app::m210001013
