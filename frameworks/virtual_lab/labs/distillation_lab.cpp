/*
 * Recolours the particles by rewriting their colour-over-lifetime gradient once per physics step,
 * stage after stage, and raises an event after a delay. Both run as routines, so neither blocks a
 * frame.
 */
#include "frameworks/virtual_lab/labs/distillation_lab.h"

namespace vq::app::virtual_lab {

Routine DistillationParticle::CoroutineParticleGradient() {
    co_await seconds(6);
    // The four ramps: each key's time is fixed, or the ramp value v plus the offset where `follows` is set.
    struct Key {
        Color color;
        float time;
        bool follows;
    };
    // The limits fall from stage to stage so that the moving keys stay in front of the fixed ones:
    // the second stage stops its sky key near 0.6, short of green at 0.8.
    struct Stage {
        float limit;
        List<Key> keys;
        bool pauses;
    };
    const Color white = Color::white, green = Color::green, red = Color::red;
    const List<Stage> stages = {
        {0.8f, {{green, -0.05f, true}, {white, 0, true}}, true},
        {0.6f, {{sky, 0, true}, {green, 0.8f, false}, {white, 0.81f, false}}, true},
        {0.4f, {{orange, -0.05f, true}, {sky, 0.6f, false}, {green, 0.8f, false}, {white, 0.81f, false}}, true},
        {0.2f,
         {{red, -0.05f, true}, {orange, 0.4f, false}, {sky, 0.6f, false}, {green, 0.8f, false}, {white, 0.81f, false}},
         false},
    };
    Gradient grad = particleDistallation->colorOverLifetime.value_or(Gradient());
    co_await nextPhysicsStep();
    for (const Stage& stage : stages) {
        float value = 0;
        while (true) {
            // The first stage takes 115 steps to pass 0.8, ending near 0.805 with green at about
            // 0.755 and white at 0.805.
            value += 0.007f;
            grad.stops.clear();
            for (const Key& key : stage.keys) grad.stops.add({key.follows ? value + key.time : key.time, key.color});
            particleDistallation->colorOverLifetime = grad;
            // Tested after the gradient is stored, so the step that passes the limit is still
            // shown.
            if (value > stage.limit) break;
            co_await nextPhysicsStep();
        }
        if (!stage.pauses) co_return;
        co_await seconds(1);
        co_await nextPhysicsStep();
    }
}

Routine DelayActivation::DelayAndDo(float delay) {
    co_await seconds(delay);
    onDelayedAction.raise();
}

}  // namespace vq::app::virtual_lab
