#pragma once

#include "frameworks/program_kit/audio_system.h"
#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/rig.h"
#include "frameworks/program_kit/scene_manager.h"
#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::m211001051 {

using program_kit::Frax_AudioSystem;
using program_kit::Frax_ProgramManager;
using program_kit::Frax_SceneManager;
using program_kit::Frax_SoundManager;
using program_kit::SCENE_KIND;

/// The first component of a kind among the loaded objects, shown or not, cached until it is destroyed.
template <class T>
Ref<T> cachedInstance(Ref<T>& cache) {
    if (!cache) cache = findComponent<T>(Inactive::Include);
    return cache;
}

/// What the pupil can choose in the lesson's 3D scenes. A click runs `Func_Enter` and `Func_Exit` while the object
/// reacts.
class InteractOBJ : public Component {
public:
    int id = 0;
    bool isInteraction = true;
    bool isInteractionOnce = false;
    bool isHide = false;
    int count = 0;

    void Click_OBJ();
    int ID_Show();
    virtual void Func_Enter() {}
    virtual void Func_Exit() {}

protected:
    void onEnable() override { isInteraction = true; }

    VQ_EXPOSE(InteractOBJ, isInteraction, isInteractionOnce, isHide, count, Click_OBJ)
};

/// An object that reacts while the gaze rests on it (a gauge point of an elastic object).
class Frax_IEyeGauge {
public:
    virtual void Func_EveGaugeEvent() = 0;

protected:
    ~Frax_IEyeGauge() = default;
};

/// The gaze circle that fills while the view rests on something that can be chosen.
class VRCircle : public Component {
public:
    Ref<Image> circleImage;
    float totalTime = 2;
    bool IsVizoStatus = false;
    bool isVizoStatus = false;
    float vizoTimer = 0;
    Ref<Canvas> canvas_Gage;

    static Ref<VRCircle> Inn() { return cachedInstance(*inn); }
    void Func_VIZOOn() { isVizoStatus = true; }
    void Func_VIZOOff();
    void Set_Dist(float dist);
    float fill() const { return circleImage ? circleImage->fillAmount() : 0; }

private:
    static inline PerLesson<Ref<VRCircle>> inn;
    void update() override;

    VQ_EXPOSE(VRCircle, circleImage, totalTime, IsVizoStatus, canvas_Gage, Func_VIZOOn, Func_VIZOOff)
};

/// The pointer of the lesson: the middle of the view, or the finger while one is down. What it rests on fills the
/// circle, and a full circle chooses it. A target that comes under a gaze that stands still starts no dwell: the
/// gaze must move while on it.
class Touch : public Component {
public:
    int animIndex = 0;

private:
    void lateUpdate() override;
    /// Chooses what a full circle or a tap rests on; false when it is nothing that can be chosen.
    bool choose(const Ref<Node>& target);

    Ref<Node> lastTarget_;
    Vec3 lastDirection_;
    bool moved_ = false;  ///< the gaze has moved while on the present target

    VQ_EXPOSE(Touch, animIndex)
};

/// A countdown shown as whole seconds; at 0 it waits a second, runs its action and hides.
class Frax_Timer : public Component {
public:
    float limitTime = 60;
    Ref<Text> text_Time;
    float time = 0;

    /// Shows the timer and counts down from `limitTime`. A second start runs a second countdown beside the first.
    void Func_StartTimer(Callback<> _func);

    /// The remaining seconds as shown: the nearest whole number, a half to the even one.
    static int shownSeconds(float seconds);

private:
    Routine countdown(Callback<> func);

    VQ_EXPOSE(Frax_Timer, limitTime, text_Time, time)
};

/// The base of the lesson's activities: the shared popups, the try counter, the canvases placed before the pupil,
/// the gravity arrow, replay, the exit and the button sounds.
class Frax_Content : public Component {
public:
    Ref<Frax_Timer> timer;
    float limitTime = 60;
    int tryMaxNum = 10;
    int tryNum = 0;
    Ref<Node> ui_WorldCanvas, ui_WorldCanvas2;
    Ref<Node> popup_HowToPlay, popup_Explain, popup_X, popup_TimeOut;
    float popup_X_time = 0;
    List<Ref<Node>> popup_TimeOutList;
    Ref<Text> text_HowMuch;
    int timeOutNum = 0;
    Ref<Node> joystic;
    Ref<Node> gravityArrow;
    float rotateValue = -30;
    float arrowRotateNum = 0;

    virtual void Func_JumpObject(bool _isCorrect) = 0;
    virtual void Func_JumpObject(float _power) = 0;
    virtual void Func_AnswerCheck() = 0;
    virtual void Func_CheckEnd() = 0;
    virtual void Func_TimeOut() = 0;

