/*
 * Turns touches into rotation, scale and position of one model. Each frame `update` picks a single
 * gesture from the input state and the number of fingers, and every gesture works on the change
 * since the last frame. `turn` and `pinch` share `isRotating`, while `SetARObj` records the scale
 * that `pinch` multiplies.
 */
#include "frameworks/stage_menu/gestures.h"

namespace vq::app::stage_menu {

void ArGestureController::SetARObj(Ref<Node> model) {
    arObject = model;
    fscale = 1;
    originScale = model->localScale().x;
}

void ArGestureController::ReturnSize() { arObject->setLocalScale(Vec3::one * originScale); }

void ArGestureController::StartRePose() {
    if (arObject) inputState = InputState::REPOSE;
}

void ArGestureController::EndRePose() {
    if (arObject) inputState = InputState::PLAY;
}

void ArGestureController::start() {
    // A model assigned in the scene has to pass through here too: with `originScale` left at 1,
    // the first pinch would make a model of scale 0.2 jump to about 1.
    if (arObject) SetARObj(arObject);
}

void ArGestureController::onEnable() {
    isRotating = false;
    fscale = 1;
}

void ArGestureControllerCustom::onEnable() {
    // Read before the base call, which clears it.
    const bool rotating = isRotating;
    ArGestureController::onEnable();
    if (keepsRotatingOnEnable) isRotating = rotating;
}

void ArGestureControllerCustom::update() {
    if (onlyWithoutMarker) {
        const Ref<ImageTargetControllerCustom> marker =
            arObject ? arObject->get<ImageTargetControllerCustom>() : nullptr;
        if (!marker || marker->lostCheck) return;
    }
    ArGestureController::update();
}

void ArGestureController::update() {
    if (!arObject) return;
    if (inputState == InputState::REPOSE) {
        if (Input::touchCount() == 1 && Input::touch(0).phase == TouchPhase::Moved) move();
        return;
    }
    if (Input::touchCount() == 1) turn();
    if (Input::touchCount() == 2) pinch();
}

// The tilt of a step is undone when it would turn the model's back down through the ground or away from the camera.
void ArGestureController::turn() {
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDown()) {
        isRotating = true;
        mouseReference = pointer;
    } else if (Input::mouseUp()) {
        isRotating = false;
    }
    // The frame of the press only sets the reference. After a pinch `isRotating` is false, so the
    // finger left on the screen turns nothing until a new press.
    if (!Input::mouseHeld() || !isRotating || Input::mouseDown()) return;
    mouseOffset = pointer - mouseReference;
    // At 0.2 degrees a pixel, a drag of 10 right and 5 up gives (-1, -2): a tilt of 1 degree about
    // the world's right, then a turn of -2.
    rotationAmount = Vec2(-perspectiveRotSpeed * mouseOffset.y, -perspectiveRotSpeed * mouseOffset.x);
    arObject->rotate(Vec3::right, -rotationAmount.x, Space::World);
    planeGround = Plane{Vec3::up, arObject->position() - Vec3(0, 1, 0)};
    planeCameraView = Plane{cameraParent->forward(), cameraParent->position()};
    const Ray back(arObject->position(), -arObject->forward());
    // The tilt stands only while the ray from the model's back meets the camera's plane and misses
    // the ground plane, one unit below the model.
    if (!planeCameraView.raycast(back) || planeGround.raycast(back)) {
        arObject->rotate(Vec3::right, rotationAmount.x, Space::World);
    }
    arObject->rotate(-cameraParent->forward(), rotationAmount.y, Space::Own);
    mouseReference = pointer;
}

void ArGestureController::pinch() {
    isRotating = false;
    const Touch first = Input::touch(0), second = Input::touch(1);
    const float previous = distance(first.position - first.delta, second.position - second.delta);
    const float current = distance(first.position, second.position);
    // Fingers going from 200 to 240 pixels apart at speed 2 add 0.8, so 1 aims at 1.8; a frame of
    // 0.02 s covers a tenth of the way, to 1.08.
    const float aim = clamp(fscale + (previous - current) * perspectiveZoomSpeed / -100, 0.5f, 2);
    fscale = lerp(fscale, aim, Time::delta() * 5);
    arObject->setLocalScale(Vec3::one * (originScale * fscale));
}

void ArGestureController::move() {
    const Ref<Camera> camera = Camera::main();
    const Touch touch = Input::touch(0);
    // Both points lie at the same depth, so the model moves parallel to the screen.
    const Vec3 now = camera->screenToWorld(Vec3(touch.position, camera->nearClip));
    const Vec3 before = camera->screenToWorld(Vec3(touch.position - touch.delta, camera->nearClip));
    arObject->setPosition(arObject->position() + (now - before) * 10 * twoFingerMoveSpeed);
}

}  // namespace vq::app::stage_menu
