/*
 * Finds what lies under a pointer and appends it, unsorted, to the caller's hit list. Enabling and
 * disabling maintain the list of raycasters that all() copies. GraphicRaycaster tests its canvas's
 * graphics, the physics kinds cast a ray through their camera at colliders, and HandlerRaycaster
 * does so only while the other enabled raycasters are all GraphicRaycasters. Where there is a
 * camera, the pointer must land on its picture.
 */
#include "engine/ui/raycaster.h"

#include <algorithm>

#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace vq {

namespace {

std::vector<Ref<Raycaster>> enabledRaycasters;

template <class Hit>
void addColliderHit(Raycaster& raycaster, const Hit& found, const Ray& ray, Vec2 point, List<PointerHit>& hits) {
    PointerHit hit;
    hit.node = found.node;
    hit.raycaster = &raycaster;
    hit.distance = found.distance;
    hit.index = int(hits.size());
    hit.worldPosition = ray.origin + ray.direction * found.distance;
    // Only 3D hits carry a normal; a 2D hit leaves it at its default.
    if constexpr (std::is_same_v<Hit, RayHit>) hit.worldNormal = found.normal;
    hit.screenPosition = point;
    hits.add(hit);
}

// findHandler() climbs, so a handler on an ancestor counts too.
bool takesPointer(Ref<Node> node) {
    return Pointer::findHandler<PointerClickHandler>(node) || Pointer::findHandler<PointerDownHandler>(node) ||
           Pointer::findHandler<DragHandler>(node) || Pointer::findHandler<DropHandler>(node) ||
           Pointer::findHandler<PointerEnterHandler>(node);
}

}  // namespace

// Made at every raycast of every pointer, so in one allocation.
List<Ref<Raycaster>> Raycaster::all() {
    std::vector<Ref<Raycaster>> raycasters;
    raycasters.reserve(enabledRaycasters.size());
    for (Ref<Raycaster> raycaster : enabledRaycasters) {
        if (raycaster) raycasters.push_back(raycaster);
    }
    return raycasters;
}

void Raycaster::onEnable() { enabledRaycasters.push_back(this); }

void Raycaster::onDisable() {
    // Also sweeps out references that have become empty.
    std::erase_if(enabledRaycasters, [this](Ref<Raycaster> other) { return !other || &*other == this; });
}

Ref<Camera> GraphicRaycaster::eventCamera() {
    const Ref<Canvas> canvas = node().get<Canvas>();
    return canvas ? canvas->eventCamera() : Ref<Camera>();
}

float GraphicRaycaster::blockingDistance(const Ray& ray) const {
    float distance = Physics::unlimited;
    if (blockingObjects == BlockingObjects::ThreeD || blockingObjects == BlockingObjects::All) {
        if (const RayHit hit = Physics::raycast(ray, distance, blockingMask)) distance = hit.distance;
    }
    if (blockingObjects == BlockingObjects::TwoD || blockingObjects == BlockingObjects::All) {
        // Given the distance found so far, so a 2D collider counts only if it is nearer than the
        // 3D one.
        if (const RayHit2D hit = Physics2D::pierce(ray, distance, blockingMask)) distance = hit.distance;
    }
    return distance;
}

