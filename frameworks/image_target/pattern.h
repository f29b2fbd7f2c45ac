#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::image_target {

using marker_kit::Nodes;

class BrannokTrackableEventHandler;
class ImageTargetCtrl;
class PlayManager;

/// Shows `texture` on the image or raw image of `target`; nothing if either is missing.
void showTexture(Ref<Node> target, const Shared<Texture>& texture);

/// The world point of the screen point (x, y) at depth z before `camera`, and the world rectangle of its view at that
/// depth: x at the left edge, y at the top, the height from the bottom edge up to the top.
Vec3 screenTo3D(Ref<Camera> camera, float x, float y, float z);
Rect bound3D(Ref<Camera> camera, float z);

/// A lesson's two screen helpers about the camera that `Eye::camera()` names.
template <class Eye>
struct ScreenHelpers {
    static Vec3 screenTo3D(float x, float y, float z) { return image_target::screenTo3D(Eye::camera(), x, y, z); }
    static Rect bound3D(float z) { return image_target::bound3D(Eye::camera(), z); }
};

/// Entry `index` of a lesson's table, or an empty one past its ends.
template <class T>
T entryOf(const List<T>& table, int index) {
    return table.hasIndex(index) ? table[index] : T();
}

/// What a lesson keeps for the rest of the application's run, also when it is left and entered again.
struct KeptFlags {
    bool mIsMarkerlessOn = false;  ///< a marker is picked with buttons
    bool mIsMarkerOn = false;      ///< some marker has been found
    int mObserverMode = 0;         ///< the lesson's mode; 0 is observation
};

/// The lesson's scanning view, mode panel, help, exit and marker-free controls. It sits on "ButtonManager" (or
/// "UIManager") and finds "PlayManager" when it starts.
class ButtonManager : public Component {
public:
    /// How much of the marker-free stepping a lesson has.
    enum class Markerless {
        Full,     ///< previous and next stop at the ends and simulate that marker
        Reduced,  ///< only the flag and the simulation; off only hides the button; no stepping
        NextOnly  ///< reduced, and next only moves the index and shows its picture in `alarmImage`
    };

    Ref<Node> progressView, mode, helpPopUp;
    Ref<Node> markerlessButton, prevMarkerButton, nextMarkerButton;
    List<Ref<BrannokTrackableEventHandler>> trackableEventHandlerArray;  ///< in marker order
    Ref<PlayManager> playMgr;                                            ///< found at start
    List<Shared<Texture>> m_ResourcesImages;                             ///< the lesson's pictures, by number
    int markerIndex = 0;                                                 ///< shown in marker-free mode
    bool isCentering = true;                                             ///< a model may fly to the centre anchor
    bool bStartEndInit = false;                                          ///< the autofocus has been asked for

    // Options.
    bool cullingAll = false;       ///< the main camera draws every layer
    bool landscapeLeft = true;     ///< turns the screen to landscape-left at start
    bool waitingShowsMode = true;  ///< false: waiting and start modes switch only the scanning view
    Markerless markerless = Markerless::Full;
    bool simulatesAtMarkerIndex = false;  ///< the markerless button's own argument is ignored
    bool markerlessSetsIndex = true;      ///< false leaves `pmIndex` to the found reaction
    bool steppingHidesControls = false;   ///< the arrows and the button go once a step has shown its marker
    /// The alarm blinks this picture between two entries of `m_ResourcesImages`; a raw image's texture also does.
    Ref<Node> alarmImage;
    int alarmFirst = 0, alarmSecond = 0;

    /// Run-long values of the running lesson.
    static KeptFlags& kept() { return *kept_; }

    void ShowHelp(bool flag) { marker_kit::setActiveIfSet(helpPopUp, flag); }
    virtual void OnClickBackButton();
    /// The same exit, under the name some lessons' scenes call.
    void OnClickExitBtn() { OnClickBackButton(); }
    void WaittingMode();
    void StartMode();
    void MarkerlessMode(int index);
    void MarkerlessModeOff();
    /// Shows the stepping arrows alone.
    void MarkerlessModeOn();
    void PrevMarkerIndex();
    void NextMarkerIndex();
    void StartMarkerlessAlarm();
    void StopMarkerlessAlarm() { stopRoutine("MarkerlessAlarm"); }

    /// Back in observation: the arrows while marker-free mode is on, else the markerless button until a marker has
    /// been found.
    void restoreMarkerlessControls();
    /// The picture of that number; empty, with a warning, if the table has none.
    Shared<Texture> picture(int number) const;
    /// Shows picture `number` on the image or raw image of `target`.
    void setPicture(Ref<Node> target, int number) const;

protected:
    void start() override;
    void update() override;
    /// Finds the lesson's further managers; the play manager is found already.
    virtual void findManagers() {}
    virtual void AutoFocusOn();
    bool inRange(int index) const;
    /// In full marker-free mode an arrow that has no page further that way takes no touch.
    void dimArrowsAtEnds();

private:
    Routine MarkerlessAlarm();

