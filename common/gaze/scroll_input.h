#pragma once

#include "common/gaze/pointers.h"
#include "engine/engine.h"

namespace vq::app {

/// A component on a scrolled object derives from this to choose its own inertia.
struct GazeScrollSettings {
    virtual ~GazeScrollSettings() = default;
    bool inertiaOverride = true;
    float decelerationRateOverride = 0.05f;
};

/// Turns swipes on a controller's touch pad into scroll events for what the gaze rests on.
class CustomVizoPointerScrollInput {
public:
    bool inertia = true;
    float decelerationRate = 0.05f;  ///< the share of the velocity that is left after a second

    void HandleScroll(Ref<Node> current, PointerEvent& event, Ref<CustomVizoBasePointer> pointer,
                      EventExecutor& executor);

private:
    struct ScrollInfo {
        Ref<Node> handler;
        Vec2 initScroll, lastScroll, scrollVelocity;
        bool isScrollingX = false, isScrollingY = false;
        Ref<GazeScrollSettings> scrollSettings;

        bool IsScrolling() const { return isScrollingX || isScrollingY; }
    };

    void OnTouchingScrollHandler(Ref<Node> handler, PointerEvent& event, Vec2 position, EventExecutor& executor);
    void OnReleaseScrollHandler(Ref<Node> handler);
    void StopScrollingIfNecessary(Ref<Node> touched);
    void UpdateInertiaScrollHandlers(Ref<Node> touched, PointerEvent& event, EventExecutor& executor);
    bool ShouldUseInertia(const ScrollInfo& info) const;
    float GetDecelerationRate(const ScrollInfo& info) const;

    List<ScrollInfo> scrollHandlers;  // oldest first

    VQ_EXPOSE(CustomVizoPointerScrollInput, inertia, decelerationRate)
};

}  // namespace vq::app
