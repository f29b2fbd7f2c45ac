#pragma once

#include "common/objects/followers.h"

namespace vq::app::viewer_scene {

/// `Follow` under the name that some scenes give it.
class Follow1 : public Follow {
    VQ_EXPOSE(Follow1)
};

/// Keeps `target` on the ground at `m_dist` in the direction that the node faces, turned the same way, unless the
/// node looks down between 45 and 70 degrees.
class FollowCamera : public Component {
public:
    Ref<Node> target;
    float m_speed = 1;   ///< of the angle interpolation, a second
    float m_dist = 340;  ///< units

    void FollowRotate();

protected:
    void update() override { FollowRotate(); }

private:
    VQ_EXPOSE(FollowCamera, target, m_speed, m_dist)
};

/// The same placement, nearer by default.
class FollowRotate : public FollowCamera {
public:
    FollowRotate() { m_dist = 10; }
    void FollowRotateTarget() { FollowCamera::FollowRotate(); }

private:
    VQ_EXPOSE(FollowRotate)
};

/// Turns a flat-lying `target` with the node's heading, unless the node looks down between 50 and 110 degrees.
class NewFollow : public Component {
public:
    Ref<Node> target;
    float m_speed = 1;

    void FollowRotate2();

private:
    void update() override { FollowRotate2(); }

    VQ_EXPOSE(NewFollow, target, m_speed)
};

/// Steps `mover` straight toward `to` by `speed` units a second, the first step a frame after the start, until it has
/// arrived; `whenArrived` then runs once. With `perFrame` the step is that many units every frame, the first at once.
Routine walkTo(Ref<Node> mover, Vec3 to, float speed, bool perFrame = false);

/// Rises or sinks to the height 60 as the scene starts, then shows the menu.
class PlayerMove : public Component {
public:
    Ref<Node> m_menuUI;
    float m_speed = 2;  ///< units a second

    Routine MoveToTarget();

private:
    void start() override { run(MoveToTarget()); }

    VQ_EXPOSE(PlayerMove, m_menuUI, m_speed)
};

/// Two positions closer than this count as one.
bool samePlace(Vec3 a, Vec3 b);

}  // namespace vq::app::viewer_scene
