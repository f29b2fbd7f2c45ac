/*
 * Declares the lesson's manager and the small component through which the crane's lifting clip
 * reports to it. The clip calls the component, which logs the mark and passes it to the callback
 * the manager set in wake; the first two marks halt the crane and the third ends the lift. The
 * manager's public part holds the nodes, sounds and names it works with and the steps called from
 * outside, while its private part holds the handlers of notices and the progress of the lift.
 * Steps check little about their order, so the caller must keep the sequence.
 */
#pragma once

#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/markers/coloring.h"
#include "frameworks/marker_kit/motion/placement.h"
#include "frameworks/marker_kit/touch/gestures.h"
#include "frameworks/scripted_lesson/scripted_manager.h"

namespace vq::app::c030201010 {

using namespace marker_kit;

/// Beside the crane's animator: relays the three marks of its lifting clip.
class Gujoonggi_c030201010 : public Component {
public:
    // Set by the manager in its wake, so the marks must not be reached before that.
    Callback<> OnEvent1MEvent, OnEvent2MEvent, OnEvent3MEvent;

    void OnEvent1M() { relay("OnEvent1M", OnEvent1MEvent); }
    void OnEvent2M() { relay("OnEvent2M", OnEvent2MEvent); }
    void OnEvent3M() { relay("OnEvent3M", OnEvent3MEvent); }

private:
    // Logs before passing the mark on, so the log shows the mark ahead of anything its handler
    // writes.
    static void relay(const char* name, const Callback<>& notice) {
        logInfo(name);
        notice();
    }

    VQ_EXPOSE(Gujoonggi_c030201010, OnEvent1M, OnEvent2M, OnEvent3M)
};

/// The pupil colours a sheet, lifts a stone with the crane, answers a quiz and finishes the fortress. The scene's
/// buttons, pages and timers call most steps.
class Manager_c030201010 : public scripted_lesson::ScriptedManager {
public:
    // Two cranes: ModelGujoonggi lifts the stone and shows the explanation, and GoScene_3_1 hides
    // it; ModelGujoonggi_3_4 stands in for the hammer's part until the fortress comes.
    Ref<Node> ModelObject, ModelChar, ModelGujoonggi, ModelGujoonggi_3_4, ModelRock, ModelCastle;
    Ref<Node> PopupGujoonggi, PopupScene_2_1, PopupScene_2_2, PopupScene_2_4, PopupScene_2_5, PopupScene_2_6_O,
        PopupScene_2_6_X, PopupScene_2_10, PopupScene_4_2;
    Ref<Node> GoScene2Button, Scene_2_2_StoneButton, Scene_2_2_StoneButtonPressed, LeftButton_2_9, RightButton_2_9,
        Button_Go_4_1, Button_Go_2_1_Retry, HammerButton, ButtonGroup_2_5;
    // RightButton_Blink is a node apart from RightButton_2_9, so the two are shown and hidden
    // separately.
    Ref<Node> Scene_2_2_Blink, RightButton_Blink, Notice_2_3;
    Ref<Node> Guide;  ///< the marker's guide, which a find hides
    Ref<PagePopup_O> PagePopupScene1, PagePopupScene_2_7, PagePopupScene_3_1;
    // These are switched through setFollowing, which also enables or disables the component, when
    // their part of the lesson begins or ends.
    Ref<UIPositionAt3DTarget_O> GujoonggiZoomButton, CastleZoomButton, HandRotateGuide;
    Ref<ObjectRotateController_O> LeftObjectRotateController, RightObjectRotateController;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it within the class.
    Ref<marker_kit::AnimColoringDrawCtrl> AnimColoringDrawCtrl;

