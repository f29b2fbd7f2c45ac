#include "tools/drive/gaze_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scalar.h"
#include "engine/device/sensors.h"

namespace vq {
namespace {

constexpr float fastestTurn = 6;    // degrees a frame
constexpr float onTarget = 0.2f;    // degrees
constexpr float rolledStride = 30;  // degrees
constexpr float closeToTarget = 10;
constexpr float restingDrift = 0.02f;  // degrees a frame
constexpr int mostRounds = 24;
constexpr int mostSettlingFrames = 60;

/// Degrees to the right and upward.
Vec2 bearingOf(Vec3 way) {
    return Vec2(std::atan2(way.x, way.z), std::atan2(way.y, std::hypot(way.x, way.z))) * toDegrees(1);
}

float degreesBetween(Vec3 a, Vec3 b) { return toDegrees(std::atan2(cross(a, b).length(), dot(a, b))); }

bool isUpright(Quat view) { return std::abs((view * Vec3::right).y) < 0.02f && (view * Vec3::up).y > 0; }

/// The turn that takes the view to `way`: about the world's vertical if the camera is upright, else about its own.
Vec2 turnTowards(Quat view, Vec3 way) {
    if (!isUpright(view)) return bearingOf(view.inverse() * way);
    const Vec2 turn = bearingOf(way) - bearingOf(view * Vec3::forward);
    return Vec2(std::remainder(turn.x, 360.0f), turn.y);
}

/// Degrees of view for a degree of the device, from a turn that can tell: neither tiny nor ambiguously large.
float gainFrom(Vec2 turned, Vec2 moved, float assumed) {
    if (turned.length() < 1 || turned.length() * assumed > 50) return assumed;
    return std::clamp(dot(moved, turned) / turned.lengthSquared(), 0.8f, 10.0f);
}

}  // namespace

GazeSteering::GazeSteering(std::function<std::optional<Sight>()> look, std::function<void()> step)
    : look_(std::move(look)), step_(std::move(step)) {}

void GazeSteering::turn(Vec2 angles, const std::function<void()>& step) {
    const int frames = std::max(1, int(std::ceil(angles.length() / fastestTurn)));
    for (int frame = 0; frame < frames; ++frame) {
        MotionFeed::turn(angles.x / float(frames), angles.y / float(frames));
        step();
    }
}

bool GazeSteering::aim() {
    stepAndLook();
    float gain = 1;
    float tolerance = onTarget;
    for (int round = 0; round < mostRounds && sight_ && miss_ > tolerance; ++round) {
        const Sight before = *sight_;
        const Vec2 wanted = turnTowards(before.view, before.toTarget);
        // A camera that has rolled no longer shares the device's axes, so it is led in small steps.
        const float stride = isUpright(before.view) ? 1 : std::min(1.0f, rolledStride / wanted.length());
        const Vec2 turned = wanted * stride / gain;
        turn(turned, [this] { stepAndLook(); });
        settle();
        if (!sight_) break;

        const Vec2 moved = turnTowards(before.view, sight_->view * Vec3::forward);
        gain = gainFrom(turned, moved, gain);
        // A moving target is never caught exactly, and a lesson may ignore the smallest turns.
        const float fled = degreesBetween(before.toTarget, sight_->toTarget);
        tolerance = onTarget + (round < 3 ? 0 : std::min(fled, 2.0f) + 0.02f * float(round));
    }
    return miss_ <= (sight_ ? tolerance : closeToTarget);
}

void GazeSteering::stepAndLook() {
    step_();
    sight_ = look_();
    if (sight_) miss_ = degreesBetween(sight_->view * Vec3::forward, sight_->toTarget);
}

/// Many lessons smooth their camera, which then trails the device.
void GazeSteering::settle() {
    int restingFrames = 0;
    for (int frame = 0; frame < mostSettlingFrames && sight_ && restingFrames < 2; ++frame) {
        const Vec3 before = sight_->view * Vec3::forward;
        stepAndLook();
        const bool rests = sight_ && degreesBetween(before, sight_->view * Vec3::forward) < restingDrift;
        restingFrames = rests ? restingFrames + 1 : 0;
    }
}

}  // namespace vq
