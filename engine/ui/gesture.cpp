/*
 * Keeps a record of each finger from frame to frame and derives moves, turns and pinches from it.
 * The frame hook renews trackedFingers, a FingerFilter picks those that its component may use, and
 * the Gesture functions compare their present positions with those of the frame before. An empty
 * pick gives a zero move and a scale of 1, so the components then leave their node alone.
 */
#include "engine/ui/gesture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_hook.h"
#include "engine/physics/queries.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_rect.h"

namespace vq {

namespace {

List<Finger> trackedFingers;

Finger fingerDown(const PointerSample& sample) {
    Finger finger;
    finger.id = sample.id;
    finger.position = sample.position;
    if (const Ref<EventSystem> system = EventSystem::current()) {
        const List<PointerHit> hits = system->raycastAll(sample.position);
        // Hits come topmost first, so a world object in front of the interface does not count as
        // interface.
        finger.startedOverUi = !hits.empty() && hits[0].node->get<UiRect>();
    }
    if (const Ref<Camera> camera = Camera::main())
        finger.startedOn = Physics::raycast(camera->touchRay(sample.position)).node;
    return finger;
}

const FrameHook fingerHook(Stage::Pointer, [] {
    List<Finger> now;
    for (const PointerSample& sample : PointerSample::all()) {
        const auto known = std::ranges::find(trackedFingers, sample.id, &Finger::id);
        // A press starts a new record even for a known id, since ids can be used again and the old
        // starting point would be wrong.
        Finger finger = known == trackedFingers.end() || sample.pressed ? fingerDown(sample) : *known;
        // A new finger already has the sample's position, so both points are equal and its first
        // frame brings no jump.
        finger.lastPosition = finger.position;
        finger.position = sample.position;
        now.add(finger);
    }
    trackedFingers = now;
});

Vec2 meanOf(const List<Finger>& fingers, Vec2 Finger::* point) {
    Vec2 sum;
    for (const Finger& finger : fingers) sum = sum + finger.*point;
    return fingers.empty() ? sum : sum / float(fingers.size());
}

float spreadOf(const List<Finger>& fingers, Vec2 Finger::* point) {
    const Vec2 middle = meanOf(fingers, point);
    float sum = 0;
    for (const Finger& finger : fingers) sum += (finger.*point - middle).length();
    return sum;
}

}  // namespace

void FingerFilter::attach(Node& node) {
    if (!selectable_) selectable_ = node.get<FingerSelectable>();
}

List<Finger> FingerFilter::fingers() const {
    List<Finger> chosen;
    for (const Finger& finger : trackedFingers) {
        if (manual && std::ranges::count(added_, finger.id) == 0) continue;
        if (ignoreStartedOverUi && finger.startedOverUi) continue;
        if (selectable_ && !Pointer::isWithin(finger.startedOn, &selectable_->node())) continue;
        chosen.add(finger);
    }
    // The count has to match exactly: with 2 required, a third finger turns the gesture off.
    return requiredCount == 0 || int(chosen.size()) == requiredCount ? chosen : List<Finger>();
}

List<Finger> Gesture::fingers() { return trackedFingers; }
Vec2 Gesture::center(const List<Finger>& fingers) { return meanOf(fingers, &Finger::position); }
Vec2 Gesture::delta(const List<Finger>& fingers) { return center(fingers) - meanOf(fingers, &Finger::lastPosition); }

float Gesture::pinchScale(const List<Finger>& fingers) {
    const float before = spreadOf(fingers, &Finger::lastPosition);
    // Fingers 100 apart that move to 150 apart give 1.5. A single finger has no spread, so the
    // scale stays 1 instead of dividing by zero.
    return before > 0 ? spreadOf(fingers, &Finger::position) / before : 1;
}

// The share of the remaining way to go in this time. The exponential makes two steps of 0.1 s
// cover as much as one of 0.2 s, so the frame rate does not matter. Negative dampening goes all
// the way at once.
float Gesture::dampen(float dampening, float seconds) { return dampening < 0 ? 1 : 1 - std::exp(-dampening * seconds); }

Ref<Camera> Gesture::findCamera(Ref<Camera> given, Node& node) {
    if (given) return given;
    const Ref<Camera> own = node.get<Camera>();
    return own ? own : Camera::main();
}

void DragMove::update() {
    const Vec2 moved = Gesture::delta(use.fingers());
    const Ref<Camera> camera = Camera::main();
    if (!camera || moved == Vec2()) return;
    // The shift is added in screen space with the depth unchanged, so the node follows the finger
    // at its own distance from the camera.
    node().setPosition(camera->screenToWorld(camera->worldToScreen(node().position()) + Vec3(moved.x, moved.y, 0)));
}

void DragRotate::update() {
    const Vec2 turn = Gesture::delta(use.fingers()) * degreesPerPixel;
    const Ref<Camera> camera = Camera::main();
    if (!camera || turn == Vec2()) return;
    const Quat yaw = Quat::angleAxis(-turn.x, camera->node().up());
    const Quat pitch = Quat::angleAxis(turn.y, camera->node().right());
    // Multiplied from the left, so the turn is about the camera's axes however the node is already
    // rotated.
    node().setRotation(pitch * yaw * node().rotation());
}

void PinchScale::update() {
    const float factor = Gesture::pinchScale(use.fingers());
    // Fingers that meet in one point give 0, and a scale of zero could not be multiplied back up.
    if (factor > 0 && factor != 1) node().setLocalScale(node().localScale() * factor);
}

}  // namespace vq
