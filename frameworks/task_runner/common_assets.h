#pragma once

#include "frameworks/task_runner/lesson_kit.h"

namespace vq::app::task_runner {

/// After the frame is drawn, saves it to the gallery album "ScreenShot" under the next free name and opens it.
Routine takeGalleryScreenshot();

/// The screens every lesson of the family shares: the intro, the marker guide, the close and finish popups and the
/// progress menu. It hides the intro after a delay, opens the close popup on the back key, captures the screen and
/// leaves the lesson. With `opensWithNotice` it opens instead with the notice checklist and the choice between the
/// viewer and the plain screen, and the intro waits for `HideIntro`.
class DovelCommonAssetCtrl : public Component {
public:
    Event<> OnShowPopup;
    Event<> OnHidePopup;
    Event<> OnHideInrto;
    Ref<Node> Group_Intro;
    float intro_delay = 2;
    Ref<Node> Group_MarkerGuide;
    Ref<Node> Group_PopupClose;
    Ref<Node> Group_PopupFinish;
    Ref<Node> Group_ProgressMenu;
    /// The opening with the notice and the mode choice.
    bool opensWithNotice = false;
    Ref<Node> Canvas_Notice;
    Ref<Node> Canvas_SelectMode;
    Ref<Node> Intro_Spehere;
    Ref<Node> OptionPopups;  ///< not read
    /// Whether it hides the intro by itself when it first runs, or waits for `OnStart`.
    bool hidesIntroAtStart = true;
    /// Whether the marker guide shows from the start, under the intro, rather than once the intro ends.
    bool showsGuideFromStart = false;
    /// The opening without an application manager: the lesson objects of `hide_Objects` stay hidden until
    /// `OnClick_StartGame` fades the intro out and raises `OnHideInrto`; without `PlayIntro` play starts at once.
    bool modeChoice = false;
    bool PlayIntro = true;
    /// Shown on the plain screen: all but the last of them; none in the viewer.
    List<Ref<Node>> Navi_Arrows;
    List<Ref<Node>> hide_Objects;
    /// Started anew once the device is loaded.
    Ref<GyroCamera> gyroCamera;
    /// `SetAppFinish` quits the application even after a catalogue launch; `SetGameFinish` leaves by the exit rule.
    bool appFinishQuits = false;
    /// With `modeChoice`: the opening waits for `OnStart` (say, once the lesson's videos are there) rather than
    /// running when the scene starts.
    bool opensOnStart = false;
    /// Set once the intro shows; a `GyroCamera` with `movesAfterIntro` turns only from then on.
    bool ableCameraMove = false;
    /// Whether raising the class-wide `Close` opens its close popup while it is enabled.
    bool answersClose = false;

    /// Opens the close popup of every enabled control that answers it; with none, nothing happens.
    static Event<>& Close();

    Routine HideIntroAfter(float delay);
    /// The mode-choice opening with `opensOnStart`; else hides the intro after `intro_delay`.
    void OnStart();
    void ShowSelectMode(bool show);
    /// Shows the intro with its sphere and the viewer's gaze ("vr_ui"), and frees the camera.
    void ShowIntro();
    void CheckEveryToggleSelected();
    /// Loads the device on the lesson's routine host, then switches stereo on; the progress menu shows only off the
    /// viewer.
    void SetLoadDevice(String name);
    /// Fades the camera out, hides the intro and raises `OnHideInrto`.
    void HideIntro();
    /// Shows the close popup; the notice or the mode choice, if up, hides until `HidePopupClose` shows it again.
    void ShowPopupClose();
    void HidePopupClose();
    void ShowPopupFinsh() { Group_PopupFinish->show(); }
    void HidePopupFinish() { Group_PopupFinish->hide(); }
    void HideMarkerGuide() { Group_MarkerGuide->hide(); }
    void CaptureScreenShot() { run(TakeScreenshot()); }
    Routine TakeScreenshot();
    void SetAppFinish();
    void SetGameFinish();
    void OnClick_FinishGame() { SetGameFinish(); }
    void ShowHideObjects(bool show);
    /// The first `n` arrows.
    void ShowNaviArrows(int n, bool show);
    void OnClick_StartGame() { run(StartGame()); }
    /// Fades out over 1.5 s, hides the intro, shows the lesson objects and raises `OnHideInrto`; it does not fade in.
    /// Once started it starts no more until the intro shows again: a start touched twice starts the play once.
    Routine StartGame();
    /// The control of the running scene: the application manager's, else the scene's own.
    static Ref<DovelCommonAssetCtrl> Get();

private:
    void wake() override;
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void openWithNotice();
    void openWithModeChoice();
    Routine LoadDevice(String name);
    Routine HideIntroRoutine();
    Ref<Node> registered(const String& name);

    // The viewer as the lesson found it, given back when it ends.
    bool loadedDevice_ = false;
    bool started_ = false;
    bool stereoWasEnabled_ = false;
    String deviceBefore_;
    /// The opening's panels that the close popup hides while it is up.
    List<Ref<Node>> setAsideForClose_;

    VQ_EXPOSE(DovelCommonAssetCtrl, OnShowPopup, OnHidePopup, OnHideInrto, Group_Intro, intro_delay, Group_MarkerGuide,
              Group_PopupClose, Group_PopupFinish, Group_ProgressMenu, opensWithNotice, Canvas_Notice,
              Canvas_SelectMode, Intro_Spehere, OptionPopups, hidesIntroAtStart, showsGuideFromStart, OnStart,
              ShowSelectMode, ShowIntro, CheckEveryToggleSelected, SetLoadDevice, HideIntro, ShowPopupClose,
              HidePopupClose, ShowPopupFinsh, HidePopupFinish, HideMarkerGuide, CaptureScreenShot, SetAppFinish,
              modeChoice, PlayIntro, Navi_Arrows, hide_Objects, gyroCamera, appFinishQuits, opensOnStart, answersClose,
              SetGameFinish, OnClick_FinishGame, ShowHideObjects, OnClick_StartGame)
};

}  // namespace vq::app::task_runner
