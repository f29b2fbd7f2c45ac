#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/murals.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e152002104 {

VQ_VIDEO_LOBBY_NAMES()

enum class ContentStates { INTRO, LOBBY, COMPLETED_ALL };
enum class CameraType { Lobby, Inside };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The state machine, and the mural, wall or pin entered last.
class Main : public Singleton<Main, MainOf<ContentStates>>, public video_lobby::MuralHome {
public:
    enum class CAMERA_TYPE { AR };

    bool EnableGizmoLine = true;  ///< drawing aid of the scene's author; nothing reads it here
    Ref<Node> FirstPosPin;

    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    void QuitApplication() { ExitController::Instance()->ApplicationExit(); }
    void SetCamera(CAMERA_TYPE type) { logInfo("*** [ Main ] SetCamera : " + enumName(type)); }
    /// Colours the renderer of the object's child "pin".
    void SetColor_ZoomBtn(Ref<Node> zoomBtn, Color color);

private:
    void wake() override;
    void start() override;
    void onDestroy() override {
        Ar::setVideoBackground(true);
        MainOf::onDestroy();
    }

    VQ_EXPOSE(Main, EnableGizmoLine, FirstPosPin, QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }

/// The handheld view turns with the device; the camera rig flies by gaze.
class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    Ref<Node> ARCamera, ARCamRig;
    int previousCamNum = -1;

    VRControl() {
        stereoAtStart = StereoAtStart::Off;
        hidesPointerAtStart = false;
        initialCamera = int(CameraType::Lobby);
    }

    void SwitchCamera(int cameraNum) override;
    void MoveCamera(Ref<Node> camTr, Vec3 moveTo, float duration, Callback<> onComplete = {}) {
        video_lobby::moveCamera(camTr, moveTo, duration, onComplete);
    }
    void RotateCamera(Ref<Node> camTr, Vec3 rotateEndValue, float duration, Callback<> onComplete = {}) {
        video_lobby::rotateCamera(camTr, rotateEndValue, duration, onComplete);
    }

private:
    /// Switches the engine's stereo on until the first frame.
    void wake() override;

    VQ_EXPOSE(VRControl, ARCamera, ARCamRig)
};

inline VRControl& vr() { return *VRControl::Instance(); }

class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::ModeCanvas> {
public:
    void InitGlobalButtons();

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The hall's own gaze targets: pins that carry the camera, and the exit.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby> {
public:
    List<Ref<Node>> btn_gazes;
    Ref<Node> Camera;

    void OnGazeButtonClicked(Ref<Node> object);

private:
    void wake() override;

    VQ_EXPOSE(UI_VR_Lobby, btn_gazes, Camera)
};

/// The exit that stays below the view.
class CameraCtrl : public Component {
public:
    Ref<Node> BtnApplicationQuit;

    void OnGazeButtonClicked(Ref<Node> object);

private:
    void wake() override;

    VQ_EXPOSE(CameraCtrl, BtnApplicationQuit)
};

}  // namespace vq::app::e152002104
