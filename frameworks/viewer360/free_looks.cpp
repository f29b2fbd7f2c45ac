/*
 * Turns a node by the device's gyroscope, and separately tilts the main camera by vertical drags.
 * The gyroscope part writes the attitude to a helper node, corrects its heading there and then
 * eases its own node towards the result. The drag part keeps its angles in _x and _y and writes
 * them to the camera through SetRotAngle().
 */
#include "frameworks/viewer360/free_looks.h"

namespace vq::app::viewer360 {

void ObjReserveCameraControl360Acc::start() {
    Gyroscope::enabled = true;
    Application::setTargetFrameRate(60);
    _initialYAngle = node().euler().y;
    _rawGyroRotation = Node::create("GyroRaw");
    _rawGyroRotation->setPosition(node().position());
    _rawGyroRotation->setRotation(node().rotation());
    run(calibrateSoon());
}

Routine ObjReserveCameraControl360Acc::calibrateSoon() {
    // The wait lets update() fill _appliedGyroYAngle, which is still 0 at the start and would give
    // a wrong offset.
    co_await seconds(1);
    run(CalibrateYAngle());
}

void ObjReserveCameraControl360Acc::SetEnabled(bool) {
    setEnabled(true);
    run(CalibrateYAngle());
}

Routine ObjReserveCameraControl360Acc::CalibrateYAngle() {
    // Calibrations that overlap share the factor that the first one saved.
    if (!_tempSmoothing) _tempSmoothing = _smoothing;
    // A factor of 1 makes update() take the whole turn at once, so the corrected heading appears
    // without a slow swing. The saved factor comes back a frame later.
    _smoothing = 1;
    // With a device heading of 100 and an initial one of 30, the offset is 70, and
    // ApplyCalibration() turns 100 back to 30.
    _calibrationYAngle = _appliedGyroYAngle - _initialYAngle;
    co_await nextFrame();
    if (_tempSmoothing) _smoothing = *std::exchange(_tempSmoothing, {});
}

void ObjReserveCameraControl360Acc::update() {
    // The order matters: this overwrites the helper's rotation and notes the uncorrected heading,
    // so the correction that follows starts afresh and does not add up over frames.
    ApplyGyroRotation();
    ApplyCalibration();
    node().setRotation(slerp(node().rotation(), _rawGyroRotation->rotation(), _smoothing));
}

void ObjReserveCameraControl360Acc::ApplyGyroRotation() {
    _rawGyroRotation->setRotation(Gyroscope::attitude());
    _appliedGyroYAngle = _rawGyroRotation->euler().y;
    if (!_txtDebug) return;
    const Quat raw = _rawGyroRotation->rotation();
    _txtDebug->setText(formatText("x : {0},y : {1},z : {2}\n{3}", raw.x, raw.y, raw.z, _appliedGyroYAngle));
}

void ObjReserveCameraControl360Acc::ApplyCalibration() {
    _rawGyroRotation->rotate(Vec3::up, -_calibrationYAngle, Space::World);
}

void SimpleRotateSphere::wake() {
    m_OnOverRollEnable = false;
    _cachedTransform = &Camera::main()->node();
}

void SimpleRotateSphere::OnInitRotAngle() {
    _rmbPrevPos = Vec2();
    _x = _y = 0;
    m_OnOverRollEnable = false;
    node().setEuler(Vec3());
}

void SimpleRotateSphere::SetRotAngle(float pitch, float yaw) {
    _x = pitch;
    _y = yaw;
    _cachedTransform->setEuler(Vec3(_x, _y, 0));
}

void SimpleRotateSphere::TrackRotation() {
    const Vec2 now = Input::mousePosition();
    if (!_rmbPrevPos) {
        if (Input::mouseDown(RMB_ID)) _rmbPrevPos = now;
        return;
    }
    if (!Input::mouseHeld(RMB_ID)) return _rmbPrevPos.reset();

    const Vec2 before = *_rmbPrevPos;
    const bool isSamePixel = int(before.x) == int(now.x) && int(before.y) == int(now.y);
    if (!m_OnOverRollEnable || isSamePixel) return;
    // Moving 10 pixels in a frame of 0.02 seconds at speed 4 adds 0.8 degrees of pitch. The yaw is
    // passed on unchanged.
    SetRotAngle(_x + (now.y - before.y) * Time::delta() * _rotationSpeed, _y);
    _rmbPrevPos = now;
}

}  // namespace vq::app::viewer360
