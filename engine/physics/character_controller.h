#pragma once

#include "engine/physics/collider.h"

namespace vq {

/// An upright capsule that code walks about. It slides along what it meets, and climbs low steps and gentle slopes.
class CharacterController : public Collider {
public:
    CharacterController();

    float stepHeight = 0.3f;
    float slopeLimit = 45;  ///< degrees

    /// No gravity is added.
    void move(Vec3 motion);
    /// Walks for this frame at a level velocity, and falls while there is no ground. Returns `isGrounded`.
    bool walk(Vec3 velocity);

    /// Whether the last move ended on ground.
    bool isGrounded() const { return grounded_; }
    /// Of the last move.
    Vec3 velocity() const { return velocity_; }

    VQ_EXPOSE(CharacterController, stepHeight, slopeLimit)

private:
    bool grounded_ = false;
    float fallSpeed_ = 0;
    Vec3 velocity_;
};

}  // namespace vq
