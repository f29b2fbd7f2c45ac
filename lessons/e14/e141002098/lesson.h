#pragma once

#include "frameworks/video_lobby/lesson_names.h"
#include "frameworks/video_lobby/media_download_manager.h"
#include "frameworks/video_lobby/vr_control.h"
#include "frameworks/video_lobby/vr_screens.h"

namespace vq::app::e141002098 {

VQ_VIDEO_LOBBY_NAMES()

enum class ContentStates {
    INTRO,
    LOBBY,
    MAP,
    CHUNWANGMOON,
    FOURMAN,
    DAEWOONGJUN_OUT,
    DAEWOONGJUN_IN,
    DAEWOONGJUN_SIDE,
    DAEWOONGJUN_SUKTOP
};
/// The area of the site that the navigation bar marks.
enum class ContentsMapPos { NONE, DAEWOONGJUN, CHUNWANGMOON, ALL };
enum class ContentsMssion { DES_OJH, DES_MRS, DES_OJ, DES_CCD_1, DES_CCD_2, DES_ULVO, DES_MORRAT, MAX_COUNT };

using CS = ContentStates;
using State = state_machine::Quorra::StateBase<ContentStates>;

/// The state machine and the area on view. The tour records no mission.
class Main : public Singleton<Main, MainOf<ContentStates>>, public video_lobby::TourMissions<ContentsMssion> {
public:
    static constexpr const char* ZOOM_BTN_NAME_PREFIX = "ZoomBtn";

    Ref<MediaDownloadManager> m_DownloadManager;
    e141002098::ContentsMapPos ContentsMapPos = e141002098::ContentsMapPos::ALL;

    void ChangeContentState(ContentStates state) { StateMachine()->ChangeState(state); }
    ContentStates GetCurrentContentState() const { return StateMachine()->CurrentState(); }
    void QuitApplication() { ExitController::Instance()->ApplicationExit(); }
    /// When every video is in storage: the title, and its start button a second later.
    void EndVideoCheck();

private:
    void wake() override;
    void start() override;
    void onDestroy() override {
        Ar::setVideoBackground(true);
        MainOf::onDestroy();
    }

    VQ_EXPOSE(Main, m_DownloadManager, EndVideoCheck, QuitApplication)
};

inline Main& main() { return *Main::Instance(); }
inline void changeState(ContentStates state) { main().ChangeContentState(state); }
inline ContentStates currentState() { return main().GetCurrentContentState(); }
inline void stopSound() { SoundManager::Instance()->StopSound(); }

class VRControl : public Singleton<VRControl, video_lobby::VRControl> {
public:
    enum class CameraType { Lobby, Inside };

    Ref<Node> insideCamera;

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
    Ref<Node> UI_VR_Lobby, UI_Canvas_2D, UI_VR_Global_Buttons, UI_VR_MAP, UI_VR_CHUNWANGMOON, UI_VR_FOURMAN,
        UI_VR_DAEWOONJUN_OUT, UI_VR_DAEWOONJUN_IN, UI_VR_DAEWOONJUN_SIDE, UI_VR_DAEWOONJUN_SUKTOP;

    /// The global buttons and the panel of the present state.
    void SetActive_CanvasVR() override;

private:
    VQ_EXPOSE(UIControl, UI_VR_Lobby, UI_Canvas_2D, UI_VR_Global_Buttons, UI_VR_MAP, UI_VR_CHUNWANGMOON, UI_VR_FOURMAN,
              UI_VR_DAEWOONJUN_OUT, UI_VR_DAEWOONJUN_IN, UI_VR_DAEWOONJUN_SIDE, UI_VR_DAEWOONJUN_SUKTOP)
};

inline UIControl& ui() { return *UIControl::Instance(); }

/// The title, the mode, the map's title and the navigation bar with the pins of the two areas.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D> {
public:
    Ref<Node> UI_Title, UI_Mode, UI_Map_Title;
    Ref<Button> btn_Start, btn_Normal, btn_HMD, btn_Exit;
    Ref<Node> UI_Navi, Pin_ChunWangMoon, Pin_DaeWoongJun, UI_Money_Image_Source, DebugTextUI;
    bool IsEnableDebugText = false;
    List<Ref<Node>> UI_Navi_Pin_List;

