/*
 * Gathers pushes on a body into pending sums and leaves its velocity fields untouched. Linear
 * pushes, local and explosive ones included, end in addForce and turning ones in addTorque, so
 * both drop them for a kinematic or non-live body.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

bool lastsOneStep(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Acceleration; }
bool dependsOnMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

std::vector<RigidBody*>& RigidBody::all() {
    static auto* bodies = new std::vector<RigidBody*>;
    return *bodies;
}

void RigidBody::onEnable() { all().push_back(this); }

void RigidBody::onDisable() { std::erase(all(), this); }

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (isKinematic || !isLive()) return;
    // A Force of 10 on a mass of 2 with a step of 0.02 s adds 0.1 to the velocity. The floor
    // avoids dividing by a mass of zero.
    if (dependsOnMass(mode)) force = force / std::max(mass, 1e-7f);
    pendingVelocity_ += lastsOneStep(mode) ? force * Time::physicsStep() : force;
}

void RigidBody::addLocalForce(Vec3 force, ForceMode mode) { addForce(node().rotation() * force, mode); }

// Mass-dependent torque is summed apart, undivided; the rest adds directly to the spin.
void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (isKinematic || !isLive()) return;
    (dependsOnMass(mode) ? pendingTorqueImpulse_ : pendingSpin_) +=
        lastsOneStep(mode) ? torque * Time::physicsStep() : torque;
}

void RigidBody::addExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    const Vec3 away = node().position() - center;
    // With radius 10, a body 4 away gets 0.6 of the force, and one at 10 or beyond none.
    const float share = radius > 0 ? std::max(0.0f, 1 - away.length() / radius) : 1;
    addForce((away + Vec3(0, upwards, 0)).normalized() * (force * share), mode);
}

void ConstantForce::physicsStep() {
    const Ref<RigidBody> body = node().get<RigidBody>();
    if (!body) return;
    body->addForce(force);
    body->addLocalForce(localForce);
    body->addTorque(torque);
    if (localTorque != Vec3()) body->addTorque(node().rotation() * localTorque);
}

}  // namespace vq
