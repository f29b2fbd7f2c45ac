#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/tour.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e141002099 {

VQ_VIDEO_LOBBY_NAMES()
using video_lobby::GazeScreen;

enum class ContentStates {
    INTRO,
    LOBBY,
    MAP,
    PLAY_RINDO,
    PLAY_GAN,
    PLAY_CHUK,
    PLAY_SOO,
    PLAY_HYUN,
    PLAY_ILSUNG,
    PLAY_HON,
    PLAY_AHNG,
    MISSION_COMPLETED
};
/// One mission for each description; `MAX_COUNT` also stands for none open.
enum class ContentsMssion {
    RINDO,
    GAN,
    CHUK,
    CHUK_AIRPLANE,
    SOO,
    SOO_AIRPLANE,
    HYUN,
    ILSUNG,
    HON,
    HON_AIRPLANE,
    AHNG,
    AHNG_AIRPLANE,
    MAX_COUNT
};
/// The stop that the navigation map marks.
enum class ContentsMapPos { NONE, RINDO, GAN, CHUK, SOO, HYUN, ILSUNG, HON, AHNG, ALL };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The state machine, the stop on view and the descriptions opened; the completion comes once a run.
class Main : public Singleton<Main, video_lobby::TourMain<ContentStates>>,
             public video_lobby::TourMissions<ContentsMssion> {
public:
    static constexpr const char* ZOOM_BTN_NAME_PREFIX = "ZoomBtn";

    e141002099::ContentsMapPos ContentsMapPos = e141002099::ContentsMapPos::ALL;
    bool IsContentsEnd = false;

    Main() { CurrentContentsMssion = ContentsMssion::MAX_COUNT; }

    void SetContentsEnd() { IsContentsEnd = true; }
    /// When every video is in storage: the title, and its start button a second later.
    void EndVideoCheck();

    VQ_EXPOSE(Main, m_DownloadManager, EndVideoCheck, QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }

class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    enum class CameraType { Lobby, Inside };

    Ref<Node> insideCamera;
    int CurrentSubState = 0;

    VRControl() {
        stereoAtStart = StereoAtStart::Off;
        hidesPointerAtStart = false;
    }

    void ResetInsideCameraRotation() { video_lobby::resetInsideCameraRotation(insideCamera); }

    VQ_EXPOSE(VRControl, insideCamera, ResetInsideCameraRotation)
};

inline VRControl& vr() { return *VRControl::Instance(); }

class UIControl : public Singleton<UIControl, video_lobby::CanvasSwitch> {
public:
    Ref<Node> UI_VR_Lobby, UI_Canvas_2D, UI_VR_MAP, UI_VR_Descriptions, UI_VR_Global_Buttons, UI_VR_MISSION_COMPLETED;

    /// The global buttons and the descriptions on, the lobby and the map off.
    void SetActive_CanvasVR() override;

private:
    VQ_EXPOSE(UIControl, UI_VR_Lobby, UI_Canvas_2D, UI_VR_MAP, UI_VR_Descriptions, UI_VR_Global_Buttons,
              UI_VR_MISSION_COMPLETED)
};

inline UIControl& ui() { return *UIControl::Instance(); }

/// The start screens, and the navigation map with a pin for each stop.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D, video_lobby::TourCanvas> {
public:
    Ref<Node> Pin_Rindo, Pin_Gan, Pin_Chuk, Pin_Soo, Pin_Hyun, Pin_Ilsung, Pin_Hon, Pin_Yang;

    void ShowNavi();
    /// The pin of a stop, or all of them for `ALL`.
    void ShowNaviPin(int pos);
    void InitNaviPinList() {
        UI_Navi_Pin_List.addAll({Pin_Rindo, Pin_Gan, Pin_Chuk, Pin_Soo, Pin_Hyun, Pin_Ilsung, Pin_Hon, Pin_Yang});
    }
    void InitGlobalButtons();

private:
    void wake() override;
    void onModeChosen(bool isHMD) override;

    VQ_EXPOSE(UI_Canvas_2D, Pin_Rindo, Pin_Gan, Pin_Chuk, Pin_Soo, Pin_Hyun, Pin_Ilsung, Pin_Hon, Pin_Yang)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The exit everywhere, and the way back to the map from the stops and the completion.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::TourGlobalButtons> {
public:
    void OnGazeButtonClicked(String name) override;

private:
    List<Ref<Node>> shownNow() const override;

    VQ_EXPOSE(UI_VR_Global_Buttons)
};

inline void showGlobalButtons() { UI_VR_Global_Buttons::Instance()->ShowGlobalButtons(); }
inline void hideGlobalButtons() { UI_VR_Global_Buttons::Instance()->HideGlobalButtons(); }

/// Plays each stop's 360 video round the viewer, muted; a stop may load its video paused.
class Models : public Singleton<Models, video_lobby::VideoModels> {
public:
    List<Ref<Node>> gazeObjects;

