#pragma once

#include "frameworks/state_lesson/lesson_main.h"
#include "frameworks/video_lobby/managers.h"
#include "frameworks/video_lobby/media_download_manager.h"

/// The pieces that the 360 tours share: a main object that fetches the videos first, a screen canvas with the title,
/// the mode choice and the navigation map, and a lobby whose clouds part before the map.
namespace vq::app::video_lobby {

/// A tour's main object: it shows its download when it wakes, keeps the screen on and gives the camera picture back
/// when it goes. A lesson exposes `m_DownloadManager` and `QuitApplication` with its own members.
template <class States>
class TourMain : public state_lesson::MainOf<States> {
public:
    Ref<MediaDownloadManager> m_DownloadManager;

    void ChangeContentState(States state) { this->StateMachine()->ChangeState(state); }
    States GetCurrentContentState() const { return this->StateMachine()->CurrentState(); }
    void QuitApplication() { ExitController::Instance()->ApplicationExit(); }

protected:
    void wake() override {
        show(m_DownloadManager);
        state_lesson::MainOf<States>::wake();
    }
    void start() override {
        this->keepScreenOnWhileRunning();
        state_lesson::MainOf<States>::start();
    }
    void onDestroy() override {
        Ar::setVideoBackground(true);
        state_lesson::MainOf<States>::onDestroy();
    }
};

/// The screen canvas of a tour: the title whose start button opens the mode choice, the map's title, the navigation
/// map with the lesson's pins in `UI_Navi_Pin_List`, and an exit button that a lesson may wire.
class TourCanvas : public Component {
public:
    Ref<Node> UI_Title, UI_Mode, UI_Map_Title;
    Ref<Button> btn_Start, btn_Normal, btn_HMD, btn_Exit;
    Ref<Node> UI_Navi, UI_Money_Image_Source, DebugTextUI;
    bool IsEnableDebugText = false;
    List<Ref<Node>> UI_Navi_Pin_List;

    void HideNavi() { hide(UI_Navi); }
    void ShowNaviPinAll() { show(UI_Navi_Pin_List); }
    void HideNaviPinAll() { hide(UI_Navi_Pin_List); }
    void ShowGlobalButtons() { show(btn_Exit); }
    /// Shows `DebugTextUI` with the text, when there is one.
    void SetDebugText(const String& text);

protected:
    /// Wires the start button and the two mode buttons.
    void wake() override;
    /// After a mode button, with the mode choice already hidden.
    virtual void onModeChosen(bool isHMD) = 0;

private:
    VQ_EXPOSE(TourCanvas, UI_Title, UI_Mode, UI_Map_Title, btn_Start, btn_Normal, btn_HMD, btn_Exit, UI_Navi,
              UI_Money_Image_Source, DebugTextUI, IsEnableDebugText, HideNavi, ShowNaviPinAll, HideNaviPinAll,
              ShowGlobalButtons)
};

/// Clouds that part before the eyes, a sign that flies in and a pin that appears once the first cloud has gone; the
/// lesson's gaze pointer is `Gaze`. The clouds and the sign start hidden.
class CloudLobby : public Component {
public:
    Ref<Node> GdoInCamera, Cloud, Cloud_1, Cloud_2, Cloud_3, Cloud_4, Pin, Gaze;

protected:
    void wake() override { hide(Cloud, GdoInCamera); }
    /// Shows the clouds and the sign and moves them all at once: the sign to `signTo`, the clouds aside.
    void partClouds(Vec3 signTo, Callback<> signArrived, Callback<> cloudsParted);

private:
    VQ_EXPOSE(CloudLobby, GdoInCamera, Cloud, Cloud_1, Cloud_2, Cloud_3, Cloud_4, Pin, Gaze)
};

}  // namespace vq::app::video_lobby
