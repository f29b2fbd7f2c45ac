#include "frameworks/marker_kit/motion/placement.h"

namespace vq::app::marker_kit {

void SetParentTarget::Run() {
    node().setParent(target);
    if (setPositionZero) {
        node().setPosition(Vec3::zero);
        node().setRotation(Quat::identity);
    }
    if (setScaleOne) node().setLocalScale(Vec3::one);
}

void SetParent_G::ParentChangeWithTransformChange() {
    if (!m_targetParent) m_targetParent = Camera::main()->node();
    if (!m_sourceSon) m_sourceSon = node();
    m_sourceSon->setParent(m_targetParent);
    m_sourceSon->setLocalPosition(m_vec3Pos);
    m_sourceSon->setLocalEuler(m_vec3Rotate);
    m_sourceSon->setLocalScale(m_vec3Scale);
}

void LookAt_G::start() {
    if (!m_targetCam) m_targetCam = Camera::main()->node();
    if (!m_sourcedObj) m_sourcedObj = node();
}

void LookAt_G::update() {
    Quat look = Quat::lookRotation(node().position() - m_targetCam->position(), Vec3::forward);
    if (m_lookIndexState != bState::X_Look) look.x = 0;
    if (m_lookIndexState != bState::Y_Look) look.y = 0;
    if (m_lookIndexState != bState::Z_Look) look.z = 0;
    m_sourcedObj->setRotation(slerp(m_sourcedObj->rotation(), look.normalized(), Time::delta() * 8));
}

void UIPositionAt3DTarget_O::SetPosition() {
    const Ref<Camera> camera = Camera::main();
    if (!camera || !Target3D) return;
    const Vec2 point = camera->worldToScreen(Target3D->position()).xy();
    if (UICamera) {
        node().setPosition(UICamera->screenToWorld({point, UICamera->worldToScreen(node().position()).z}));
    } else {
        node().setPosition(point);
    }
}

void TranslateMoveObj_G::update() {
    if (!isMove) return;
    const Vec3 goal = m_posSet[m_index]->position();
    m_targetObj->setPosition(lerp(m_targetObj->position(), goal, moveFloat));
    isMove = m_targetObj->position().length() != goal.length();
}

}  // namespace vq::app::marker_kit
