#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// Reports a shake in every frame in which the acceleration strays far enough from its slow average.
class Accelerometer : public Singleton<Accelerometer> {
public:
    void SetShakeEvent(Callback<> callback) { onShake = callback; }
    /// Needs a shake event.
    void RunAccelerometer();
    void StopAccelerometer();
    /// Forgets the shake event and the average, but keeps running.
    void ResetValue();
    /// The squared deviation, in g².
    void SetDetectionThreshold(float squared) { shakeDetectionThreshold = squared; }

private:
    static constexpr float accelerometerUpdateInterval = 1.0f / 60;
    static constexpr float lowPassKernelWidthInSeconds = 1;
    static constexpr float lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;

    void wake() override;
    void update() override;

    float shakeDetectionThreshold = 2;  // g; squared on waking
    Vec3 lowPassValue;
    bool isRun = false;
    Callback<> onShake;

    VQ_EXPOSE(Accelerometer, shakeDetectionThreshold)
};

}  // namespace vq::app::state_lesson