    static inline PerLesson<KeptFlags> kept_;

    VQ_EXPOSE(ButtonManager, progressView, mode, helpPopUp, markerlessButton, prevMarkerButton, nextMarkerButton,
              trackableEventHandlerArray, m_ResourcesImages, markerIndex, isCentering, cullingAll, landscapeLeft,
              waitingShowsMode, markerless, simulatesAtMarkerIndex, markerlessSetsIndex, steppingHidesControls,
              alarmImage, alarmFirst, alarmSecond, ShowHelp, OnClickBackButton, OnClickExitBtn, WaittingMode, StartMode,
              MarkerlessMode, MarkerlessModeOff, MarkerlessModeOn, PrevMarkerIndex, NextMarkerIndex,
              StartMarkerlessAlarm, StopMarkerlessAlarm)
};

/// The same role in the lessons whose scene names it "UIManager".
class UIManager : public ButtonManager {
    VQ_EXPOSE(UIManager)
};

/// A lesson's manager of models that asks the button manager on "ButtonManager" to drive them.
class ButtonManagerUser : public Component {
protected:
    void start() override;
    Ref<ButtonManager> btnMgr;  ///< found at start

    VQ_EXPOSE(ButtonManagerUser)
};

/// Which marker is current. It sits on "PlayManager".
class PlayManager : public Component {
public:
    int pmIndex = -1;       ///< the current marker; -1 for none
    String foundedObjName;  ///< the last found marker's name, also the tag of its content

    void CallTrackingFound() { callOnTagged(true); }
    void CallTrackingLost() { callOnTagged(false); }
    int GetCurrentIndex() const { return pmIndex; }

    /// The lesson's flag that makes a touch controller centre its model once more; none if it has no such step.
    virtual bool* reShowFlag() { return nullptr; }
    /// Whether the lesson waits before it shows its models.
    virtual bool isWaiting() const { return false; }

private:
    void callOnTagged(bool found);

    VQ_EXPOSE(PlayManager, pmIndex, foundedObjName, CallTrackingFound, CallTrackingLost)
};

/// Switches what is on and below its image target: renderers, colliders and clip players, inactive ones too.
class ImageTargetCtrl : public Component {
public:
    void TrackingFound();
    void TrackingLost();

    VQ_EXPOSE(ImageTargetCtrl, TrackingFound, TrackingLost)
};

/// The handler on each image target: a new status of detected, tracked or extended tracked is a find, any other a
/// loss, whatever came before.
class BrannokTrackableEventHandler : public Component {
public:
    Ref<ImageTarget> mTrackableBehaviour;  ///< of its own node
    Ref<PlayManager> playMgr;
    Ref<ButtonManager> btnMgr;
    Ref<ImageTargetCtrl> imgTargetCtrl;  ///< of its own node; may be empty
    Ref<Node> imageText;                 ///< the title picture that a find sets
    int index = 0;                       ///< the marker's number
    bool markerfindFlag = false;
    bool findFlag = true;  ///< a model that left its marker may return
    bool target_lost = false;
    String buttonManagerName = "ButtonManager";

    virtual void OnTrackableStateChanged(TrackingStatus previousStatus, TrackingStatus newStatus);
    void SetTargetLost();
    String trackableName() const;
    bool isReallyTracked() const { return mTrackableBehaviour && mTrackableBehaviour->isTracked(); }

protected:
    void start() override;
    void onDestroy() override;
    /// The reference sequences; lessons override them with their own.
    virtual void OnTrackingFound();
    virtual void OnTrackingLost();

    /// Found steps: the alarm stops, and the markerless controls go unless the find is simulated.
    void stopAlarmAndHideMarkerless();
    /// The same, then waiting mode.
    void beginFind();
    /// The flags that the models read: found, or lost (which also ends marker-free mode).
    void markFound();
    void markLost();
    /// Found steps: the play manager's name and index, the log line and the flags.
    void recordFind();
    /// The loss: name emptied, flags lost, markerless mode off, log line.
    void recordLoss();

    VQ_EXPOSE(BrannokTrackableEventHandler, imageText, index, buttonManagerName, SetTargetLost)
};

/// A page whose find stops the alarm and hides the marker-free controls as every handler does, then hands on to the
/// lesson's `found`; a loss only marks it lost.
class PageHandler : public BrannokTrackableEventHandler {
protected:
    virtual void found() {}
    void OnTrackingFound() override {
        stopAlarmAndHideMarkerless();
        found();
    }
    void OnTrackingLost() override { markLost(); }

    VQ_EXPOSE(PageHandler)
};

}  // namespace vq::app::image_target
