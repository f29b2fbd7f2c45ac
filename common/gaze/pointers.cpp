/*
 * Turns a pointer's pose and buttons into the rays, distances and trigger states that raycasting
 * and input handling work with. The three trigger queries share one update per frame, so their
 * order within a frame makes no difference. A hybrid pointer's reach is split into a direct ray
 * and a camera ray that takes over where the first ends, with distances counted on across both.
 * The reticle builds on this: enter, hover and exit run its ring, and each late update moves the
 * ring's canvas to the depth of the current hit.
 */
#include "common/gaze/pointers.h"

#include "common/gaze/input_module.h"

namespace vq::app {

void CustomVizoBasePointer::start() { CustomVizoPointerInputModule::OnPointerCreated(this); }

bool CustomVizoBasePointer::IsAvailable() const {
    return PointerTransform() && enabled() && node().activeInHierarchy();
}

PointerHit CustomVizoBasePointer::CurrentRaycastResult() const {
    return CustomVizoPointerInputModule::CurrentRaycastResult();
}

float CustomVizoBasePointer::CurrentPointerRadius() const {
    return ShouldUseExitRadiusForRaycast ? GetPointerRadius().exit : GetPointerRadius().enter;
}

// Runs once per frame, whichever query comes first. A second pass would find a released button
// already cleared from `triggerButton` and lose its TriggerUp.
void CustomVizoBasePointer::updateTriggerState() {
    if (std::exchange(lastUpdateFrame, Time::frame()) == Time::frame()) return;
    uint32_t mask = LEFT_BUTTON_MASK_3DOF;
    uint32_t pressed = Input::mouseDown() ? ControllerButton::touchPadClick : 0;
    uint32_t released = Input::mouseUp() ? ControllerButton::touchPadClick : 0;
    if (ControllerInputDevice) {
        if (ControllerInputDevice->SupportsPositionalTracking()) mask = LEFT_BUTTON_MASK_6DOF | RIGHT_BUTTON_MASK_6DOF;
        pressed |= ControllerInputDevice->ButtonsDown();
        released |= ControllerInputDevice->ButtonsUp();
    }
    pressed &= mask;
    // Keeps the lowest set bit, so that two buttons pressed in one frame still give a single
    // trigger: 0110 & -0110 is 0010.
    const uint32_t lowestPressed = pressed & -pressed;
    // While a button is held, presses of the others are ignored; it stays the trigger until its
    // own release.
    triggerButtonDown = triggerButton ? pressed & triggerButton : lowestPressed;
    triggerButtonUp = released & mask & triggerButton;
    // The released bits are a subset of the held ones, so the exclusive or can only clear them.
    triggerButton = (triggerButton | triggerButtonDown) ^ triggerButtonUp;
}

bool CustomVizoBasePointer::TriggerDown() {
    updateTriggerState();
    return triggerButtonDown;
}

bool CustomVizoBasePointer::Triggering() {
    updateTriggerState();
    return triggerButton;
}

bool CustomVizoBasePointer::TriggerUp() {
    updateTriggerState();
    return triggerButtonUp;
}

// Reads what the last trigger query left and does no update itself. With nothing held the answer
// is the left button.
PointerButton CustomVizoBasePointer::InputButtonDown() const {
    return !triggerButton || (triggerButton & LEFT_BUTTON_MASK_6DOF) ? PointerButton::Left : PointerButton::Right;
}

bool CustomVizoBasePointer::TouchDown() {
    return ControllerInputDevice && ControllerInputDevice->GetButtonDown(ControllerButton::touchPadTouch);
}

bool CustomVizoBasePointer::IsTouching() {
    return ControllerInputDevice && ControllerInputDevice->GetButton(ControllerButton::touchPadTouch);
}

bool CustomVizoBasePointer::TouchUp() {
    return ControllerInputDevice && ControllerInputDevice->GetButtonUp(ControllerButton::touchPadTouch);
}

// Maps the device's -1..1 range, with y up, to 0..1 with y down: (-1, 1) becomes (0, 0) and the
// centre becomes (0.5, 0.5).
Vec2 CustomVizoBasePointer::TouchPos() {
    return ControllerInputDevice ? ControllerInputDevice->TouchPos() * Vec2(0.5f, -0.5f) + Vec2(0.5f, 0.5f) : Vec2();
}

PointerRay CustomVizoBasePointer::CalculateRay(Ref<CustomVizoBasePointer> pointer, RaycastMode mode) {
    if (!pointer || !pointer->IsAvailable()) {
        logError("Cannot calculate ray when the pointer isn't available.");
        return {};
    }
    const Ref<Node> origin = pointer->PointerTransform();
    if (!origin) {
        logError("Cannot calculate ray when pointerTransform is null.");
        return {};
    }
    if (mode == RaycastMode::Hybrid) throw Fault(formatText("Invalid RaycastMode {0} passed into CalculateRay.", mode));

    const Ray direct(origin->position(), origin->forward());
    const float length = pointer->MaxPointerDistance();
    if (mode == RaycastMode::Direct) return {.ray = direct, .distance = length};

    const Ref<Camera> camera = pointer->PointerCamera();
    if (!camera) {
        logError(
            "Cannot calculate ray because pointer.PointerCamera is null."
            "To fix this, either tag a Camera as \"MainCamera\" or set overridePointerCamera.");
        return {.distance = length};
    }
    const Vec3 eye = camera->node().position();
    // Aims at the point of the direct ray at the intersection distance, so that both rays meet
    // there although they start apart.
    const Ray sight(eye, direct.pointAt(pointer->CameraRayIntersectionDistance()) - eye);
    return {.ray = Ray(sight.pointAt(camera->nearClip), sight.direction), .distance = length};
}

// With a maximum of 20 and an intersection distance of 2.5, the direct part covers 2.5 and the
// camera part the other 17.5, with a `distanceFromStart` of 2.5.
PointerRay CustomVizoBasePointer::CalculateHybridRay(Ref<CustomVizoBasePointer> pointer, RaycastMode mode) {
    if (mode == RaycastMode::Hybrid) {
        throw Fault(formatText("Invalid RaycastMode {0} passed into CalculateHybridRay.", mode));
    }
    PointerRay direct = CalculateRay(pointer, RaycastMode::Direct);
    direct.distance = pointer->CameraRayIntersectionDistance();
    if (mode == RaycastMode::Direct) return direct;

    PointerRay beyond = CalculateRay(pointer, RaycastMode::Camera);
    // Only the direction is kept from the camera ray; starting at the direct part's end leaves no
    // gap between the two.
    beyond.ray.origin = direct.ray.pointAt(direct.distance);
    beyond.distanceFromStart = direct.distance;
    beyond.distance = pointer->MaxPointerDistance() - direct.distance;
    return beyond;
}

PointerRay CustomVizoBasePointer::GetRayForDistance(float distance) {
    if (raycastMode != RaycastMode::Hybrid) return CalculateRay(this, raycastMode);
    const bool isNear = distance < CameraRayIntersectionDistance();
    return CalculateHybridRay(this, isNear ? RaycastMode::Direct : RaycastMode::Camera);
}

Vec3 CustomVizoBasePointer::GetPointAlongPointer(float distance) {
    const PointerRay part = GetRayForDistance(distance);
    // With the parts meeting at 2.5, a distance of 6 lies 3.5 along the camera part.
    return part.ray.pointAt(distance - part.distanceFromStart);
}

Vec3 CustomVizoBasePointer::MaxPointerEndPoint() {
    return PointerTransform() ? GetPointAlongPointer(MaxPointerDistance()) : Vec3::zero;
}

void CustomVizoReticlePointer::start() {
    CustomVizoBasePointer::start();
    if (emptiesSlider) emptyRing();
}

void CustomVizoReticlePointer::lateUpdate() {
    if (!gazeSlider) return;
    const Ref<Canvas> canvas = Canvas::of(gazeSlider->node());
    if (!canvas || canvas->mode() != CanvasMode::Camera) return;
    const Ref<Camera> viewer = canvas->eventCamera();
    if (!viewer) return;
    // Must be taken before the first write below, which would replace the canvas's own distance;
    // negative means not taken yet.
    if (restingDistance < 0) restingDistance = canvas->planeDistance;
    const PointerHit hit = CurrentRaycastResult();
    const Node& eye = viewer->node();
    // Measured along the camera's forward direction, as the plane distance is, not straight to the
    // hit. No hit, or one behind the camera, gives no positive depth and sends the canvas back to
    // rest.
    const float depth = hit ? dot(hit.worldPosition - eye.position(), eye.forward()) : 0;
    // A little before what it meets, so that it never sinks into it.
    canvas->planeDistance = depth > 0 ? std::max(depth - 0.02f, 0.05f) : restingDistance;
}

void CustomVizoReticlePointer::emptyRing() {
    if (!gazeSlider || !gazeSlider->fillImage) return;  // it may have gone first, with the scene
    gazeSlider->FillStop();
    gazeSlider->setAmount(0);
}

// Enter comes to 0, a plain ray, and exit to about 0.052, so a target is harder to leave than to
// enter.
CustomVizoBasePointer::Radii CustomVizoReticlePointer::GetPointerRadius() const {
    return {.enter = 2 * std::tan(toRadians(RETICLE_MIN_INNER_ANGLE)),
            .exit = 2 * std::tan(toRadians(RETICLE_MIN_INNER_ANGLE + RETICLE_GROWTH_ANGLE))};
}

void CustomVizoReticlePointer::OnPointerEnter(const PointerHit&, bool isInteractive) {
    if (!isInteractive) return;
    isPointerEntered = true;
    gazeSlider->FillStart();
}

// Starts the ring late for a target that turns interactive under the gaze; `isPointerEntered`
// keeps it from being started again on each hover.
void CustomVizoReticlePointer::OnPointerHover(const PointerHit& hit, bool isInteractive) {
    if (!isPointerEntered) OnPointerEnter(hit, isInteractive);
}

void CustomVizoReticlePointer::OnPointerExit(Ref<Node>) {
    if (gazeSlider) gazeSlider->FillStop();
    isPointerEntered = false;
}

}  // namespace vq::app