    Ref<Animator> AnimatorChar, AnimatorGujoonggi, AnimatorGujoonggi_3_4, AnimatorRock;
    String CharacterSideIdleTrigger, CharacterSideTalkTrigger, CharacterTouchTrigger;
    // The intro state blocks touches on the guide, and entering the scene 1 state opens his first
    // pages.
    String CharacterAnimationStateIntro, CharacterAnimationStateScene1;
    // The prefix does not tell which animator a trigger belongs to: the two RockText triggers go
    // to AnimatorRock, Touch and Close to AnimatorGujoonggi_3_4, and the others to
    // AnimatorGujoonggi.
    String GujoonggiReady01Trigger, GujoonggiReady02Trigger, GujoonggiPullTrigger, GujoonggiPullText01Trigger,
        GujoonggiPullText02Trigger, GujoonggiRockText01Trigger, GujoonggiRockText02Trigger, GujoonggiTouchTrigger,
        GujoonggiCloseTrigger;
    // Names of states, not triggers: the pull state is played at a given time when turning by
    // hand, and the other two are compared when a state is left.
    String GujoonggiPullState, GujoonggiTouchState, GujoonggiCloseState;
    Ref<AnimationStateEnterNotifier> CharacterStateEnterNotifier;
    Ref<AnimationStateExitNotifier> GujoonggiStateExitNotifier;
    Ref<Gujoonggi_c030201010> Gujoonggi;
    float FValue1M = 0.83f, FValue2M = 1.33f, FValue3M = 2.16f;  // in cycles of the lifting clip

    // GujoonggiUpLoopSound is shared by the turn button, turning by hand and the hammer, so a stop
    // in one of them silences it for the others too.
    Ref<AudioSource> CharacterIntroSound, CharacterTouchSound, ShowGujoonggiSound, StoneSound, ShowCastleSound,
        GujoonggiUpLoopSound, GujoonggiEndSound, O_Sound, X_Sound, HammerHitSound;

    // The start, and the guide's pages
    void EndIntro() { endIntro = true; }
    void ContentStartWithoutColoring();
    void TouchCharacter();
    void ShowGujoonggi();
    // The delay is why ShowGujoonggiZoomButton looks again whether the crane is there.
    void InvokeShowGujoonggiZoomButton() { after(1, {this, &Manager_c030201010::ShowGujoonggiZoomButton}); }
    void TouchGujoonggi();
    void ClosePopupGujoonggi();
    void ClosePagePopupScene1();

    // Lifting the stone
    void OnClickGoScene2Button();
    void GoScene2_2();
    void OnClickBtnScene_2_2_Stone();
    void OnClickRotateButton();
    void OnPressedKey();
    void OnUpKey();
    // Swapping the angles turns the sign round, so the left wheel lifts when its angle falls. From
    // 90 to 30 the right wheel's handler gets 30 and 90, a delta of 60, which moves the clip on by
    // a sixth.
    void OnRotateLeftKey(float startAngle, float angle) { OnRotateRightKey(angle, startAngle); }
    void OnRotateRightKey(float startAngle, float angle);

    // The quiz and its explanation
    void GoScene_2_5();
    // The middle answer is the right one; the two others share the same verdict and sound.
    void OnClickButton_2_5_0() { answer(PopupScene_2_6_X, X_Sound); }
    void OnClickButton_2_5_1() { answer(PopupScene_2_6_O, O_Sound); }
    void OnClickButton_2_5_2() { answer(PopupScene_2_6_X, X_Sound); }
    void OnClickClosePopup_2_6_X();
    void OnClickClosePopup_2_6_O();
    // Keeps the rock out of sight during the explanation, since it belongs to GoScene_3_1 and the
    // pages after it.
    void GoScene_2_7() { ModelRock->hide(); }
    void GoScene_2_8() { AnimatorGujoonggi->setTrigger(GujoonggiPullText01Trigger); }
    void GoScene_2_9();
    void ShowPopup_2_10() { PopupScene_2_10->show(); }
    void OnClickClosePagePoupScene_2_7();

    // The rock, the hammer and the fortress
    void GoScene_3_1();
    // The rock's pages move the rock's animator, not the crane's.
    void GoScene_3_2() { AnimatorRock->setTrigger(GujoonggiRockText01Trigger); }
    void GoScene_3_3() { AnimatorRock->setTrigger(GujoonggiRockText02Trigger); }
    void GoScene_3_4();
    void OnClickHammerButton();
    void OnClickCompleteCastle();
    void ShowPopup_4_2() { PopupScene_4_2->show(); }
    void OnClickButton_Go_2_1_Retry();

private:
    void wake() override;
    void start() override { run(coAwaitIntroAndMarker()); }
    Routine coAwaitIntroAndMarker();
    // An override, so a start called through the base class meets the same guard as the
    // coroutine's and the uncoloured one.
    void ContentStart() override;
    void OnCaptureEnd();
    void OnCharacterStateEnter(const AnimationStateInfo& state);
    void OpenPagePopupScene1() { PagePopupScene1->Open(0); }
    void SetActiveGoScene2Button(bool active) { GoScene2Button->setActive(active); }
    void ShowGujoonggiZoomButton();

