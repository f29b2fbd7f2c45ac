#pragma once

#include "frameworks/viewer360/camera_control_360.h"
#include "frameworks/viewer360/content_string_data.h"
#include "frameworks/viewer360/widgets.h"

namespace vq::app::viewer360 {

enum class eVideoPlayState { None, Prepare, Ready, Play, Playing, Pause, Stop };

/// Runs a whole tour: the home list, a detail page for each place, and the small, full and stereo 360 views.
/// It finds the objects of the template `viewer360/tour` by name when it starts.
class PlayControlManager : public ContentStringData {
public:
    Ref<Canvas> CanvasMain;
    Ref<Node> gimgbank;  ///< the sprite objects below it are all the tour's pictures, by name
    Shared<RenderTexture> _targetRenderTexture;

    bool _deviceGyroUse = false;          ///< chooses the spheres, and offers the stereo view
    bool detectsGyroscope = true;         ///< false leaves `_deviceGyroUse` to the scene
    bool videoReadySetsOtherView = true;  ///< `OnVideoReady` also sets pictures in the bar of the closed view

    // For trying things out.
    bool _testforceGyroUnUse = false;
    bool testNextDetailPage = false;
    bool testPrevDetailPage = false;
    Ref<Text> UpdateDeviceRot_debugTxt;

    // Start-up and exit: play_control_manager.cpp, play_control_setup.cpp

    void StartInit();
    void AwakeDataAndUIInit2();
    void SetCurAnimImage();
    void QuitApp();

    // Home list, detail pages and description close-up: play_control_pages.cpp

    void OnHomePopupOnView();
    void OnHomePopupOffView();
    void OnSelectDetailPageAtHome(int _index);
    /// Opens a place too, but leaves the buttons and the look as they are.
    void OnSelectPageAtHomePage(int _page);
    void SetPageViewAtDetailPage();
    void OnNextPageAtDetailPage() { turnPage(1); }
    void OnPrevPageAtDetailPage() { turnPage(-1); }
    void OnSubPageSelect(int _index);
    void SetDetailPage();
    void OnBackHomeAtDetailPage();
    void OnBackHome();
    void OnClcikDescImg(int _index);
    void OnClickDescNaviNext();
    void OnClickDescNaviPrev();
    void OnClickDescClose();

    // The three views: play_control_views.cpp

    void On360SmallViewAtDetailPage();
    void On360FullViewAtDetailPage();
    void OnCloseUp();
    void OnNextFullViewPageAtDetailPage();
    void OnPrevtFullViewPageAtDetailPage();
    virtual void OnBackAtFullView();
    void On360VRAtDetailPage();
    void Off360VRAtDetailPage();
    void On360VideoAtDetailPage();
    void UpdateDeviceRot();
    void OnRayCasetVR360();

    // Video: play_control_video.cpp

    /// Starts or stops the video of the open view.
    void OnPlayVideo();
    void OnVideoReady(bool _bool);
    void OnClickVideo360PlayPauseBtn() { PauseVideo360Play(); }
    void PauseVideo360Play();
    void UpdateVideoPlay();
    /// Plays the page's video into `_targetRenderTexture`, on a player of its own.
    void PlayPause();

    void SetInit() { _eVideoPlayState = eVideoPlayState::None; }
    void OnPrepare() { _eVideoPlayState = eVideoPlayState::Prepare; }
    void OnReady() { _eVideoPlayState = eVideoPlayState::Ready; }
    void OnPlay() { _eVideoPlayState = eVideoPlayState::Play; }
    void OnResume() { _eVideoPlayState = eVideoPlayState::Play; }
    void OnPause() { _eVideoPlayState = eVideoPlayState::Pause; }
    void OnStop() { _eVideoPlayState = eVideoPlayState::Stop; }

    // The scrubbers' pointer events.
    void OnPointerDown();
    void OnPointerClick();
    void OnPointeDrag();
    void OnPointeEndDrag();
    void OnPointerExit();
    void OnPointerEnter() {}
    void OnPointeUp() {}

protected:
    // Where a lesson may differ.
    virtual void showStereoButtons();
    virtual void showSubPageButtons();
    /// Runs when the full view is laid out, before its curtain's routine starts.
    virtual void onFullViewOpened() {}
    virtual void returnFromStereo() { On360SmallViewAtDetailPage(); }

    StereoButton btn_detailView_VRView, btn_fullView_VRView_rot1, btn_fullView_VRView_rot2;

private:
    using SetUpStep = void (PlayControlManager::*)();

    void wake() override;
    void start() override { StartInit(); }
    void update() override;
    void onDestroy() override;

    Routine CorAwakeDataAndUIInit();
    /// The same set-up, spread over time.
    Routine CorAwakeDataAndUIInit2();
    static List<SetUpStep> setUpSteps();
    void bindLooks();
    void bindPanels();
    void fillHome();
    void fillSubPageLists();
    void fillSubPageList(int row);
    void fillDescriptions();
    void fillDescription(int row);
    void bindCloseUp();
    void bindViews();
    void bindButtons();
    void bindVideoControls();
    Shared<Texture> bankSprite(const String& name) const;
    /// Gives the image the bank's picture of that name, if there is one.
    void showBankSprite(Ref<Image> image, const String& name) const;

    void advanceLoadingAnimation();
    Routine LoadingBlackWindow();
    Routine LoadingSamllBlackWindow();
    Routine LoadDevice(String newDevice);
    /// Ends when the player is prepared, when its video is no longer wanted, or when it is given up.
    Routine awaitVideo(Ref<VideoPlayer> player);
    void tintSpheres(Color tint) const;
    List<Ref<Renderer>> sphereRenderers() const;

