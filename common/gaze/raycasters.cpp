/*
 * Finds what the pointer's rays or a screen event's ray meet, on world canvases and among
 * colliders. The base class fetches the pointer's ray, or a hybrid pointer's two in turn, and
 * hands each to the subclass's PerformRaycast, which reports through addHit. The event camera of a
 * canvas depends on the part being cast, so that part is set before each cast. Pointer, radius,
 * rays and screen points are kept in statics shared by all raycasters and hold for one raycast
 * number only; outside a raycast they are worked out anew.
 */
#include "common/gaze/raycasters.h"

#include <cstring>
#include <optional>

#include "common/gaze/input_module.h"
#include "engine/ui/raycast_number.h"

namespace vq::app {
namespace {

/// The input module's pointer and its rays as one raycast of the event system finds them, which every raycaster would
/// otherwise look up and work out again. Kept only for an available pointer with a camera, whose rays log nothing.
struct PointerCast {
    uint64_t raycast = 0;
    bool kept = false;
    Ref<CustomVizoBasePointer> pointer;
    float radius = 0;
    Vec3 origin;
    Ref<Camera> camera;                 ///< the pointer's
    Ref<Camera> ownCamera;              ///< on the pointer's node, once asked for
    std::optional<PointerRay> rays[2];  ///< by mode, Direct and Camera; a hybrid pointer's are its parts
};

// Null means either that no raycast is running or that the pointer can't be kept, so callers must
// be ready to ask the module themselves.
PointerCast* keptCast() {
    static PointerCast& cast = *new PointerCast;  // never destroyed, as the scene's handles go first
    const uint64_t raycast = currentRaycast();
    if (raycast == 0) return nullptr;
    if (cast.raycast != raycast) {
        // Replaces the whole record, which also empties the rays and the own camera of the raycast
        // before. A pointer that can't be kept is remembered as well, and not examined again until
        // the number changes.
        cast = {.raycast = raycast, .pointer = CustomVizoPointerInputModule::pointer()};
        const Ref<CustomVizoBasePointer>& pointer = cast.pointer;
        if (pointer && pointer->IsAvailable()) cast.camera = pointer->PointerCamera();
        cast.kept = cast.camera && pointer->PointerTransform();
        if (cast.kept) {
            cast.radius = pointer->CurrentPointerRadius();
            cast.origin = pointer->PointerTransform()->position();
        }
    }
    return cast.kept ? &cast : nullptr;
}

Ref<CustomVizoBasePointer> pointerOf(const PointerCast* kept) {
    return kept ? kept->pointer : CustomVizoPointerInputModule::pointer();
}

/// The pointer's ray in its own mode, or a hybrid pointer's part of it.
PointerRay rayOf(const Ref<CustomVizoBasePointer>& pointer, RaycastMode mode, PointerCast* kept) {
    const auto work = [&] {
        return pointer->raycastMode == RaycastMode::Hybrid ? CustomVizoBasePointer::CalculateHybridRay(pointer, mode)
                                                           : CustomVizoBasePointer::CalculateRay(pointer, mode);
    };
    if (!kept) return work();
    // The comparison is the index: Direct is 0 and Camera is 1.
    std::optional<PointerRay>& ray = kept->rays[mode == RaycastMode::Camera];
    if (!ray) ray = work();
    return *ray;
}

/// Where a gaze's ray ends on the camera's screen. Within one raycast nothing moves, and each graphic raycaster of a
/// gaze asks it for the same ray and camera, or for a hybrid pointer's two: each is worked out once for the raycast.
Vec2 gazePoint(const Camera& camera, const PointerRay& ray) {
    struct Kept {
        uint64_t raycast = 0;
        const Camera* camera = nullptr;
        Vec3 end;
        Vec2 point;
    };
    // Two slots, because a hybrid pointer's parts differ in ray and may differ in camera; a single
    // slot would be overwritten at every change of part.
    static Kept kept[2];
    static int last = 0;
    const Vec3 end = ray.ray.pointAt(ray.distance);
    const uint64_t raycast = currentRaycast();
    if (raycast == 0) return camera.worldToScreen(end).xy();
    for (const Kept& one : kept) {
        // Compares the bits, not the values: a near match counts as a miss and costs only another
        // projection.
        if (one.raycast == raycast && one.camera == &camera && !std::memcmp(&one.end, &end, sizeof end))
            return one.point;
    }
    last = 1 - last;
    kept[last] = {raycast, &camera, end, camera.worldToScreen(end).xy()};
    return kept[last].point;
}

}  // namespace

void CustomVizoBasePointerRaycaster::raycast(PointerEvent& event, List<PointerHit>& hits) {
    PointerCast* const kept = keptCast();
    const Ref<CustomVizoBasePointer> pointer = pointerOf(kept);
    if (!kept && (!pointer || !pointer->IsAvailable())) return;
    const float radius = kept ? kept->radius : pointer->CurrentPointerRadius();
    if (pointer->raycastMode != RaycastMode::Hybrid) {
        lastRay = rayOf(pointer, pointer->raycastMode, kept);
        PerformRaycast(lastRay, radius, event, hits);
        return;
    }
    for (const RaycastMode part : {RaycastMode::Direct, RaycastMode::Camera}) {
        // Set before the cast, because the graphic raycaster's eventCamera() picks its camera by
        // it.
        CurrentRaycastModeForHybrid = part;
        lastRay = rayOf(pointer, part, kept);
        // The direct part comes first and covers the near stretch, so a hit there makes the camera
        // part needless.
        if (PerformRaycast(lastRay, radius, event, hits)) return;
    }
}

// Turns a distance along one part into one along the whole pointer: 4 along a part that starts at
// 2.5 becomes 6.5, so hits of both parts compare. The position in the list is taken before the hit
// is added.
bool CustomVizoBasePointerRaycaster::addHit(PointerHit hit, const PointerRay& ray, List<PointerHit>& hits) {
    const PointerCast* const kept = keptCast();
    const Vec3 origin = kept ? kept->origin : CustomVizoPointerInputModule::pointer()->PointerTransform()->position();
    // A camera part can meet things closer to the pointer than its own start; those belong to the
    // direct part's stretch. With a start of 0 nothing is dropped.
    if (distance(origin, hit.worldPosition) < ray.distanceFromStart) return false;
    hit.raycaster = this;
    hit.distance += ray.distanceFromStart;
    hit.screenPosition = eventCamera()->worldToScreen(hit.worldPosition).xy();
    hit.index = hits.size();
    hits.add(hit);
    return true;
}

Ref<Camera> CustomVizoPointerGraphicRaycaster::eventCamera() {
    PointerCast* const kept = keptCast();
    const Ref<CustomVizoBasePointer> pointer = pointerOf(kept);
    if (!pointer) return {};
    const bool isHybrid = pointer->raycastMode == RaycastMode::Hybrid;
    if ((isHybrid ? CurrentRaycastModeForHybrid : pointer->raycastMode) != RaycastMode::Direct) {
        return kept ? kept->camera : pointer->PointerCamera();
    }
    // A direct ray is seen from the pointer's own node, which gets a camera if it has none. Later
    // calls find that camera on the node and add no second one.
    if (kept && kept->ownCamera) return kept->ownCamera;
    const Ref<Camera> own = pointer->PointerTransform()->get<Camera>();
    const Ref<Camera> camera = own ? own : AddDummyCameraToPointer(*pointer->PointerTransform());
    if (kept) kept->ownCamera = camera;
    return camera;
}

Ref<Camera> CustomVizoPointerGraphicRaycaster::AddDummyCameraToPointer(Node& pointer) {
    const Ref<Camera> camera = pointer.add<Camera>();
    // Disabled, so that it draws nothing; it serves only for projecting points.
    camera->setEnabled(false);
    camera->nearClip = 0.01f;
    return camera;
}

float CustomVizoPointerGraphicRaycaster::blockingDistance(const PointerRay& ray, bool isGaze) const {
    // With no blocker this stays infinite, and the ray's length alone limits the graphics.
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
    const Vec2 point = isGaze ? gazePoint(*camera, pointerRay) : event.position;
    // A touch in the viewer meets what the eye under it shows; the gaze's point is seen from between the eyes.
    const bool touched = !isGaze && event.onScreen;
    if (!isGaze && !event.landsOn(*camera)) return false;
    // A screen event's ray starts at 0, so addHit drops none of its hits, and it reaches as far as
    // the camera sees.
    const PointerRay cast = isGaze ? pointerRay : PointerRay{event.rayThrough(*camera), 0, camera->farClip};
    const TouchedPoints reading(touched);
    const float blockedAt = blockingDistance(cast, isGaze);

    bool found = false;
    const std::vector<Ref<Graphic>>& graphics = canvas->graphics();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* const graphic = graphics[i].pointer();
        if (!graphic || !graphic->raycastTarget || !graphic->hitTest(point, camera)) continue;
        const Vec3 facing = graphic->node().forward();
        // A graphic faces the viewer when its forward points the same way as the camera's; one
        // seen exactly edge-on is left out too.
        if (ignoreReversedGraphics && dot(camera->node().forward(), facing) <= 0) continue;
        // Where the ray crosses the graphic's plane. A plane 3 ahead is met at 3 by a ray straight
        // at it, and at 3 / 0.5 = 6 by one inclined by 60 degrees.
        const float along = dot(facing, graphic->node().position() - cast.ray.origin) / dot(facing, cast.ray.direction);
        // Written as a negation so that a ray parallel to the plane, whose division gives infinity
        // or not-a-number, is rejected as well.
        if (!(along >= 0 && along < blockedAt && along <= cast.distance)) continue;
        found |= addHit({.node = &graphic->node(),
                         .distance = along,
                         .depth = graphic->depth(),
                         .sortingOrder = canvas->sortingOrder,
                         .worldPosition = cast.ray.pointAt(along),
                         .worldNormal = isGaze ? Vec3::zero : -facing},
                        cast, hits);
    }
    // A screen event's ray doesn't depend on the pointer's part, so true ends a hybrid cast here
    // and keeps the same graphics from being added twice.
    return found || !isGaze;
}

