#pragma once

#include "frameworks/state_lesson/lesson_main.h"
#include "frameworks/video_lobby/managers.h"

namespace vq::app::video_lobby {

/// Adds a listener that plays the click first.
void clickWithSound(Ref<Button> button, Callback<> then);

/// The gaze buttons that stay through a lesson. A lesson fills `btn_gazes` in its `wake` before this one's, and says
/// which buttons each state shows.
class UI_VR_Global_Buttons : public Singleton<UI_VR_Global_Buttons> {
public:
    List<Ref<Node>> btn_gazes;
    /// Buttons that leave the lesson.
    List<String> exitNames;

    /// Hides them all, then shows those of the present state.
    void ShowGlobalButtons();
    void HideGlobalButtons();
    /// A click, and for an exit button the exit rule.
    virtual void OnGazeButtonClicked(String name);

protected:
    /// Registers every button for gaze.
    void wake() override;
    virtual List<Ref<Node>> shownNow() const { return {}; }

private:
    VQ_EXPOSE(UI_VR_Global_Buttons, btn_gazes, exitNames, ShowGlobalButtons, HideGlobalButtons, OnGazeButtonClicked)
};

/// The usual three: `Btn_Exit` leaves, and a lesson says what `Btn_GoFirst` and `Btn_GoBefore` do and when they show.
class TourGlobalButtons : public Singleton<TourGlobalButtons, UI_VR_Global_Buttons> {
public:
    Ref<Node> Btn_Exit, Btn_GoFirst, Btn_GoBefore;

protected:
    void wake() override {
        btn_gazes = {Btn_Exit, Btn_GoFirst, Btn_GoBefore};
        exitNames = {"Btn_Exit"};
        UI_VR_Global_Buttons::wake();
    }

private:
    VQ_EXPOSE(TourGlobalButtons, Btn_Exit, Btn_GoFirst, Btn_GoBefore)
};

/// A screen of gaze buttons, some of which are its zoom buttons, named with `zoomPrefix`. The screen shows and hides
/// only those; a lesson says what each button does.
class GazeScreen : public Component {
public:
    List<Ref<Node>> btn_gazes;
    String zoomPrefix = "ZoomBtn";

    virtual void ShowZoomButtons() { show(_zoomBtnList); }
    void HideZoomButtons() { hide(_zoomBtnList); }
    /// A click; the lesson's screen then acts by the name.
    virtual void OnGazeButtonClicked(String name);
    /// A line for each zoom button: its name and where it stands in the world.
    String GetZoomButtonPosString() const;

protected:
    /// Registers the buttons for gaze and finds the zoom buttons among them.
    void wake() override;

    List<Ref<Node>> _zoomBtnList;

private:
    VQ_EXPOSE(GazeScreen, btn_gazes, zoomPrefix, ShowZoomButtons, HideZoomButtons, OnGazeButtonClicked)
};

/// The screen canvas of a VR walk: the title whose start button opens the mode choice, and a capture and an exit
/// button; a debug text that a scene may switch on with `UseDebugUI`.
class ModeCanvas : public Component {
public:
    Ref<Node> UI_Title, UI_Mode;
    Ref<Button> btn_Start, btn_Normal, btn_HMD, btn_Capture, btn_Exit;
    bool UseDebugUI = false;
    Ref<Node> UI_Debug;
    Ref<Text> TxtDebug;

    void ShowGlobalButtons() { show(btn_Capture, btn_Exit); }
    void SetDebugText(const String& text);
    void ShowDebugText();
    void HideDebugText();

    VQ_EXPOSE(ModeCanvas, UI_Title, UI_Mode, btn_Start, btn_Normal, btn_HMD, btn_Capture, btn_Exit, UseDebugUI,
              UI_Debug, TxtDebug, ShowGlobalButtons)
};

/// The description pages over a tour's places. Each page may have a "Btn_Sound_On" child, shown while its narration
/// can be heard, and a "Btn_Sound_Off" one, shown while it is muted; `btn_gazes` holds those and the close buttons. A
/// lesson registers its pages with their missions when it wakes and says which page is open and what closing does.
class DescriptionPages : public Component {
public:
    List<Ref<Node>> btn_gazes;

    /// Logs, clicks, and then mutes, unmutes or closes by the name.
    void OnGazeButtonClicked(String name);
    /// The narration heard again, and the open page's sound buttons to match.
    void SoundVolumeOn();
    void SoundVolumeOff();
    virtual void CloseMissionDescription() = 0;
    void SetActiveDesListAll(bool isActive);
    virtual void HideDescription() { SetActiveDesListAll(false); }

protected:
    /// Registers `btn_gazes` for gaze; a lesson then registers its pages.
    void wake() override;
    /// Adds a page with its sound buttons, if it has them.
    void RegistDescription(Ref<Node> page, int mission);
    /// The mission whose page is open, or one that no page has.
    virtual int openMission() const = 0;

