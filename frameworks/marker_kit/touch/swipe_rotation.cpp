/*
 * Swipe handlers add to the angles stored in a C_RotateModel, which turns its node from them in
 * its own update. SwipeManager_O follows a press that begins on TouchTarget and steps an angle
 * while the pointer is over it. LockSwipeManager_G samples the pointer, then runs the same update
 * with its own Rotate and stepAngle.
 */
#include "frameworks/marker_kit/touch/swipe_rotation.h"

namespace vq::app::marker_kit {

void C_RotateModel::update() {
    const Vec3 signs(m_bReverseX ? -1 : 1, m_bReverseY ? -1 : 1, m_bReverseZ ? -1 : 1);
    if (m_bLocal) {
        const Vec3 angles = signs * Vec3(m_fRotateLocalX, m_fRotateLocalY, m_fRotateLocalZ);
        // Three separate turns fix the order: z is applied first, then y, then x.
        node().setLocalRotation(Quat::euler(angles.x, 0, 0) * Quat::euler(0, angles.y, 0) *
                                Quat::euler(0, 0, angles.z));
    } else if (const Ref<Camera> camera = Camera::main()) {
        node().rotate(camera->node().right(), toDegrees(signs.x * m_fRotateX), Space::World);
        node().rotate(camera->node().up(), toDegrees(signs.y * m_fRotateY), Space::World);
        node().rotate(camera->node().forward(), toDegrees(signs.z * m_fRotateZ), Space::World);
    }
}

void SwipeManager_O::update() {
    if (!Input::mouseDown() && !(touch_started && (Input::mouseHeld() || Input::mouseUp()))) return;
    const RayHit hit = hitUnderPointer();
    const bool isOnTarget = hit && hit.node == TouchTarget;
    if (Input::mouseDown() && isOnTarget) {
        startPos = Input::mousePosition();
        touch_started = true;
    }
    // Leaving every collider ends the swipe, while passing over another one only pauses it.
    if (!hit || (isOnTarget && Input::mouseUp())) touch_started = false;
    if (touch_started && isOnTarget) {
        endPos = Input::mousePosition();
        Rotate();
    }
}

void SwipeManager_O::Rotate() {
    if (!RotateModel) return;
    const Vec2 offset = endPos - startPos;
    // The longer axis wins if both are on: (-120, 0) with a distance of 50 adds RotateDelta to the
    // horizontal angle.
    if (SwipeHorizontal && (!SwipeVertical || std::abs(offset.x) > std::abs(offset.y))) {
        if (std::abs(offset.x) > minVerticalSwipeDist)
            stepAngle(RotateModel->m_fRotateLocalY, -sign(offset.x) * RotateDelta);
    } else if (SwipeVertical && std::abs(offset.y) > minHorizontalSwipeDist) {
        stepAngle(RotateModel->m_fRotateLocalX, -sign(offset.y) * RotateDelta);
    }
}

void LockSwipeManager_G::update() {
    if (Input::mouseDown()) samplePointer();
    if (Input::mouseHeld() && IsTouching()) after(0.04f, {this, &LockSwipeManager_G::samplePointer});
    SwipeManager_O::update();
}

}  // namespace vq::app::marker_kit
