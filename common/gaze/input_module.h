#pragma once

#include "common/gaze/scroll_input.h"
#include "engine/engine.h"

namespace vq::app {

/// The gaze's event record. Raycasters tell it from the mouse's by its class.
struct GazePointerEvent : PointerEvent {
    static constexpr int dominantHandId = 2, otherHandId = 3;
    uint32_t heldButtons = 0;  ///< the controller's, at the press
};

/// Follows the gaze from target to target, and clicks one that handles pointer enter after a dwell.
class CustomVizoPointerInputModuleImpl {
public:
    EventExecutor executor;
    std::optional<GazePointerEvent> CurrentEventData;  ///< from the first cast until deactivation

    Ref<CustomVizoBasePointer> pointer() const { return pointer_; }
    void setPointer(Ref<CustomVizoBasePointer> pointer);
    bool IsPointerActiveAndAvailable() const { return pointer_ && pointer_->IsAvailable(); }
    /// Seconds on the present target; 0 again once the dwell is complete.
    float gazeTimer() const { return gazeTimer_; }

    /// The module's choices, handed over before each frame.
    struct Options {
        bool plainEventData = false;  ///< no hand id (the id stays -1) and every dwell press on the left button
        bool scrolls = true;
    };

    /// One frame; the pointer must be available.
    void Process(EventSystem& system, CustomVizoPointerScrollInput& scrollInput, float dwellSeconds, Options options);
    void DeactivateModule();

private:
    Ref<Node> currentObject() const { return CurrentEventData ? CurrentEventData->hit.node : Ref<Node>(); }
    void CastRay(EventSystem& system);
    void UpdateCurrentObject(EventSystem& system, Ref<Node> previous);
    void UpdatePointer(Ref<Node> previous);
    void CheckGazeTimer(float dwellSeconds);
    void HandleTriggerDown();
    void HandlePendingClick();
    void TryExitPointer();

    Ref<CustomVizoBasePointer> pointer_;
    Options options_;
    Vec2 lastPose;
    GazeOnset onset_;
    float gazeTimer_ = 0;
    bool gazeTimerEnd = false;  // a click is due
    bool isSameGaze = false;    // the timer runs
    bool isPointerHovering = false;
};

/// On the event system's node. It serves the gaze, except in frames in which a mouse button goes down or up.
class CustomVizoPointerInputModule : public PointerInputModule {
public:
    static inline float gazeSelectTime = 1.5f;  ///< the dwell, in scaled seconds

    bool vrModeOnly = false;
    CustomVizoPointerScrollInput scrollInput;
    /// The gaze's event carries no hand (its id stays -1, which is also the mouse's) and presses the left button.
    bool plainEventData = false;
    bool scrolls = true;     ///< the gaze and the mouse wheel scroll what they rest on
    bool logsDrag = false;   ///< a press that finds something to drag logs "Drag"
    bool touchDrags = true;  ///< without the reticle a finger drags the screen's own controls, besides moving
    /// When set, the frames between a press and its release belong to the finger, which may drag; the gaze and its
    /// dwell stand still until the finger is lifted. Otherwise the gaze goes on and only its click waits.
    bool fingerHoldsGaze = false;
    CustomVizoPointerInputModuleImpl Impl;

    /// These ask the current event system's module, and give nothing without one.
    static Ref<CustomVizoPointerInputModule> FindInputModule();
    static Ref<CustomVizoBasePointer> pointer();
    static void setPointer(Ref<CustomVizoBasePointer> pointer);
    static void OnPointerCreated(Ref<CustomVizoBasePointer> created);
    static PointerHit CurrentRaycastResult();
    static float gazeTimer();
    static EventExecutor* FindEventExecutor();

    void process() override;
    bool shouldActivate() override { return isLive() && (!vrModeOnly || Stereo::enabled()); }
    void deactivate() override;
    bool isPointerOverUi(int pointerId) override;

protected:
    /// A frame with a press or a release. Lessons with other rules for taps override these.
    virtual void processMouse(const PointerSample& sample, PointerEvent& event);
    virtual void releaseMouse(PointerEvent& event);

private:
    VQ_EXPOSE(CustomVizoPointerInputModule, vrModeOnly, scrollInput, plainEventData, scrolls, logsDrag, touchDrags,
              fingerHoldsGaze)
};

}  // namespace vq::app
