/*
 * Holds a lesson's settings, its scene objects and its running state in one component. The public
 * fields are set from outside, while progress other than contentScore is private and partly
 * readable through getters. wake prepares the state and start opens the first phase; after that
 * callers move the lesson on, with Func_GuidePhaseEnd first, then Func_PhaseUp to step forward, or
 * Func_FailMessageActive followed by continue or restart. isPlaying ties these together: both
 * clocks count down, and a failure is accepted, only while it is set.
 */
#pragma once

#include "frameworks/content_phase/audio.h"
#include "frameworks/content_phase/phases.h"
#include "frameworks/message_bus/joystick.h"

namespace vq::app::content_phase {

/// Conducts a phase lesson: the guide, the lesson clock and the idle-player clock, the play interface, failures with
/// continue and restart, the score, and the result once the last phase is passed.
class Frax_ContentSystem : public Frax_SceneSystem {
public:
    /// Raised by input components whenever the player acts; the idle-player clock takes it.
    static inline PerLesson<bool>& playerInput = message_bus::Frax_Rotate::playerActivity;
    /// Lets the lesson's vehicle move: set and cleared with `isPlaying` in the bicycle lesson.
    static inline PerLesson<bool> isMove;

    // Consulted when the bus lesson wakes; false leaves its clocks unstarted.
    bool isPhaseContent = true;
    List<Ref<Frax_ContentPhase>> contentPhaseList;
    // Lowest contentScore that still passes. It matters when the result is decided by score;
    // otherwise the remaining safety balls decide.
    int contentSuccessScore = 3;
    int contentScore = 5;
    Shared<Material> skyboxMaterial;
    // At the default a full turn takes 360 / 0.015 = 24000 steps.
    float skyboxRotationSpeed = 0.015f;  ///< degrees a physics step
    Ref<Node> joystickUIObject;
    Ref<Node> VRContentsUIObject;
    Ref<Node> VRModeSystem;
    Ref<Node> minimapUIObject;
    Ref<Node> handSignalButtonObject;
    Ref<Node> getOnButtonObject;
    Ref<Node> getOffButtonObject;
    String timerTickTockSoundClip;
    // Switches the idle clock on in the bus lesson and may change while it runs; the other lesson
    // counts regardless.
    bool isCheckPlayerLeave = false;
    float maxPlayerLeaveTime = 60;   ///< seconds
    float maxContentPlayTime = 300;  ///< seconds
    Event<> timeoutEvent;
    // Raised once per run of the idle clock, after play has been stopped; the routine then ends.
    Event<> playerLeaveEvent;
    Ref<Node> timerUIObject;
    Ref<Text> timerUIText;
    float popupTime = 5;
    Ref<Node> handSignalUIObject;
    Ref<Node> popupMessageUIObject;
    Ref<Text> popupMessageText;
    Ref<Node> failMessageUIObject;
    Ref<Node> contentSuccessUIObject;
    Ref<Text> successSafetyBallText;
    Ref<Node> contentFailedUIObject;
    Ref<Text> failSafetyBallText;
    Ref<Node> guideUIObject;
    // Guide pages, hidden together when the guide ends; null entries are skipped.
    List<Ref<Node>> guideTextObject;
    Ref<Node> bicycleModelObject;
    Ref<Node> joystickParent;
    Ref<Component> xrRotate;

    bool IsPlaying() const { return isPlaying; }
    Ref<Frax_ContentPhase> NowContentPhase() const { return nowContentPhase; }
    int ContentPhaseListIndex() const { return contentPhaseListIndex; }
    float ContentPlayTime() const { return contentPlayTime; }
    float PlayerLeaveTime() const { return playerLeaveTime; }

