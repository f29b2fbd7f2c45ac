/*
 * Sums frame times until they exceed the current wait, then restarts from zero, dropping any
 * overshoot, with a new wait.
 */
#include "lessons/m21/m210001011/random_play.h"

namespace vq::app::m210001011 {

void RandomPlay_m210001011::update() {
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime <= m_fTargetTime) return;
    m_fDeltaTime = 0;
    m_Anim->setTrigger(m_strAnim[Random::range(0, m_strAnim.size())]);
    m_fTargetTime = Random::range(m_fRandomMinTime, m_fRandomMaxTime);
}

}  // namespace vq::app::m210001011