    void turnPage(int step);
    void rewindLists();
    void disableVideoButtons();

    void showOnlySphere(Ref<Node> sphere) const;
    void showOnlyPlayer(Ref<VideoPlayer> player) const;
    void turnFullViewPage(int step);
    void closeStereoOnTouch();

    void startVideo();
    void stopVideo();
    void stopPlayers();
    void giveUpVideo();
    void setLiveVideoButtons(VideoButton::Look look) const;
    Ref<AudioSource> liveAudioSource() const;
    List<VideoControl> liveControls() const;
    Slider& readScrubber() const;
    void setScrubbers(int frame) const;
    void setTimeText(const String& text) const;
    String sliderTime() const;
    void seekToScrubber();
    bool hasSeekLanded() const;
    void awaitSeek();
    void followPlayer();
    void rewindAtEnd();
    void rewind();
    Routine corPlayVideoSmall();
    Routine corPlayVideoFull() { return playOnOwnPlayer(); }
    Routine corPlayVideoVR() { return playOnOwnPlayer(); }
    Routine playOnOwnPlayer();

    bool startInited = false;

    // Curtains
    Ref<Node> _blackloading, _smallblackloading;
    List<Ref<Node>> l_LoadingAnims1;
    int m_Cnt = 0, m_CntMax = 0;
    float m_remainTimeInit = 0.05f;  // seconds for each frame of the animation
    float m_remainTime = 0;

    // Pages
    Ref<Node> home_top, home_ScrollView, home_popup_info, detailview, detailview_fullview;
    Ref<Text> ui_text_detailtitle;
    int m_curPageSubPageCntMax = 0;
    bool _videoUseOn = false;  // the page has a video

    // Description close-up
    Ref<Node> imgDescCloseUp;
    CloseUpContainer imgDescCloseUp_con, imgDescCloseUp_con_rot1, imgDescCloseUp_con_rot2;
    List<Ref<Image>> lt_img_DescCloseUp;
    int cntMax_pgs_imgDescCloseUp = 0, cnt_pg_imgDescCloseUp = 0;
    bool onDeviceRot = false;  // the screen is upright

    // Views
    Ref<CameraControl360> _CameraControl360FullView, _CameraControl360SmallView;
    Ref<Node> View_Small360, View_Small360_GyroUnUse, View_CloseUp360, View_CloseUp360_GyroUnUse, View_VR360;
    Ref<Node> raycastpoint;
    Ref<Image> gazefill;
    GazeOnset exitOnset;  // the exit mark fills once the gaze has moved onto it
    Ref<Node> fullview_con_rot1, fullview_con_rot2;
    List<Ref<Node>> fullViewSubPageButtons;
    bool detailview_fullviewMode = false;
    bool onDeviceRotFullView = false;   // container 2's scrubber is the one to read
    bool m_OnNaviFullViewPage = false;  // the full view's own buttons are changing the sub page
    int m_detailPageSubIndex_fullview = 1;

    // Video
    Ref<VideoPlayer> _VideoPlayerSmall360, _VideoPlayerFull360, _VideoPlayerVR360, curVideoPlayer;
    Ref<AudioSource> audioSource_VideoPlayer_smallview, audioSource_VideoPlayer_fullview;
    VideoButton btn_VideoView, btn_FullView_VideoView_rot1, btn_FullView_VideoView_rot2;
    VideoControl videocontrol_smallview, videocontrol_fullview_rot1, videocontrol_fullview_rot2;
    eVideoPlayState _eVideoPlayState = eVideoPlayState::None;
    bool _VideoPlayerSmall360_IsPlaying = false;  // a video button has started a video, in whichever view
    bool VideoReady = false;                      // the control bar is live
    bool scrubbering = false, onDragVideoSlider = false, onDragEndVideoSlider = false;
    int aimPointTime = -1;  // the frame being sought
    bool seekFinished = false;
    bool isPaused = false;
    bool firstRun = true;
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;

    VQ_EXPOSE(PlayControlManager, CanvasMain, gimgbank, _targetRenderTexture, _deviceGyroUse, detectsGyroscope,
              videoReadySetsOtherView, _testforceGyroUnUse, testNextDetailPage, testPrevDetailPage,
              UpdateDeviceRot_debugTxt, StartInit, AwakeDataAndUIInit2, SetCurAnimImage, QuitApp, OnHomePopupOnView,
              OnHomePopupOffView, OnSelectDetailPageAtHome, OnSelectPageAtHomePage, SetPageViewAtDetailPage,
              OnNextPageAtDetailPage, OnPrevPageAtDetailPage, OnSubPageSelect, SetDetailPage, OnBackHomeAtDetailPage,
              OnBackHome, OnClcikDescImg, OnClickDescNaviNext, OnClickDescNaviPrev, OnClickDescClose,
              On360SmallViewAtDetailPage, On360FullViewAtDetailPage, OnCloseUp, OnNextFullViewPageAtDetailPage,
              OnPrevtFullViewPageAtDetailPage, OnBackAtFullView, On360VRAtDetailPage, Off360VRAtDetailPage,
              On360VideoAtDetailPage, OnPlayVideo, OnVideoReady, OnClickVideo360PlayPauseBtn, PauseVideo360Play,
              PlayPause, SetInit, OnPrepare, OnReady, OnPlay, OnResume, OnPause, OnStop, OnPointerDown, OnPointerClick,
              OnPointeDrag, OnPointeEndDrag, OnPointerExit, OnPointerEnter, OnPointeUp)
};

/// The number `step` away from `number`, in a ring of 1 to `count`.
int steppedAround(int number, int step, int count);

}  // namespace vq::app::viewer360
