/*
 * Turns RotationObject by a drag of the mouse, followed in the physics step, or of one finger,
 * followed in update. The mouse path adds its turns up in RotationObjectRotate and writes that
 * rotation whole; the finger path turns the node itself and keeps only its pitch. In ray-object
 * mode a press that hits the named layer starts no drag, and outside that mode fingers do nothing.
 */
#include "common/camera/camera_360_rotation.h"

namespace vq::app {

void Camera360Rotation::wake() {
    Input::setEmulatesMouse(false);
    if (!RotationObject) RotationObject = &node();
    quaternion = RotationObjectRotate = RotationObject->localRotation();
    if (DefaultSize == 0) DefaultSize = RotationObject->localScale().x;
}

// A drag cut short by disabling is forgotten here, since its release may have gone unseen.
void Camera360Rotation::onEnable() {
    RotationObject->setRotation(quaternion);
    RotationObject->setLocalScale(Vec3::one * DefaultSize);
    rightFingerId = -1;
    mouseStatus = false;
}

bool Camera360Rotation::hitsObject(Vec2 screenPoint) const {
    const Ref<Camera> camera = TragetCamera ? TragetCamera : Camera::main();
    if (!camera) return false;
    const RayHit hit = Physics::raycast(camera->touchRay(screenPoint), 1000, LayerMask::named(RayMaskName));
    if (hit) logInfo(hit.node->name());
    return bool(hit);
}

void Camera360Rotation::followMouse() {
    const Vec2 point = Input::mousePosition();
    if (Input::mouseDown()) {
        oldMousePoint = point;
        mouseStatus = !RayObjectMode || !hitsObject(point);
        if (RayObjectMode && mouseStatus) logInfo("체크 안됨 {0}", point.x);
    }
    if (Input::mouseUp()) mouseStatus = false;
    if (!mouseStatus || point == oldMousePoint) return;
    // A drag across turns about the y axis and a drag up or down about x: at the default speed of
    // 100, a Mouse X of 0.1 turns 10 degrees.
    const Vec3 turn(-Input::axis("Mouse Y"), Input::axis("Mouse X"), 0);
    RotationObjectRotate *= Quat::euler(turn * MouseInfo.MoveSpeed);
    RotationObject->setLocalRotation(RotationObjectRotate);
    oldMousePoint = point;
}

// A touch's phase lasts one frame, and not every frame has a physics step.
void Camera360Rotation::update() {
    if (Input::touchCount() != 1) return;
    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began) {
        if (!RayObjectMode || hitsObject(touch.position)) return;
        logInfo(toText(touch.position.x));
        if (touch.position.x <= 0 || rightFingerId != -1) return;
        rightFingerId = touch.finger;
        logInfo("오른쪽 손가락 입력");
    } else if (touch.finger == rightFingerId && touch.isLifted()) {
        rightFingerId = -1;
        logInfo("오른쪽 손가락 끝");
    } else if (touch.finger == rightFingerId && touch.phase == TouchPhase::Moved) {
        followFinger(touch);
    }
}

void Camera360Rotation::followFinger(const Touch& touch) {
    constexpr float cameraSensitivity = 3, cameraMin = -35, cameraMax = 50;
    if (RotationMode != RotationEnum::Vertical) RotationObject->rotate(Vec3::up, touch.delta.x * TouchInfo.MoveSpeed);
    if (RotationMode == RotationEnum::Horizontal) return;
    // From a pitch of 0, a delta.y of 10 in a frame of 0.02 seconds gives 0 - 10 * 3 * 0.02 = -0.6
    // degrees; the clamp holds the pitch between -35 and 50.
    cameraPitch = clamp(cameraPitch - touch.delta.y * cameraSensitivity * Time::delta(), cameraMin, cameraMax);
    RotationObject->setLocalEuler({cameraPitch, 0, 0});
}

}  // namespace vq::app
