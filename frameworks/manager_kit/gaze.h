#pragma once

#include "engine/xr/gaze_onset.h"
#include "frameworks/manager_kit/program.h"
#include "frameworks/manager_kit/sound.h"
#include "frameworks/safety_kit/interaction.h"

namespace vq::app::manager_kit {

using safety_kit::DragOption;
using safety_kit::InteractOBJ;

/// The gaze ring: fills in unscaled seconds, over the program manager's `selectTime`, while it runs.
class VRCircle : public Component {
public:
    Ref<Image> circleImage;
    Ref<Canvas> canvas_Gage;

    static Ref<VRCircle> Inn() { return findComponent<VRCircle>(); }
    void Func_VIZOOn() { isVizoStatus = true; }
    void Func_VIZOOff();
    void Set_Dist(float _dist);
    bool isRunning() const { return isVizoStatus; }
    bool isFull() const { return circleImage && circleImage->fillAmount() >= 1; }

private:
    void update() override;

    bool isVizoStatus = false;
    float vizoTimer = 0;

    VQ_EXPOSE(VRCircle, circleImage, canvas_Gage, Func_VIZOOn, Func_VIZOOff)
};

/// Chooses what lies at the middle of the view: the ring fills while the gaze stays on a usable object or a button,
/// and a full ring uses it. A target that comes under a still gaze waits until the view moves onto it. The back key
/// quits.
class Touch : public Component {
public:
    bool touchLock = false;
    Ray ray;
    int objID = 0;
    LayerMask cullingMask = Physics::defaultLayers;  ///< what the gaze meets

private:
    void lateUpdate() override;

    GazeOnset onset_;

    VQ_EXPOSE(Touch, touchLock, cullingMask)
};

/// Moves the scene's manager to its next phase.
class Frax_StartButton : public InteractOBJ {
public:
    void Func_Enter() override;

    VQ_EXPOSE(Frax_StartButton)
};

/// Fades the scene out and ends the lesson.
class Frax_Exit : public InteractOBJ {
public:
    Ref<Frax_SceneManager> manager;

    void Func_Enter() override;

    VQ_EXPOSE(Frax_Exit, manager)
};

/// Pages of text with a click and numbered narrations. Its end event comes with the last page, and again, hiding the
/// window when `isEndOff`, on the call after it.
///
/// With `opensOnEnable` off it is an explanation window instead: `Set_Window` opens it at the first page, the end event
/// comes only with the last page, and the call after that closes it with `isEndOff` (restoring the narration number it
/// opened with and raising `windowQuitEvent`), or else does nothing. Each page waits its narration's whole length (1 s
/// without one); with `isAutoPlay` it then turns by itself, and with `isStartPopup` the last page raises
/// `startPopupEvent` and turns once more a second after its wait.
class Frax_TextBox : public Component {
public:
    List<String> texts;
    Ref<Text> text;
    int text_IDX = 0;
    int narrationStartNum = 0;
    bool isNarrEmpty = false;
    Ref<Node> window;
    Ref<Button> nextButton;
    bool isEndOff = false;
    Event<> textEndEvent;
    bool opensOnEnable = true;
    bool isAutoPlay = false;
    bool isStartPopup = false;
    Ref<Text> nameTag;
    List<String> nameTagStr;  ///< a speaker per page; an empty one hides the tag
    Event<> windowQuitEvent;
    Event<> startPopupEvent;
    int primNarrNum = 0;

    /// A next button's advance passes true, for the page-turn sound.
    void Set_Text(bool isSound = true);
    void Set_Window();
    bool isOpen() const { return window && window->activeInHierarchy(); }

private:
    void onEnable() override;
    void turnPage(bool isSound);
    Routine Func_AutoText(float time);
    Routine Func_PopupQuitWait(float time);

    RoutineHandle autoText_;
    RoutineHandle popupQuit_;
    bool opened_ = false;

    VQ_EXPOSE(Frax_TextBox, texts, text, narrationStartNum, isNarrEmpty, window, nextButton, isEndOff, textEndEvent,
              opensOnEnable, isAutoPlay, isStartPopup, nameTag, nameTagStr, windowQuitEvent, startPopupEvent,
              Set_Window, Set_Text)
};

/// The neck of the camera rig.
class Frax_Player : public Component {
public:
    Ref<Node> neck;

    /// Moves the neck over 2 s to `_posi`, or home when it is empty; then calls back.
    void Set_NeckPosi(Ref<Node> _posi, Callback<> _callback = {});

    VQ_EXPOSE(Frax_Player, neck)
};

}  // namespace vq::app::manager_kit
