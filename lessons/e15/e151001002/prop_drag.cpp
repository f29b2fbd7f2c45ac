/*
 * Turns screen touches into begin, move and end events for each finger, and drags this object with
 * the first finger. Each frame update() takes the touches that are clear of the UI and raises the
 * matching event. start() has bound onTouch() to the events of finger 0 alone, so fingers 1 to 4
 * reach just the listeners attached elsewhere. Nothing happens until MoveStart() sets isMove.
 */
#include "lessons/e15/e151001002/prop_drag.h"

namespace vq::app::e151001002 {

namespace {
constexpr float follow = 0.2f;
constexpr float height = 4.21f;  // local

bool overUi(int finger) {
    const Ref<EventSystem> events = EventSystem::current();
    return events && events->isPointerOverUi(finger);
}
}  // namespace

void PropDragToRayCastHit::start() {
    begin0.add({this, &PropDragToRayCastHit::onTouch});
    move0.add({this, &PropDragToRayCastHit::onTouch});
    end0.add({this, &PropDragToRayCastHit::onTouch});
}

PropDragToRayCastHit::listener* PropDragToRayCastHit::eventFor(TouchPhase phase, int finger) {
    listener* const begins[] = {&begin0, &begin1, &begin2, &begin3, &begin4};
    listener* const moves[] = {&move0, &move1, &move2, &move3, &move4};
    listener* const ends[] = {&end0, &end1, &end2, &end3, &end4};
    switch (phase) {
        case TouchPhase::Began: return begins[finger];
        case TouchPhase::Moved: return moves[finger];
        case TouchPhase::Ended: return ends[finger];
        default: return nullptr;
    }
}

void PropDragToRayCastHit::update() {
    if (!isMove || overUi(PointerEvent::mouseId)) return;
    if (!Physics::raycast(arCam->screenRay(Input::mousePosition()))) return;
    for (const Touch& touch : Input::touches()) {
        if (overUi(touch.finger)) break;
        const int f = touch.finger;
        if (f < 0 || f >= fingers) continue;
        // delta keeps where the finger came down, so moved is the whole way since then and not the
        // step since the last frame.
        if (touch.phase == TouchPhase::Began) delta[f] = touch.position;
        const Vec2 moved = touch.phase == TouchPhase::Began ? Vec2() : touch.position - delta[f];
        static const char* const words[] = {"begin", "move", "", "end", ""};
        if (listener* event = eventFor(touch.phase, f))
            (*event)(words[int(touch.phase)], f, touch.position.x, touch.position.y, moved.x, moved.y);
    }
}

void PropDragToRayCastHit::onTouch(String type, int, float x, float y, float, float) {
    if (!isMove) return;
    const RayHit hit = Physics::raycast(arCam->screenRay({x, y}));
    if (!hit) return;
    const Vec3 at = node().position();
    if (type == "begin") {
        // With the object at x 2 and the first hit at 1.5, offset is 0.5; a hit at 2.5 then aims
        // at 3, and one move event takes x from 2 to 2.2.
        offset = {at.x - hit.point.x, 0, at.z - hit.point.z};
    } else if (type == "move" || type == "end") {
        node().setPosition(lerp(at, hit.point + offset, follow));
        const Vec3 local = node().localPosition();
        node().setLocalPosition({local.x, height, local.z});
        hitPoint = hit.point;
    }
    objectPoint = node().position();
}

}  // namespace vq::app::e151001002
