/*
 * Turns a camera node from two sources in each frame while the look is switched on: the
 * gyroscope's rate and the first finger's movement. Both pass a dead zone and a sensitivity, and
 * then share the same two rotation methods, which scale by the frame's length.
 */
#include "frameworks/viewer360/camera_control_360.h"

namespace vq::app::viewer360 {

void BasicCameraRotation::RotateUpDown(float axis) {
    node().rotate(node().right(), -axis * Time::delta(), Space::World);
}

// Turns about the world's up, not the node's own, so that looking sideways while pitched does not
// tilt the horizon.
void BasicCameraRotation::RotateRightLeft(float axis) { node().rotate(Vec3::up, -axis * Time::delta(), Space::World); }

void CameraControl360::SetInit() {
    _enable = false;
    node().setEuler(Vec3());
}

void CameraControl360::SetRotAngle(float pitch, float yaw) {
    _x = pitch;
    _y = yaw;
    node().setEuler(Vec3(_x, _y, 0));
}

void CameraControl360::SetEnabled(bool) {
    setEnabled(true);
    run(CalibrateYAngle());
}

Routine CameraControl360::CalibrateYAngle() {
    _tempSmoothing = std::exchange(_smoothing, 1);
    _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
    co_await nextFrame();
    _smoothing = _tempSmoothing;
}

bool CameraControl360::EnableGyro() {
    if (!Gyroscope::isSupported()) return false;
    Gyroscope::enabled = true;
    return true;
}

// Values past the threshold go through whole, not reduced by it: 0.05 gives 0 and 0.3 stays 0.3.
float CameraControl360::FilterGyroValues(float rate) { return std::abs(double(rate)) > 0.1 ? rate : 0; }

float CameraControl360::FilterGyroValues2(float pixels) { return std::abs(pixels) > 0.5f ? pixels : 0; }

void CameraControl360::update() {
    if (!_enable) return;
    if (gyroEnabled) GyroRotation();
    TouchRotation();
}

void CameraControl360::GyroRotation() {
    const Vec3 rate = Gyroscope::rotationRate();
    RotateUpDown(sensitivity * FilterGyroValues(rate.x));
    RotateRightLeft(sensitivity * FilterGyroValues(rate.y));
}

void CameraControl360::TouchRotation() {
    if (Input::touchCount() == 0 || !ontouchArea) return;
    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began) firstPoint = touch.position;
    if (touch.phase != TouchPhase::Moved) return;

    const Vec2 moved = touch.position - firstPoint;
    RotateRightLeft(sensitivity2 * FilterGyroValues2(moved.x));
    RotateUpDown(-sensitivity2 * FilterGyroValues2(moved.y));
    // Moves the reference along, so each event counts only its own movement: 10 pixels give 25
    // degrees a second, or half a degree in a 0.02 s frame.
    firstPoint = touch.position;
}

}  // namespace vq::app::viewer360
