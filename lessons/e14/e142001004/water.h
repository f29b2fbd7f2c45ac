#pragma once

#include "frameworks/image_target/touch.h"
#include "frameworks/marker_kit/buttons/attention.h"

namespace vq::app::e142001004 {

using namespace image_target;

/// The step of the water's travel: 0 before the first page, 1 to 3 after each page, 9 while the fast view runs.
class PlayManager_e142001004 : public PlayManager {
public:
    bool mIsWaitingMode = true;     ///< the step models stay hidden until a page is found
    bool mIsShowMsg = false;        ///< a step's titles run: pages are ignored
    bool mIsFastView = false;       ///< the fast view runs at speed
    bool mIsFaseView_First = true;  ///< the next press starts a new fast view

    PlayManager_e142001004() { pmIndex = 0; }

    bool isWaiting() const override { return mIsWaitingMode; }

    VQ_EXPOSE(PlayManager_e142001004, mIsWaitingMode, mIsShowMsg, mIsFastView, mIsFaseView_First)
};

/// The titles, the three steps' timed actions and the fast view that replays steps two and three.
class ButtonManager_e142001004 : public ButtonManager {
public:
    static constexpr int STEAM = 1, CLOUD = 2, HIDE_CLOUD = 3, HIDE_STEAM = 4, RAIN = 5, RAIN_POOL = 6,
                         SHOW_FAST_BUTTON = 7, STEAM_Text = 10, CLOUD_Text = 11, RAIN_Text = 12, FAST_RAIN = 20,
                         FAST_ARROW = 30;

    Ref<Node> FastMode, FastButton, observer_helpPopUpButton, observer_titleButton, observer_title;
    Ref<Node> WaterTravelObj, WaterTravel_BangulObj, WaterTravelBackgroundObj;
    Ref<Node> WaterTravelBackground_Bangul_SunObj, WaterTravelBackground_Bangul_RainObj,
        WaterTravelBackground_Bangul_SunFastObj;
    Ref<Node> SunObj, SteamObj, CloudObj, Cloud_darkObj, RainObj, SteamArrowObj, RainArrowObj, LightObj;
    List<Ref<Node>> FastArrowObj, object_text;
    List<Shared<Texture>> SC_btn_explans, SC_btn_selects, SC42_005s, markerlessExplain, markerSprites;
    Ref<Node> markerImage;
    Ref<marker_kit::W_SwapGuideImg_2017Tresk> swapImageScript;
    Ref<ClipPlayer> mAni;  ///< the landscape's clips, found at start
    bool isLoopPlaying = false;
    bool testa = false;

    /// The landscape's clip plays.
    bool IsAnimationPlaying() const;
    /// Only while marker-free mode is on: the next page, and its picture in the guide.
    void NextMarkerIndex();

    void ShowWaterBangul(bool flag);
    void ShowWaterBackground(bool flag, float time);
    void SetTargetEnable(float time);
    void ControlTitle(int index);
    /// The title button: the panel shown or hidden.
    void ShowTitle();
    /// The title routine: title hidden at once, then after `second` seconds the picture named `titleName`.
    Routine ShowTitleAfter(String titleName, float second);
    void Play_Ani(const String& animationName);
    Routine ShowDelayAni(int index, float time);

    void FastViewButton();
    void FastViewButton_Test();
    void SetFastMode();

private:
    void findManagers() override;
    void onDestroy() override;
    PlayManager_e142001004& play() const { return static_cast<PlayManager_e142001004&>(*playMgr); }
    void showTitleButton(int sprite);
    void setSpeed(float scale);
    void startDelay(int index, float time) { run(ShowDelayAni(index, time)); }
    void startTitle(const char* name, float second) { run(ShowTitleAfter(name, second)); }
    void EndFastView();

