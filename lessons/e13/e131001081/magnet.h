#pragma once

#include "lessons/e13/e131001081/content_states.h"

namespace vq::app::e131001081 {

/// Pulls the object named "Target" while that is inside its sphere. Needs a sphere collider and a rigid body.
class Magnet : public Component, public TriggerHandler {
public:
    float magnetPower = 0;
    float speed = 0;
    float radius = 5;
    bool IsMagneticForce = true;

    void onTriggerStay(Ref<Collider> other) override;
    /// One step of pull, which moves the lighter of the two.
    void attract(Ref<RigidBody> rbToAttract, Ref<RigidBody> magnetRb) const;

private:
    void start() override;

    VQ_EXPOSE(Magnet, magnetPower, speed, radius, IsMagneticForce)
};

/// Keeps its body within a thread's length of a knot, and draws the thread.
class Tether : public Component {
public:
    Ref<Node> knot;
    Ref<Node> thread;  ///< one unit long along z, from the knot
    float length = 1;

private:
    void physicsStep() override { holdBack(); }
    void lateUpdate() override;
    void holdBack();

    VQ_EXPOSE(Tether, knot, thread, length)
};

/// A needle, whose parent is the compass body.
class Compass : public Component {
public:
    bool IsRealyValue = false;    ///< follows the device's heading
    bool EnabledCompass = false;  ///< turns to the magnet once the body is beyond `MinXPos`
    bool N_Enable = true;         ///< whether the magnet's north pole is the near one
    float MinXPos = 0.1f;

    /// Degrees clockwise.
    void SetCompassRotation(float rot);
    void Reset();

private:
    void update() override;

    VQ_EXPOSE(Compass, IsRealyValue, EnabledCompass, N_Enable, MinXPos)
};

}  // namespace vq::app::e131001081
