/*
 * Gives the magnet, the thread and the compass needle their behaviour. The magnet pulls its target
 * while that stays in the trigger, the tether keeps a body within reach of its knot, and the
 * needle chooses between the device's heading and the magnet.
 */
#include "lessons/e13/e131001081/magnet.h"

namespace vq::app::e131001081 {

void Magnet::start() {
    const Ref<Collider> sphere = node().get<Collider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
}

void Magnet::onTriggerStay(Ref<Collider> other) {
    if (other->node().name() != "Target") return;
    const Ref<RigidBody> rbToAttract = other->node().get<RigidBody>();
    const Ref<RigidBody> magnetRb = node().get<RigidBody>();
    if (!rbToAttract || !magnetRb) {
        const auto ownerOf = [](Ref<RigidBody> body) { return body ? body->node().name() : String(); };
        return logInfo("rbToAttract : {0}, magnetRb : {1}", ownerOf(rbToAttract), ownerOf(magnetRb));
    }
    if (!other->node().get<ObjectLinkToParent>()->isRestorePos) attract(rbToAttract, magnetRb);
}

void Magnet::attract(Ref<RigidBody> rbToAttract, Ref<RigidBody> magnetRb) const {
    if (!IsMagneticForce) return;
    const Vec3 pull = (magnetRb->node().position() - rbToAttract->node().position()) * magnetPower;
    if (rbToAttract->mass > magnetRb->mass) {
        logInfo("너는 언제 들어오는 것이냐?");
        magnetRb->addForce(-pull);
    } else {
        rbToAttract->addForce(pull * rbToAttract->mass * Time::delta());
    }
}

void Tether::holdBack() {
    const Vec3 reach = node().position() - knot->position();
    if (reach.length() <= length) return;
    const Vec3 outward = reach.normalized();
    node().setPosition(knot->position() + outward * length);
    Vec3& velocity = node().get<RigidBody>()->velocity;
    // Takes away just the outward part. With outward (1, 0, 0), a velocity of (3, 4, 0) becomes
    // (0, 4, 0), so the body still swings; (-3, 4, 0) heads inward and is kept.
    velocity -= outward * std::max(0.f, dot(velocity, outward));
}

void Tether::lateUpdate() {
    // Held again before drawing, as the body may have moved since the physics step; the thread is
    // then measured to the corrected place.
    holdBack();
    thread->lookAt(node().position());
    thread->setLocalScale({1, 1, distance(node().position(), knot->position())});
}

void Compass::SetCompassRotation(float rot) { tween::rotateLocalTo(node(), Quat::euler({-90, 0, rot}), 1); }

void Compass::Reset() {
    // A turn still running would otherwise work against the reset.
    tween::kill(node());
    tween::rotateLocalTo(node(), Quat::euler({-90, 0, -90}), 0.1f);
}

void Compass::update() {
    // With the default `MinXPos`, x = -1 follows the heading and x = 0.2 the magnet. While
    // `EnabledCompass` is false, `IsRealyValue` stays as it was set.
    if (EnabledCompass) IsRealyValue = node().parent()->localPosition().x <= MinXPos;
    if (IsRealyValue) {
        SetCompassRotation(-vq::Compass::magneticHeading());
    } else if (EnabledCompass) {
        SetCompassRotation(N_Enable ? -90 : 90);
    }
}

}  // namespace vq::app::e131001081
