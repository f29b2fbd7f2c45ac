#pragma once

namespace vq {

/// Where the engine's modules join a frame, in the frame's order.
enum class Stage {
    Load,       // the frame boundary, where scenes are swapped; no application code is on the stack
    Input,      // devices, sensors, tracking, transfers; Input then takes what was fed, and pending starts follow
    Physics,    // once per physics step: after the components' steps, before the routines that wait for one
    Pointer,    // the frame steps, delayed calls, routines and tasks follow
    Animation,  // the late steps follow
    Layout,
    Draw,  // the routines that wait for the frame's end, and destruction, follow
    FrameEnd,

    SceneChange,  // in a full scene change: the old objects are destroyed, their memory is about to go
    Shutdown,     // after the quit steps and the destruction of all objects
};

/// Declared at namespace scope: `const FrameHook stepTweens(Stage::Animation, [] { … });`
/// The hooks of a stage run by rising `order`. A fault ends only the hook that made it.
struct FrameHook {
    FrameHook(Stage stage, void (*code)(), int order = 0);

    static void runAll(Stage stage);
};

}  // namespace vq
