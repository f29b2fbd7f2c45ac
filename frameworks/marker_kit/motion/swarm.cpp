/*
 * Adds sine offsets to nodes as differences: a step moves the node by the new offset less the last
 * one, so the motion comes on top of whatever else moves it. The swarm's clones become children of
 * its node and so ride on its bobbing.
 */
#include "frameworks/marker_kit/motion/swarm.h"

namespace vq::app::marker_kit {

void Bird_G::wake() {
    for (int axis = 0; axis < 3; ++axis) angles[axis] = float(Random::range(0, 360));
    // Taken at the random starting angles, so that the first step moves the node by nothing
    // instead of making it jump.
    lastPosition = wobble();
}

Vec3 Bird_G::wobble() const {
    const Vec3 sines(std::sin(toRadians(angles.x)), std::sin(toRadians(angles.y)), std::sin(toRadians(angles.z)));
    return sines * Vec3(amplitudeX, amplitudeY, amplitudeZ);
}

void Bird_G::onAnimated(Animator& anim) {
    if (!isLive()) return;
    const bool isChoosing = anim.state().isName("NewAnim");
    if (std::exchange(canChangeAnim, !isChoosing) && isChoosing) {
        // The upper bound is exclusive: an animCount of 2 gives 0, 1 or 2.
        anim.setInt("AnimNum", Random::range(0, animCount + 1));
        logInfo("Bird anim: {0}", anim.getInt("AnimNum"));
    }
    node().translate(wobble() - lastPosition, Space::World);
    lastPosition = wobble();
    angles += Vec3(std::abs(speedX), std::abs(speedY), std::abs(speedZ)) * Time::delta();
}

void Swarm_G::start() {
    angle = Random::range(0.0f, 360.0f);
    lastPosition = bob();
    for (int count = 0; count < birdsCount; ++count) {
        const Vec3 offset = Vec3{Random::value(), Random::value(), Random::value()} * swarmRadius;
        bird->clone(node().position() + offset, node().rotation())->setParent(node());
    }
}

void Swarm_G::physicsStep() {
    node().translate(bob() - lastPosition, Space::World);
    lastPosition = bob();
    angle += std::abs(speed) * Time::delta();
}

}  // namespace vq::app::marker_kit
