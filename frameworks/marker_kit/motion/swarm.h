#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// Wobbles an animated creature on three sine curves, and picks a variant ("AnimNum") whenever it enters "NewAnim".
class Bird_G : public Component, public AnimatorHandler {
public:
    int animCount = 2;                                     ///< the highest variant
    float speedX = 0, speedY = 0, speedZ = 0;              ///< degrees a second
    float amplitudeX = 0, amplitudeY = 0, amplitudeZ = 0;  ///< world units

private:
    void wake() override;
    void onAnimated(Animator& anim) override;
    Vec3 wobble() const;

    Vec3 angles;
    Vec3 lastPosition;  // the last wobble
    bool canChangeAnim = false;

    VQ_EXPOSE(Bird_G, animCount, speedX, speedY, speedZ, amplitudeX, amplitudeY, amplitudeZ)
};

/// Fills a box, whose corner is its node, with copies of a creature, and bobs them up and down.
class Swarm_G : public Component {
public:
    Ref<Node> bird;
    int birdsCount = 0;
    float swarmRadius = 0;  ///< the box's side
    float amplitude = 0;
    float speed = 0;  ///< degrees a second

private:
    void start() override;
    void physicsStep() override;
    Vec3 bob() const { return Vec3::up * std::sin(toRadians(angle)) * amplitude; }

    float angle = 0;
    Vec3 lastPosition;  // the last bob

    VQ_EXPOSE(Swarm_G, bird, birdsCount, swarmRadius, amplitude, speed)
};

/// Turns about its vertical from a random heading, so that a swarm below it circles.
class SwarmCenter_G : public Component {
public:
    float speed = 0;  ///< degrees a second

private:
    void start() override { node().rotate(Vec3::up, Random::range(0.0f, 360.0f)); }
    void update() override { node().rotate(Vec3::up, speed * Time::delta()); }

    VQ_EXPOSE(SwarmCenter_G, speed)
};

}  // namespace vq::app::marker_kit
