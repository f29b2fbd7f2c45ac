#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/tour.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e131002096 {

VQ_VIDEO_LOBBY_NAMES()
using video_lobby::GazeScreen;

enum class ContentStates { INTRO, LOBBY, MAP, PLAY_OJH, MAP_CCD_ULVO, PLAY_CCD, PLAY_MORRAT, MISSION_COMPLETED };
/// The spot that the navigation map marks.
enum class ContentsMapPos { NONE, OJH, MRS, OJ, CCD, ULVO, MORRAT, ALL };
/// One mission for each description item.
enum class ContentsMssion { DES_OJH, DES_MRS, DES_OJ, DES_CCD_1, DES_CCD_2, DES_ULVO, DES_MORRAT, MAX_COUNT };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The state machine and the record of the items opened.
class Main : public Singleton<Main, video_lobby::TourMain<ContentStates>> {
public:
    static constexpr const char* ZOOM_BTN_NAME_PREFIX = "ZoomBtn";

    e131002096::ContentsMapPos ContentsMapPos = e131002096::ContentsMapPos::ALL;
    bool IsContentsEnd = false;
    bool IsContentsMissionCompleted = false;
    ContentsMssion CurrentContentsMssion = ContentsMssion::DES_OJH;

    void AddCompletedContentsMission(ContentsMssion mission);
    bool IsCompletedContentsMission(ContentsMssion mission) const {
        return _completedContentsMission.contains(mission);
    }
    bool IsCompletedContentsMissionAll() const {
        return _completedContentsMission.size() == int(ContentsMssion::MAX_COUNT);
    }
    void DeleteCompletedContentsMission(ContentsMssion mission) { _completedContentsMission.remove(mission); }
    void ClearCompletedContentsMission() { _completedContentsMission.clear(); }
    void SetContentsEnd() { IsContentsEnd = true; }
    void ResetCurrentContentsMission() { CurrentContentsMssion = ContentsMssion::MAX_COUNT; }
    /// When every video is in storage: the title, and its start button a second later.
    void EndVideoCheck();

private:
    video_lobby::MissionRecord<ContentsMssion> _completedContentsMission;

    VQ_EXPOSE(Main, m_DownloadManager, EndVideoCheck, QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }

/// Fixed rigs; the lobby hands the screens over to gaze.
class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    enum class CameraType { Lobby, Inside };

    Ref<Node> lobbyCamera, insideCamera;
    int CurrentSubState = 0;

    VRControl() {
        stereoAtStart = StereoAtStart::Off;
        hidesPointerAtStart = false;
        gyroWarmUp = 0.1f;
    }

    VQ_EXPOSE(VRControl, lobbyCamera, insideCamera)
};

inline VRControl& vr() { return *VRControl::Instance(); }

class UIControl : public Singleton<UIControl> {
public:
    Ref<Node> UI_VR_Lobby, UI_Canvas_2D, UI_VR_MAP, UI_VR_PLAY_OJH, UI_VR_MAP_CCD_ULVO, UI_VR_PLAY_CCD,
        UI_VR_PLAY_MORRAT, UI_VR_MISSION_COMPLETED, UI_VR_Descriptions, UI_VR_Global_Buttons;

    void SetActive_Canvas2D(bool isActive) {
        logInfo("*** [UIControl] SetActive_Canvas2D : " + String(isActive ? "True" : "False"));
    }
    /// The screen of the present state, and the global buttons.
    void SetActive_CanvasVR();
    void ApplicationExit() { Application::quit(); }

private:
    VQ_EXPOSE(UIControl, UI_VR_Lobby, UI_Canvas_2D, UI_VR_MAP, UI_VR_PLAY_OJH, UI_VR_MAP_CCD_ULVO, UI_VR_PLAY_CCD,
              UI_VR_PLAY_MORRAT, UI_VR_MISSION_COMPLETED, UI_VR_Descriptions, UI_VR_Global_Buttons)
};

inline UIControl& ui() { return *UIControl::Instance(); }

/// The exit, and the way back to the map or the sub-map.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::UI_VR_Global_Buttons> {
public:
    Ref<Node> Btn_Exit, Btn_GoFirst, Btn_GoBefore;

    void OnGazeButtonClicked(String name) override;

private:
    void wake() override;
    List<Ref<Node>> shownNow() const override;

    VQ_EXPOSE(UI_VR_Global_Buttons, Btn_Exit, Btn_GoFirst, Btn_GoBefore)
};

inline void showGlobalButtons() { UI_VR_Global_Buttons::Instance()->ShowGlobalButtons(); }
inline void hideGlobalButtons() { UI_VR_Global_Buttons::Instance()->HideGlobalButtons(); }

/// Plays each state's 360 video round the viewer.
class Models : public Singleton<Models, video_lobby::VideoModels> {
public:
    List<Ref<Node>> gazeObjects;
    List<Shared<VideoClip>> VideoClips;