    void OnGujoonggi1M();
    void OnGujoonggi2M();
    // The third mark does not halt the crane as the others do: it clears away the wheels and
    // buttons and opens the next popup.
    void OnGujoonggi3M() { EndScene_2_3(); }
    void StopGujoonggiUpLoopSound();
    void SetKeyAnimation(float delta);
    void EndScene_2_3();
    void answer(Ref<Node> verdict, Ref<AudioSource> sound);
    void OnGujoonggiStateExit(const AnimationStateInfo& state);
    void GoScene_4_1();

    float GujoonggiAniTime = 0;  // how far turning by hand has taken the lifting clip, 0 to 1
    int currentFIndex = 0;       // presses of the turn button
    bool isLifting = false;      // the crane is on its way to its next mark
    // Set by EndIntro and not cleared in this class, so a retry does not wait for the title again.
    bool endIntro = false;
    // True between a press on a wheel and its release, so the turning sound starts once for a
    // press.
    bool isPressedGujoonggi = false;

    // Names the public fields and steps and none of the private members. A member renamed above
    // must be renamed here too.
    VQ_EXPOSE(Manager_c030201010, ModelObject, ModelChar, ModelGujoonggi, ModelGujoonggi_3_4, ModelRock, ModelCastle,
              PopupGujoonggi, PopupScene_2_1, PopupScene_2_2, PopupScene_2_4, PopupScene_2_5, PopupScene_2_6_O,
              PopupScene_2_6_X, PopupScene_2_10, PopupScene_4_2, GoScene2Button, Scene_2_2_StoneButton,
              Scene_2_2_StoneButtonPressed, LeftButton_2_9, RightButton_2_9, Button_Go_4_1, Button_Go_2_1_Retry,
              HammerButton, ButtonGroup_2_5, Guide, Scene_2_2_Blink, RightButton_Blink, Notice_2_3, PagePopupScene1,
              PagePopupScene_2_7, PagePopupScene_3_1, GujoonggiZoomButton, CastleZoomButton, HandRotateGuide,
              LeftObjectRotateController, RightObjectRotateController, AnimColoringDrawCtrl, AnimatorChar,
              AnimatorGujoonggi, AnimatorGujoonggi_3_4, AnimatorRock, CharacterSideIdleTrigger,
              CharacterSideTalkTrigger, CharacterTouchTrigger, CharacterAnimationStateIntro,
              CharacterAnimationStateScene1, GujoonggiReady01Trigger, GujoonggiReady02Trigger, GujoonggiPullTrigger,
              GujoonggiPullText01Trigger, GujoonggiPullText02Trigger, GujoonggiRockText01Trigger,
              GujoonggiRockText02Trigger, GujoonggiTouchTrigger, GujoonggiCloseTrigger, GujoonggiPullState,
              GujoonggiTouchState, GujoonggiCloseState, CharacterStateEnterNotifier, GujoonggiStateExitNotifier,
              Gujoonggi, FValue1M, FValue2M, FValue3M, CharacterIntroSound, CharacterTouchSound, ShowGujoonggiSound,
              StoneSound, ShowCastleSound, GujoonggiUpLoopSound, GujoonggiEndSound, O_Sound, X_Sound, HammerHitSound,
              EndIntro, ContentStartWithoutColoring, TouchCharacter, ShowGujoonggi, InvokeShowGujoonggiZoomButton,
              TouchGujoonggi, ClosePopupGujoonggi, ClosePagePopupScene1, OnClickGoScene2Button, GoScene2_2,
              OnClickBtnScene_2_2_Stone, OnClickRotateButton, OnPressedKey, OnUpKey, OnRotateLeftKey, OnRotateRightKey,
              GoScene_2_5, OnClickButton_2_5_0, OnClickButton_2_5_1, OnClickButton_2_5_2, OnClickClosePopup_2_6_X,
              OnClickClosePopup_2_6_O, GoScene_2_7, GoScene_2_8, GoScene_2_9, ShowPopup_2_10,
              OnClickClosePagePoupScene_2_7, GoScene_3_1, GoScene_3_2, GoScene_3_3, GoScene_3_4, OnClickHammerButton,
              OnClickCompleteCastle, ShowPopup_4_2, OnClickButton_Go_2_1_Retry)
};

}  // namespace vq::app::c030201010