    void ShowNavi();
    void ShowNaviPin(int pos);
    void HideNavi() { hide(UI_Navi); }
    void ShowNaviPinAll() { show(UI_Navi_Pin_List); }
    void HideNaviPinAll() { hide(UI_Navi_Pin_List); }
    void InitNaviPinList() {
        UI_Navi_Pin_List.add(Pin_ChunWangMoon);
        UI_Navi_Pin_List.add(Pin_DaeWoongJun);
    }
    void InitGlobalButtons();
    void ShowGlobalButtons() { show(btn_Exit); }
    void SetDebugText(const String& text);

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D, UI_Title, UI_Mode, UI_Map_Title, btn_Start, btn_Normal, btn_HMD, btn_Exit, UI_Navi,
              Pin_ChunWangMoon, Pin_DaeWoongJun, UI_Money_Image_Source, DebugTextUI, IsEnableDebugText)
};

inline UI_Canvas_2D& canvas() { return *UI_Canvas_2D::Instance(); }

/// The exit, and the way back to the map from the places.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons, video_lobby::TourGlobalButtons> {
public:
    void OnGazeButtonClicked(String name) override;

private:
    List<Ref<Node>> shownNow() const override;

    VQ_EXPOSE(UI_VR_Global_Buttons)
};

/// Plays each place's video round the viewer; the map's, the lobby's and the side's are held on their first frame.
class Models : public Singleton<Models, video_lobby::VideoModels> {
public:
    List<Ref<Node>> gazeObjects;
    List<Shared<VideoClip>> VideoClips;
    bool isChunwangMoon = false, isFourMan = false, isDaeWoongJun_In = false, isDaeWoongJun_Out = false,
         isDaeWoongJun_Side = false, isDaeWoongJun_Suktop = false;
    bool isPlay = false;

    void ChangeVideo();
    static String GetVideoUrl();
    void PauseVideo();
    void PlayVideo();
    void SetVideoTime(float seconds) { videoPlayer->setTime(seconds); }
    /// Turns the button's pin red.
    void SetColor_ZoomBtn(Ref<Node> zoomBtn);

private:
    void wake() override;
    void OnMovieStarted(Ref<VideoPlayer> player);

    VQ_EXPOSE(Models, gazeObjects, VideoClips, PlayVideo, PauseVideo)
};

inline Models& models() { return *Models::Instance(); }

/// A panel of the tour: its gaze pins and buttons, and the popups that they open.
class TourPanel : public Component {
public:
    List<Ref<Node>> btn_gazes, popupObject;

    void ShowBt();
    void HideBt();
    void HidePopUp();
    /// Stops the narration, clicks and hides the buttons; then the panel acts on the name by its table.
    virtual void OnGazeButtonClicked(String name);

protected:
    /// What a name does: a change of state, or a popup with its narration.
    struct Click {
        const char* name;
        std::optional<ContentStates> to;
        int popup = -1;
        const char* narration = "";
    };

    void wake() override;
    virtual List<Click> clicks() const = 0;
    /// Opens popup `index` with its narration.
    void open(int index, const String& narration = "");
    /// Names the panel in the log of its buttons, or nothing.
    virtual const char* logName() const { return nullptr; }

private:
    VQ_EXPOSE(TourPanel, btn_gazes, popupObject, ShowBt, HideBt, HidePopUp, OnGazeButtonClicked)
};

class UI_VR_Map : public Singleton<UI_VR_Map, TourPanel> {
    List<Click> clicks() const override {
        return {{"Pin_Chunwangmoon", CS::CHUNWANGMOON},
                {"Btn_Plan", {}, 0, "10"},
                {"Btn_Manner", {}, 2, "11"},
                {"Btn_Sununsa", {}, 1, "09"}};
    }
    const char* logName() const override { return "MAP"; }
    VQ_EXPOSE(UI_VR_Map)
};

