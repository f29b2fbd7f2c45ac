#pragma once

#include "engine/engine.h"

namespace vq::app::viewer360 {

/// Turns its node at a rate, in degrees a second, for the length of this frame.
class BasicCameraRotation : public Component {
public:
    void RotateUpDown(float axis);
    void RotateRightLeft(float axis);

    VQ_EXPOSE(BasicCameraRotation, RotateUpDown, RotateRightLeft)
};

/// Looks around from the middle of a 360 sphere, by the gyroscope and by a finger. The pitch has no limit.
class CameraControl360 : public BasicCameraRotation {
public:
    bool _enable = false;
    /// Degrees for each radian that the device turns: a radian's, so that the view turns as far as the device does.
    /// At 50 it turned a sixth less.
    float sensitivity = toDegrees(1.0f);
    float sensitivity2 = 2.5f;  ///< degrees a second for each pixel that the finger moves in a frame
    bool m_OnOverRollEnable = false;
    bool m_OnFullView = false;

    /// Switches the look off and turns the camera to the front.
    void SetInit();
    void OnOperation() { _enable = true; }
    void OffOperation() { SetInit(); }
    void OnInitRotAngle() { SetRotAngle(0, 0); }
    void SetRotAngle(float pitch, float yaw);
    void OnOverRollEnable() { m_OnOverRollEnable = true; }
    void OffOverRollEnable() { m_OnOverRollEnable = false; }
    /// Enables the component whatever it is given.
    void SetEnabled(bool value);

    // The touch area's pointer events.
    void OnPointerDown() { ontouchArea = true; }
    void OnPointeDrag() { ontouchArea = true; }
    void OnPointeUp() { ontouchArea = false; }
    void OnPointerExit() { ontouchArea = false; }
    void OnPointerEnter() {}
    void OnPointerClick() {}

private:
    void wake() override { m_OnOverRollEnable = false; }
    void start() override { gyroEnabled = EnableGyro(); }
    void update() override;

    static bool EnableGyro();
    static float FilterGyroValues(float rate);
    static float FilterGyroValues2(float pixels);
    void GyroRotation();
    void TouchRotation();
    Routine CalibrateYAngle();

    bool gyroEnabled = false;
    bool ontouchArea = false;
    Vec2 firstPoint;
    float _x = 0, _y = 0;
    float _smoothing = 0.1f, _tempSmoothing = 0;
    float _initialYAngle = 0, _appliedGyroYAngle = 0, _calibrationYAngle = 0;

    VQ_EXPOSE(CameraControl360, _enable, sensitivity, sensitivity2, SetInit, OnOperation, OffOperation, OnInitRotAngle,
              SetRotAngle, OnOverRollEnable, OffOverRollEnable, SetEnabled, OnPointerDown, OnPointeDrag, OnPointeUp,
              OnPointerExit, OnPointerEnter, OnPointerClick)
};

}  // namespace vq::app::viewer360
