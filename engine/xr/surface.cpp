/*
 * Finds a level floor by waiting out a set time rather than by examining the picture, and places
 * content where taps meet it. `ContentPlacer` asks the finder's `hitAt`, which gives nothing until
 * the surface is found.
 */
#include "engine/xr/surface.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/xr/ar.h"

namespace vq {

namespace {

Ref<Camera> arCamera() {
    const Ref<ArCamera> ar = ArCamera::current();
    return ar ? ar->node().get<Camera>() : Ref<Camera>{};
}

}  // namespace

void SurfaceFinder::wake() {
    if (indicator) indicator->hide();
}

std::optional<Vec3> SurfaceFinder::hitAt(Vec2 screenPoint) const {
    const Ref<Camera> camera = arCamera();
    if (!found_ || !camera) return {};
    const Ray ray = camera->screenRay(screenPoint);
    // From a height of 0.6 to a floor at -1 the drop is -1.6; a ray with a y of -0.8 gives a
    // product of 1.28 and meets the floor at distance 2. An upward ray gives a negative product.
    const float drop = floorHeight - ray.origin.y;
    if (ray.direction.y * drop <= 1e-6f) return {};  // level with the floor or looking away from it
    return ray.pointAt(drop / ray.direction.y);
}

void SurfaceFinder::update() {
    if (!Ar::hasStarted()) return;
    if (!found_) {
        searched_ += Time::delta();
        if (searched_ < searchSeconds) return;
        // Set before the event, so that its handlers can already use `hitAt`.
        found_ = true;
        onFirstHit();
    }
    if (!indicator) return;
    const std::optional<Vec3> point = hitAt(Screen::size() / 2);
    indicator->setActive(point.has_value());
    if (point) indicator->setPosition(*point);
}

void ContentPlacer::placeAt(Vec3 point) {
    if (!anchorContent) return;
    Vec3 facing = Vec3::forward;
    if (const Ref<Camera> camera = arCamera()) facing = point - camera->node().position();
    // Keeps the content upright. Straight below the camera nothing remains to face along, hence
    // the identity.
    facing.y = 0;
    const Quat rotation = facing.lengthSquared() > 1e-8f ? Quat::lookRotation(facing) : Quat::identity;
    if (duplicateStage) {
        anchorContent->clone(point, rotation, anchorContent->parent())->show();
    } else {
        anchorContent->setPosition(point);
        anchorContent->setRotation(rotation);
        anchorContent->show();
    }
    onContentPlaced();
}

void ContentPlacer::update() {
    if (!finder || !finder->node().activeInHierarchy() || !Input::mouseDown()) return;
    const Ref<EventSystem> events = EventSystem::current();
    if (events && events->isPointerOverUi()) return;
    if (const std::optional<Vec3> point = finder->hitAt(Input::mousePosition())) placeAt(*point);
}

}  // namespace vq
