#pragma once

// What the grade 3 VR lessons add to the frame: the wiring of their cameras for the gaze, the handheld view that the
// device and a drag turn, and the switch to the viewer. The gaze ring, its targets and the stereo switch are the
// lobby's.
#include "frameworks/grade3_kit/kit.h"
#include "frameworks/video_lobby/motion.h"
#include "frameworks/video_lobby/vr_control.h"

namespace vq::app::grade3_kit {

using video_lobby::GyroController;
using video_lobby::SettingForVR;
using video_lobby::VizoObjectRayReceiver;
namespace ComponentInit_Extension = video_lobby::VRControl_Extension;

/// The wiring of a VR lesson. `InitComponent` gives every rig of `CamRigs` its gyro look and makes camera 0 current;
/// `SwitchCamera` then moves the gaze pointer, with its ring, before the camera of that number. Where a lesson has a
/// rig, and a light, for each camera, the switch shows that one and hides the others.
class ComponentInit : public Singleton<ComponentInit, video_lobby::VRControl> {
public:
    Ref<SettingForVR> settingForVr;
    /// The camera of the intro panels, off from the wiring on.
    Ref<Camera> mainCamera;
    /// By camera number.
    List<Ref<Camera>> reticlePointerMainCameras;
    /// By camera number; empty where the cameras share one rig.
    List<Ref<Node>> cameraRigs;
    /// By camera number, the light that is on with it; a light may serve several cameras.
    List<Ref<Node>> cameraLights;
    /// The cameras before which the pointer shows after a switch; before the others it hides. Empty: it keeps its
    /// visibility.
    List<int> pointerCameras;
    /// How far the ring reaches after the wiring, and after each switch.
    float reticleDistance = 100, switchReticleDistance = 1000;

    ComponentInit();

    void InitComponent() override;
    /// A number outside the list, or the current one, changes nothing.
    void SwitchCamera(int cameraNum) override;
    int CurrentCamera() const { return previousCamNum; }
    /// The intro's camera goes off; in the viewer the screen's touches too, as the gaze takes over.
    void StopEventSystem();
    /// Turns the viewer on, then calls back.
    void SetPlayerHDM(Callback<> callback);
    /// What a mode chooser asks of the wiring: the gaze in the viewer, with the intro's camera and the screen's touches
    /// off and `HMD_UI` three units before its camera; or the handheld view that the device turns.
    void SetVRMode();
    void SetNonVRMode();
    /// A panel that the viewer moves to three units before its camera; none unless a lesson sets one.
    Ref<Node> HMD_UI;

protected:
    void start() override;
    /// Gives the screen back to the sleep it had before the lesson.
    void onDestroy() override;

private:
    int previousCamNum = -1;
    bool screenWasKeptOn_ = true;

    VQ_EXPOSE(ComponentInit, settingForVr, mainCamera, reticlePointerMainCameras, cameraRigs, cameraLights,
              pointerCameras, reticleDistance, switchReticleDistance, InitComponent, SwitchCamera, StopEventSystem,
              SetVRMode, SetNonVRMode)
};

/// Lets a touch on the handheld screen choose the gaze target on its object, as a full ring would; in the viewer the
/// screen's touches stay off.
class ReceiverTouch : public Component, public MouseHandler {
    void onMouseClick() override;

    VQ_EXPOSE(ReceiverTouch)
};

/// Keeps its object turned as `cameraToLookAt` is turned, from its first frame on and every frame after, so that a
/// label always faces the way the camera looks; with `facesOnEnable` also when it wakes and whenever it is enabled.
class FacingLabel : public Component {
public:
    Ref<Camera> cameraToLookAt;
    bool facesOnEnable = false;

protected:
    void wake() override {
        if (facesOnEnable) face();
    }
    void onEnable() override {
        if (facesOnEnable) face();
    }
    void start() override { face(); }
    void update() override { face(); }
    void face();

private:
    VQ_EXPOSE(FacingLabel, cameraToLookAt, facesOnEnable)
};

}  // namespace vq::app::grade3_kit
