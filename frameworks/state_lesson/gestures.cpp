/*
 * Moves, turns and scales objects by the fingers that `Use` yields in each frame. The pinch first
 * lets `Translate` or `TranslateUI` move the node outright, then measures that move, takes it back
 * and pays it out at the pace of `Dampening`. The two drags work straight from the frame's finger
 * delta and keep nothing between frames.
 */
#include "frameworks/state_lesson/gestures.h"

namespace vq::app::state_lesson {

void TovinPinchScaleLimit::update() {
    const Vec3 oldPosition = node().localPosition();
    const List<Finger> fingers = Use.fingers();
    const float pinchScale = Gesture::pinchScale(fingers);
    smaller = pinchScale < 1;
    bigger = pinchScale > 1;
    if (pinchScale != 1) {
        if (Relative && node().get<UiRect>()) {
            TranslateUI(pinchScale, Gesture::center(fingers));
        } else if (Relative) {
            Translate(pinchScale, Gesture::center(fingers));
        }
        node().setLocalScale(node().localScale() * pinchScale);
        // The node already stands at its new place here; the move is only measured, and the line
        // that sets the position starts from `oldPosition` again. `Translate` ran before the
        // scaling, so it compared the scale from before this pinch with the limits.
        remainingScale += node().localPosition() - oldPosition;
    }

    // If 4 units are outstanding and the damping factor is 0.25, 3 remain for later frames and the
    // node moves by 1 now.
    const Vec3 stillToCome = lerp(remainingScale, Vec3::zero, Gesture::dampen(Dampening, Time::delta()));
    node().setLocalPosition(oldPosition + remainingScale - stillToCome);
    remainingScale = stillToCome;
    // Runs without a pinch too, and copies the clamped x scale to all axes: with limits 0.5 and 2,
    // a scale of 2.4 becomes 2.
    node().setLocalScale(Vec3::one * clamp(node().localScale().x, minScale, maxScale));
}

void TovinPinchScaleLimit::Translate(float pinchScale, Vec2 screenCenter) {
    const Ref<vq::Camera> camera = Gesture::findCamera(Camera, node());
    if (!camera)
        return logError("Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
    const Vec3 position = node().position();
    Vec3 onScreen = camera->worldToScreen(position);
    if (limitsMove) {
        const float scale = node().localScale().x;
        // Only the direction that leads past the limit is stopped; at `maxScale` a closing pinch
        // still moves the object.
        if ((smaller && scale <= minScale) || (bigger && scale >= maxScale)) return;
    }
    // Spreads the distance from the fingers' centre: centre 100, object at 160 and a pinch of 1.5
    // give 190. The depth z is kept, as `screenToWorld` needs it for the way back.
    onScreen = Vec3(screenCenter + (onScreen.xy() - screenCenter) * pinchScale, onScreen.z);
    if (limitsMove) {
        const auto world = [&] { return camera->screenToWorld(onScreen); };
        const auto screenOf = [&](Vec3 point) { return camera->worldToScreen(point); };
        if (world().y >= ymax) onScreen.y = screenOf(Vec3(position.x, ymax, position.z)).y;
        if (world().y <= ymin) onScreen.y = screenOf(Vec3(position.x, ymin, position.z)).y;
        if (world().x >= xmax) onScreen.x = screenOf(Vec3(xmax, position.y, position.z)).x;
        if (world().x <= xmin) onScreen.x = screenOf(Vec3(xmin, position.y, position.z)).x;
    }
    node().setPosition(camera->screenToWorld(onScreen));
}

// Works in the plane of the parent's rectangle, so without a parent `UiRect` nothing moves. With
// no camera set or supplied by the canvas, the world position is taken as pixels. `limitsMove` has
// no effect here.
void TovinPinchScaleLimit::TranslateUI(float pinchScale, Vec2 screenCenter) {
    Ref<vq::Camera> camera = Camera;
    if (const Ref<Canvas> canvas = Canvas::of(node()); canvas && !camera) camera = canvas->eventCamera();
    const Vec2 onScreen = camera ? camera->worldToScreen(node().position()).xy() : node().position().xy();
    const Ref<UiRect> parent = node().parent() ? node().parent()->get<UiRect>() : nullptr;
    if (!parent) return;
    if (const auto point = parent->screenToWorld(screenCenter + (onScreen - screenCenter) * pinchScale, camera)) {
        node().setPosition(*point);
    }
}

void TovinDragRotate::update() {
    const Vec2 drag = Gesture::delta(Use.fingers());
    if (drag == Vec2::zero) return;
    // With both flags set, `turntable` is ignored and both turns below apply. An upright drag of
    // 50 pixels gives -5 degrees here.
    if (turntable && xFlag != yFlag) return node().rotate(Vec3::up, xFlag ? drag.x : -0.1f * drag.y, Space::World);
    if (xFlag) node().rotate(Vec3::up, -drag.x, Space::World);
    if (yFlag) node().rotate(Vec3::right, drag.y, Space::World);
}

void TovinDragMove::update() {
    if (yFlag || xFlag == zFlag) return;
    const float drag = Gesture::delta(Use.fingers()).x;
    // `dragVelocity` is a divisor, so a larger value slides more slowly, and it must not be zero.
    // It counts for z only; x has a fixed 1000 pixels to the unit.
    const Vec3 position =
        node().localPosition() + (xFlag ? Vec3::right * drag / 1000 : Vec3::back * drag / dragVelocity);
    node().setLocalPosition(position);
    if (logsPosition) logInfo(xFlag ? "*******  posX   {0}" : "*******  posZ   {0}", xFlag ? position.x : position.z);
}

}  // namespace vq::app::state_lesson