Ref<Camera> CustomVizoPointerPhysicsRaycaster::eventCamera() {
    if (const PointerCast* const kept = keptCast()) return kept->camera;
    const Ref<CustomVizoBasePointer> pointer = CustomVizoPointerInputModule::pointer();
    return pointer ? pointer->PointerCamera() : nullptr;
}

// A collider must be on a layer that the camera draws and that the raycaster accepts.
LayerMask CustomVizoPointerPhysicsRaycaster::finalEventMask() {
    const Ref<Camera> camera = eventCamera();
    return camera ? camera->cullingMask & raycasterEventMask : LayerMask::all();
}

bool CustomVizoPointerPhysicsRaycaster::PerformRaycast(const PointerRay& cast, float radius, PointerEvent&,
                                                       List<PointerHit>& hits) {
    // A hybrid pointer whose intersection distance equals its maximum leaves 0 for the camera
    // part, which ends here.
    if (!eventCamera() || cast.distance <= 0) return false;
    buffer_.resize(clampInt(maxRaycastHits, 1, MAX_RAYCAST_HITS_MAX));
    const LayerMask mask = finalEventMask();
    // The reticle's enter radius of 0 leads to the plain ray, its exit radius to the sphere.
    const int count = radius > 0 ? Physics::sphereCastInto(buffer_.storage(), cast.ray, radius, cast.distance, mask)
                                 : Physics::raycastInto(buffer_.storage(), cast.ray, cast.distance, mask);
    // A full buffer can't be told from an overfull one. The new size, 128 after 64 and at most
    // 512, takes effect at the next cast; this one goes on with what it has.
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
        // A sphere touches things beside the ray; the projection puts the hit back on it. With a
        // ray along z from the origin, a contact at (0.03, 0, 4) becomes (0, 0, 4).
        const Vec3 onRay = cast.ray.origin + project(found.point - cast.ray.origin, cast.ray.direction);
        addHit({.node = found.node, .distance = found.distance, .worldPosition = onRay, .worldNormal = found.normal},
               cast, hits);
    }
    return count > 0;
}

}  // namespace vq::app