    void Func_SetPlatform();
    void Func_SetWorldCanvasTransfrom();
    void Func_SetWorldCanvasTransfromY(float _PosY);
    void Func_SetWorldCanvas2Transfrom();
    void Func_SetWorldCanvas2TransfromXZ();
    void Button_EndExplain() { popup_Explain->hide(); }
    void Button_NextTimeOut();
    void Button_EndTimeOut() { popup_TimeOut->hide(); }
    void Button_ResetTimeOut();
    void Button_RotateArrow();
    void Button_RePlay();
    /// Leaves for the catalogue; once "Main" is active the package closes and the program manager goes.
    void Button_Quit();
    void Button_ClickSound();
    void Button_RightAnswerSound() { Frax_SoundManager::Instance()->EffectPlayOneShot("RightAnswer"); }
    void Button_WrongAnswerSound() { Frax_SoundManager::Instance()->EffectPlayOneShot("WrongAnswer"); }

protected:
    /// Shows page `page` of the time-out popup, staying on the first or the last.
    void showTimeOutPage(int page);

    VQ_EXPOSE(Frax_Content, timer, limitTime, tryMaxNum, tryNum, ui_WorldCanvas, ui_WorldCanvas2, popup_HowToPlay,
              popup_Explain, popup_X, popup_X_time, popup_TimeOut, popup_TimeOutList, text_HowMuch, timeOutNum, joystic,
              gravityArrow, rotateValue, arrowRotateNum, Func_SetPlatform, Func_SetWorldCanvasTransfrom,
              Func_SetWorldCanvasTransfromY, Func_SetWorldCanvas2Transfrom, Func_SetWorldCanvas2TransfromXZ,
              Button_EndExplain, Button_NextTimeOut, Button_EndTimeOut, Button_ResetTimeOut, Button_RotateArrow,
              Button_RePlay, Button_Quit, Button_ClickSound, Button_RightAnswerSound, Button_WrongAnswerSound)
};

/// The elastic activity's content: a waiter that other parts of the lesson use, and the canvas hooks.
class m211001051_Elastic : public Frax_Content {
public:
    static Ref<m211001051_Elastic> Inn() { return cachedInstance(*inn); }

    /// Calls back once after `_waitTime` seconds of scaled time.
    void Set_Waiter(float _waitTime, Callback<> _callback);
    void Func_BowExplain() { Func_SetWorldCanvasTransfrom(); }
    void Func_BowExplain_2() { Func_SetWorldCanvasTransfrom(); }
    void Button_EndHowToPlay() {}
    void Func_StartSimulation() {}
    void Func_EndSimulation() {}

    // The activity scores nothing: these only log.
    void Func_JumpObject(bool) override { notScored("Func_JumpObject"); }
    void Func_JumpObject(float) override { notScored("Func_JumpObject"); }
    void Func_AnswerCheck() override { notScored("Func_AnswerCheck"); }
    void Func_CheckEnd() override { notScored("Func_CheckEnd"); }
    void Func_TimeOut() override { notScored("Func_TimeOut"); }

private:
    static inline PerLesson<Ref<m211001051_Elastic>> inn;
    static void notScored(const char* name) { logWarning("Elastic: {0} does nothing in this activity", name); }
    Routine Waiter(float waitTime, Callback<> callback);

    VQ_EXPOSE(m211001051_Elastic, Func_BowExplain, Func_BowExplain_2, Button_EndHowToPlay, Func_StartSimulation,
              Func_EndSimulation)
};

/// Offers the next content, or the end once both were played.
class Frax_CheckContents : public Component {
public:
    Ref<Node> finishButton, nextButton;

private:
    void onEnable() override;

    VQ_EXPOSE(Frax_CheckContents, finishButton, nextButton)
};

/// An object that is there only once step 1 has been cleared.
class StepCheck : public Component {
    void start() override {
        if (!Frax_ProgramManager::Instance()->isOnestepClear) node().hide();
    }

    VQ_EXPOSE(StepCheck)
};

/// Loads step 1 or step 2 of the play mode through the loading scene.
void loadStep(int step);
/// A step button: the click, the manager's routines and the voice stopped (the music too when asked), step 1 not
/// cleared, then the step.
void changeStep(Component& manager, const Ref<Frax_AudioSystem>& audio, int step, bool stopsMusic);
/// Sets the layer of a node and all below it; nothing for an empty one.
void SetLayerRecursively(Ref<Node> obj, int newLayer);

}  // namespace vq::app::m211001051
