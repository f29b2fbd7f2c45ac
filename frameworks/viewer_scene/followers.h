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

/// Places a panel, each time it opens, so that the line of sight of the head at rest, where the gaze's dot lies in each
/// eye, passes through a clear band of it (between its words and its buttons) or beside it, never over a word or a
/// button: a dot on a letter reads as a mark or hides one, and a button there waits under the eyes to be chosen. The
/// head's pitch carries over from the last screen, so once the panel is laid out and sized for the eyes it is raised
/// from where the scene put it, as little as will do, or lowered where raised it would not stay whole in the view. A
/// panel that turns to the eyes and would open partly out of the view, on the screen or in either eye, comes whole
/// into it, as little as will do, and where it can the line of sight passes clear of its words and buttons there too;
/// a board set at a tilt of its own (a row of ways on below the view) stays for the pupil to look to. The level line
/// that the eyes look along at rest, where a still gaze falls, passes clear of its buttons too at any heading, in the
/// viewer and on the screen, where the panel can stay whole in the view, before the line of sight of the moment.
class GazeClearance : public Component {
public:
    /// Room kept clear above and below the line of sight, for each unit of the panel's distance: half the dot and as
    /// much again.
    float clearance = 0.014f;

private:
    void onEnable() override;
    void lateUpdate() override;
    /// How far to move it in its plane: up or down to clear the line of sight and to bring it whole into the view, and
    /// aside into it where it opens before the eyes; nothing where it lies whole in the view with the line of sight
    /// clear.
    Vec3 shiftClear();

    int frames_ = 0;         // laid out since it opened
    bool moved_ = false;     // by the shift below, and not moved since by anything else
    Vec3 shift_, placedAt_;  // the shift, and the local position that it gave
    Vec3 scaleAt_;           // the local scale that it was placed at

    VQ_EXPOSE(GazeClearance, clearance)
};

/// Two positions closer than this count as one.
bool samePlace(Vec3 a, Vec3 b);

}  // namespace vq::app::viewer_scene
