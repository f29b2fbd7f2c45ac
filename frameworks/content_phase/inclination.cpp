/*
 * Keeps a helper node at the raw device attitude and eases the component's own node towards it,
 * less a calibrated heading. Tilt is separate: `Func_CalculateInclination` turns the local angles
 * of `gyroTransform` into flags, and `Frax_GyroscopeEvent` polls them at each physics step. The
 * polling doesn't recalculate, so the flags stay as the last calculation left them.
 */
#include "frameworks/content_phase/inclination.h"

namespace vq::app::content_phase {

namespace {

// Brings 0 to 360 into -180 to 180: 350 becomes -10, 20 stays 20.
float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

Routine Frax_GyroscopeCalculator::Co_Start() {
    const bool underParent = ContentCopy::current().attitudeUnderParent;
    if (underParent && !Gyroscope::isSupported()) co_return;
    Gyroscope::enabled = true;
    if (!underParent) Application::setTargetFrameRate(60);
    initialYAngle = node().euler().y;
    rawGyroRotation = Node::create("GyroRaw");
    if (underParent && gyroParentTransform) rawGyroRotation->setParent(gyroParentTransform);
    rawGyroRotation->setPosition(node().position());
    rawGyroRotation->setRotation(node().rotation());
    // Gives `update` time to fill `appliedGyroYAngle`, which the calibration reads.
    co_await seconds(underParent ? 0.5f : 1.0f);
    run(Co_Calibrate());
}

// If the raw heading is 100 and the initial one 30, the offset is 70 and the object faces 30
// again. Smoothing of 1 for a frame makes it snap there instead of easing.
Routine Frax_GyroscopeCalculator::Co_Calibrate() {
    tempSmoothing = smoothing;
    smoothing = 1;
    calibrationYAngle = appliedGyroYAngle - initialYAngle;
    co_await nextFrame();
    smoothing = tempSmoothing;
}

void Frax_GyroscopeCalculator::update() {
    if (!rawGyroRotation) return;
    if (ContentCopy::current().attitudeUnderParent) {
        rawGyroRotation->setLocalRotation(Gyroscope::attitude());
        rawGyroRotation->rotate(Vec3(0, 0, 180), Space::Own);
    } else {
        rawGyroRotation->setRotation(Gyroscope::attitude());
        rawGyroRotation->rotate(Vec3(0, 0, 180), Space::Own);
        rawGyroRotation->rotate(Vec3(90, 180, 0), Space::World);
    }
    // Must be read before the correction below, or the next calibration would measure an already
    // corrected heading.
    appliedGyroYAngle = rawGyroRotation->euler().y;
    rawGyroRotation->rotate(Vec3(0, -calibrationYAngle, 0), Space::World);
    node().setRotation(slerp(node().rotation(), rawGyroRotation->rotation(), smoothing));
}

void Frax_GyroscopeCalculator::Func_GyroRotate() {
    const Vec3 rate = Gyroscope::rotationRate();
    (gyroTransform ? *gyroTransform : node()).rotate(Vec3(-rate.x, -rate.y, rate.z), Space::Own);
}

void Frax_GyroscopeCalculator::Func_CalculateInclination() {
    if (!gyroTransform) gyroTransform = &node();
    int state = 0;
    const Vec3 local = gyroTransform->localEuler();
    const float x = signedAngle(local.x), z = signedAngle(local.z);
    // With the default thresholds, x 25 and z -30 give Forward and Right, 2 + 8 = 10. Angles
    // beyond 90 either way set no flag.
    if (x <= 90 && x > forwardInclinationAngle) state |= int(GYRO_INCLINATION::Forward);
    if (x >= -90 && x < backInclinationAngle) state |= int(GYRO_INCLINATION::Back);
    if (z <= 90 && z > leftInclinationAngle) state |= int(GYRO_INCLINATION::Left);
    if (z >= -90 && z < rightInclinationAngle) state |= int(GYRO_INCLINATION::Right);
    inclinationState = state ? state : int(GYRO_INCLINATION::Stand);
}

void Frax_GyroscopeEvent::wake() {
    if (!gyroscopeCalculator) gyroscopeCalculator = findComponent<Frax_GyroscopeCalculator>();
    if (gyroscopeCalculator) run(Co_GyroEvent());
}

// Until the first calculation the state is 0, which raises nothing, not even `standEvent`.
Routine Frax_GyroscopeEvent::Co_GyroEvent() {
    while (true) {
        co_await nextPhysicsStep();
        if (!gyroscopeCalculator) continue;
        const int state = gyroscopeCalculator->InclinationState();
        const auto has = [state](GYRO_INCLINATION flag) { return (state & int(flag)) != 0; };
        if (has(GYRO_INCLINATION::Forward)) forwardEvent();
        if (has(GYRO_INCLINATION::Left)) leftEvent();
        if (has(GYRO_INCLINATION::Right)) rightEvent();
        if (has(GYRO_INCLINATION::Back)) backEvent();
        if (has(GYRO_INCLINATION::Stand)) standEvent();
    }
}

}  // namespace vq::app::content_phase
