#include "common/gaze/raycasters.h"

#include "common/gaze/input_module.h"

namespace vq::app {

void CustomVizoBasePointerRaycaster::raycast(PointerEvent& event, List<PointerHit>& hits) {
    const Ref<CustomVizoBasePointer> pointer = CustomVizoPointerInputModule::pointer();
    if (!pointer || !pointer->IsAvailable()) return;
    const float radius = pointer->CurrentPointerRadius();
    if (pointer->raycastMode != RaycastMode::Hybrid) {
        lastRay = CustomVizoBasePointer::CalculateRay(pointer, pointer->raycastMode);
        PerformRaycast(lastRay, radius, event, hits);
        return;
    }
    for (const RaycastMode part : {RaycastMode::Direct, RaycastMode::Camera}) {
        CurrentRaycastModeForHybrid = part;
        lastRay = CustomVizoBasePointer::CalculateHybridRay(pointer, part);
        if (PerformRaycast(lastRay, radius, event, hits)) return;
    }
}

bool CustomVizoBasePointerRaycaster::addHit(PointerHit hit, const PointerRay& ray, List<PointerHit>& hits) {
    const Vec3 origin = CustomVizoPointerInputModule::pointer()->PointerTransform()->position();
    if (distance(origin, hit.worldPosition) < ray.distanceFromStart) return false;
    hit.raycaster = this;
    hit.distance += ray.distanceFromStart;
    hit.screenPosition = eventCamera()->worldToScreen(hit.worldPosition).xy();
    hit.index = hits.size();
    hits.add(hit);
    return true;
}

Ref<Camera> CustomVizoPointerGraphicRaycaster::eventCamera() {
    const Ref<CustomVizoBasePointer> pointer = CustomVizoPointerInputModule::pointer();
    if (!pointer) return {};
    const bool isHybrid = pointer->raycastMode == RaycastMode::Hybrid;
    if ((isHybrid ? CurrentRaycastModeForHybrid : pointer->raycastMode) != RaycastMode::Direct) {
        return pointer->PointerCamera();
    }
    const Ref<Camera> own = pointer->PointerTransform()->get<Camera>();
    return own ? own : AddDummyCameraToPointer(*pointer->PointerTransform());
}

Ref<Camera> CustomVizoPointerGraphicRaycaster::AddDummyCameraToPointer(Node& pointer) {
    const Ref<Camera> camera = pointer.add<Camera>();
    camera->setEnabled(false);
    camera->nearClip = 0.01f;
    return camera;
}

float CustomVizoPointerGraphicRaycaster::blockingDistance(const PointerRay& ray, bool isGaze) const {
    float nearest = infinity;
    if (blockingObjects == BlockingObjects::ThreeD || blockingObjects == BlockingObjects::All) {
        if (const RayHit hit = Physics::raycast(ray.ray, ray.distance, blockingMask)) nearest = hit.distance;
    }
    if (blockingObjects == BlockingObjects::TwoD || blockingObjects == BlockingObjects::All) {
        const RayHit2D hit =
            isGaze ? Physics2D::raycast(ray.ray.origin.xy(), ray.ray.direction.xy(), ray.distance, blockingMask)
                   : Physics2D::pierce(ray.ray, ray.distance, blockingMask);
        if (hit) nearest = hit.distance;
    }
    return nearest;
}

bool CustomVizoPointerGraphicRaycaster::PerformRaycast(const PointerRay& pointerRay, float, PointerEvent& event,
                                                       List<PointerHit>& hits) {
    const Ref<Canvas> canvas = node().get<Canvas>();
    const Ref<Camera> camera = eventCamera();
    if (!canvas || !canvas->enabled() || !camera) return false;
    if (canvas->mode() != CanvasMode::World) {
        logError("VizoPointerGraphicRaycaster requires that the canvas renderMode is set to WorldSpace.");
        return false;
    }
    const bool isGaze = alongGazeOnly || dynamic_cast<GazePointerEvent*>(&event);
    const Vec2 point =
        isGaze ? camera->worldToScreen(pointerRay.ray.pointAt(pointerRay.distance)).xy() : event.position;
    if (!isGaze && !camera->pixelRect().contains(point)) return false;
    const PointerRay cast = isGaze ? pointerRay : PointerRay{camera->screenRay(point), 0, camera->farClip};
    const float blockedAt = blockingDistance(cast, isGaze);

    bool found = false;
    const std::vector<Ref<Graphic>>& graphics = canvas->graphics();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* const graphic = graphics[i].pointer();
        if (!graphic || !graphic->raycastTarget || !graphic->hitTest(point, camera)) continue;
        const Vec3 facing = graphic->node().forward();
        if (ignoreReversedGraphics && dot(camera->node().forward(), facing) <= 0) continue;
        const float along = dot(facing, graphic->node().position() - cast.ray.origin) / dot(facing, cast.ray.direction);
        if (!(along >= 0 && along < blockedAt && along <= cast.distance)) continue;
        found |= addHit({.node = &graphic->node(),
                         .distance = along,
                         .depth = graphic->depth(),
                         .sortingOrder = canvas->sortingOrder,
                         .worldPosition = cast.ray.pointAt(along),
                         .worldNormal = isGaze ? Vec3::zero : -facing},
                        cast, hits);
    }
    return found || !isGaze;
}

Ref<Camera> CustomVizoPointerPhysicsRaycaster::eventCamera() {
    const Ref<CustomVizoBasePointer> pointer = CustomVizoPointerInputModule::pointer();
    return pointer ? pointer->PointerCamera() : nullptr;
}

LayerMask CustomVizoPointerPhysicsRaycaster::finalEventMask() {
    const Ref<Camera> camera = eventCamera();
    return camera ? camera->cullingMask & raycasterEventMask : LayerMask::all();
}

bool CustomVizoPointerPhysicsRaycaster::PerformRaycast(const PointerRay& cast, float radius, PointerEvent&,
                                                       List<PointerHit>& hits) {
    if (!eventCamera() || cast.distance <= 0) return false;
    buffer_.resize(clampInt(maxRaycastHits, 1, MAX_RAYCAST_HITS_MAX));
    const LayerMask mask = finalEventMask();
    const int count = radius > 0 ? Physics::sphereCastInto(buffer_.storage(), cast.ray, radius, cast.distance, mask)
                                 : Physics::raycastInto(buffer_.storage(), cast.ray, cast.distance, mask);
    if (count == buffer_.size()) {
        maxRaycastHits = std::min(2 * count, MAX_RAYCAST_HITS_MAX);
        logWarning(
            "Physics Raycast/Spherecast returned {0} hits, which is the current maximum and means that some hits may "
            "have been lost. Setting maxRaycastHits to {1}. Please set maxRaycastHits to a sufficiently high value "
            "for your scene.",
            count, maxRaycastHits);
    }
    for (int index = 0; index < count; ++index) {
        const RayHit& found = buffer_[index];
        const Vec3 onRay = cast.ray.origin + project(found.point - cast.ray.origin, cast.ray.direction);
        addHit({.node = found.node, .distance = found.distance, .worldPosition = onRay, .worldNormal = found.normal},
               cast, hits);
    }
    return count > 0;
}

}  // namespace vq::app