void GraphicRaycaster::raycast(PointerEvent& event, List<PointerHit>& hits) {
    const Ref<Canvas> canvas = node().get<Canvas>();
    if (!canvas || !canvas->enabled() || !canvas->root().enabled() || Canvas::of(node()) != canvas ||
        canvas->isHiddenOverlay())
        return;
    const Ref<Camera> camera = canvas->eventCamera();
    // A world canvas cannot be hit without a camera; other canvases are then tested with the
    // screen position alone.
    if (camera ? !event.landsOn(*camera) : canvas->root().mode() == CanvasMode::World) return;
    const Ray ray = camera ? event.rayThrough(*camera) : Ray();
    const float blockedAt = camera ? blockingDistance(ray) : Physics::unlimited;

    // Walked in place, by index, as the list is the canvas's own.
    const std::vector<Ref<Graphic>>& graphics = canvas->graphics();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* const graphic = graphics[i].pointer();
        if (!graphic || !graphic->raycastTarget || !graphic->hitTest(event.position, camera)) continue;
        const Vec3 facing = graphic->node().forward();
        // Without a camera the view runs along +z. Edge-on graphics go too, as their dot product
        // is 0.
        if (ignoreReversedGraphics && dot(camera ? ray.direction : Vec3(0, 0, 1), facing) <= 0) continue;
        PointerHit hit;
        hit.worldPosition = Vec3(event.position.x, event.position.y, 0);
        if (camera) {
            // Where the ray meets the graphic's plane: for a plane 10 ahead facing (0, 0, 1), a
            // ray along (0.6, 0, 0.8) travels 10 / 0.8 = 12.5.
            hit.distance = dot(facing, graphic->node().position() - ray.origin) / dot(facing, ray.direction);
            // Negated so that it also refuses the NaN of a ray lying in the plane, 0 / 0, for
            // which both comparisons are false.
            if (!(hit.distance >= 0 && hit.distance < blockedAt)) continue;
            hit.worldPosition = ray.origin + ray.direction * hit.distance;
        }
        hit.node = &graphic->node();
        hit.raycaster = this;
        // Counts the hits of earlier raycasters too if they filled the same list.
        hit.index = int(hits.size());
        hit.depth = graphic->depth();
        hit.sortingOrder = canvas->sortingRank();
        // Points back towards the viewer when the graphic faces along the ray.
        hit.worldNormal = -facing;
        hit.screenPosition = event.position;
        hits.add(hit);
    }
}

Ref<Camera> PhysicsRaycaster::eventCamera() {
    const Ref<Camera> own = node().get<Camera>();
    return own ? own : Camera::main();
}

LayerMask PhysicsRaycaster::finalMask() {
    const Ref<Camera> camera = eventCamera();
    // With a camera, layers that it does not draw cannot be hit.
    return camera ? LayerMask(camera->cullingMask.bits & eventMask.bits) : eventMask;
}

void PhysicsRaycaster::raycast(PointerEvent& event, List<PointerHit>& hits) {
    const Ref<Camera> camera = eventCamera();
    if (!camera || !event.landsOn(*camera)) return;
    const Ray ray = event.rayThrough(*camera);
    for (const RayHit& found : Physics::raycastAll(ray, camera->farClip, finalMask())) {
        addColliderHit(*this, found, ray, event.position, hits);
    }
}

void PhysicsRaycaster2D::raycast(PointerEvent& event, List<PointerHit>& hits) {
    const Ref<Camera> camera = eventCamera();
    if (!camera || !event.landsOn(*camera)) return;
    const Ray ray = event.rayThrough(*camera);
    for (const RayHit2D& found : Physics2D::pierceAll(ray, camera->farClip, finalMask())) {
        addColliderHit(*this, found, ray, event.position, hits);
    }
}

void HandlerRaycaster::raycast(PointerEvent& event, List<PointerHit>& hits) {
    // Walked in place, as nothing here can switch a raycaster on or off.
    for (const Ref<Raycaster>& other : enabledRaycasters) {
        Raycaster* const living = other.pointer();
        // Gives way to any other enabled raycaster that is not a GraphicRaycaster; two
        // HandlerRaycasters silence each other.
        if (living && living != this && !dynamic_cast<GraphicRaycaster*>(living)) return;
    }
    const Ref<Camera> camera = eventCamera();
    if (!camera || !event.landsOn(*camera)) return;
    const Ray ray = event.rayThrough(*camera);
    // Takes a single collider, the nearest, so one that handles no pointer hides those behind it.
    const RayHit found =
        Physics::raycast(ray, camera->farClip, LayerMask(finalMask().bits & Physics::defaultLayers.bits));
    // The collider of a UI element is there for gaze rays.
    if (found && !found.node->get<UiRect>() && takesPointer(found.node)) {
        addColliderHit(*this, found, ray, event.position, hits);
    }
}

}  // namespace vq
