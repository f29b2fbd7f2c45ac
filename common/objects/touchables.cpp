/*
 * Turns pointer, touch and trigger input into scene changes and events. A drag begins with a press
 * that fixes the depth and the grab offset, and ends with a countdown in physics steps after the
 * release.
 */
#include "common/objects/touchables.h"

namespace vq::app {

Vec3 ObjectDragDrop::pointerInWorld() const {
    return Camera::main()->screenToWorld(Vec3(Input::mousePosition(), screenPoint.z));
}

void ObjectDragDrop::onMouseDown() {
    // A second press during the countdown finds the body already free, so canMove is only set here
    // and not cleared.
    if (std::exchange(body().isKinematic, false)) canMove = true;
    screenPoint = Camera::main()->worldToScreen(node().position());
    // Needs screenPoint from the line before, as pointerInWorld reads its depth.
    offset = node().position() - pointerInWorld();
}

void ObjectDragDrop::moveTimer() {
    if (stopCounter > 0 && --stopCounter == 0) stopMove();
}

void ObjectTouchEvent::update() {
    if (!Device::isAndroid() && Device::platform() != Platform::Ios) {
        if (Input::mouseDown()) touchBegin("begin", Input::mousePosition().x, Input::mousePosition().y, 0, 0);
        return;
    }
    for (const Touch& touch : Input::touches()) {
        const auto [x, y] = touch.position;
        if (touch.phase == TouchPhase::Began) touchBegin("begin", x, y, 0, 0);
        if (touch.phase == TouchPhase::Ended) touchEnd("end", x, y, x, y);
    }
}

void GateTrigger::wake() {
    for (const Ref<Node>& point : node().parent()->find("MovePoint")->children()) points.add(point->position());
}

void GateTrigger::onTriggerEnter(Ref<Collider> other) {
    const int exit = node().name() == "1" ? 1 : node().name() == "2" ? 0 : -1;
    if (other->node().tag() == "Player" && points.hasIndex(exit)) other->node().setPosition(points[exit]);
}

}  // namespace vq::app
