#include "frameworks/phase_scene/vr_manager.h"

#include <algorithm>
#include <cmath>

#include "frameworks/phase_scene/cache_transform.h"
#include "frameworks/phase_scene/event_handler.h"
#include "frameworks/phase_scene/eye_raycaster.h"
#include "frameworks/phase_scene/pelzo_scene.h"
#include "frameworks/phase_scene/sound_manager.h"

namespace vq::app::phase_scene {

void PelzoVRManager::EnableVR() {
    if (PelzoBase::EnableVR) run(LoadDevice("cardboard", true));
}

void PelzoVRManager::DisableVR() {
    if (PelzoBase::EnableVR) run(LoadDevice("", false));
}

Routine PelzoVRManager::LoadDevice(String newDevice, bool enable) {
    Stereo::loadDevice(newDevice);
    co_await nextFrame();
    Stereo::setEnabled(enable);
}

void PelzoVRManager::update() {
    if (!Enable3DPicking || !Camera::main()) return;
    // What lies behind a control of the interface that the gaze rests on, as the ground behind the menu at the feet,
    // is not picked along with the control.
    Ref<Node> seen;
    if (!EyeRaycaster::Instance || !EyeRaycaster::Instance->restsOnControl()) {
        const RayHit hit =
            Physics::raycast(Camera::main()->viewportRay({0.5f, 0.5f}), 9999, ~LayerMask::only(Layers::ui));
        if (hit) seen = hit.owner;
    }
    // Each object takes its own full dwell, counted from the frame the gaze moved onto it.
    const Ref<Node> target = onset.rest(seen);
    if (std::exchange(_pickTarget, target) != target) _3dPickTimer = 0;
    _3dPickTimer = target ? clamp01(_3dPickTimer + 0.5f * Time::delta()) : 0;
    GazeProgress->setFillAmount(_3dPickTimer);
    if (_3dPickTimer < 1) return;
    _3dPickTimer = 0;
    // A second pick of it waits until the gaze moves onto it again: a picked model mostly stays where the eyes rest.
    onset.reset();
    GazeOnset::chose(*target);
    JEventHandler::ExecuteEvent("OnEvent_3DPicking", target);
}

void PelzoHmdModeSelection::OnClick_3DMode() {
    PelzoVRManager::Instance->DisableVR();
    choose(eHmdMode::Mode3D, CanvasMode::Camera, 2);
}

void PelzoHmdModeSelection::OnClick_HmdMode() {
    PelzoVRManager::Instance->EnableVR();
    choose(eHmdMode::ModeHmd, CanvasMode::World, -1);
}

void PelzoHmdModeSelection::choose(eHmdMode mode, CanvasMode canvasMode, int sortingOrder) {
    JSoundManager::Instance->PlayEffect("Button 1", 0.6f);
    HmdMode = mode;
    const Ref<Canvas> canvas = node().getInParent<Canvas>();
    canvas->setMode(canvasMode);
    canvas->sortingOrder = sortingOrder;
}

void GyroCamera::wake() {
    Instance = this;
    CameraOriginRotY = node().localEuler().y;
    JCacheTransform::Add(node());
    if (!Gyroscope::isSupported() || gyro_off_force) return;
    Gyroscope::enabled = true;
    Application::setTargetFrameRate(60);
    // The viewer's own tracking on top of ours would turn the view twice as far as the head.
    if (const Ref<Camera> camera = node().get<Camera>()) Stereo::setHeadTracking(camera, false);
}

void GyroCamera::ResetCamera() {
    node().parent()->setRotation(Quat::identity);
    JCacheTransform::Reset(node());
    // The gyroscope turns the view only by as much as the device turns. A view levelled under a bowed head would stay
    // bowed from it, so that each choice at the menu below would ask a deeper bow and a level head would face the sky:
    // the heading starts again ahead, and the tilt stays the head's.
    if (Gyroscope::isSupported() && Gyroscope::enabled) {
        const Vec3 gravity = Accelerometer::gravity().normalized();
        node().rotate({-toDegrees(std::asin(std::clamp(gravity.z, -1.0f, 1.0f))), 0, 0});
    }
}

void GyroCamera::update() {
    if (Gyroscope::isSupported()) {
        // Radians a second, used as degrees a frame: about right at 60 frames a second.
        const Vec3 rate = Gyroscope::rotationRate();
        node().parent()->rotate({0, -rate.y, 0});
        node().rotate({-rate.x, 0, 0});
        return;
    }
    const Vec2 turn = (Input::mousePosition() - _lastMousePosition) * 0.08f;
    _lastMousePosition = Input::mousePosition();
    if (Input::mouseHeld() && !Input::mouseDown()) node().setLocalEuler(node().localEuler() + Vec3(-turn.y, turn.x, 0));
}

}  // namespace vq::app::phase_scene
