/*
 * Turns and moves nodes frame by frame from sensor, touch, mouse and time. `GyroController` sums
 * finger drags into one yaw, combines it with the device's attitude in `target` and eases the node
 * towards the result. The other components work independently of it, and several write their
 * node's pose outright in each update, overriding what else moved it.
 */
#include "frameworks/video_lobby/motion.h"

namespace vq::app::video_lobby {

void GyroController::start() {
    if (!Gyroscope::isSupported()) return;
    Gyroscope::enabled = true;
    if (!followsDragOnly) after(warmUp, [this] { isReadyToStartSensor = true; });
}

Quat GyroController::target() const {
    // The drag's yaw stands leftmost, so it turns the view about the parent's vertical axis
    // however the device is tilted. The fixed turns around the attitude bring the sensor's axes
    // into the scene's.
    return Quat::euler(0, -dragYawDegrees, 0) * Quat::euler(90, 0, 0) * Gyroscope::attitude() * Quat::euler(0, 0, 180);
}

Quat GyroController::lowPassFilterQuaternion(Quat intermediateValue, Quat targetValue, float factor) {
    // The first call starts from the target itself, so the view takes it at once instead of
    // sweeping over from its old rotation.
    if (std::exchange(init, false)) intermediateValue = targetValue;
    return lerp(intermediateValue, targetValue, factor);
}

bool GyroController::CheckDrag() {
    if (Input::touchCount() != 1 || Input::touch(0).phase != TouchPhase::Moved) return false;
    dragYawDegrees += Input::touch(0).delta.x * DRAG_RATE;
    return true;
}

void GyroController::update() {
    if (followsDragOnly) {
        if (Stereo::enabled()) return logInfo("*** [ GyroController ] stereo is on");
        if (!CheckDrag()) return;
        const Quat turned = dragYawOnly ? Quat::euler(0, -dragYawDegrees, 0) : target();
        node().setLocalRotation(lowPassFilterQuaternion(node().localRotation(), turned, lowPassFactor));
        return;
    }
    CheckDrag();
    if (!isReadyToStartSensor) return;
    // Runs once, to take the device's heading out of the view. With no drag so far and a heading
    // of 30 degrees, `dragYawDegrees` becomes 30 and the view starts at 0.
    if (!std::exchange(initRotation, true)) dragYawDegrees = target().eulerAngles().y;
    node().setLocalRotation(lowPassFilterQuaternion(node().localRotation(), target(), lowPassFactor));
}

void GlobalButtonRotate::update() {
    if (isPosition) return node().setPosition(camTr->position() + Vec3(0, -0.8f, -0.3f));
    // The view's heading as the buttons' holder sees it: the head turns the camera in the viewer, and the device or
    // a finger turns the rig above it on the screen.
    const Ref<Node> holder = node().parent();
    const float yaw = (holder ? holder->rotation().inverse() * camTr->rotation() : camTr->rotation()).eulerAngles().y;
    // The camera's pitch is left out, so the buttons stay in place when the eyes look down to
    // them.
    node().setLocalEuler(keepsOwnTilt ? Vec3(originAngle.x, yaw, originAngle.z) : Vec3(pitch, yaw, 0));
}

void ObjectRotate::update() {
    const Vec3 axis(RotateAxis == Axis::X, RotateAxis == Axis::Y, RotateAxis == Axis::Z);
    if (!IsStop) node().rotate(axis * RotateAmount * Damping * Time::delta());
}

void ObjectShakeEffect::onEnable() {
    if (!camTransform) camTransform = node();
    originalPos = camTransform->localPosition();
}

void ObjectShakeEffect::update() {
    // Each offset is taken from `originalPos`, not from the last frame, so the shake cannot drift
    // and ends exactly where it began.
    camTransform->setLocalPosition(shakeTime > 0 ? originalPos + Random::insideUnitSphere() * shakeAmount
                                                 : originalPos);
    // With `shakeTime` 1 and `decreaseFactor` 2 the shake lasts half a second.
    shakeTime = std::max(shakeTime - Time::delta() * decreaseFactor, 0.0f);
}

void ReverseNormals::start() {
    const Ref<MeshRenderer> renderer = node().get<MeshRenderer>();
    if (renderer && renderer->mesh()) renderer->mesh()->turnInsideOut();
}

void FreeCam::update() {
    if (Input::mouseHeld(1)) {
        // The limit of 80 degrees keeps the camera from tipping over at the vertical.
        rotY = clamp(rotY + Input::axis("Mouse Y") * mouseSensY, -80, 80);
        node().setLocalEuler({-rotY, node().localEuler().y + Input::axis("Mouse X") * mouseSensX, 0});
    }
    const float speed = Input::keyHeld(Key::Shift) ? speedFast : speedNormal;
    node().translate(Vec3(Input::axis("Horizontal"), 0, Input::axis("Vertical")) * speed * Time::delta());
}

}  // namespace vq::app::video_lobby
