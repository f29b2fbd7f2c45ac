/*
 * Turns, scales and dials objects from touch or mouse input, read anew each frame.
 * `ContentRotation` and `ContentScale` run as endless routines that remember where the fingers
 * came down and pass the offset from there to `turnByOffset` or `scaleBySpread`; touches on
 * controls are left out. `C_RotateTouchCtrl` instead works with the change since the last frame,
 * and `ObjectRotateController_O` with angles round its target.
 */
#include "frameworks/marker_kit/touch/gestures.h"

namespace vq::app::marker_kit {

bool isUiAt(Vec2 point) {
    const Ref<EventSystem> system = EventSystem::current();
    return LegacyInput::isOverWidget(point) || (system && !system->raycastAll(point).empty());
}

bool isPointerOverUi(Vec2 point) {
    if (isUiAt(point)) return true;
    const Ref<EventSystem> system = EventSystem::current();
    // Without an event system there is no selection and no finger to ask about, so the first test
    // decides alone.
    if (!system) return false;
    return system->selected() ||
           Input::touches().any([&](const Touch& touch) { return system->isPointerOverUi(touch.finger); });
}

void turnByOffset(Node& content, RotationAxis axis, float offset, float speed) {
    if (std::abs(offset) < 30) return;
    const Vec3 about = axis == RotationAxis::Y ? Vec3::up : axis == RotationAxis::X ? Vec3::right : Vec3::forward;
    // The size of the offset doesn't matter beyond the threshold: at speed 150 and a frame of 0.02
    // s, offsets of 40 and 400 both turn by -3 degrees.
    content.rotate(about, -sign(offset) * speed * Time::delta());
}

void scaleBySpread(const Nodes& contents, float startDistance, float distance) {
    constexpr float largest = 3, smallest = 0.5f;
    if (contents.empty() || !contents.first() || distance == startDistance) return;
    const bool grows = distance > startDistance;
    const float scale = contents.first()->localScale().x;
    // The limit blocks only its own direction: at 3.2 the contents can't grow but can still
    // shrink.
    if (grows ? scale > largest : scale < smallest) return;
    // Each node moves by a share of its remaining way, so growth slows near the limit: from 1, a
    // frame of 0.02 s gives 1 + 2 * 0.02 = 1.04.
    for (Ref<Node> content : contents) {
        if (content)
            content->setLocalScale(
                lerp(content->localScale(), Vec3::one * (grows ? largest : smallest), Time::delta()));
    }
}

Routine ContentRotation::followTouch() {
    if (contents.empty()) logError("contents is null");
    while (true) {
        co_await nextFrame();
        // Only lifting all fingers ends the accepted touch. A second finger merely pauses the
        // turning, and the start point stays.
        if (Input::touchCount() == 0) isFirst = false;
        if (Input::touchCount() != 1) continue;
        const Vec2 currPos = Input::touch(0).position;
        if (IsPointerOverUIObject(currPos)) continue;
        // Set once for each touch, so the offset below counts from the start and a finger held
        // still goes on turning the contents.
        if (!std::exchange(isFirst, true)) prevPos = currPos;
        for (Ref<Node> content : contents) {
            if (content) turnByOffset(*content, axis, currPos.x - prevPos.x, rotationSpeed);
        }
    }
}

Routine ContentScale::followPinch() {
    if (contents.empty()) logError("contents is null");
    while (true) {
        co_await nextFrame();
        if (Input::touchCount() == 0) isFirst = false;
        if (Input::touchCount() != 2) continue;
        const Vec2 currPos1 = Input::touch(0).position, currPos2 = Input::touch(1).position;
        if (!isFirst) {
            prevPos1 = currPos1;
            prevPos2 = currPos2;
        }
        // Judges the start points, not the present ones. If one lay on a control, the flag stays
        // false and the next frame takes new start points, so the pinch begins to count once both
        // fingers are off controls.
        isFirst = !isUiAt(prevPos1) && !isUiAt(prevPos2);
        if (isFirst) scaleBySpread(contents, distance(prevPos1, prevPos2), distance(currPos1, currPos2));
    }
}

void C_RotateTouchCtrl::update() {
    if (Input::mouseDown() && hitUnderPointer(10000, m_trsCamera->get<Camera>()).node == m_trsTarget) {
        m_bActive = true;
        m_vec3PrevPos = Input::mousePosition();
    }
    if (Input::mouseUp()) m_bActive = false;
    if (!m_bActive) return;

    // Both axes are divided by the screen's width, so equal pixel distances give equal angles.
    // Moving 100 pixels left on a screen 1000 wide in a 0.02 s frame gives 0.1 * 200 * 0.02 = 0.4
    // radians, about 23 degrees.
    const Vec2 radians = (m_vec3PrevPos - Input::mousePosition()) / Screen::size().x * 200 * Time::delta();
    m_vec3PrevPos = Input::mousePosition();
    if (m_bRotateY) m_trsTarget->rotate(m_trsCamera->up(), toDegrees(radians.x), Space::World);
    if (m_bRotateX) m_trsTarget->rotate(m_trsCamera->right(), -toDegrees(radians.y), Space::World);
}

float ObjectRotateController_O::pointerAngle() const {
    const Vec3 toPointer = Vec3(Input::mousePosition()) - Camera::main()->worldToScreen(RotateTarget->position());
    return Quat::fromTo(RotateTarget->parent()->up(), toPointer).eulerAngles().z;
}

void ObjectRotateController_O::update() {
    if (isPressed) {
        waitTime += Time::delta();
        // Holds back everything below, so `OnUp` too can come up to one `DelayTime` after the
        // release.
        if (waitTime < DelayTime) return;
    }
    if (hitUnderPointer().node == &node()) {
        if (!std::exchange(isPressed, true)) {
            if (Input::mouseDown()) {
                startAngle = pointerAngle();
                return OnPressed();
            }
        } else if (Input::mouseHeld()) {
            waitTime = 0;
            const float angle = pointerAngle();
            // Sets the rotation outright and doesn't add to the one before: pressed at 30 degrees
            // and now at 50, with `Speed` 1, the target stands at 20.
            if (UpdateRotation) RotateTarget->setRotation(Quat::angleAxis(angle - startAngle * Speed, Vec3::forward));
            return OnRotate(startAngle, angle);
        }
    }
    // Reached on release and also when the pointer leaves the dial, so either one ends the press.
    if (std::exchange(isPressed, false)) OnUp();
}

}  // namespace vq::app::marker_kit
