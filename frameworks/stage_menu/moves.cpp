/*
 * Moves a node's position, rotation or scale to a goal over a number of seconds, one write a
 * frame. Each routine reads its start once, then lets a LerpClock give the share of the way for
 * that frame. Because the clock steps before the write, the last write has a share of 1.
 */
#include "frameworks/stage_menu/moves.h"

namespace vq::app::stage_menu {

Routine LerpPosition(Ref<Node> target, Vec3 goal, float seconds, MoveSpace space) {
    const Vec3 from = space == MoveSpace::Local ? target->localPosition() : target->position();
    // With 2 seconds and frames of 0.5, the shares written are 0.25, 0.5, 0.75 and 1. With 0
    // seconds the first pass writes the goal at once.
    for (LerpClock clock{.seconds = seconds}; !clock.advance(); co_await nextFrame()) {
        const Vec3 now = lerp(from, goal, clock.share());
        space == MoveSpace::Local ? target->setLocalPosition(now) : target->setPosition(now);
    }
}

Routine LerpRotation(Ref<Node> target, Quat goal, float seconds, MoveSpace space) {
    const Quat from = space == MoveSpace::Local ? target->localRotation() : target->rotation();
    for (LerpClock clock{.seconds = seconds}; !clock.advance(); co_await nextFrame()) {
        const Quat now = lerp(from, goal, clock.share());
        space == MoveSpace::Local ? target->setLocalRotation(now) : target->setRotation(now);
    }
}

Routine LerpScale(Ref<Node> target, Vec3 goal, float seconds) {
    const Vec3 from = target->localScale();
    for (LerpClock clock{.seconds = seconds}; !clock.advance(); co_await nextFrame()) {
        target->setLocalScale(lerp(from, goal, clock.share()));
    }
}

}  // namespace vq::app::stage_menu
