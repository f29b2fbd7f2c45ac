#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// How the device is tilted; several flags at once, `Stand` alone.
enum class GYRO_INCLINATION { None = 0, Stand = 1, Forward = 2, Left = 4, Right = 8, Back = 16 };

/// Turns its object with the device's attitude, its heading calibrated to where it stood, and tells how
/// `gyroTransform` is tilted against four thresholds.
class Frax_GyroscopeCalculator : public Component {
public:
    Ref<Node> gyroTransform;
    float forwardInclinationAngle = 20, backInclinationAngle = -20;  ///< degrees
    float leftInclinationAngle = 20, rightInclinationAngle = -20;    ///< degrees
    Ref<Node> gyroParentTransform;                                   ///< the bus lesson's parent of the raw attitude

    int InclinationState() const { return inclinationState; }
    Ref<Node> GyroTransform() const { return gyroTransform; }
    void Func_CalculateInclination();
    /// Always enables, and calibrates the heading anew.
    void SetEnabled(bool) {
        setEnabled(true);
        run(Co_Calibrate());
    }
    void Func_Init() { gyroTransform = &node(); }
    void Func_GyroRotate();

private:
    void start() override { run(Co_Start()); }
    void update() override;
    Routine Co_Start();
    Routine Co_Calibrate();

    int inclinationState = 0;
    float initialYAngle = 0, appliedGyroYAngle = 0, calibrationYAngle = 0, smoothing = 0.1f, tempSmoothing = 0;
    Ref<Node> rawGyroRotation;

    VQ_EXPOSE(Frax_GyroscopeCalculator, gyroTransform, forwardInclinationAngle, backInclinationAngle,
              leftInclinationAngle, rightInclinationAngle, gyroParentTransform, InclinationState,
              Func_CalculateInclination, SetEnabled, Func_Init, Func_GyroRotate)
};

/// Raises one event for each tilt flag that is set, at every physics step.
class Frax_GyroscopeEvent : public Component {
public:
    Event<> standEvent, forwardEvent, leftEvent, rightEvent, backEvent;
    Ref<Frax_GyroscopeCalculator> gyroscopeCalculator;

    void Func_StandEvnet() { standEvent(); }
    void Func_ForwardEvnet() { forwardEvent(); }
    void Func_LeftEvent() { leftEvent(); }
    void Func_RightEvent() { rightEvent(); }
    void Func_BackEvent() { backEvent(); }

private:
    void wake() override;
    Routine Co_GyroEvent();

    VQ_EXPOSE(Frax_GyroscopeEvent, standEvent, forwardEvent, leftEvent, rightEvent, backEvent, gyroscopeCalculator,
              Func_StandEvnet, Func_ForwardEvnet, Func_LeftEvent, Func_RightEvent, Func_BackEvent)
};

}  // namespace vq::app::content_phase
