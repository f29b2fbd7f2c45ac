/*
 * Turns the frame's pointer samples into messages that nodes receive by name. In the pointer stage
 * the latest enabled input runs process(), which matches samples by id to the records in
 * `touches_`; follow() hits, presses and drags, and release() ends the gesture. Hits look at
 * canvases before the scene. `currentTouch` holds the record at work while its messages go out, so
 * it is set before each follow() or release().
 */
#include "engine/ui/legacy_input.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_hook.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"

namespace vq {

namespace {

std::vector<Ref<LegacyInput>> legacyInputs;

const FrameHook legacyInputHook(Stage::Pointer, [] {
    if (const Ref<LegacyInput> input = LegacyInput::current()) guarded(input.pointer(), [&] { input->process(); });
    LegacyInput::currentTouch = {};
});

template <class... Argument>
void notify(Ref<Node> node, const char* message, Argument... argument) {
    // Tested at every send, since the receiver of an earlier message may have redirected the touch
    // or switched the node off.
    if (node && node->activeInHierarchy()) node->trySend(message, toValue(argument)...);
}

/// Compares greater for what is drawn later.
std::vector<int> paintingPlace(Node& node, Canvas& canvas) {
    // Collected from the node upwards, then reversed, so that the canvas decides first and the
    // node's own sibling index last. Child 0 of a node at {1, 3, 0, 2} gets {1, 3, 0, 2, 0}, which
    // is greater for being longer: children beat their parent.
    std::vector<int> place;
    for (Ref<Node> at = &node; at; at = at->parent()) place.push_back(at->siblingIndex());
    place.push_back(canvas.sortingRank());
    place.push_back(canvas.root().mode() == CanvasMode::Overlay);
    std::ranges::reverse(place);
    return place;
}

}  // namespace

// Disabled inputs are dropped here, not when they are switched off; the one enabled before then
// takes over.
Ref<LegacyInput> LegacyInput::current() {
    std::erase_if(legacyInputs, [](Ref<LegacyInput> input) { return !input || !input->isLive(); });
    return legacyInputs.empty() ? Ref<LegacyInput>() : legacyInputs.back();
}

void LegacyInput::onEnable() { legacyInputs.push_back(this); }

PointerHit LegacyInput::widgetAt(Vec2 point) const {
    PointerHit best;
    std::vector<int> bestPlace;
    const TouchedPoints touched(true);
    const auto consider = [&](Node& node) {
        const Ref<UiRect> rect = node.get<UiRect>();
        const Ref<Canvas> canvas = rect ? Canvas::of(node) : Ref<Canvas>();
        if (!canvas || !canvas->enabled() || canvas->isHiddenOverlay() || !eventMask.contains(node.layer())) return;
        // The collider only nominates its node; the node's rectangle decides the hit.
        if (!rect->containsScreenPoint(point, canvas->eventCamera())) return;
        std::vector<int> place = paintingPlace(node, *canvas);
        if (place < bestPlace) return;
        bestPlace = std::move(place);
        best.node = &node;
        best.raycaster = canvas->node().get<GraphicRaycaster>();
        // PointerHit::camera() asks the raycaster, so without one the hit would have no camera
        // even on a canvas that has one.
        if (!best.raycaster) best.raycaster = canvas->node().add<GraphicRaycaster>();
    };
    for (Collider* collider : Collider::all()) consider(collider->node());
    for (Collider2D* collider : Collider2D::all()) consider(collider->node());
    return best;
}

PointerHit LegacyInput::modelAt(Vec2 point) const {
    PointerHit hit;
    const Ref<Camera> viewer = camera ? camera : Camera::main();
    if (!viewer) return hit;
    const Ray ray = viewer->touchRay(point);
    const LayerMask layers(viewer->cullingMask.bits & eventMask.bits);
    const auto consider = [&](const auto& found) {
        if (found.node->template get<UiRect>() || (hit && hit.distance <= found.distance)) return;
        hit.node = found.node;
        hit.distance = found.distance;
        hit.worldPosition = ray.origin + ray.direction * found.distance;
    };
    for (const RayHit& found : Physics::raycastAll(ray, viewer->farClip, layers)) consider(found);
    for (const RayHit2D& found : Physics2D::pierceAll(ray, viewer->farClip, layers)) consider(found);
    return hit;
}

PointerHit LegacyInput::raycast(Vec2 screenPoint) {
    const Ref<LegacyInput> input = current();
    if (!input) return {};
    PointerHit hit = input->widgetAt(screenPoint);
    if (!hit) hit = input->modelAt(screenPoint);
    hit.screenPosition = screenPoint;
    return hit;
}

bool LegacyInput::isOverWidget(Vec2 screenPoint) {
    const Ref<LegacyInput> input = current();
    return input && input->widgetAt(screenPoint);
}

void LegacyInput::process() {
    const std::vector<PointerSample> samples = PointerSample::all();
    for (auto& [id, touch] : touches_) {
        const auto sample = std::ranges::find(samples, id, &PointerSample::id);
        // Ends a touch whose sample is gone, or whose id begins a new press. Records stay in the
        // map, but release() has emptied their nodes, so repeating it sends nothing.
        if (sample != samples.end() && !sample->pressed) continue;
        currentTouch = touch;
        // Over nothing, it can neither click nor drop.
        touch->hit = {};
        release(*touch);
    }
    for (const PointerSample& sample : samples) {
        Shared<LegacyTouch>& touch = touches_[sample.id];
        if (!touch) touch = make<LegacyTouch>();
        currentTouch = touch;
        follow(*touch, sample);
    }
}

void LegacyInput::follow(LegacyTouch& touch, const PointerSample& sample) {
    touch.id = sample.id;
    // At a press the stored position is still that of the id's previous touch.
    touch.delta = sample.pressed ? Vec2() : sample.position - touch.position;
    touch.position = sample.position;
    touch.hit = sample.cancelled ? PointerHit() : raycast(sample.position);
    if (sample.pressed) {
        touch.pressPosition = touch.position;
        touch.pressHit = touch.hit;
        touch.pressed = touch.dragged = touch.hit.node;
        touch.eligibleForClick = true;
        notify(touch.pressed, "OnPress", true);
    }
    const float travelled = touch.totalDelta().length();
    // Stays false until the next press, even if the finger comes back.
    if (travelled > clickThreshold) touch.eligibleForClick = false;
    if (touch.dragged && !touch.dragging && travelled > dragThreshold) {
        touch.dragging = true;
        // Includes the way below the threshold: with a threshold of 10, steps of 6 and 6 give
        // nothing, then one OnDrag of 12.
        touch.delta = touch.totalDelta();
        notify(touch.dragged, "OnDragStart");
    }
    if (touch.dragging && touch.isMoving()) notify(touch.dragged, "OnDrag", touch.delta);
    if (sample.released) release(touch);
}

void LegacyInput::release(LegacyTouch& touch) {
    const bool wasDragging = std::exchange(touch.dragging, false);
    if (wasDragging) notify(touch.dragged, "OnDragEnd");
    notify(touch.pressed, "OnPress", false);
    // A short drag may still click: at the default thresholds, 20 pixels drag and then click if
    // the pressed node is still under the pointer, while 50 drag and drop.
    if (touch.eligibleForClick && touch.pressed == touch.hit.node) {
        notify(touch.pressed, "OnClick");
    } else if (wasDragging) {
        notify(touch.hit.node, "OnDrop", touch.dragged);
    }
    touch.pressed = touch.dragged = {};
}

}  // namespace vq
