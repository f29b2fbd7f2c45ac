/*
 * Reads touches or the mouse after the frame's updates and turns them into two operations on the
 * model, turn and shrink. ControlType decides what gets through: UserInput allows both,
 * UserInput_Scale only scaling, and AutoRotate ignores input. On handhelds the two stored touch
 * positions also tell which gesture was running, so a gesture acts only from its second frame on.
 */
#include "frameworks/phase_scene/model_rotator.h"

#include "frameworks/phase_scene/cache_transform.h"

namespace vq::app::phase_scene {

namespace {
bool isHandheld() { return Device::platform() == Platform::Android || Device::platform() == Platform::Ios; }
}  // namespace

// Records the starting pose that Reset later restores, so TargetModel has to be set before this
// runs.
void JMobileInputModelRotator::wake() { JCacheTransform::Add(TargetModel); }

void JMobileInputModelRotator::Reset() { JCacheTransform::Reset(TargetModel); }

bool JMobileInputModelRotator::IsPointerOverUIObject(Vec2 point) {
    if (!EventSystem::current()) return false;
    return EventSystem::current()->raycastAll(point).any([](const PointerHit& hit) {
        const Ref<Canvas> canvas = Canvas::of(*hit.node);
        const bool onUiCanvas = canvas && canvas->node().layer() == Layers::ui;
        // Hits on ordinary scene objects do not count, so a drag may begin on the model itself.
        return onUiCanvas || hit.node->layer() == Layers::ui || hit.node->tag() == "DragObject";
    });
}

void JMobileInputModelRotator::lateUpdate() {
    if (ControlType == eControlType::None) return;
    if (ControlType == eControlType::AutoRotate) {
        TargetModel->rotate({0, RotateSpeed * 0.1f * Time::delta(), 0});
    } else if (isHandheld()) {
        followTouches();
    } else {
        followMouse();
    }
}

void JMobileInputModelRotator::followTouches() {
    if (Input::touchCount() == 0) {
        // Only slot 0 filled means a drag, in pixels; both filled means a pinch, in fractions of
        // the view. Clearing both makes the next touch start afresh.
        _touchPrevPositions[0] = _touchPrevPositions[1] = std::nullopt;
        return;
    }
    const eTouchEvent gesture = Input::touchCount() == 1 ? recogniseDrag(Input::touch(0)) : recognisePinch();
    if (gesture == eTouchEvent::TouchScale) shrink(_mobile_touch_scale);
    if (gesture == eTouchEvent::TouchRotate && ControlType == eControlType::UserInput) {
        turn(_touchMovements.x, _touchMovements.y);
    }
}

JMobileInputModelRotator::eTouchEvent JMobileInputModelRotator::recogniseDrag(const Touch& touch) {
    // Decided at the start of the touch and kept until it lifts, so a drag that began on the
    // interface never turns the model, even after sliding off it.
    if (touch.phase == TouchPhase::Began) _bPointerOverUI = IsPointerOverUIObject(touch.position);
    if (touch.isLifted()) _bPointerOverUI = false;
    if (_bPointerOverUI) return eTouchEvent::None;

    // False in the first frame after a pinch, since slot 1 is still filled; the model does not
    // jump when one of two fingers lifts.
    const bool goesOn = _touchPrevPositions[0] && !_touchPrevPositions[1];
    if (goesOn) _touchMovements = (*_touchPrevPositions[0] - touch.position) * 0.06f;
    _touchPrevPositions[0] = touch.position;
    _touchPrevPositions[1].reset();
    return goesOn ? eTouchEvent::TouchRotate : eTouchEvent::None;
}

JMobileInputModelRotator::eTouchEvent JMobileInputModelRotator::recognisePinch() {
    const Vec2 view = Camera::main()->pixelRect().size();
    // Has to be read before the loop below fills slot 1.
    const bool goesOn = _touchPrevPositions[1].has_value();
    for (int finger : {0, 1}) _touchPrevPositions[finger] = Input::touch(finger).position / view;

    const float spread = distance(*_touchPrevPositions[0], *_touchPrevPositions[1]);
    // Fingers spreading from 0.3 to 0.4 of the view give -0.2, and shrink subtracts that, so the
    // model grows by 0.2.
    if (goesOn) _mobile_touch_scale = (spread - oldTouchDistance) * -2;
    oldTouchDistance = spread;
    return goesOn ? eTouchEvent::TouchScale : eTouchEvent::None;
}

void JMobileInputModelRotator::followMouse() {
    // A press that starts on the interface blocks turning until the button is released; the wheel
    // still scales.
    if (Input::mouseDown() && IsPointerOverUIObject(Input::mousePosition())) _bPointerOverUI = true;
    if (Input::mouseUp()) {
        _bPointerOverUI = false;
    } else if (!_bPointerOverUI && Input::mouseHeld()) {
        OnEvent_Touch();
    }
    shrink(-Input::axis("Mouse ScrollWheel"));
}

void JMobileInputModelRotator::OnEvent_Touch() {
    // Checked here again because this method is public and can be called from outside lateUpdate.
    // Holding Control suspends turning.
    if (isHandheld() || ControlType != eControlType::UserInput || Input::keyHeld(Key::Control)) return;
    turn(-Input::axis("Mouse X"), -Input::axis("Mouse Y"));
}

void JMobileInputModelRotator::turn(float polar, float elevation) {
    TargetModel->rotate(Vec3::up, polar);
    // Tilts about the camera's right axis in world space, so a vertical drag looks the same
    // however far the model has already turned.
    if (RotatePinch) TargetModel->rotate(Camera::main()->node().right(), -elevation, Space::World);
}

void JMobileInputModelRotator::shrink(float delta) {
    if (delta == 0) return;
    Vec3 scale = TargetModel->localScale();
    // The same amount is taken from each axis, not a factor, so (1, 2, 1) less 0.5 becomes (0.5,
    // 1.5, 0.5). Growing 4.9 by 0.2 stops at a ScaleMax of 5.
    for (int axis : {0, 1, 2}) scale[axis] = clamp(scale[axis] - delta, ScaleMin, ScaleMax);
    TargetModel->setLocalScale(scale);
}

}  // namespace vq::app::phase_scene
