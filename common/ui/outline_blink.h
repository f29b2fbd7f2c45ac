#pragma once

#include "engine/engine.h"

namespace vq::app {

struct Extensions {
    /// Pulses the outline in yellow until the sequence is killed. `duration` is the seconds of one fade.
    static Tween DOBlink(Ref<Outline> outline, float duration);
    /// Hides the outline. Kill the sequence first.
    static void DOBlinkKill(Ref<Outline> outline);
};

}  // namespace vq::app
