#pragma once

#include <functional>
#include <optional>

#include "engine/core/basics.h"
#include "engine/core/vector.h"

namespace vq {

/// What the driver does with the device itself, its keys and the printed markers. A failure is a Fault.
class DeviceHand {
public:
    /// `step` runs one frame.
    explicit DeviceHand(std::function<void()> step) : step_(std::move(step)) {}

    /// Turns until a point of the world is in the middle of the main camera's view. `point` gives nothing once its
    /// object is gone or hidden.
    void gaze(const String& name, const std::function<std::optional<Vec3>()>& point);
    /// Degrees to the right and upward.
    void turn(float yaw, float pitch, float roll = 0);
    void shake();
    /// See `Desk::lay`; "-" takes all markers away.
    void marker(const String& name, std::optional<Vec2> place = {}, float angle = 0);
    /// Presses and releases a key: "back", "space", "a", "1"…
    void key(const String& name);

private:
    void runFrames(int count);

    std::function<void()> step_;
};

}  // namespace vq
