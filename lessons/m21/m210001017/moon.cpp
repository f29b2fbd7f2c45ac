/*
 * Adds the same angles per call, whatever delta was reported.
 */
#include "lessons/m21/m210001017/moon.h"

namespace vq::app::m210001017 {

void RotateObject_m210001017::step() { m_trsTarget->setLocalEuler(m_trsTarget->localEuler() + m_vec3Rotate); }

}  // namespace vq::app::m210001017
