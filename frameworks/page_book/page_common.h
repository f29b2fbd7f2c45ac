#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Runs actions after a while, on one object of the scene that the first call makes.
class Delay : public Component {
public:
    /// After `time` seconds of game time; 0 means the next frame.
    static void Run(float time, Callback<> action);
    /// Drops every action still waiting.
    static void AllStop();

private:
    friend struct Common;
    static Delay& one();
    static Routine DelayCoroutine(float time, Callback<> action);
    static inline Ref<Delay> instance_;

    VQ_EXPOSE(Delay)
};

/// Fades of the book's panels, and canvas places of things in the world.
struct Common {
    static inline Ref<CanvasScaler> canvasScaler;

    /// The reference resolution of the book's canvas.
    static Vec2 ScreenSize();
    /// Fades the group; it takes input or refuses it at once, and its object comes or goes once the fade ends.
    static void SetCanvasActive(Ref<CanvasGroup> canvasGroup, bool active, float speed);
    /// Like `Delay::Run`, on the owner's routines: stopping them or disabling it drops the action.
    static void Run(Component& owner, float time, Callback<> action);
    /// The z-rotation in degrees, in (−360, 0], that turns an upward sprite towards (x, y); with `upTo360` the same
    /// turn in (0, 360].
    static float FindDegree(float x, float y, bool upTo360 = false);
    /// The canvas point, from its middle, of a world point; z is the depth, negative behind the camera. The book's
    /// `extentsFollowFov` and `stereoExtent` choose the half extents.
    static Vec3 WorldToUI(Ref<Camera> cam, Vec3 position);
    static Vec3 WorldToUI(Ref<Camera> cam, Ref<Node> target) { return WorldToUI(cam, target->position()); }
};

}  // namespace vq::app
