#pragma once

#include <cstdint>

namespace vq {

/// The game clock, in seconds. Headless it is virtual: each frame takes 1/60 s.
struct Time {
    /// This frame's scaled length; inside a physics step, the step's.
    static float delta();
    static float unscaledDelta();
    /// Since the application started.
    static float now();
    static double preciseNow();
    static double unscaledNow();
    static float sinceSceneLoad();
    static int64_t frame();

    /// Outlasts scene loads. 0 halts waits in seconds, delayed calls and physics steps, but not frame steps.
    static float scale();
    static void setScale(float scale);

    /// 0.02 at first; never under 0.001.
    static float physicsStep();
    static void setPhysicsStep(float seconds);
    static bool inPhysicsStep();
};

namespace detail {
/// The frame loop's side of the clock.
struct Clock {
    static void beginFrame(double seconds);
    /// False when this frame has no step left.
    static bool beginPhysicsStep();
    static void endPhysicsStep();
    static void noteSceneLoad();
};
}  // namespace detail

}  // namespace vq