class UI_VR_ChunWangMoon : public Singleton<UI_VR_ChunWangMoon, TourPanel> {
    List<Click> clicks() const override {
        return {{"Pin_FourMan", CS::FOURMAN},
                {"Btn_Chunwangmoon", {}, 0, "13"},
                {"Btn_Information", {}, 1, "14"},
                {"Btn_Method", {}, 2, "15"}};
    }
    const char* logName() const override { return "CHUNWANGMOON"; }
    VQ_EXPOSE(UI_VR_ChunWangMoon)
};

class UI_VR_FourMan : public Singleton<UI_VR_FourMan, TourPanel> {
    List<Click> clicks() const override { return {{"Pin_DaeWoongJun", CS::DAEWOONGJUN_OUT}}; }
    VQ_EXPOSE(UI_VR_FourMan)
};

class UI_VR_DaeWoongJun_Out : public Singleton<UI_VR_DaeWoongJun_Out, TourPanel> {
public:
    bool isPlaySound = false;

private:
    List<Click> clicks() const override {
        return {{"Pin_DaeWoongJun", CS::DAEWOONGJUN_IN},
                {"Pin_SukTop", CS::DAEWOONGJUN_SUKTOP},
                {"Pin_Side", CS::DAEWOONGJUN_SIDE},
                {"Btn_DaeWoongBoJun", {}, 0, "18"},
                {"Btn_Method", {}, 1, "15"},
                {"Btn_Report", {}, 2, "24"}};
    }
    VQ_EXPOSE(UI_VR_DaeWoongJun_Out)
};

class UI_VR_DaeWoongJun_In : public Singleton<UI_VR_DaeWoongJun_In, TourPanel> {
    List<Click> clicks() const override { return {{"Pin_DaeWoongJun", CS::DAEWOONGJUN_OUT}}; }
    VQ_EXPOSE(UI_VR_DaeWoongJun_In)
};

class UI_VR_DaeWoongJun_Side : public Singleton<UI_VR_DaeWoongJun_Side, TourPanel> {
public:
    /// Two seconds after the side video's narration: the buttons, and the video back at its start.
    void EndVideo();

private:
    List<Click> clicks() const override {
        return {{"Pin_DaeWoongJun", CS::DAEWOONGJUN_OUT}, {"Btn_Side_Popup", {}, 0}};
    }
    void OnGazeButtonClicked(String name) override;
    VQ_EXPOSE(UI_VR_DaeWoongJun_Side, EndVideo)
};

class UI_VR_DaeWoongJun_SukTop : public Singleton<UI_VR_DaeWoongJun_SukTop, TourPanel> {
public:
    Ref<VideoPlayer> video;

private:
    List<Click> clicks() const override {
        return {{"Pin_DaeWoongJun", CS::DAEWOONGJUN_OUT}, {"Btn_SukTop", {}, 0, "23"}};
    }
    void OnGazeButtonClicked(String name) override;
    VQ_EXPOSE(UI_VR_DaeWoongJun_SukTop, video)
};

class UI_VR_Lobby : public Singleton<UI_VR_Lobby> {
public:
    List<Ref<Node>> btn_gazes;

    void OnGazeButtonClicked(String name);

private:
    void wake() override;
    VQ_EXPOSE(UI_VR_Lobby, btn_gazes, OnGazeButtonClicked)
};

/// A popup's close icon: it closes the popup and brings the panel's buttons back.
class UI_Close : public Component {
public:
    Ref<Node> CloseObject;

    void OnGazeButtonClicked(String name);

private:
    void start() override;
    VQ_EXPOSE(UI_Close, CloseObject, OnGazeButtonClicked)
};

/// The sound icons of a popup: each pauses or plays on the narration and shows the other one.
class UI_SoundOff : public Component {
public:
    Ref<Node> UI_SoundOn;

    void OnGazeButtonClicked(String name);

private:
    void start() override;
    VQ_EXPOSE(UI_SoundOff, UI_SoundOn, OnGazeButtonClicked)
};

class UI_SoundOn : public Component {
public:
    Ref<Node> UI_SoundOff;

    void OnGazeButtonClicked(String name);

private:
    void start() override;
    VQ_EXPOSE(UI_SoundOn, UI_SoundOff, OnGazeButtonClicked)
};

}  // namespace vq::app::e141002098