    VQ_EXPOSE(ButtonManager_e142001004, FastMode, FastButton, observer_helpPopUpButton, observer_titleButton,
              observer_title, WaterTravelObj, WaterTravel_BangulObj, WaterTravelBackgroundObj,
              WaterTravelBackground_Bangul_SunObj, WaterTravelBackground_Bangul_RainObj,
              WaterTravelBackground_Bangul_SunFastObj, SunObj, SteamObj, CloudObj, Cloud_darkObj, RainObj,
              SteamArrowObj, RainArrowObj, LightObj, FastArrowObj, object_text, SC_btn_explans, SC_btn_selects,
              SC42_005s, markerlessExplain, markerSprites, markerImage, swapImageScript, FastViewButton,
              FastViewButton_Test, ShowTitle)
};

/// A page of the water's travel: each is taken only in its turn, and not while a step's titles run.
class BrannokTrackableEventHandler_e142001004 : public BrannokTrackableEventHandler {
public:
    // The landscape's clips; the second and third pages start the sun's and the rain's.
    static constexpr const char *ANI_BACKGROUND = "Water_Ani01", *ANI_BACKGROUND_LOOP = "Water_Ani01_Stay",
                                *ANI_SUN = "Water_Ani02", *ANI_SUN_LOOP = "Water_Ani02_Stay",
                                *ANI_SUN_MOVE = "Water_Ani03", *ANI_SUN_MOVE_LOOP = "Water_Ani03_Stay",
                                *ANI_RAIN = "Water_Ani04", *ANI_RAIN_LOOP = "Water_Ani04_Stay";

private:
    void OnTrackingFound() override;
    void OnTrackingLost() override { recordLoss(); }
    ButtonManager_e142001004& buttons() const { return static_cast<ButtonManager_e142001004&>(*btnMgr); }
    PlayManager_e142001004& play() const { return static_cast<PlayManager_e142001004&>(*playMgr); }
    void title(const char* name, float second) { run(buttons().ShowTitleAfter(name, second)); }

    VQ_EXPOSE(BrannokTrackableEventHandler_e142001004)
};

/// Shows the model of its step once that step has come; it neither turns nor flies.
class TouchCtrl_e142001004 : public TouchCtrl {
private:
    void update() override;

    VQ_EXPOSE(TouchCtrl_e142001004)
};

/// The other manager of the water's travel, for scenes with replay, info and answer panels. Its pictures and its
/// rain sound come by path from the application's resources.
class ButtonManager2 : public Component {
public:
    Ref<Node> progressView, replayButton, helpPopUp, WaterTravelObj, WaterTravel_Arrow;
    Ref<Node> observer_titleButton, observer_title, correctPanel, tryAgainPanel;
    Ref<Node> infoPanel, infoDetailButton, infoDetailPanel;
    Ref<PlayManager_e142001004> playMgr;
    Ref<ClipPlayer> mAni;
    bool isLoopPlaying = false, bStartEndInit = false;

    void OnClickBackButton() { Application::quit(); }
    void StartMode();
    void WaittingMode();
    void ShowReplayButton(bool flag);
    void ShowHelp(bool flag) { marker_kit::setActiveIfSet(helpPopUp, flag); }
    void ShowAni(bool flag) { marker_kit::setActiveIfSet(WaterTravelObj, flag); }
    void ControlTitle(int index);
    void ShowTitle();
    Routine ShowTitleAfter(String titleName, float second);
    void Play_Ani(const String& animationName);
    Routine Play_Ani_Loop(String animationName, float second);
    bool IsAnimationPlaying() const;
    void Play_Audio_Rain();
    void ReplayAnimation();
    void ShowCorrect() { run("Feedback", showFeedback(correctPanel)); }
    void ShowTryAgain() { run("Feedback", showFeedback(tryAgainPanel)); }
    void ShowInfo();
    void ShowInfoDetail();

private:
    void start() override;
    void update() override;
    void picture(Ref<Node> target, StringView path);
    Routine showFeedback(Ref<Node> panel);

    VQ_EXPOSE(ButtonManager2, progressView, replayButton, helpPopUp, WaterTravelObj, WaterTravel_Arrow,
              observer_titleButton, observer_title, correctPanel, tryAgainPanel, infoPanel, infoDetailButton,
              infoDetailPanel, OnClickBackButton, StartMode, WaittingMode, ShowReplayButton, ShowHelp, ShowAni,
              ControlTitle, ShowTitle, Play_Ani, Play_Audio_Rain, ReplayAnimation, ShowCorrect, ShowTryAgain, ShowInfo,
              ShowInfoDetail)
};

}  // namespace vq::app::e142001004
