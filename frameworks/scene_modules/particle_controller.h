#pragma once

#include "engine/engine.h"

namespace vq::app::scene_modules {

/// A firework: volleys of tracers rise to points near the targets and burst there, each volley with the next kind of
/// burst.
class particle_controller : public Component {
public:
    List<Ref<Node>> targets;
    Ref<Node> startpos;
    Ref<Node> preftracer;        // a prototype with particles
    List<Ref<Node>> PrefOfExpl;  // prototypes
    float speed = 0.1f;          // each flying tracer adds this much a second to the volley's clock
    int rangeOfRandom = 0;

private:
    struct Shot {
        Vec3 point;
        Ref<Node> tracer, burst;
        bool hasBurst = false;
    };

    void start() override { GenerTargets(); }
    void update() override;
    void GenerTargets();
    void fly(Shot& shot);

    static constexpr float timeToLerp = 2;
    static constexpr float pauseSeconds = 4;

    List<Shot> shots;
    Vec3 startingPosition;
    float timeLerped = 0;
    float timer = 0;  // seconds since the last burst
    int currentexp = 0;

    VQ_EXPOSE(particle_controller, targets, startpos, preftracer, PrefOfExpl, speed, rangeOfRandom)
};

}  // namespace vq::app::scene_modules
