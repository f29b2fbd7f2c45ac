/*
 * Turns and moves cameras, a step in each frame. The touch controls gather finger movement into
 * angles, which DragLook applies to a stored start rotation and PlayerController_b to a node's
 * current angles or, without a gyroscope, as the whole rotation. The two MoveTo components run on
 * a timer that a press resets, and both finish exactly on the target.
 */
#include "frameworks/marker_kit/view/camera_controls.h"

#include "common/ar/runtime.h"

namespace vq::app::marker_kit {

void DragLook::update() {
    if (Input::touchCount() > 0) dragDegrees += Vec2(Input::touch(0).delta.y, Input::touch(0).delta.x) * dragRate;
    const Quat attitude = initialRotation * Quat::euler(dragDegrees.x, 0, 0);
    // Built from the start rotation in each frame, so rounding errors do not pile up. At the
    // default rate a drag of 100 pixels to the right is a yaw of -7 degrees.
    setAttitude(Quat::euler(0, -dragDegrees.y, 0) * attitude);
}

void SwipeController::OnClearReticle() {
    if (!reticleTf) return;
    constexpr float scale = 0.00322784f;
    reticleTf->setLocalPosition(reticleTf->localPosition().withZ(3));
    reticleTf->setLocalScale({scale, scale, reticleTf->localScale().z});
}

void PlayerController_b::wake() {
    if (!switchOffTrackingOnUnsupportedDevice(NotSupportedDevices)) return;
    // The offset must be handed over before the next line clears it.
    tfRotate->setLocalPosition(playerCamera->localPosition());
    playerCamera->setLocalPosition(Vec3::zero);
}

void PlayerController_b::followFinger() {
    if (Input::touchCount() == 0) {
        // Each frame without a finger keeps 73% of the value: 1 becomes 0.73, then about 0.53.
        x = lerp(x, 0, 0.27f);
        y = lerp(y, 0, 0.27f);
    }
    if (Input::touchCount() != 1) return;
    const Touch finger = Input::touch(0);
    if (finger.phase == TouchPhase::Began) prevPos = finger.position;
    if (finger.phase != TouchPhase::Moved) return;
    // Measured from where the finger landed, and only the direction counts: 30 pixels right and 40
    // up add 0.06 to x and take 0.08 from y, as 300 and 400 would.
    const Vec2 direction = (finger.position - prevPos).normalized();
    x += direction.x * 0.1f;
    y -= direction.y * 0.1f;
}

void PlayerController_b::lateUpdate() {
    followFinger();
    if (!Gyroscope::isSupported()) return tfRotate->setEuler({-y, -x, 0});

    const Vec3 angles = tfRotate->euler();
    const float pitch = angles.x;
    // Near straight up (270) and straight down (90) Euler angles flip, so the pitch is put just
    // outside the band, 262 becoming 276, and the finger's turn is left out for that frame.
    if (pitch > 260 && pitch < 275) {
        tfRotate->setEuler(angles.withX(276));
    } else if (pitch > 85 && pitch < 100) {
        tfRotate->setEuler(angles.withX(84));
    } else if (ArCamera::current()) {
        tfRotate->setEuler({pitch - y, angles.y - x, 0});
    }
}

void FreeCamera_G::update() {
    Vec3 direction;
    // A held key replaces the direction instead of adding to it, so the last in this order wins:
    // forward with right goes right.
    Move(m_ForwardButton, direction, node().forward());
    Move(m_BackwardButton, direction, -node().forward());
    Move(m_RightButton, direction, node().right());
    Move(m_LeftButton, direction, -node().right());
    Move(m_UpButton, direction, node().up());
    Move(m_DownButton, direction, -node().up());
    node().translate(direction * m_MoveSpeed * Time::delta(), Space::World);
    if (Input::mouseHeld())
        node().setEuler(node().euler() +
                        Vec3(-Input::axis("Mouse Y"), Input::axis("Mouse X"), 0) * 359 * m_RotateSpeed);
}

void MoveToAnim_wendl::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    m_bActive = m_fDeltaTime < m_fTargetTime;
    m_objCamera->setPosition(lerp(m_vec3Org, m_objTarget->position(), m_bActive ? m_fDeltaTime / m_fTargetTime : 1));
    if (!m_bActive) m_eventEnd();
}

void MoveToCamera::update() {
    if (!m_bActive) return;
    m_fDeltaTime += Time::delta();
    if (m_fDeltaTime > m_fTargetTime) {
        m_bActive = false;
        m_objCamera->setPosition(m_objTarget->position());
        return;
    }
    // A frame of 0.02 seconds covers 6% of the way that is left; the cap keeps a frame longer than
    // a third of a second from overshooting.
    const float share = std::min(3 * Time::delta(), 1.0f);
    m_objCamera->setPosition(lerp(m_objCamera->position(), m_objTarget->position(), share));
}

}  // namespace vq::app::marker_kit
