/*
 * Keeps launching volleys from startpos, one tracer for each target, and waits four seconds after
 * the last target's burst before clearing the volley and aiming the next. One clock, timeLerped,
 * drives the whole volley, so it has to be reset together with the shots.
 */
#include "frameworks/scene_modules/particle_controller.h"

namespace vq::app::scene_modules {

void particle_controller::GenerTargets() {
    const auto stray = [this] { return static_cast<float>(Random::range(-rangeOfRandom, rangeOfRandom)); };
    startingPosition = startpos->position();
    timeLerped = timer = 0;
    shots.clear();
    for (const Ref<Node> target : targets) shots.add({target->position() + Vec3{stray(), stray(), stray()}});
}

void particle_controller::update() {
    if (shots.empty()) return;
    for (Shot& shot : shots) {
        if (!shot.tracer) shot.tracer = preftracer->clone(startpos->position(), startpos->rotation());
        fly(shot);
    }
    if (shots.last().hasBurst) timer += Time::delta();
    if (timer < pauseSeconds) return;

    for (const Shot& shot : shots) {
        shot.tracer->destroy();
        if (shot.burst) shot.burst->destroy();
    }
    GenerTargets();
    currentexp = (currentexp + 1) % PrefOfExpl.size();
}

void particle_controller::fly(Shot& shot) {
    if (shot.tracer->position().y < shot.point.y) {
        shot.tracer->lookAt(shot.point);
        // With four tracers in flight and a speed of 0.1, the clock gains 0.4 a second and reaches
        // timeToLerp after about five seconds. A tracer that has burst no longer adds to it.
        timeLerped += Time::delta() * speed;
        shot.tracer->setPosition(lerp(startingPosition, shot.point, timeLerped / timeToLerp));
    } else if (!shot.hasBurst) {
        shot.tracer->get<Particles>()->stop();
        shot.burst = PrefOfExpl[currentexp]->clone(shot.point, targets[0]->rotation());
        shot.hasBurst = true;
    }
}

}  // namespace vq::app::scene_modules
