/*
 * Drives the two cameras of the planet viewer and decides which one is on. CameraManager switches
 * the cameras, the detailed controller and the overview light together. Both controllers share
 * CirclingCamera: in lateUpdate they first place the camera by the angles wanted so far, then read
 * the drag, which thus shows in the next frame. The overview controller circles the origin and
 * tracks the body under the pointer; the detailed one circles PlanetManager's selected body.
 */
#include "frameworks/planet_viewer/cameras.h"

#include "engine/device/window.h"
#include "frameworks/planet_viewer/orbits.h"
#include "frameworks/planet_viewer/panels.h"
#include "frameworks/planet_viewer/planet_manager.h"

namespace vq::app::planet_viewer {

using ConstantValues::CameraMode;

void CameraManager::start() {
    MainCamera->get<Camera>()->setEnabled(false);
    PlanetManager::instance->DisableSunFlare(ConstantValues::Sun);
}

void CameraManager::switchTo(CameraMode mode) {
    cameraMode = mode;
    OrbitCamera->get<Camera>()->setEnabled(mode == CameraMode::Overwiew);
    MainCamera->get<Camera>()->setEnabled(mode == CameraMode::Detailed);
    ToggleDetailedCameraInputController(mode == CameraMode::Detailed);
    LightManager::instance->ToggleOverviewLight(mode);
}

void CameraManager::SwitchToOrbitCamera() {
    switchTo(CameraMode::Overwiew);
    OrbitCamera->setPosition(DefaultValues::OverviewCameraPosition());
}

void CameraManager::ToggleDetailedCameraInputController(bool enabled) {
    MainCamera->get<DetailedCameraInputController>()->setEnabled(enabled);
}

void LightManager::ToggleOverviewLight(CameraMode cameraMode) {
    OverviewLight->get<Light>()->intensity =
        cameraMode == CameraMode::Detailed ? 0 : DefaultValues::overViewCameraLightIntensity;
}

// Covers only a fraction of the remaining turn: at 60 frames a second and a rotationSpeed of 0.8,
// about 1.3% a frame. The position is then taken from the new rotation, so the camera keeps facing
// the centre at exactly the radius.
void CirclingCamera::circle(Quat (*ease)(Quat, Quat, float), Vec3 centre, float radius) {
    node().setRotation(
        ease(node().rotation(), Quat::euler(y, x, 0), Time::delta() * ConfigManager::instance->rotationSpeed));
    node().setPosition(centre - node().forward() * radius);
}

void CirclingCamera::readAngles() {
    x = node().euler().y;
    y = node().euler().x;
}

void CirclingCamera::followDrag() {
    // Starting from the actual rotation drops any turn not yet made, so the camera stops when the
    // finger does.
    readAngles();
    if (Input::touchCount() == 0 || Input::touch(0).phase != TouchPhase::Moved) return;
    x += Input::axis("Mouse X") * xSpeed;
    y -= Input::axis("Mouse Y") * ySpeed;
}

float CirclingCamera::pinchAmount() {
    const Touch a = Input::touch(0), b = Input::touch(1);
    // Fingers that were 300 pixels apart and are now 280 give 20; spreading gives a negative
    // amount.
    return distance(a.position - a.delta, b.position - b.delta) - distance(a.position, b.position);
}

void InputController::lateUpdate() {
    if (!node().get<Camera>()->isLive()) return;
    SetTheCameraPositionBasedOnInput();
    MobileZoomInOut();
    ObjectInfo();
}

void InputController::SetTheCameraPositionBasedOnInput() {
    circle(slerp, Vec3::zero, distance);
    followDrag();
    const float wheel = Input::axis("Mouse ScrollWheel");
    // Moving out has no limit here, while moving in stops at 52.5 units from the Sun. A wheel
    // value of 0.1 at zoomSpeed 5 changes the distance by 0.5.
    if (wheel < 0 || (wheel > 0 && !ZoomLevelReached())) distance -= wheel * zoomSpeed;
}

bool InputController::ZoomLevelReached() const {
    return vq::distance(node().position(), findNode(ConstantValues::Sun)->position()) <=
           DefaultValues::minimumDistanceForOverviewCamera;
}

void InputController::MobileZoomInOut() {
    constexpr float nearest = 1;
    // A radius below zero would put the camera beyond the centre, facing away from it.
    if (Input::touchCount() == 2) distance = std::max(distance + pinchAmount(), nearest);
}

Ref<Node> InputController::pointedBody() const {
    const Ray ray = CameraManager::instance->OrbitCamera->get<Camera>()->touchRay(Input::mousePosition());
    for (const RayHit& hit : Physics::raycastAll(ray, 500, LayerMask::all())) {
        if (hit.node->tag() == ConstantValues::AstronomicalBodyTag) return hit.node;
    }
    return {};
}

void InputController::ObjectInfo() {
    constexpr float plainWidth = 0.25f, pointedWidth = 0.45f;
    UIManager& ui = *UIManager::instance;
    const Ref<Node> body = pointedBody();
    if (!body) {
        if (currentSelectedLineRenderer) currentSelectedLineRenderer->width = plainWidth;
        ui.DisablePlanetLabel();
        return;
    }

    const Ref<FollowOrbit> follower = body->get<FollowOrbit>();
    const bool hasOrbit = follower && follower->orbitToFollow;
    if (hasOrbit) {
        currentSelectedLineRenderer = follower->orbitToFollow->get<LineRenderer>();
        currentSelectedLineRenderer->width = pointedWidth;
    }
    if (hasOrbit || body->name() == ConstantValues::Sun) {
        ui.SetHighlightedObjectName(body->name());
        ui.SetLabelNextToObject(body->name());
    }
    if (!Input::mouseUp()) return;
    ui.SwitchToDetailedPlanetView(body->name());
    // The label may have been filled again just above, and lateUpdate returns early once this
    // camera is not live, so it is cleared here.
    ui.DisablePlanetLabel();
}

void DetailedCameraInputController::start() {
    Cursor::setVisible(true);
    readAngles();
    if (node().get<RigidBody>()) SetPosition();
}

void DetailedCameraInputController::lateUpdate() {
    SetPosition();
    followDrag();
    MobileZoomInOut();
}

void DetailedCameraInputController::SetPosition() {
    circle(lerp, PlanetManager::instance->selectedPlanet->position(), ConfigManager::instance->distance);
}

void DetailedCameraInputController::MobileZoomInOut() {
    if (Input::touchCount() == 2) ZoomInOut(pinchAmount());
}

void DetailedCameraInputController::ZoomInOut(float scrollSpeed) {
    ConfigManager& config = *ConfigManager::instance;
    // The unit is the first distance for the selected body, so a pinch moves the camera in
    // proportion to it. With a unit of 6 and the default limits 2 and 45, the distance stays
    // between 3 and 270.
    const float unit = config.minDistanceForSelectedPlanet;
    config.distance = clamp(config.distance - unit * scrollSpeed * config.zoomSpeed,
                            unit / config.minDistanceForPlanets, unit * config.maxDistanceForPlanets);
}

}  // namespace vq::app::planet_viewer
