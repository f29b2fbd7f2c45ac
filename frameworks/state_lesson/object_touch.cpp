/*
 * Finds what lies under the pointer with a ray, reports presses on an object and pulses a
 * material's colour to point it out. The resting colour is saved on waking or as the glow starts,
 * and comes back when the glow stops. The frame update handles the press, and the pulse too unless
 * that is left to the physics step.
 */
#include "frameworks/state_lesson/object_touch.h"

namespace vq::app::state_lesson {

// The absolute value folds the sine's negative half up, so at speed 3 a pulse repeats about every
// 1.05 s.
float glowPulse(float speed) { return std::abs(std::sin(speed * Time::now())); }

RayHit castPointerRay(Ref<Camera> camera) {
    if (!camera) camera = Camera::main();
    return Physics::raycast(camera->touchRay(Input::mousePosition()));
}

void ObjectTouch::wake() {
    isButtonEnabled = false;
    if (Obj_Glow && !keepsColorAtRunGlow) originColor = glowMaterial()->color();
}

void ObjectTouch::RunGlow() {
    isGlowEffect = true;
    if (glowSwitchesButton) isButtonEnabled = true;
    if (keepsColorAtRunGlow) originColor = glowMaterial()->color();
    logInfo("RunGlow : " + glowMaterial()->name());
}

void ObjectTouch::StopGlow() {
    isGlowEffect = false;
    if (glowSwitchesButton) isButtonEnabled = false;
    glowMaterial()->setColor(originColor);
}

void ObjectTouch::update() {
    if (glowsInPhysicsStep) {
        if (isButtonEnabled || !pressNeedsButton) reportPress();
        return;
    }
    const bool mayGlow = isButtonEnabled || !glowNeedsButton;
    if (mayGlow && glowsBeforePress) pulse();
    // A press that lands elsewhere ends the frame here, so a pulse due after the press is skipped.
    if ((isButtonEnabled || !pressNeedsButton) && !reportPress()) return;
    if (mayGlow && !glowsBeforePress) pulse();
}

void ObjectTouch::physicsStep() {
    if (glowsInPhysicsStep && (isButtonEnabled || !glowNeedsButton)) pulse();
}

Ref<Node> ObjectTouch::ReturnClickedObject(RayHit& hit) const {
    hit = castPointerRay(rayCamera);
    return hit.node;
}

bool ObjectTouch::reportPress() {
    // True also when nothing was pressed: an idle frame must not hold back the pulse.
    if (!Input::mouseDown()) return true;
    if (blockedByUi) {
        const Ref<EventSystem> events = EventSystem::current();
        if (events && events->isPointerOverUi()) return false;
    }
    RayHit hit;
    if (ReturnClickedObject(hit) != &node()) return false;
    logInfo("*** [ Click ] : " + node().name());
    clickListener(node().name());
    return true;
}

void ObjectTouch::pulse() {
    if (!isGlowEffect) return;
    if (logsEveryPulse) logInfo("RunGlow : " + glowMaterial()->name());
    const Color color = tarGetColor * glowPulse(glowSpeed);
    // Scaling the colour scales its alpha as well, so the resting alpha is put back unless opacity
    // should pulse.
    glowMaterial()->setColor(glowsAlpha ? color : color.withAlpha(originColor.a));
}

void ClickHendler::onPointerClick(PointerEvent& event) {
    if (ClickObj->get<Button>()->interactable && event.button == PointerButton::Left) Click = true;
}

void GazeTouch::update() {
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseUp()) {
        logInfo("GetMouseButton : {0}", Vec3(pointer));
        SetTouchUp(pointer.y);
    } else if (Input::mouseHeld() && !Input::mouseDown()) {
        // The frame of the press itself is left out, so moves are reported from the next frame on.
        SetTouchMove(pointer.y);
    }
}

}  // namespace vq::app::state_lesson