    List<Ref<Node>> _desList;

private:
    void showSoundButton(bool isOn);

    Map<int, Ref<Node>> _btn_Sound_On_Objects, _btn_Sound_Off_Objects;

    VQ_EXPOSE(DescriptionPages, btn_gazes, OnGazeButtonClicked, SoundVolumeOn, SoundVolumeOff, CloseMissionDescription,
              HideDescription)
};

/// Turns a camera upright in a second, to a heading within a degree of its parent's forward.
void resetInsideCameraRotation(Ref<Node> insideCamera);

/// Turns a card over to its other face in a second, hiding its button meanwhile. Each card waits for its own turn, so
/// that turning another card at the same time cannot keep this one's button away.
void flipCard(Component& owner, Ref<Node> card, bool& isFront, Ref<Node> button);

/// The missions done, each once, in the order done.
template <class Mission>
class MissionRecord {
public:
    /// False when it was recorded already.
    bool add(Mission mission) {
        if (contains(mission)) return false;
        done_.add(mission);
        return true;
    }
    bool contains(Mission mission) const { return done_.contains(mission); }
    const List<Mission>& list() const { return done_; }
    void remove(Mission mission) { done_.remove(mission); }
    void clear() { done_.clear(); }
    int size() const { return done_.size(); }

private:
    List<Mission> done_;
};

/// Switches a lesson's gaze panels by its state; the screen canvas stays as it is, and a switch of it is only logged.
class CanvasSwitch : public Singleton<CanvasSwitch> {
public:
    void SetActive_Canvas2D(bool isActive) {
        logInfo("*** [UIControl] SetActive_Canvas2D : " + String(isActive ? "True" : "False"));
    }
    /// Shows the panel of the present state and hides the others.
    virtual void SetActive_CanvasVR() {}

private:
    VQ_EXPOSE(CanvasSwitch, SetActive_Canvas2D, SetActive_CanvasVR)
};

/// What a tour's main object keeps of its missions: the one open and those done. `Mission` ends with `MAX_COUNT`, the
/// number of real missions, which stands for none open.
template <class Mission>
class TourMissions {
public:
    Mission CurrentContentsMssion{};
    /// Set once every mission has been recorded, and never cleared.
    bool IsContentsMissionCompleted = false;

    /// Records a mission once, with its count in the log.
    void AddCompletedContentsMission(Mission mission, const String& /*caller*/ = "") {
        if (!_completedContentsMission.add(mission)) return;
        logInfo("*** [ {0} ] {1} Mission Completed. Count : {2}", "Main", enumName(mission),
                _completedContentsMission.size());
        if (IsCompletedContentsMissionAll()) IsContentsMissionCompleted = true;
    }
    void DeleteCompletedContentsMission(Mission mission) { _completedContentsMission.remove(mission); }
    void ClearCompletedContentsMission() { _completedContentsMission.clear(); }
    bool IsCompletedContentsMission(Mission mission) const { return _completedContentsMission.contains(mission); }
    bool IsCompletedContentsMissionAll() const { return _completedContentsMission.size() == int(Mission::MAX_COUNT); }
    void ResetCurrentContentsMission() { CurrentContentsMssion = Mission::MAX_COUNT; }
    /// In the order done.
    const List<Mission>& GetCompletedMissions() const { return _completedContentsMission.list(); }

private:
    MissionRecord<Mission> _completedContentsMission;
};

/// Plays the lesson's downloaded videos, muted, on `videoPlayer`, whose screen usually surrounds the viewer.
class VideoModels : public Singleton<VideoModels, state_lesson::Models> {
public:
    Ref<VideoPlayer> videoPlayer;

    /// Stops the one playing and starts the file from the download's folder.
    void ChangeVideo(const String& fileName);
    /// The same with a whole path.
    void PlayVideoAt(const String& path);
    /// Stops the one playing and starts loading the file, to play it soon with `ChangeVideo`.
    void PrepareVideo(const String& fileName);
    void PauseVideo();
    void StopVideo();

protected:
    virtual void OnMovieFinished(Ref<VideoPlayer> /*player*/) { logInfo("Event for movie end called"); }

private:
    VQ_EXPOSE(VideoModels, videoPlayer, PauseVideo, StopVideo)
};

}  // namespace vq::app::video_lobby
