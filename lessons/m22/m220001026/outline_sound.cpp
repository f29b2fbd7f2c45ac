/*
 * Each frame, reads the opacity of the outline on m_srcAnim's node and starts or rewinds this
 * node's sound by it.
 */
#include "lessons/m22/m220001026/outline_sound.h"

namespace vq::app::m220001026 {

void OutlineSoundCtrl_m220001026::update() {
    const Ref<Outline> outline = node().get<Outline>();
    const Ref<AudioSource> sound = node().get<AudioSource>();
    if (!outline) return;
    if (!outline->enabled()) {
        if (sound) sound->setEnabled(false);
        return;
    }
    const Ref<Outline> pulsed = m_srcAnim ? m_srcAnim->node().get<Outline>() : Ref<Outline>();
    if (!pulsed) return;
    const float x = pulsed->color.a;
    if (!m_bFirst) {
        if (sound) {
            sound->setEnabled(true);
            // An opacity of 0.5 starts the clip 2 s in.
            sound->setTime(x * 4);
        }
        m_bFirst = true;
    } else if (x == 0) {
        // Repeats on each frame at zero opacity, holding the clip at its start.
        if (sound) {
            sound->setEnabled(true);
            sound->setTime(0);
        }
    }
}

}  // namespace vq::app::m220001026
