#pragma once

#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/region_lobby.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e151002102 {

using namespace state_lesson;
using video_lobby::ExitController;
using video_lobby::MediaDownloadManager;
using video_lobby::SoundManager;
using video_lobby::Timer;
namespace VRControl_Extension = video_lobby::VRControl_Extension;

enum class ContentStates { INTRO, LOBBY };
enum class VideoStates { NONE, HANTANGANG, HANGANG };
enum class CameraType { Lobby, Inside };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The download gate and the state machine.
class Main : public Singleton<Main, MainOf<ContentStates>> {
public:
    static constexpr const char* ZOOM_BTN_NAME_PREFIX = "ZoomBtn";

    Ref<MediaDownloadManager> m_DownloadManager;
    bool AddCameraGyro = false;
    VideoStates videoState = VideoStates::NONE;

    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    void InitContentsMission() {}
    /// When every video is in storage: the title, and its start button a second later.
    void EndVideoCheck();
    void QuitApplication() { ExitController::Instance()->ApplicationExit(); }

private:
    void wake() override;
    void start() override;

    VQ_EXPOSE(Main, m_DownloadManager, AddCameraGyro, EndVideoCheck, QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }

/// Stereo from the first frame; the gyroscope only in the handheld view.
class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    Ref<Node> lobbyCamera, insideCamera;
    int previousCamNum = -1;
    int CurrentSubState = 0;

    VRControl() { hidesPointerAtStart = false; }

    /// Turns the inside camera upright, keeping its heading, in a second.
    void ResetInsideCameraRotation();

    VQ_EXPOSE(VRControl, lobbyCamera, insideCamera)
};

inline VRControl& vr() { return *VRControl::Instance(); }

class UIControl : public Singleton<UIControl> {
public:
    Ref<Node> UI_VR_Lobby, UI_Canvas_2D;

    void SetActive_Canvas2D(bool isActive) {
        logInfo("*** [UIControl] SetActive_Canvas2D : " + String(isActive ? "True" : "False"));
    }
    /// The lobby, while the lobby is the state.
    void SetActive_CanvasVR();
    void ApplicationExit() { Application::quit(); }

private:
    VQ_EXPOSE(UIControl, UI_VR_Lobby, UI_Canvas_2D)
};

inline UIControl& ui() { return *UIControl::Instance(); }

/// The title, the mode, and the navigation bar with the pin of the coast being played.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::RegionCanvas> {
public:
    Ref<Node> UI_Map_Title, UI_Ccd_Title;
    Ref<Button> btn_Exit;
    Ref<Node> Pin_East, Pin_West, Pin_South;

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D, UI_Map_Title, UI_Ccd_Title, btn_Exit, Pin_East, Pin_West, Pin_South)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The three coast buttons over the clouds, and the descriptions of the coasts seen. A welcome narration plays at
/// the first opening, and a closing one once every coast has been seen.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby, video_lobby::RegionLobby> {
public:
    List<Ref<Node>> Description;
    bool isStart = false, isEnd = false;

    UI_VR_Lobby() {
        regions = {
            {"east", {-2.07f, -3.6f, 11}, "e151002102_east.mp4"},
            {"west", {6.63f, -0.01f, 9}, "e151002102_west.mp4"},
            {"south", {0.01f, -8.28f, 10}, "e151002102_south.mp4"},
        };
    }

private:
    List<Ref<Node>> seenMarks() const override { return Description; }
    void onShownAgain() override;

    VQ_EXPOSE(UI_VR_Lobby, Description)
};

inline UI_VR_Lobby& lobby() { return *UI_VR_Lobby::Instance(); }

/// The exit, the way back to the lobby, and a button that only clicks.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::UI_VR_Global_Buttons> {
public:
    Ref<Node> Btn_Exit, Btn_GoFirst, Btn_GoBefore;

    void OnGazeButtonClicked(String name) override;

private:
    void wake() override;
    List<Ref<Node>> shownNow() const override { return {Btn_Exit}; }

    VQ_EXPOSE(UI_VR_Global_Buttons, Btn_Exit, Btn_GoFirst, Btn_GoBefore)
};

/// Plays a coast's video round the viewer; its end marks the coast as seen.
class Models : public Singleton<Models, video_lobby::VideoModels> {
public:
    List<Ref<Node>> gazeObjects;
    List<Shared<VideoClip>> VideoClips;

    void OnGazeObjectClick(String name);
    void ChangeVideo(int index) { PlayVideoAt(GetVideoUrl(index)); }
    /// The path of a coast's file; "" for no coast.
    static String GetVideoUrl(int index);

protected:
    void OnMovieFinished(Ref<VideoPlayer> player) override;

private:
    void wake() override;

    VQ_EXPOSE(Models, gazeObjects, VideoClips, OnGazeObjectClick)
};

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e151002102
