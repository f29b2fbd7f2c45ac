/*
 * Wires a VR lesson's cameras, gaze pointer and screen settings, then carries them from view to
 * view. The mode setters set the viewer flag first, because `InitComponent` and `StopEventSystem`
 * read it to choose how rigs turn and whether touches stay on. `SwitchCamera` remembers its last
 * number, so a repeated switch leaves the scene as it is.
 */
#include "frameworks/grade3_kit/vr_kit.h"

namespace vq::app::grade3_kit {

ComponentInit::ComponentInit() {
    stereoAtStart = StereoAtStart::Off;
    gyroOnEveryPlatform = true;  // the handheld view turns with a drag where there is no gyroscope
    gyroWarmUp = 0.1f;
}

void ComponentInit::start() {
    logInfo("*** [ ComponentInit ] " + std::to_string(Time::now()));
    video_lobby::VRControl::start();
    // Read before the screen is kept on: read afterwards it would be true every time, and
    // `onDestroy` would never give the sleep back.
    screenWasKeptOn_ = Device::isScreenKeptOn();
    Device::keepScreenOn();
}

void ComponentInit::onDestroy() {
    // The flag starts as true, so an object destroyed before its `start` leaves the screen's
    // setting alone.
    if (!screenWasKeptOn_) Device::letScreenSleep();
}

void ComponentInit::InitComponent() {
    logInfo("*** [ ComponentInit ] InitComponent");
    // In the viewer the head turns each camera: a rig above one does not turn with the device as well, which would
    // turn the view twice as far as the head and leave it turned aside when the head comes back to rest.
    if (IsModeHmd()) {
        gyroFollowsDragOnly = true;
        // Rigs that were wired on the screen earlier already hold controllers, so those are
        // changed one by one as well.
        for (const Ref<Node>& rig : CamRigs) {
            if (!rig) continue;
            for (const Ref<video_lobby::GyroController>& gyro : rig->getAll<video_lobby::GyroController>())
                gyro->followsDragOnly = true;
        }
    }
    if (gazeControl) gazeControl->Max_Ray_Distance = reticleDistance;
    initialCamera = 0;
    video_lobby::VRControl::InitComponent();
}

void ComponentInit::SwitchCamera(int cameraNum) {
    if (cameraNum < 0 || cameraNum >= reticlePointerMainCameras.size()) return;
    const Ref<Camera> camera = reticlePointerMainCameras[cameraNum];
    logInfo("*** [ SwitchCamera ] " + (camera ? camera->node().name() : String()));
    if (cameraNum == previousCamNum) return;
    // Hidden first and shown again at the end if the new camera is listed: with [0, 1], going from
    // 0 to 2 leaves it hidden.
    if (!pointerCameras.empty()) GazePointerVisible(false);
    for (int index = 0; index < cameraRigs.size(); ++index) {
        if (cameraRigs[index]) cameraRigs[index]->setActive(index == cameraNum);
    }
    if (cameraNum < cameraLights.size()) {
        for (const Ref<Node> light : cameraLights) {
            // Compares the lights themselves, not their places: with [Room, Room, Lamp] and camera
            // 0, comparing places would turn Room off again at place 1.
            if (light) light->setActive(light == cameraLights[cameraNum]);
        }
    }
    // Set before the null check, so an empty entry still becomes the current number once its rig
    // and light are switched.
    previousCamNum = cameraNum;
    if (!camera) return;
    logInfo("*** [ SwitchCamera ] reticlePointer : " + camera->node().name());
    if (gazeControl) gazeControl->Max_Ray_Distance = switchReticleDistance;
    if (gazePointer) gazePointer->attachTo(camera->node());
    if (pointerCameras.contains(cameraNum)) GazePointerVisible(true);
}

void ComponentInit::StopEventSystem() {
    if (mainCamera) mainCamera->node().hide();
    if (IsModeHmd()) hide(eventSystem);
}

void ComponentInit::SetPlayerHDM(Callback<> callback) {
    // The mode is set before the viewer starts, so wiring done ahead of the callback already
    // follows the viewer's rules.
    SetModeHMD(true);
    settingForVr->StartHMD(std::move(callback));
}

void ComponentInit::SetVRMode() {
    SetModeHMD(true);
    InitComponent();
    StopEventSystem();
    if (!HMD_UI) return;
    const Vec3 position = HMD_UI->localPosition();
    HMD_UI->setLocalPosition(Vec3(position.x, position.y, 3));
}

void ComponentInit::SetNonVRMode() {
    SetModeHMD(false);
    InitComponent();
}

void ReceiverTouch::onMouseClick() {
    const Ref<ComponentInit> wiring = findComponent<ComponentInit>();
    if (wiring && wiring->IsModeHmd()) return;
    const Ref<VizoObjectRayReceiver> receiver = node().get<VizoObjectRayReceiver>();
    if (receiver && receiver->interactable) receiver->onClick();
}

void FacingLabel::face() {
    // Copies the camera's rotation and ignores its position, so the label stays parallel to the
    // picture even at its edge.
    if (cameraToLookAt) node().setRotation(cameraToLookAt->node().rotation());
}

}  // namespace vq::app::grade3_kit
