#pragma once

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq {

/// Degrees from the middle of the main camera's view to the right of it, up to the object.
inline float yawTo(Driver& driver, const Target& target) {
    const Node& eye = Camera::main()->node();
    const Vec3 way = eye.rotation().inverse() * (driver.find(target)->position() - eye.position());
    return toDegrees(std::atan2(way.x, way.z));
}

/// Turns the device in steps of `step` degrees until the object lies within `within` degrees of the view's middle, so
/// that the driver's own steering can then learn how far the look turns for a turn of the device. The viewer and the
/// screen may turn the look either way.
inline void faceRoughly(Driver& driver, const Target& target, float within, float step, int tries) {
    float way = step;
    float before = yawTo(driver, target);
    for (int turn = 0; turn < tries && std::abs(before) >= within; ++turn) {
        driver.turn(before > 0 ? way : -way, 0);
        const float now = yawTo(driver, target);
        if (std::abs(now) > std::abs(before) && std::abs(now) < 150) way = -way;
        before = now;
    }
}

/// The main camera's heading in the world, degrees to the right of the world's forward.
inline float viewHeading() {
    const Vec3 ahead = Camera::main()->node().forward();
    return toDegrees(std::atan2(ahead.x, ahead.z));
}

/// Turns the device by `yaw` degrees to the right, lets a smoothed look come to rest, and tells how far the view turned
/// to the right in the world.
inline float viewTurnFor(Driver& driver, float yaw) {
    const float before = viewHeading();
    driver.turn(yaw, 0);
    driver.wait(0.5f);
    return deltaAngle(before, viewHeading());
}

}  // namespace vq
