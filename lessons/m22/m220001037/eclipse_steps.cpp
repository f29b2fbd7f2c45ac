/*
 * Applies the current step: the index is brought into range first, then the animator and the
 * object set are driven from it.
 */
#include "lessons/m22/m220001037/eclipse_steps.h"

namespace vq::app::m220001037 {

void EclipseManager_m220001037_G::EnableTargetSet() {
    m_indexAnim = std::clamp(m_indexAnim, 0, lastStep);
    if (m_targetAnim && checkIndex(m_triggerName, m_indexAnim, *this)) {
        m_targetAnim->setTrigger(m_triggerName[m_indexAnim]);
    }
    const Ref<ExportEnableDisable> sets[] = {m_enableSet0, m_enableSet1, m_enableSet2,
                                             m_enableSet3, m_enableSet4, m_enableSet5};
    // An unset slot is skipped, so a step may have no set.
    if (sets[m_indexAnim]) sets[m_indexAnim]->OnClick();
}

}  // namespace vq::app::m220001037