    void Func_InitScene() override;
    // Needs guideUIObject to be set, as it is used without a check.
    void Func_GuidePhase() { guideUIObject->show(); }
    void Func_GuidePhaseEnd();
    void Func_PhaseUp();
    void Func_PhaseDown();
    void Func_NextPhaseStart();
    void Func_PhaseRestart();
    void Func_ContentEnd();
    void Func_FailMessageActive(Ref<Node> _phaseFailMessageUIObject);
    void Button_PhaseContinue() { Func_NextPhaseStart(); }
    void Button_PhaseRestart() { Func_PhaseRestart(); }
    void Button_HandSignal();
    void Func_ShowPlayUI();
    void Func_HidePlayUI();
    void Func_IgnoreTimerShowPlayUI();
    void Func_IgnoreTimerHidePlayUI();
    void Func_PopupMessageFromTime(String _popupMessage);
    void Func_PopupMessageAudio(String _audioClipName);
    // Changes isPlaying alone; isMove keeps its value, unlike with setPlaying.
    void Func_Play() { isPlaying = true; }
    void Fucn_Stop() { isPlaying = false; }
    // A negative value takes time away. There is no upper limit, so the clock may exceed
    // maxContentPlayTime.
    void Func_AddTime(float _time) { contentPlayTime += _time; }
    void Func_PlayTimer() { timerPause = false; }
    // Holds the lesson clock outside the bus lesson, whose loop does not read this flag. The idle
    // clock goes on counting, since it looks at isPlaying instead.
    void Func_PauseTimer() { timerPause = true; }
    void Func_Vibrate(int _milliseconds);

    /// The clock's text for a time left: minutes, a colon and seconds.
    static String clockText(float secondsLeft);
    /// The result line for the safety balls that remain.
    static String safetyBallLine(int balls);

private:
    void wake() override;
    void start() override { run(Co_FirstFrame()); }
    void physicsStep() override;
    void Func_Init();
    void Func_InitPhase();
    Routine Co_FirstFrame();
    Routine Co_ContentTimer();
    Routine Co_PlayerLeaveTimer();
    Routine Co_PopupTimer();
    void Func_UpdateContentTimerText();
    void Func_ResetBGMVolume();
    void Func_FailMessageLateActive();
    void Func_ContentEndResult();
    void goLive();
    void timeOut();
    void setPlaying(bool on);
    void startClocks();
    void stopSounds(bool music);

    bool isPlaying = false;
    Ref<Frax_ContentPhase> nowContentPhase;
    // Index of the current phase, moved by Func_PhaseUp and Func_PhaseDown without clamping, so it
    // can stand just outside the list at either end.
    int contentPhaseListIndex = 0;
    float skyboxRotation = 0;
    float playerLeaveTime = 0;
    float contentPlayTime = 0;
    // Last whole second seen by the clock text, compared to decide when the tick sounds.
    int contentPlayTimeInteger = 0;
    bool timerPause = false;
    // Seconds left for the popup; refilling it while the routine runs prolongs the message.
    float nowPopupTime = 0;
    RoutineHandle coPopupTimer;
    // True from the start of Co_PopupTimer until the panel is hidden, which keeps a single popup
    // routine running.
    bool popupRunning_ = false;
    // The failing phase's own message, kept from Func_FailMessageActive so that the delayed call
    // can show it and continue or restart can hide it.
    Ref<Node> phaseFailMessageUIObject;

    // The last three names are private methods that callLater is given as strings, so renaming one
    // means changing this list and that string together.
    VQ_EXPOSE(Frax_ContentSystem, isPhaseContent, contentPhaseList, contentSuccessScore, contentScore, skyboxMaterial,
              skyboxRotationSpeed, joystickUIObject, VRContentsUIObject, VRModeSystem, minimapUIObject,
              handSignalButtonObject, getOnButtonObject, getOffButtonObject, timerTickTockSoundClip, isCheckPlayerLeave,
              maxPlayerLeaveTime, maxContentPlayTime, timeoutEvent, playerLeaveEvent, timerUIObject, timerUIText,
              popupTime, handSignalUIObject, popupMessageUIObject, popupMessageText, failMessageUIObject,
              contentSuccessUIObject, successSafetyBallText, contentFailedUIObject, failSafetyBallText, guideUIObject,
              guideTextObject, bicycleModelObject, joystickParent, xrRotate, IsPlaying, Func_GuidePhase,
              Func_GuidePhaseEnd, Func_PhaseUp, Func_PhaseDown, Func_NextPhaseStart, Func_PhaseRestart, Func_ContentEnd,
              Func_FailMessageActive, Button_PhaseContinue, Button_PhaseRestart, Button_HandSignal, Func_ShowPlayUI,
              Func_HidePlayUI, Func_IgnoreTimerShowPlayUI, Func_IgnoreTimerHidePlayUI, Func_PopupMessageFromTime,
              Func_PopupMessageAudio, Func_Play, Fucn_Stop, Func_AddTime, Func_PlayTimer, Func_PauseTimer, Func_Vibrate,
              Func_ResetBGMVolume, Func_FailMessageLateActive, Func_ContentEndResult)
};

}  // namespace vq::app::content_phase
