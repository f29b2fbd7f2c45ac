/*
 * Each frame the slider's value sets the copy's arm height and decides whether the animation runs
 * or is held at its start.
 */
#include "lessons/m21/m210001005/buoyancy.h"

namespace vq::app::m210001005 {

void CopyObject_m210001005::onEnable() {
    if (m_objCopy) m_objCopy->destroy();
    m_objCopy = m_objTarget->clone(&node());
    m_objCopy->setLocalPosition(m_objTarget->localPosition());
    m_objCopy->setLocalScale(m_objTarget->localScale());
    m_objCopy->setLocalEuler(m_objTarget->localEuler());
}

void AnimationSlideCtrl_m210001005::SetValue() {
    const float v = m_srcProgressBar->value();
    const Ref<Node> copy = m_srcCopy->m_objCopy;
    // Until there is a copy there is no arm to lower.
    if (copy) copy->find("Arm_scale_grp")->setLocalPosition(Vec3(0, 3 - 3 * v, 0));
    if (v > 0.5f) {
        m_srcAnim->speed = 1;
        m_fDeltaTime += Time::delta();
    } else {
        // At 0.5 or below this repeats every frame; the copy's animator keeps its speed, so only
        // the constant rewinding holds it at the start.
        m_srcAnim->playAt(m_strName, 0, 0);
        m_srcAnim->speed = 0;
        m_fDeltaTime = 0;
        if (copy) copy->get<Animator>()->playAt(m_strName, 0, 0);
    }
    m_objPopup->setActive(m_fDeltaTime > 2);
}

}  // namespace vq::app::m210001005
