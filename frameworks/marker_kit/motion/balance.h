#pragma once

#include "engine/physics/physics_2d.h"
#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// An equal-arm balance without joints: the beam tilts towards the heavier of its two pans' bodies, by the difference
/// of their masses, and the pans hang level.
class MassBalance : public Component {
public:
    Ref<Node> beam;
    Ref<RigidBody2D> leftPan, rightPan;
    float degreesPerMass = 12;
    float maxDegrees = 18;
    float degreesPerSecond = 40;

    /// Where the beam comes to rest for the pans' masses now; counterclockwise, so the left pan down is positive.
    float restingAngle() const;

private:
    void update() override;

    float angle_ = 0;

    VQ_EXPOSE(MassBalance, beam, leftPan, rightPan, degreesPerMass, maxDegrees, degreesPerSecond)
};

}  // namespace vq::app::marker_kit
