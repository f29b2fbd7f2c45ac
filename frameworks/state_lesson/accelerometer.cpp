/*
 * Compares each frame's acceleration with a running average, and calls the registered event while
 * the gap is large enough.
 */
#include "frameworks/state_lesson/accelerometer.h"

namespace vq::app::state_lesson {

void Accelerometer::wake() {
    // Squared once to match `lengthSquared`, which spares a root: 2 g becomes 4.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    StopAccelerometer();
}

void Accelerometer::RunAccelerometer() {
    if (!onShake) return logWarning("*** [Accelerometer] 동작 실패!! SetShakeEvent를 통해 이벤트를 등록하세요.");
    isRun = true;
}

void Accelerometer::StopAccelerometer() {
    isRun = false;
    // This drops the event too, so each new run needs `SetShakeEvent` first.
    ResetValue();
}

void Accelerometer::ResetValue() {
    onShake = {};
    lowPassValue = vq::Accelerometer::acceleration();
}

void Accelerometer::update() {
    if (!isRun) return;
    const Vec3 acceleration = vq::Accelerometer::acceleration();
    lowPassValue = lerp(lowPassValue, acceleration, lowPassFilterFactor);
    const float deviation = (acceleration - lowPassValue).lengthSquared();
    if (deviation < shakeDetectionThreshold) return;
    logInfo("*** [Accelerometer] Update Shake : {0}", deviation);
    onShake();
}

}  // namespace vq::app::state_lesson
