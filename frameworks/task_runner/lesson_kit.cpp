/*
 * Leads a viewer lesson from ticked notice points through the choice of a device to the intro, and
 * turns the view afterwards. The notice and mode pieces pass their steps through the shared
 * `DovelCommonAssetCtrl`, whose `ableCameraMove` flag can also hold `GyroCamera` still.
 * `viewerLoaded` divides the rest: the gaze pointer asks it on every update, while the two cameras
 * ask it when they start.
 */
#include "frameworks/task_runner/lesson_kit.h"

#include "frameworks/task_runner/app_manager.h"

namespace vq::app::task_runner {

bool viewerLoaded() {
    const String device = Stereo::loadedDevice();
    // An empty name and "None", the device of the plain-screen button, both mean that there is no
    // viewer.
    return !device.empty() && !Stereo::isLoaded("None");
}

void DovelNoticeCtrl::CheckEveryToggleSelected() {
    for (const Ref<Toggle>& toggle : toggles) {
        // Empty references are skipped, so a missing toggle cannot hold the notice open.
        if (toggle && !toggle->isOn()) return;
    }
    DovelCommonAssetCtrl::Get()->ShowSelectMode(true);
    node().hide();
}

void DovelNoticeToggleCtrl::OnValueChanged(bool isOn) {
    if (image_Bg) image_Bg->setSprite(isOn ? sprites_p : sprites_n);
    DovelCommonAssetCtrl::Get()->CheckEveryToggleSelected();
}

void DovelSelectModeCtrl::choose(const String& device) {
    const Ref<DovelCommonAssetCtrl> common = DovelCommonAssetCtrl::Get();
    common->SetLoadDevice(device);
    common->ShowSelectMode(false);
    common->ShowIntro();
}

void ViewerGazePointer::update() {
    const bool inViewer = viewerLoaded() && Stereo::isActive();
    // Off the viewer the pupil touches, and the dot would only be in the way.
    for (int i = 0; i < node().childCount(); ++i) node().child(i)->setActive(inViewer);
    if (inViewer) gazeAtInterface();
}

void GyroCamera::start() {
    // The gyroscope switch is shared, so its state is saved before `Init` may turn it on, and
    // `onDestroy` puts it back.
    gyroscopeWasOn_ = Gyroscope::enabled;
    initialYAngle = node().euler().y;
    Init();
}

void GyroCamera::onDestroy() { Gyroscope::enabled = gyroscopeWasOn_; }

void GyroCamera::Init() {
    // The answer is kept from here on: a device loaded later counts only once `Init` runs again.
    m_GyroSupported = !viewerLoaded();
    if (m_GyroSupported) Gyroscope::enabled = true;
}

void GyroCamera::CalibrateYAngle() {
    // With a starting yaw of 30 and a last recorded yaw of 75, this gives 45, which
    // `ApplyCalibration` takes off to bring the view back to about 30.
    calibrationYAngle = appliedGyroYAngle - initialYAngle;
    calibrationDue_ = true;
}

void GyroCamera::RotateUpDown(float axis) {
    node().rotateAround(node().position(), node().right(), -(Time::delta() * axis));
}

void GyroCamera::RotateRightLeft(float axis) {
    node().rotateAround(node().position(), Vec3(0, 1, 0), -(Time::delta() * axis));
}

float GyroCamera::FilterGyroValues(float axis) { return axis < -0.5f || axis > 0.5f ? axis : 0; }

void GyroCamera::update() {
    if (movesAfterIntro) {
        const Ref<DovelCommonAssetCtrl> common = DovelCommonAssetCtrl::Get();
        // Without the common control the camera stays still too.
        if (!common || !common->ableCameraMove) return;
    }
    const Platform platform = Device::platform();
    if (platform != Platform::Android && platform != Platform::Ios) {
        if (!Input::mouseHeld(0)) return;
        const Vec3 e = node().euler();
        const Quat target = Quat::euler(e.x - 10 * Input::axis("Mouse Y"), e.y + 10 * Input::axis("Mouse X"), e.z);
        node().setRotation(slerp(node().rotation(), target, 2));
        return;
    }
    if (!m_GyroSupported) return;
    if (!calibra) {
        CalibrateYAngle();
        calibra = true;
    }
    // A touch replaces the gyroscope for the frame, so a calibration that is due waits until the
    // finger is lifted.
    if (Input::touchCount() > 0) {
        TouchRotation();
        return;
    }
    ApplyGyroRotation();
    if (calibrates) {
        // Recorded before the calibration turns the view, so the next `CalibrateYAngle` works from
        // the yaw as the gyroscope left it.
        appliedGyroYAngle = node().euler().y;
        ApplyCalibration();
    }
    // Turning about the object's own x and y axes gradually builds up roll; clearing it keeps the
    // horizon level.
    const Vec3 e = node().euler();
    node().setEuler(Vec3(e.x, e.y, 0));
}

void GyroCamera::TouchRotation() {
    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began) firstPoint = Vec3(touch.position.x, touch.position.y, 0);
    if (touch.phase != TouchPhase::Moved) return;
    const float dx = touch.position.x - firstPoint.x;
    const float dy = touch.position.y - firstPoint.y;
    RotateRightLeft(sensitivity * FilterGyroValues(dx));
    RotateUpDown(-(sensitivity * FilterGyroValues(dy)));
    // The start point moves along, so the next step is measured from here. A drag step of 4 pixels
    // at sensitivity 2.5 gives 10, or 0.2 degrees in a frame of 0.02 seconds; steps of half a
    // pixel or less are dropped, not saved up.
    firstPoint = Vec3(touch.position.x, touch.position.y, 0);
}

void GyroCamera::ApplyGyroRotation() {
    const Vec3 rate = Gyroscope::rotationRate();
    node().rotate(Vec3(-rate.x, -rate.y, 0));
}

void GyroCamera::ApplyCalibration() {
    // The calibration turns the view once: turned again every frame, it would spin while the device rests.
    if (!calibrationDue_) return;
    calibrationDue_ = false;
    node().rotateAround(node().position(), Vec3(0, 1, 0), -calibrationYAngle);
}

void TouchCam::start() {
    if (viewerLoaded()) setEnabled(false);
    firstpoint = secondpoint = Vec3();
    xAngle = yAngle = 0;
}

void TouchCam::update() {
    if (Input::touchCount() == 0) return;
    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began) {
        firstpoint = Vec3(touch.position.x, touch.position.y, 0);
        // The angles at the start of the drag are the base for its whole length; adding the full
        // distance to the current angles would count it again on each move.
        xAngTemp = xAngle;
        yAngTemp = yAngle;
    }
    if (touch.phase != TouchPhase::Moved) return;
    secondpoint = Vec3(touch.position.x, touch.position.y, 0);
    // On a screen 1080 wide, a drag of 270 pixels to the right adds 45 degrees here, which the
    // rotation below applies as a yaw of -45.
    xAngle = xAngTemp + (secondpoint.x - firstpoint.x) * 180 / Screen::width();
    yAngle = yAngTemp + (secondpoint.y - firstpoint.y) * -90 / Screen::height();
    node().setLocalRotation(Quat::euler(yAngle, -xAngle, 0));
}

}  // namespace vq::app::task_runner