    void OnGazeObjectClick(String /*name*/) { playClick(); }
    void ChangeVideo() { PlayVideoAt(GetVideoUrl()); }
    /// The path of the present state's file.
    static String GetVideoUrl();

private:
    void wake() override;

    VQ_EXPOSE(Models, gazeObjects, VideoClips, OnGazeObjectClick)
};

inline Models& models() { return *Models::Instance(); }

/// The start screens, the pavilion's title, the navigation map and the money.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::TourCanvas> {
public:
    Ref<Node> UI_Ccd_Title, Pin_Ojh, Pin_Mrs, Pin_Oj, Pin_Ccd, Pin_Ulvo, Pin_Morrat;

    void ShowNavi();
    void ShowNaviPin(ContentsMapPos pos);
    void InitGlobalButtons();

private:
    void wake() override;
    void onModeChosen(bool isHMD) override;

    VQ_EXPOSE(UI_Canvas_2D, UI_Ccd_Title, Pin_Ojh, Pin_Mrs, Pin_Oj, Pin_Ccd, Pin_Ulvo, Pin_Morrat)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// Clouds that part over the lobby, and then the map.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby, video_lobby::CloudLobby> {
public:
    void ShowCloud();

private:
    VQ_EXPOSE(UI_VR_Lobby)
};

/// The map: its zoom buttons lead to the places, and turn red once their items are opened.
class UI_VR_Map : public Singleton<UI_VR_Map, GazeScreen> {
public:
    void ShowZoomButtons() override;
    void OnGazeButtonClicked(String name) override;
    void movePoint(ContentStates state);

private:
    VQ_EXPOSE(UI_VR_Map)
};

class UI_VR_MAP_CCD_ULVO : public Singleton<UI_VR_MAP_CCD_ULVO, GazeScreen> {
public:
    void OnGazeButtonClicked(String name) override;

private:
    VQ_EXPOSE(UI_VR_MAP_CCD_ULVO)
};

class UI_VR_PLAY_OJH : public Singleton<UI_VR_PLAY_OJH, GazeScreen> {
public:
    void OnGazeButtonClicked(String name) override;

private:
    VQ_EXPOSE(UI_VR_PLAY_OJH)
};

class UI_VR_PLAY_CCD : public Singleton<UI_VR_PLAY_CCD, GazeScreen> {
public:
    void OnGazeButtonClicked(String name) override;

private:
    VQ_EXPOSE(UI_VR_PLAY_CCD)
};

class UI_VR_PLAY_MORRAT : public Singleton<UI_VR_PLAY_MORRAT, GazeScreen> {
public:
    void OnGazeButtonClicked(String name) override;

private:
    VQ_EXPOSE(UI_VR_PLAY_MORRAT)
};

/// The seven items over the places: five pages with a narration and a sound button each, and two animations.
class UI_VR_Descriptions : public Singleton<UI_VR_Descriptions, video_lobby::DescriptionPages> {
public:
    Ref<Node> Menus, Des_Ojh, Des_Mrs, Des_Oj, Des_Ulvo, Des_Morrat, Ani_Ccd_1, Ani_Ccd_2;

    void ShowDescription(ContentsMssion mission);
    void HideDescription() override { hide(Menus, Ani_Ccd_1, Ani_Ccd_2); }
    void CloseMissionDescription() override;
    void movePoint(ContentStates state);

private:
    void wake() override;
    int openMission() const override { return int(main().CurrentContentsMssion); }

    VQ_EXPOSE(UI_VR_Descriptions, Menus, Des_Ojh, Des_Mrs, Des_Oj, Des_Ulvo, Des_Morrat, Ani_Ccd_1, Ani_Ccd_2)
};

/// Two cards of the persons on the money, each turned by the gaze button under it.
class UI_VR_MISSION_COMPLETED : public Singleton<UI_VR_MISSION_COMPLETED> {
public:
    List<Ref<Node>> btn_gazes;
    bool IsFront_FlipUI_Ulvo_Des = true, IsFront_FlipUI_Morrat_Des = true;
    Ref<Node> FlipUI_Ulvo_Des, Img_Ulvo_Front, Img_Ulvo_Back, Btn_Flip_Ulvo;
    Ref<Node> FlipUI_Morrat_Des, Img_Morrat_Front, Img_Morrat_Back, Btn_Flip_Morrat;

    void OnGazeButtonClicked(String name);

private:
    void wake() override;

    VQ_EXPOSE(UI_VR_MISSION_COMPLETED, btn_gazes, FlipUI_Ulvo_Des, Img_Ulvo_Front, Img_Ulvo_Back, Btn_Flip_Ulvo,
              FlipUI_Morrat_Des, Img_Morrat_Front, Img_Morrat_Back, Btn_Flip_Morrat, OnGazeButtonClicked)
};

}  // namespace vq::app::e131002096
