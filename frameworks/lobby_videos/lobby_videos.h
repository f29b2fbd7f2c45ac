#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

/// The lobby lessons: three buttons round the viewer, each playing one 360 video; once all three have been watched to
/// their end a fourth button opens the result. Or, with `Main.singleVideo`, one video in the quality that the pupil
/// chooses, which ends the lesson. The lessons differ only by the settings in their scenes.
namespace vq::app::lobby_videos {

VQ_VIDEO_LOBBY_NAMES()

enum class ContentStates { INTRO, LOBBY };
/// The video selector, reset when the lesson starts.
enum class VideoStates { NONE, HANTANGANG, HANGANG };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

class Main : public Singleton<Main, MainOf<ContentStates>> {
public:
    static constexpr const char* ZOOM_BTN_NAME_PREFIX = "ZoomBtn";

    /// Shown when the main object wakes, if set; else the scene shows it.
    Ref<MediaDownloadManager> m_DownloadManager;
    /// Shows the screen canvas and turns the camera picture off while the lesson runs.
    bool ownsVideoBackground = false;
    /// The lesson is its first video: the title waits for the quality choice, the lobby plays the video, and its end
    /// leaves the lesson a second later.
    bool singleVideo = false;
    VideoStates videoState = VideoStates::NONE;

    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    void InitContentsMission() {}
    /// When every video is in storage: the title, and its start button a second later.
    void EndVideoCheck();
    /// Stops the video, then leaves by the exit rule.
    void QuitApplication();

private:
    void wake() override;
    void start() override;
    /// The back key leaves as the exit buttons do.
    void update() override;
    void onDestroy() override;

    VQ_EXPOSE(Main, m_DownloadManager, ownsVideoBackground, singleVideo, ChangeContentState, EndVideoCheck,
              QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }

class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    /// The camera that `ResetInsideCameraRotation` turns upright; unset in a lesson that offers no such reset.
    Ref<Node> insideCamera;

    VRControl() { hidesPointerAtStart = false; }

    void ResetInsideCameraRotation() { video_lobby::resetInsideCameraRotation(insideCamera); }

    VQ_EXPOSE(VRControl, insideCamera, ResetInsideCameraRotation)
};

inline VRControl& vr() { return *VRControl::Instance(); }

class UIControl : public Singleton<UIControl, video_lobby::CanvasSwitch> {
public:
    Ref<Node> UI_VR_Lobby, UI_Canvas_2D, UI_VR_Global_Buttons;

    /// The lobby, in the lobby.
    void SetActive_CanvasVR() override;

private:
    VQ_EXPOSE(UIControl, UI_VR_Lobby, UI_Canvas_2D, UI_VR_Global_Buttons)
};

inline UIControl& ui() { return *UIControl::Instance(); }

/// The title, the choice of view and the exit button; and, if set, the choice of quality before the download.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D> {
public:
    /// The download that the quality choice starts; the canvas hides it until then.
    Ref<MediaDownloadManager> downloadManager;
    Ref<Node> UI_Quality, UI_Title, UI_Mode;
    /// A sign of the lobby that a mode button shows; none if unset.
    Ref<Node> UI_VR_Lobby;
    Ref<Button> btn_Start, btn_Normal, btn_HMD, btn_Exit, btn_Low, btn_High;
    Ref<Node> UI_Navi, Pin_East, Pin_West, Pin_South;
    List<Ref<Node>> UI_Navi_Pin_List;
    /// Seconds from the handheld choice to the lobby, for the view to settle.
    float normalDelay = 0;

    void ShowNavi(int /*index*/) {}
    void HideNavi() {
        if (UI_Navi) hide(UI_Navi);
    }
    void ShowNaviPinAll() {}
    void HideNaviPinAll() { hide(UI_Navi_Pin_List); }
    void InitNaviPinList() {}

private:
    void wake() override;
    /// Gives the first video the quality's ending, "_normal.mp4" or "_high.mp4", and fetches the videos.
    void chooseQuality(const String& ending);
    void chooseMode(bool isHMD);

    VQ_EXPOSE(UI_Canvas_2D, downloadManager, UI_Quality, UI_Title, UI_Mode, UI_VR_Lobby, btn_Start, btn_Normal, btn_HMD,
              btn_Exit, btn_Low, btn_High, UI_Navi, Pin_East, Pin_West, Pin_South, normalDelay, HideNaviPinAll)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The exit, and the way back to the lobby during a video.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::TourGlobalButtons> {
public:
    /// With `Main.singleVideo`, how far `Btn_GoBefore` takes the video back; `Btn_GoFirst` takes it to its start.
    float stepBackSeconds = 10;

    void OnGazeButtonClicked(String name) override;

private:
    List<Ref<Node>> shownNow() const override { return {Btn_Exit}; }

    VQ_EXPOSE(UI_VR_Global_Buttons, stepBackSeconds)
};

/// Plays a lobby button's video round the viewer; at its end the button is marked and the lobby comes back.
class Models : public Singleton<Models, video_lobby::VideoModels> {
public:
    List<Ref<Node>> gazeObjects;
    /// The video of each lobby button, in button order; when empty, the download's list.
    List<String> videoFiles;
    /// Registers `gazeObjects` when it wakes; else `OnGaze` does.
    bool registersAtWake = true;

    void ChangeVideo(int index);
    String GetVideoUrl(int index) const;
    /// Stops it and lets its picture go.
    void StopVideo();
    void OnGaze();
    void OnGazeObjectClick(String name);

protected:
    void OnMovieFinished(Ref<VideoPlayer> player) override;

private:
    void wake() override;
    void onDestroy() override;

    VQ_EXPOSE(Models, gazeObjects, videoFiles, registersAtWake, OnGaze, OnGazeObjectClick)
};

inline Models& models() { return *Models::Instance(); }

/// The video buttons "bt1" to "bt3" with their check marks, the result button "bt4" and the result's "BtClose".
class UI_VR_Lobby : public Singleton<UI_VR_Lobby> {
public:
    List<Ref<Node>> btn_gazes, btn_gazes_check;
    Ref<Node> UI_Lobby, UI_Intro, UI_Result;
    int selectIndex = -1;
    std::array<bool, 3> isClear{};
    List<Vec3> cameraPlace;
    bool isStart = false, isEnd = false;

    /// The lobby's narrations: the first one, the one once all videos are watched, and the result's, if any.
    String firstNarration, closingNarration, resultNarration;

    void ShowIntro();
    void HideIntro();
    void ShowBt();
    void HideBt();
    void onGazeCollider();
    void OnGazeButtonClicked(String name);

private:
    void wake() override;

    VQ_EXPOSE(UI_VR_Lobby, btn_gazes, btn_gazes_check, UI_Lobby, UI_Intro, UI_Result, cameraPlace, firstNarration,
              closingNarration, resultNarration, ShowIntro, OnGazeButtonClicked)
};

inline UI_VR_Lobby& lobby() { return *UI_VR_Lobby::Instance(); }

}  // namespace vq::app::lobby_videos
