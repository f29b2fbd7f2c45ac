#pragma once

#include "frameworks/state_lesson/lesson_main.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::video_lobby {

/// One place of a lobby: its gaze button's name, where the camera flies before its video, and the video.
struct LobbyRegion {
    String name;
    Vec3 cameraPlace;
    String file;
};

/// The screen canvas of a lobby: the title, the mode choice, and the navigation bar that marks the region playing.
/// A lesson fills `UI_Navi_Pin_List` in region order in its `wake` before this one's.
class RegionCanvas : public Singleton<RegionCanvas> {
public:
    Ref<Node> UI_Title, UI_Mode;
    Ref<Button> btn_Start, btn_Normal, btn_HMD;
    Ref<Node> UI_Navi;
    List<Ref<Node>> UI_Navi_Pin_List;

    /// The title, and its start button a second later.
    void IntroAni();
    /// The bar with the pin of `index` alone, or with none for -1.
    void ShowNavi(int index);
    void HideNavi() { hide(UI_Navi); }
    void ShowNaviPinAll() { show(UI_Navi_Pin_List); }
    void HideNaviPinAll() { hide(UI_Navi_Pin_List); }

protected:
    /// Start opens the mode choice; either mode enters `LOBBY`.
    void wake() override;

private:
    VQ_EXPOSE(RegionCanvas, UI_Title, UI_Mode, btn_Start, btn_Normal, btn_HMD, UI_Navi, IntroAni)
};

/// A lobby of gaze buttons, one per region in the order of `regions`. Choosing one parts the clouds, flies the camera
/// to the region and plays its video round the viewer; the video's end marks the region as seen, and the lobby shows
/// the seen regions' marks. Lists of the scene shorter than `regions` are logged, and a missing entry is none.
class RegionLobby : public Singleton<RegionLobby> {
public:
    List<Ref<Node>> btn_gazes;
    Ref<Node> Cloud, Cloud_1, Cloud_2, Cloud_3, Cloud_4, Gaze, Gdo;
    Ref<Node> selectObject;  ///< the button flown to; none while waiting and while playing
    int selectIndex = -1;
    List<bool> isClear;
    List<Vec3> cameraPlace;

    // Where lessons differ.
    List<LobbyRegion> regions;
    bool isEntered = false;             ///< the state is `LOBBY`
    bool preparesDuringFlight = false;  ///< the video loads while the camera flies

    /// The lobby opens or comes back: the video stops and the buttons wait for a choice.
    void ShowIntro();
    /// Clears the lobby for playing.
    void HideIntro();
    void ShowBt();
    void HideBt();
    void OnGazeButtonClicked(String name);
    /// The clouds part and the camera flies to the chosen region, whose video then plays.
    void ShowCloud(String name = {});
    /// The video has ended: the region is seen, and the lobby comes back 1.5 s later.
    void RegionFinished();
    /// The file of a region; "" outside the table.
    String fileOf(int index) const { return regions.hasIndex(index) ? regions[index].file : ""; }

protected:
    void wake() override;
    /// What shows a region as seen, in region order: a description or a success mark.
    virtual List<Ref<Node>> seenMarks() const { return {}; }
    /// The lobby is back, waiting for a choice.
    virtual void onShownAgain() {}
    /// The entry of a region in a list of the scene, or none.
    Ref<Node> entry(const List<Ref<Node>>& list, int index, StringView what) const;

private:
    Ref<Node> goFirstButton() const;

    VQ_EXPOSE(RegionLobby, btn_gazes, Cloud, Cloud_1, Cloud_2, Cloud_3, Cloud_4, Gaze, Gdo, OnGazeButtonClicked)
};

/// The viewing modes of a lobby lesson: stereo from the first frame, the gyroscope only in the handheld view.
class RegionVRControl : public Singleton<RegionVRControl, VRControl> {
public:
    Ref<Node> lobbyCamera, insideCamera;
    int previousCamNum = -1;
    int CurrentSubState = 0;

    RegionVRControl() { hidesPointerAtStart = false; }

    /// Turns the inside camera upright, keeping its heading, in a second.
    void ResetInsideCameraRotation();

private:
    VQ_EXPOSE(RegionVRControl, lobbyCamera, insideCamera)
};

/// The two canvases of a lobby lesson.
class RegionUIControl : public Singleton<RegionUIControl> {
public:
    Ref<Node> UI_VR_Lobby, UI_Canvas_2D;

    void SetActive_Canvas2D(bool isActive);
    /// The lobby, once the lobby is the state.
    void SetActive_CanvasVR();
    void ApplicationExit() { Application::quit(); }

private:
    VQ_EXPOSE(RegionUIControl, UI_VR_Lobby, UI_Canvas_2D)
};

/// The videos of a lobby: its end marks the region as seen. `gazeObjects` only click.
class RegionModels : public Singleton<RegionModels, VideoModels> {
public:
    List<Ref<Node>> gazeObjects;
    List<Shared<VideoClip>> VideoClips;  ///< only logged; the videos play from the download's folder

    void OnGazeObjectClick(String name);
    void PrepareVideo(int index) { VideoModels::PrepareVideo(RegionLobby::Instance()->fileOf(index)); }
    void ChangeVideo(int index) { PlayVideoAt(GetVideoUrl(index)); }
    /// The path of a region's file; "" for no region.
    static String GetVideoUrl(int index);

protected:
    void wake() override;
    void OnMovieFinished(Ref<VideoPlayer> player) override;

private:
    VQ_EXPOSE(RegionModels, gazeObjects, VideoClips, OnGazeObjectClick)
};

/// The exit, the way back to the lobby, and a button that only clicks.
class RegionGlobalButtons : public Singleton<RegionGlobalButtons, UI_VR_Global_Buttons> {
public:
    Ref<Node> Btn_Exit, Btn_GoFirst, Btn_GoBefore;

    void OnGazeButtonClicked(String name) override;

protected:
    void wake() override;
    List<Ref<Node>> shownNow() const override { return {Btn_Exit}; }

private:
    VQ_EXPOSE(RegionGlobalButtons, Btn_Exit, Btn_GoFirst, Btn_GoBefore)
};

/// The states of a lobby lesson: `INTRO` until a mode is chosen, then `LOBBY` to the end.
enum class LobbyStates { INTRO, LOBBY };

/// The main object of a lobby lesson: its download gate opens the title, and its machine runs over `LobbyStates`.
class RegionMain : public Singleton<RegionMain, state_lesson::MainOf<LobbyStates>> {
public:
    Ref<MediaDownloadManager> m_DownloadManager;

    void ChangeContentState(LobbyStates state) { StateMachine()->ChangeState(state); }
    LobbyStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    void InitContentsMission() {}
    /// When every video is in storage: the title, and its start button a second later.
    void EndVideoCheck();
    void QuitApplication();

protected:
    /// Switches the download on, so that it runs even when the scene leaves it off.
    void wake() override;
    void start() override;

private:
    VQ_EXPOSE(RegionMain, m_DownloadManager, EndVideoCheck, QuitApplication)
};

}  // namespace vq::app::video_lobby
