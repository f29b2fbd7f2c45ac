#pragma once

#include "engine/physics/collider.h"

namespace vq {

/// Makes the colliders on and below its node ground for agents, where they are level enough. The ways are laid out when
/// an agent first asks, and again after one of these components has been switched.
class Walkable : public Component {
public:
    bool obstacle = false;  ///< to be walked around instead

    VQ_EXPOSE(Walkable, obstacle)

private:
    void onEnable() override;
    void onDisable() override;
};

enum class PathStatus { Complete, Partial, Invalid };

/// Walks its node to a destination over the `Walkable` ground, or as near as it can get. In a scene without such
/// ground it goes straight and level. Code may place the node at any time; the agent goes on from there.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120;  ///< degrees a second; 0 leaves the rotation alone
    float stoppingDistance = 0;
    float baseOffset = 0;  ///< of the node above the ground
    float radius = 0.5f;
    float height = 2;
    bool isStopped = false;  ///< waits, and keeps its path
    /// Turning stands the node upright, its up along the world's. Off, it turns about its own up and keeps the tilt
    /// that code gave the node, as a car set down on a slope.
    bool updateUpAxis = true;

    /// Returns whether a path was found. It is ready at once.
    bool setDestination(Vec3 destination);
    Vec3 destination() const { return destination_; }
    void resetPath();
    /// Puts the agent on the ground nearest to the point and drops its path.
    bool warp(Vec3 point);

    bool hasPath() const { return !corners_.empty(); }
    bool isPathPending() const { return false; }
    PathStatus pathStatus() const { return status_; }
    /// Along the path; 0 without one.
    float remainingDistance();
    /// Exactly zero while it stands.
    Vec3 velocity() const { return velocity_; }

    VQ_EXPOSE(NavAgent, speed, angularSpeed, stoppingDistance, baseOffset, radius, height, isStopped, updateUpAxis,
              resetPath)

private:
    void update() override;
    void onDisable() override { resetPath(); }
    Vec3 feet();
    void stand(Vec3 point);

    Vec3 destination_;
    Vec3 velocity_;
    Vec3 lastPosition_;
    std::vector<Vec3> corners_;
    PathStatus status_ = PathStatus::Complete;
};

}  // namespace vq
