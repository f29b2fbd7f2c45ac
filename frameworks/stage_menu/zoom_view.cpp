/*
 * Turns and scales `LocalObject` from the touches that `update` reads each frame. Its scale is
 * `originScale * fscale`: the flags decide whether the base is read in `wake`, `start` or
 * `onEnable`, and `pinch` moves only the factor. A map must read its base before `onEnable`
 * multiplies it, or the factor would be counted twice.
 */
#include "frameworks/stage_menu/zoom_view.h"

namespace vq::app::stage_menu {

// A map that its enabling scales takes its base before that.
void ZoomView::wake() {
    if (turnAxis == TurnAxis::Map && resetsOnEnable) originScale = LocalObject->localScale().x;
}

void ZoomView::start() {
    started_ = true;
    if (turnAxis != TurnAxis::Map || !resetsOnEnable) originScale = LocalObject->localScale().x;
}

void ZoomView::onEnable() {
    if (!resetsOnEnable) return;
    fscale = defaultZooomScale;
    if (turnAxis == TurnAxis::Map) {
        // The first enabling comes before `start`, so `started_` leaves that first base to
        // `start`.
        LocalObject->setLocalScale(Vec3::one * (originScale * fscale));
    } else if (retakesBaseOnEnable && started_) {
        originScale = LocalObject->localScale().x;
    }
}

void ZoomView::update() {
    if (Input::touchCount() == 1 || (turnsWithAnyFingers && Input::touchCount() > 1)) drag();
    if (Input::touchCount() == 2) pinch();
}

void ZoomView::drag() {
    const Touch touch = Input::touch(0);
    if (turnAxis == TurnAxis::Map) {
        if (touch.phase != TouchPhase::Moved) return;
        const Vec3 euler = LocalObject->localEuler();
        LocalObject->setLocalEuler(Vec3(euler.x, euler.y + touch.delta.x * mapTurnSpeed, euler.z));
        return;
    }
    if (touch.phase == TouchPhase::Began) {
        isRotating = true;
        mouseReference = touch.position;
    } else if (touch.isLifted()) {
        isRotating = false;
    } else if (isRotating) {
        const Vec2 offset = touch.position - mouseReference;
        const float turnX = -perspectiveRotSpeed * offset.y, turnY = -perspectiveRotSpeed * offset.x;
        turned()->rotate(Vec3::right, -turnX, Space::World);
        if (turnAxis == TurnAxis::Up) {
            turned()->rotate(cameraParent->up(), turnY, Space::Own);
        } else {
            turned()->rotate(cameraParent->forward(), -turnY, Space::Own);
        }
        mouseReference = touch.position;
    }
}

void ZoomView::pinch() {
    // Ends the one-finger drag: the finger left after a pinch would otherwise turn the model by
    // its distance from an old `mouseReference`.
    isRotating = false;
    const Touch first = Input::touch(0), second = Input::touch(1);
    const float previous = distance(first.position - first.delta, second.position - second.delta);
    const float current = distance(first.position, second.position);
    // Spreading the fingers by 20 pixels at `fscale` 1 and speed 1 aims at 1.2. A frame of 0.02 s
    // then covers a tenth of the way, to 1.02.
    const float aim = clamp(fscale + fscale * ((previous - current) * perspectiveZoomSpeed / -100), minScale, maxScale);
    fscale = lerp(fscale, aim, Time::delta() * 5);
    LocalObject->setLocalScale(Vec3::one * (originScale * fscale));
    if (!logText.empty()) logInfo("{0}{1}", logText, toText(LocalObject->localScale()));
}

}  // namespace vq::app::stage_menu
