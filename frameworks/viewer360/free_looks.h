#pragma once

#include "engine/engine.h"

namespace vq::app::viewer360 {

/// Turns its node after the device's attitude. A second after the start, and at each `SetEnabled`, the device's present
/// heading becomes the one that the node had at the start.
class ObjReserveCameraControl360Acc : public Component {
public:
    Ref<Text> _txtDebug;      ///< optional: shows the raw attitude
    float _smoothing = 0.1f;  ///< the share of the remaining turn that is made in each frame

    /// Enables the component whatever it is given.
    void SetEnabled(bool value);

private:
    void start() override;
    void update() override;

    Routine calibrateSoon();
    Routine CalibrateYAngle();
    void ApplyGyroRotation();
    void ApplyCalibration();

    float _initialYAngle = 0, _appliedGyroYAngle = 0, _calibrationYAngle = 0;
    Ref<Node> _rawGyroRotation;
    std::optional<float> _tempSmoothing;  // set while a calibration runs

    VQ_EXPOSE(ObjReserveCameraControl360Acc, _txtDebug, _smoothing, SetEnabled)
};

/// Tilts the main camera as the pointer is dragged up and down.
class SimpleRotateSphere : public Component {
public:
    bool m_OnOverRollEnable = false;  ///< drags count only while it is set
    bool m_OnFullView = false;
    bool m_RollResever = true;
    float _rotationSpeed = 4;  ///< degrees a second for each pixel moved in a frame

    /// Resets its own node, not the camera.
    void OnInitRotAngle();
    void SetRotAngle(float pitch, float yaw);
    void OnOverRollEnable() { m_OnOverRollEnable = true; }
    void OffOverRollEnable() { m_OnOverRollEnable = false; }

private:
    static constexpr int RMB_ID = 0;

    void wake() override;
    void update() override { TrackRotation(); }
    void TrackRotation();

    Ref<Node> _cachedTransform;
    std::optional<Vec2> _rmbPrevPos;
    float _x = 0, _y = 0;

    VQ_EXPOSE(SimpleRotateSphere, m_OnOverRollEnable, m_OnFullView, m_RollResever, _rotationSpeed, OnInitRotAngle,
              SetRotAngle, OnOverRollEnable, OffOverRollEnable)
};

}  // namespace vq::app::viewer360
