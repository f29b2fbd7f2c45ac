/*
 * Turns raw mouse and touch state into finger notices, and those into moves of the camera rig.
 * InputManageria polls both buttons each frame and raises down, drag, and at release either up or
 * click. InputHandler subscribes to its one instance, turns the rig on right drags, reports left
 * clicks that hit nothing, and walks by the axes. The instance is claimed in wake() and looked up
 * in start(), so it has to be there by then.
 */
#include "frameworks/virtual_lab/lab_input.h"

#include "frameworks/virtual_lab/lab_copy.h"

namespace vq::app::virtual_lab {

void InputManageria::wake() {
    claimInstance();
    for (const String& line : LabCopy::current().inputWakeLines) logInfo(line);
}

void InputManageria::update() {
    if (hasPressed) dragTimer += Time::delta();
    if (hasPressedL) dragTimerL += Time::delta();
    ProcessMouseLeft();
    ProcessMouseRight();
}

void InputManageria::ProcessMouseLeft() { process({0, 0.5f, hasPressedL, hasDraggedL, dragTimerL, prePosL}); }

void InputManageria::ProcessMouseRight() { process({1, 0.1f, hasPressed, hasDragged, dragTimer, prePos}); }

void InputManageria::raise(VoidCustomDataNotier& notier, int id, Vec2 pointer) {
    curEventData = CustomEventData(id, pointer);
    notier.raise(curEventData);
}

void InputManageria::process(Button button) {
    const Vec2 pointer = button.id == 0 || Input::touchCount() < 2 ? Input::mousePosition() : Input::touch(1).position;
    if (Input::mouseDown(button.id)) {
        button.held = true;
        raise(OnFingerDown, button.id, pointer);
        // Without this the jump from the last press's place would count as movement and turn a
        // click into a drag.
        button.previous = pointer;
    }
    const bool moved = Vec3(pointer, 0) != Vec3(button.previous, 0);
    // A press becomes a drag by movement or by time: the left button after 0.5 s, the right after
    // 0.1 s. Past that time the drag is raised each frame, even with the pointer still.
    if (button.held && (button.timer > button.threshold || moved)) {
        button.dragging = true;
        button.previous = pointer;
        raise(OnFingerDrag, button.id, pointer);
    }
    if (button.id == 1 && Input::mouseUp(1)) raise(OnSpecialUp, 1, pointer);
    if (Input::mouseUp(button.id)) {
        button.held = false;
        // A release is one or the other: a left press of 0.3 s without movement is a click, one of
        // 0.6 s an up. dragging is cleared only after this choice.
        raise(button.dragging ? OnFingerUp : OnFingerClick, button.id, pointer);
        button.timer = 0;
        button.dragging = false;
    }
}

void InputHandler::start() {
    if (hasInited) return;
    SubscribeAll();
    hasInited = true;
}

void InputHandler::SubscribeAll() {
    const Ref<InputManageria> input = InputManageria::Instance();
    input->OnFingerDown += {this, &InputHandler::SubscribeFingerDown};
    input->OnFingerDrag += {this, &InputHandler::SubscribeFingerDrag};
    input->OnFingerUp += {this, &InputHandler::SubscribeFingerUp};
    input->OnFingerClick += {this, &InputHandler::SubscribeFingerClick};
}

void InputHandler::onDisable() {
    const Ref<InputManageria> input = InputManageria::Instance();
    if (!input) return;
    input->OnFingerDown -= {this, &InputHandler::SubscribeFingerDown};
    input->OnFingerDrag -= {this, &InputHandler::SubscribeFingerDrag};
    input->OnFingerUp -= {this, &InputHandler::SubscribeFingerUp};
    input->OnFingerClick -= {this, &InputHandler::SubscribeFingerClick};
}

void InputHandler::SubscribeFingerDown(CustomEventData data) {
    startPos = data.position;
    if (data.eventId == 1) isRightDown = true;
}

void InputHandler::dropRoll() {
    const Vec3 euler = camRig->euler();
    camRig->setEuler({euler.x, euler.y, 0});
}

void InputHandler::SubscribeFingerDrag(CustomEventData data) {
    if (data.eventId != 1) return;
    const Vec2 delta = data.position - startPos;
    // startPos follows the drag, so delta is a single step: 30 pixels in a 0.02 s frame turn the
    // rig by 10 * 0.02 * 30 = 6.
    camRig->rotate(Vec3::up, 10 * Time::delta() * delta.x);
    camRig->rotate(Vec3::right, -10 * Time::delta() * delta.y);
    dropRoll();
    startPos = data.position;
}

void InputHandler::SubscribeFingerUp(CustomEventData data) {
    startPos = Vec2::zero;
    if (data.eventId == 1) isRightDown = false;
}

void InputHandler::SubscribeFingerClick(CustomEventData data) {
    if (data.eventId != 0) return;
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    if (!Physics::raycast(camera->touchRay(data.position), 50, LayerMask::only(layerMask))) OnMissedRaycast.raise();
}

void InputHandler::update() {
    if (isMovable) ProcessMove();
}

void InputHandler::ProcessMove() {
    const float v = Input::axis("Vertical"), h = Input::axis("Horizontal");
    Vec3 forward = camRig->forward(), right = camRig->right();
    // Keeps the walk level when the rig looks up or down; the length lost here is made up by
    // normalized() below.
    forward.y = right.y = 0;
    Vec3 dir;
    if (isRightDown) {
        dir = forward * v + right * h;
    } else {
        dir = forward * v;
        // dir was taken before this turn, so the frame's step still follows the old heading.
        camRig->rotate(Vec3::up, Time::delta() * h * (rotSpd * 100));
        dropRoll();
    }
    if (cc && !cc->isGrounded()) dir += Physics::gravity * Time::delta() * 10;
    // Diagonal input is no faster than straight. Gravity is inside the unit length too, so off the
    // ground the fall takes its part of the speed.
    dir = dir.normalized();
    if (cc) cc->move(dir * moveSpd * Time::delta() * 10);
}

}  // namespace vq::app::virtual_lab
