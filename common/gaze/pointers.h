#pragma once

#include "common/gaze/controller_input_device.h"
#include "common/gaze/fill_indicators.h"
#include "engine/engine.h"

namespace vq::app {

/// A `Camera` ray leaves the camera for the point ahead of the pointer, a `Direct` one leaves the pointer.
/// `Hybrid` is direct up to a distance, and a camera ray beyond.
enum class RaycastMode { Camera, Direct, Hybrid };

struct PointerRay {
    Ray ray = Ray(Vec3::zero, Vec3::zero);
    float distanceFromStart = 0;  ///< covered before this ray's origin
    float distance = 0;           ///< to cast
};

/// Its node's forward direction is the gaze. The first pointer to start becomes the input module's.
class CustomVizoBasePointer : public Component {
public:
    static constexpr uint32_t LEFT_BUTTON_MASK_3DOF = ControllerButton::touchPadClick;
    static constexpr uint32_t LEFT_BUTTON_MASK_6DOF = ControllerButton::touchPadClick | ControllerButton::trigger;
    static constexpr uint32_t RIGHT_BUTTON_MASK_6DOF = ControllerButton::grip | ControllerButton::app;

    struct Radii {
        float enter = 0, exit = 0;
    };

    RaycastMode raycastMode = RaycastMode::Hybrid;
    Ref<Camera> overridePointerCamera;           ///< empty: the main camera
    bool ShouldUseExitRadiusForRaycast = false;  ///< the input module writes it before each cast
    Shared<CustomVizoControllerInputDevice> ControllerInputDevice;

    virtual Ref<Node> PointerTransform() const { return &node(); }
    /// Whether the input module's dwell clicks this target: not one whose dwell the pointer's owner runs with a ring of
    /// its own, which two dwells would choose twice under one look.
    virtual bool dwellsOn(const Node&) const { return true; }
    virtual bool IsAvailable() const;
    Ref<Camera> PointerCamera() const { return overridePointerCamera ? overridePointerCamera : Camera::main(); }
    PointerHit CurrentRaycastResult() const;
    Vec3 PointerIntersection() const { return CurrentRaycastResult().worldPosition; }
    bool IsPointerIntersecting() const { return bool(CurrentRaycastResult()); }
    float CurrentPointerRadius() const;

    /// One button at a time is the trigger; the left mouse button counts as the touch pad's click.
    virtual bool TriggerDown();
    virtual bool Triggering();
    virtual bool TriggerUp();
    uint32_t ControllerButtonDown() const { return triggerButton; }
    PointerButton InputButtonDown() const;

    virtual bool TouchDown();
    virtual bool IsTouching();
    virtual bool TouchUp();
    /// 0..1 from the pad's top left.
    virtual Vec2 TouchPos();

    static PointerRay CalculateRay(Ref<CustomVizoBasePointer> pointer, RaycastMode mode);
    static PointerRay CalculateHybridRay(Ref<CustomVizoBasePointer> pointer, RaycastMode mode);
    PointerRay GetRayForDistance(float distance);
    Vec3 GetPointAlongPointer(float distance);
    virtual Vec3 MaxPointerEndPoint();
    virtual float CameraRayIntersectionDistance() const { return MaxPointerDistance(); }

    virtual float MaxPointerDistance() const = 0;
    virtual Radii GetPointerRadius() const = 0;
    virtual void OnPointerEnter(const PointerHit& hit, bool isInteractive) = 0;
    virtual void OnPointerHover(const PointerHit& hit, bool isInteractive) = 0;
    virtual void OnPointerExit(Ref<Node> previous) = 0;
    virtual void OnPointerClickDown() = 0;
    virtual void OnPointerClickUp() = 0;

protected:
    void start() override;
    void onEnable() override { triggerButton = triggerButtonDown = triggerButtonUp = 0; }

private:
    void updateTriggerState();

    uint32_t triggerButton = 0, triggerButtonDown = 0, triggerButtonUp = 0;
    int64_t lastUpdateFrame = 0;

    VQ_EXPOSE(CustomVizoBasePointer, raycastMode, overridePointerCamera)
};

/// Runs a ring while the gaze rests on something interactive. The camera's canvas that holds the ring (and its dot)
/// stands just before what the gaze meets, and back at its own distance when it meets nothing: on the screen it looks
/// the same, and in the viewer both eyes see the dot on the same spot of what they look at.
class CustomVizoReticlePointer : public CustomVizoBasePointer {
public:
    static constexpr float RETICLE_MIN_INNER_ANGLE = 0, RETICLE_GROWTH_ANGLE = 1.5f;  ///< degrees

    Ref<GazeSlider> gazeSlider;
    float maxReticleDistance = 20;
    bool emptiesSlider = true;  ///< the ring is emptied when the reticle starts and whenever it is switched off

    float MaxPointerDistance() const override { return maxReticleDistance; }
    Radii GetPointerRadius() const override;
    void OnPointerEnter(const PointerHit& hit, bool isInteractive) override;
    void OnPointerHover(const PointerHit& hit, bool isInteractive) override;
    void OnPointerExit(Ref<Node> previous) override;
    void OnPointerClickDown() override { gazeSlider->FillStop(); }
    void OnPointerClickUp() override {}

protected:
    void start() override;
    void lateUpdate() override;
    void onDisable() override {
        if (emptiesSlider) emptyRing();
    }

private:
    void emptyRing();

    bool isPointerEntered = false;
    float restingDistance = -1;  ///< the ring's canvas's own, taken on the first frame

    VQ_EXPOSE(CustomVizoReticlePointer, gazeSlider, maxReticleDistance, emptiesSlider)
};

}  // namespace vq::app