    void OnGazeObjectClick(String /*name*/) { playClick(); }
    void ChangeVideo(bool isPauseImmediately);
    /// The path of the present state's file.
    static String GetVideoUrl();

private:
    void wake() override;
    static String videoFile();

    VQ_EXPOSE(Models, gazeObjects, OnGazeObjectClick)
};

inline Models& models() { return *Models::Instance(); }

/// The lobby: a sign flies in and speaks while the clouds part, and then the map.
class UI_VR_Lobby : public Singleton<UI_VR_Lobby, video_lobby::CloudLobby> {
public:
    void ShowCloud();

private:
    VQ_EXPOSE(UI_VR_Lobby)
};

/// The map's eight stop pins; a pin turns red once all the missions of its stop are done.
class UI_VR_Map : public Singleton<UI_VR_Map, GazeScreen> {
public:
    void ShowZoomButtons() override;
    void OnGazeButtonClicked(String name) override;
    void SetColor_ZoomBtn(Ref<Node> zoomBtn, Color color);
    void movePoint(ContentStates state);

private:
    VQ_EXPOSE(UI_VR_Map)
};

/// The zoom buttons of the stops and the twelve descriptions that they open: eight pages with a narration, and four
/// that show how an instrument works.
class UI_VR_Descriptions : public Singleton<UI_VR_Descriptions, video_lobby::DescriptionPages> {
public:
    Ref<Node> Des_Rindo, Des_Gan, Des_Chuk, Des_Soo, Des_Hyun, Des_Ilsung, Des_Hon, Des_Ahng, Des_Chuk_Airplane,
        Des_Soo_Airplane, Des_Hon_Airplane, Des_Ahng_Airplane;
    Ref<Node> ZoomBtn_Rindo, ZoomBtn_Gan, ZoomBtn_Chuk, ZoomBtn_Soo, ZoomBtn_Hyun, ZoomBtn_Ilsung, ZoomBtn_Hon,
        ZoomBtn_Ahng, ZoomBtn_Chuk_Airplane, ZoomBtn_Soo_Airplane, ZoomBtn_Hon_Airplane, ZoomBtn_Ahng_Airplane;
    Ref<Node> AirplanAni_Chuk, AirplanAni_Soo, AirplanAni_Hon, AirplanAni_Ahng;

    /// The zoom buttons of the stop on view.
    void ShowZoomButton();
    void HideZoomButton() { hide(_zoomBtnList); }
    /// Opens the description of a zoom button and counts its mission.
    void On_ZoomBtn_GazeButtonClicked(String name);
    void CloseMissionDescription() override;

private:
    void wake() override;
    int openMission() const override { return int(main().CurrentContentsMssion); }
    void InitDescriptionOjects();
    void InitZoomButtonObjects();
    void RegistZoomButton(Ref<Node> button);

    List<Ref<Node>> _zoomBtnList;

    VQ_EXPOSE(UI_VR_Descriptions, Des_Rindo, Des_Gan, Des_Chuk, Des_Soo, Des_Hyun, Des_Ilsung, Des_Hon, Des_Ahng,
              Des_Chuk_Airplane, Des_Soo_Airplane, Des_Hon_Airplane, Des_Ahng_Airplane, ZoomBtn_Rindo, ZoomBtn_Gan,
              ZoomBtn_Chuk, ZoomBtn_Soo, ZoomBtn_Hyun, ZoomBtn_Ilsung, ZoomBtn_Hon, ZoomBtn_Ahng, ZoomBtn_Chuk_Airplane,
              ZoomBtn_Soo_Airplane, ZoomBtn_Hon_Airplane, ZoomBtn_Ahng_Airplane, AirplanAni_Chuk, AirplanAni_Soo,
              AirplanAni_Hon, AirplanAni_Ahng, ShowZoomButton, HideZoomButton, On_ZoomBtn_GazeButtonClicked)
};

/// The ten-thousand-won note as a card that its button turns over, and the way back to the map.
class UI_VR_MISSION_COMPLETED : public Singleton<UI_VR_MISSION_COMPLETED> {
public:
    List<Ref<Node>> btn_gazes;
    bool IsFront_FlipUI_Ulvo_Des = true, IsFront_FlipUI_Morrat_Des = true;
    Ref<Node> FlipUI_Ulvo_Des, Img_Front, Img_Back, Btn_Flip_Ulvo;

    void OnGazeButtonClicked(String name);

private:
    void wake() override;

    VQ_EXPOSE(UI_VR_MISSION_COMPLETED, btn_gazes, FlipUI_Ulvo_Des, Img_Front, Img_Back, Btn_Flip_Ulvo,
              OnGazeButtonClicked)
};

/// Keeps its object's world and local positions at hand, for looking at them while the lesson runs.
class PositionCheck : public Component {
public:
    Vec3 wolrdPosition, localPosition;

private:
    void update() override {
        wolrdPosition = node().position();
        localPosition = node().localPosition();
    }

    VQ_EXPOSE(PositionCheck, wolrdPosition, localPosition)
};

}  // namespace vq::app::e141002099
