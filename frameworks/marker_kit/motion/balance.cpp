/*
 * Turns a beam at a limited speed towards the angle that the pans' masses call for.
 */
#include "frameworks/marker_kit/motion/balance.h"

namespace vq::app::marker_kit {

float MassBalance::restingAngle() const {
    // With the defaults, 3 against 2 gives 12 degrees; 4 against 2 would give 24 and stops at 18.
    return std::clamp((leftPan->mass - rightPan->mass) * degreesPerMass, -maxDegrees, maxDegrees);
}

void MassBalance::update() {
    const float target = restingAngle(), step = degreesPerSecond * Time::delta();
    angle_ = angle_ < target ? std::min(angle_ + step, target) : std::max(angle_ - step, target);
    beam->setLocalEuler({0, 0, angle_});
    for (Ref<RigidBody2D> pan : {leftPan, rightPan}) pan->node().setLocalEuler({0, 0, -angle_});
}

}  // namespace vq::app::marker_kit
