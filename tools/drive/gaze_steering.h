#pragma once

#include <functional>
#include <optional>

#include "engine/core/rotation.h"

namespace vq {

/// Turns the simulated device as a pupil would: by eye. It knows nothing of how a lesson steers its camera, so it
/// turns, lets the view come to rest, sees how far it got, and corrects.
class GazeSteering {
public:
    /// The camera's rotation and the way from it to what is looked at, both in the world.
    struct Sight {
        Quat view;
        Vec3 toTarget;
    };

    /// `look` gives nothing once the target is gone; `step` runs one frame.
    GazeSteering(std::function<std::optional<Sight>()> look, std::function<void()> step);

    /// True once the target is in the middle of the view, or went away after the view had come close.
    bool aim();
    /// Degrees between the view's middle and the target, when last seen.
    float miss() const { return miss_; }

    /// Turns by (yaw, pitch) degrees over as many frames as a quick hand needs.
    static void turn(Vec2 angles, const std::function<void()>& step);

private:
    void stepAndLook();
    void settle();

    std::function<std::optional<Sight>()> look_;
    std::function<void()> step_;
    std::optional<Sight> sight_;
    float miss_ = 180;
};

}  // namespace vq
