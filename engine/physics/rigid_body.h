#pragma once

#include "engine/physics/collider.h"

namespace vq {

/// A force or an acceleration lasts for one physics step. All take effect in the next one.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets gravity, forces and contacts move its node, shaped by the colliders on it and below it. Code may still place
/// the node at any time.
class RigidBody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;  ///< moved by code alone; it still pushes others
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = infinity;  ///< radians a second; no body spins faster than 50 whatever it says
    bool freezeRotation = false;
    Vec3 freezePositionAxes;  ///< 1 for each world axis that it may not move along
    Vec3 freezeRotationAxes;  ///< 1 for each world axis that it may not turn about
    Vec3 velocity;
    Vec3 angularVelocity;  ///< radians a second

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along the node's own axes.
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Away from the centre, fading to nothing at `radius` (0: no fading). `upwards` lowers the centre, to lift things.
    void addExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    VQ_EXPOSE(RigidBody, mass, useGravity, isKinematic, drag, angularDrag, maxAngularVelocity, freezeRotation,
              freezePositionAxes, freezeRotationAxes, velocity, angularVelocity)

private:
    friend class Dynamics;
    void onEnable() override;
    void onDisable() override;
    static std::vector<RigidBody*>& all();

    Vec3 pendingVelocity_, pendingSpin_, pendingTorqueImpulse_;
};

/// Pushes its node's body in every physics step.
class ConstantForce : public Component {
public:
    Vec3 force;
    Vec3 localForce;
    Vec3 torque;
    Vec3 localTorque;  ///< about the node's own axes

    VQ_EXPOSE(ConstantForce, force, localForce, torque, localTorque)

private:
    void physicsStep() override;
};

}  // namespace vq
