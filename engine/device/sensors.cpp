#include "engine/device/sensors.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/frame_hook.h"
#include "engine/core/scalar.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace vq {
namespace {

constexpr float steepestPitch = 89;
constexpr float locationDelay = 0.5f;  // seconds
const Vec3 jolt(3, 0.5f, 0);           // g

struct Measurement {
    Vec3 rate, acceleration;
};

struct Fed {
    float yaw = 0, pitch = 0, roll = 0;
    bool shake = false;
    std::optional<Measurement> measurement;
};

Fed fed;
Quat held;
Vec3 rate;
Vec3 ownAcceleration;
std::optional<double> locationStart;

/// A camera's axes are left-handed and the device's right-handed: z flips for a vector, x and y for a spin.
Vec3 mirrorVector(Vec3 vector) { return Vec3(vector.x, vector.y, -vector.z); }
Vec3 mirrorSpin(Vec3 spin) { return Vec3(-spin.x, -spin.y, spin.z); }

void simulateTurn(float yaw, float pitch, float roll, float seconds) {
    const float rolled = deltaAngle(0, held.eulerAngles().z) + roll;
    held =
        Quat::euler(-std::clamp(Motion::pitch() + pitch, -steepestPitch, steepestPitch), Motion::yaw() + yaw, rolled);
    // Lessons that add up the rate reset their cameras at will, so they may look ahead while the device points at
    // the floor. The rate therefore knows no stop, and a turn always shows in y.
    const float tilt = toRadians(std::clamp(Motion::pitch(), -60.0f, 60.0f));
    rate = mirrorSpin(Vec3(-pitch, yaw * std::cos(tilt), yaw * std::sin(tilt) + roll)) * toRadians(1 / seconds);
}

/// Adds up the rate, and leans slowly towards the measured gravity so that the horizon does not drift.
void fuse(const Measurement& measurement, float seconds) {
    constexpr float levellingTime = 1;  // seconds
    rate = measurement.rate;
    held = held * Quat::euler(mirrorSpin(rate) * toDegrees(seconds));
    if (std::abs(measurement.acceleration.length() - 1) < 0.2f) {
        const Quat level = Quat::fromTo(held * mirrorVector(measurement.acceleration), Vec3::down) * held;
        held = slerp(held, level, std::min(1.0f, seconds / levellingTime));
    }
    held = held.normalized();
    ownAcceleration = measurement.acceleration - Accelerometer::gravity();
}

void stepMotion() {
    const Fed now = std::exchange(fed, {});
    const float seconds = std::max(Time::unscaledDelta(), 0.001f);
    rate = ownAcceleration = Vec3();
    if (now.measurement) fuse(*now.measurement, seconds);
    if (now.yaw != 0 || now.pitch != 0 || now.roll != 0) simulateTurn(now.yaw, now.pitch, now.roll, seconds);
    if (now.shake) ownAcceleration += jolt;
}

const FrameHook motionHook(Stage::Input, stepMotion, -20);
// A run that ends lets go of the device: the next finds it as a new process does, level, facing north and still.
const FrameHook restMotion(Stage::Shutdown, [] {
    fed = {};
    held = Quat();
    rate = ownAcceleration = Vec3();
    locationStart.reset();
});

bool gyroscopeReads() { return Gyroscope::enabled && Gyroscope::isSupported(); }

}  // namespace

bool Gyroscope::isSupported() { return Device::profile().gyroscope; }

Quat Gyroscope::attitude() {
    return gyroscopeReads() ? Quat::euler(-90, 0, 0) * held * Quat::euler(0, 0, 180) : Quat();
}

Vec3 Gyroscope::rotationRate() { return gyroscopeReads() ? rate : Vec3(); }

Vec3 Accelerometer::acceleration() { return gravity() + ownAcceleration; }

Vec3 Accelerometer::gravity() { return mirrorVector(held.inverse() * Vec3::down); }

float Compass::magneticHeading() { return enabled ? std::fmod(Motion::yaw() + 360, 360.0f) : 0; }

bool Location::isEnabledByUser() { return Device::profile().locationEnabled; }

void Location::start() {
    if (!locationStart) locationStart = Time::unscaledNow();
}

void Location::stop() { locationStart.reset(); }

LocationStatus Location::status() {
    if (!locationStart) return LocationStatus::Stopped;
    if (!isEnabledByUser() || !Permissions::has(Permissions::location)) return LocationStatus::Failed;
    return Time::unscaledNow() < *locationStart + locationDelay ? LocationStatus::Initializing
                                                                : LocationStatus::Running;
}

double Location::latitude() { return status() == LocationStatus::Running ? Device::profile().latitude : 0; }
double Location::longitude() { return status() == LocationStatus::Running ? Device::profile().longitude : 0; }

Quat Motion::orientation() { return held; }

float Motion::yaw() {
    // Unlike the forward axis, the right one stays level when the device lies flat, and once the roll is taken out.
    const Vec3 right = held * Quat::euler(0, 0, -held.eulerAngles().z) * Vec3::right;
    return toDegrees(std::atan2(-right.z, right.x));
}

float Motion::pitch() {
    const Vec3 forward = held * Vec3::forward;
    return toDegrees(std::atan2(forward.y, std::hypot(forward.x, forward.z)));
}

void MotionFeed::turn(float yaw, float pitch, float roll) {
    fed.yaw += yaw;
    fed.pitch += pitch;
    fed.roll += roll;
}

void MotionFeed::shake() { fed.shake = true; }

void MotionFeed::measure(Vec3 rotationRate, Vec3 acceleration) { fed.measurement = {rotationRate, acceleration}; }

}  // namespace vq
