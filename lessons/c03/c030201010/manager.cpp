/*
 * Moves the lesson from step to step by showing and hiding nodes, playing sounds and setting
 * animator triggers. After the title and the marker the guide speaks, then the crane lifts a
 * stone, a quiz follows, and the rock and the hammer lead to the fortress, from where a retry goes
 * back to the lift. Some steps wait for an animation instead of a press: the animators report a
 * state entered or left, or a mark of the lifting clip, to the handlers set in wake. The lift
 * keeps its own progress, which is reset whenever the stone is hung.
 */
#include "lessons/c03/c030201010/manager.h"

namespace vq::app::c030201010 {
namespace {

// Switches the node and the component's own enabling together. TouchGujoonggi and
// ClosePopupGujoonggi use plain hide and show instead, which suits a button that goes away just
// while its close-up is open.
void setFollowing(Ref<UIPositionAt3DTarget_O> marker, bool shown) {
    marker->node().setActive(shown);
    marker->SetEnable(shown);
}

}  // namespace

void Manager_c030201010::wake() {
    using Self = Manager_c030201010;
    // Added with += where the notices below are assigned, so listeners already on the capture
    // stay.
    AnimColoringDrawCtrl->OnCaptureEnd += {this, &Self::OnCaptureEnd};
    ScriptedManager::wake();
    CharacterStateEnterNotifier->OnEnterStateEvent = {this, &Self::OnCharacterStateEnter};
    GujoonggiStateExitNotifier->OnExitStateEvent = {this, &Self::OnGujoonggiStateExit};
    Gujoonggi->OnEvent1MEvent = {this, &Self::OnGujoonggi1M};
    Gujoonggi->OnEvent2MEvent = {this, &Self::OnGujoonggi2M};
    Gujoonggi->OnEvent3MEvent = {this, &Self::OnGujoonggi3M};
}

// The title is waited for first, so a marker found under it does not start the content early. With
// the marker still in sight the second wait ends at once and the guide is not asked for.
Routine Manager_c030201010::coAwaitIntroAndMarker() {
    co_await until([this] { return endIntro; });
    // A marker found under the title and lost again took the guide away: it asks for the marker again.
    if (!TrackableEventRunner->m_bTargetDetected) Guide->show();
    co_await until([this] { return TrackableEventRunner->m_bTargetDetected; });
    ContentStart();
}

void Manager_c030201010::ContentStart() {
    // The order of the tests matters: a call before the title has gone stops at endIntro and
    // leaves isStarted false, so the one start is not used up. Later calls find isStarted true and
    // change nothing.
    if (endIntro && !std::exchange(isStarted, true)) ModelObject->show();
}

void Manager_c030201010::OnCaptureEnd() {
    ModelChar->show();
    CharacterIntroSound->play();
}

// Takes the place of the capture: swaps the colouring's nodes by hand, skipping empty entries in
// both lists, then calls OnCaptureEnd itself so that the guide appears and speaks as after
// colouring.
void Manager_c030201010::ContentStartWithoutColoring() {
    const auto isThere = [](Ref<Node> entry) { return static_cast<bool>(entry); };
    hide(AnimColoringDrawCtrl, AnimColoringDrawCtrl->m_objDisable.where(isThere));
    show(AnimColoringDrawCtrl->m_objOff.where(isThere));
    ContentStart();
    OnCaptureEnd();
}

void Manager_c030201010::TouchCharacter() {
    // A touch during the intro is dropped, so that neither its sound nor its trigger cuts into the
    // introduction.
    if (AnimatorChar->state().isName(CharacterAnimationStateIntro)) return;
    CharacterTouchSound->play();
    AnimatorChar->setTrigger(CharacterTouchTrigger);
}

void Manager_c030201010::OnCharacterStateEnter(const AnimationStateInfo& state) {
    if (state.IsName(CharacterAnimationStateScene1)) OpenPagePopupScene1();
}

void Manager_c030201010::ClosePagePopupScene1() {
    PagePopupScene1->Close();
    SetActiveGoScene2Button(true);
    AnimatorChar->setTrigger(CharacterSideIdleTrigger);
}

void Manager_c030201010::ShowGujoonggi() {
    // A repeated call while the crane stands there would replay the sound and set the talk trigger
    // again. GoScene_3_1 hides the crane, which lets the retry pass this test.
    if (ModelGujoonggi->active()) return;
    ShowGujoonggiSound->play();
    ModelGujoonggi->show();
    AnimatorChar->setTrigger(CharacterSideTalkTrigger);
}

void Manager_c030201010::ShowGujoonggiZoomButton() {
    // This runs a second after it was asked for, and the crane may have gone by then.
    if (ModelGujoonggi->active()) setFollowing(GujoonggiZoomButton, true);
}

void Manager_c030201010::TouchGujoonggi() {
    hide(GujoonggiZoomButton);
    PopupGujoonggi->show();
}

void Manager_c030201010::ClosePopupGujoonggi() {
    PopupGujoonggi->hide();
    show(GujoonggiZoomButton);
}

// Also the retry's way back into the lift. The guide hidden here stays away through the stone, the
// quiz and the rock until GoScene_4_1 shows him again.
void Manager_c030201010::OnClickGoScene2Button() {
    SetActiveGoScene2Button(false);
    PagePopupScene1->Close();
    AnimatorChar->setTrigger(CharacterSideIdleTrigger);
    PopupScene_2_1->show();
    ModelChar->hide();
}

void Manager_c030201010::GoScene2_2() {
    setFollowing(GujoonggiZoomButton, false);
    // The close-up goes with its button: opened in the moment before, it stood over the stone's steps, and closed over
    // the rock or the castle it showed the button again there, for a crane no longer shown.
    PopupGujoonggi->hide();
    show(PopupScene_2_2, Scene_2_2_StoneButton, Scene_2_2_Blink);
    AnimatorGujoonggi->setTrigger(GujoonggiReady01Trigger);
}

void Manager_c030201010::OnClickBtnScene_2_2_Stone() {
    GujoonggiUpLoopSound->stop();
    // The popup's timer is stopped before the popup is hidden, so a step it still has waiting
    // cannot come after the pupil has already hung the stone.
    if (const auto timer = PopupScene_2_2->get<Event_Runner_Time_O>()) {
        timer->stopAllRoutines();
        PopupScene_2_2->hide();
    }
    Scene_2_2_Blink->hide();
    AnimatorGujoonggi->setTrigger(GujoonggiReady02Trigger);
    setFollowing(HandRotateGuide, true);
    // The retry comes through here again, so the progress of the previous lift is cleared; a press
    // count left at 3 would refuse every turn.
    GujoonggiAniTime = 0;
    currentFIndex = 0;
    isLifting = false;
    show(Scene_2_2_StoneButtonPressed, LeftObjectRotateController, RightObjectRotateController, Notice_2_3);
}

// Three presses lift the stone. The first sets the pull trigger; the second and third just let the
// halted clip run on from its mark. For example, presses at counts 0, 1 and 2 are taken and raise
// the count to 3, and a fourth is refused. A press while the crane is still moving is refused too
// and does not count.
void Manager_c030201010::OnClickRotateButton() {
    if (currentFIndex > 2 || std::exchange(isLifting, true)) return;
    setFollowing(HandRotateGuide, false);
    GujoonggiUpLoopSound->play();
    AnimatorGujoonggi->speed = 1;
    if (currentFIndex++ == 0) {
        AnimatorGujoonggi->setTrigger(GujoonggiPullTrigger);
    } else {
        // The first lift's sound is stopped by its mark in OnGujoonggi1M. The second mark leaves
        // the sound alone, so later lifts need this timer.
        after(1.26f, {this, &Manager_c030201010::StopGujoonggiUpLoopSound});
    }
}

void Manager_c030201010::OnGujoonggi1M() {
    GujoonggiUpLoopSound->stop();
    OnGujoonggi2M();
}

// Speed 0 freezes the clip at the mark, holding the stone at its height, and clearing isLifting
// lets the next press in.
void Manager_c030201010::OnGujoonggi2M() {
    AnimatorGujoonggi->speed = 0;
    isLifting = false;
}

void Manager_c030201010::StopGujoonggiUpLoopSound() {
    const AnimatorState state = AnimatorGujoonggi->state();
    if (!state.isName(GujoonggiPullTrigger) || state.length <= state.normalizedTime) GujoonggiUpLoopSound->stop();
}

void Manager_c030201010::EndScene_2_3() {
    // A mark or turning by hand may have left the animator at speed 0, and the explanation's
    // triggers on this same crane need it running.
    AnimatorGujoonggi->speed = 1;
    isPressedGujoonggi = false;
    hide(Scene_2_2_StoneButton, Scene_2_2_StoneButtonPressed, LeftObjectRotateController, RightObjectRotateController,
         Notice_2_3);
    PopupScene_2_4->show();
}

void Manager_c030201010::OnPressedKey() {
    // A second press without a release between them does not start the sound again; OnUpKey
    // likewise ignores a release that no press came before.
    if (std::exchange(isPressedGujoonggi, true)) return;
    GujoonggiUpLoopSound->play();
    logInfo("OnPressedKey");
}

void Manager_c030201010::OnUpKey() {
    if (!std::exchange(isPressedGujoonggi, false)) return;
    GujoonggiUpLoopSound->stop();
    logInfo("OnUpKey");
}

void Manager_c030201010::OnRotateRightKey(float startAngle, float angle) {
    // The hand drives the clip through playAt, so it must not also advance by itself between
    // turns.
    AnimatorGujoonggi->speed = 0;
    SetKeyAnimation(angle - startAngle);
}

// Turning backwards is ignored, so the stone never sinks. A full turn is worth 1: a delta of 90
// adds 0.25, and from 0.9 that is clamped to 1. Every call adds its whole delta, so the angles
// must cover just the turning since the last call.
void Manager_c030201010::SetKeyAnimation(float delta) {
    if (delta <= 0) return;
    GujoonggiAniTime = clamp01(GujoonggiAniTime + delta / 360);
    AnimatorGujoonggi->playAt(GujoonggiPullState, GujoonggiAniTime);
    if (GujoonggiAniTime >= FValue3M) {
        logInfo("Event 3M");
        EndScene_2_3();
    } else if (GujoonggiAniTime >= FValue2M) {
        logInfo("Event 2M");
    } else if (GujoonggiAniTime >= FValue1M) {
        logInfo("Event 1M");
    }
}

void Manager_c030201010::GoScene_2_5() {
    PopupScene_2_4->hide();
    show(PopupScene_2_5, ButtonGroup_2_5);
}

// The question is hidden under either verdict. Closing the wrong one brings it back for another
// try, while closing the right one goes on to the explanation's pages.
void Manager_c030201010::answer(Ref<Node> verdict, Ref<AudioSource> sound) {
    hide(PopupScene_2_5, ButtonGroup_2_5);
    verdict->show();
    sound->play();
}

void Manager_c030201010::OnClickClosePopup_2_6_X() {
    PopupScene_2_6_X->hide();
    show(PopupScene_2_5, ButtonGroup_2_5);
}

void Manager_c030201010::OnClickClosePopup_2_6_O() {
    PopupScene_2_6_O->hide();
    PagePopupScene_2_7->Open(0);
    AnimatorChar->setTrigger(CharacterSideTalkTrigger);
}

void Manager_c030201010::GoScene_2_9() {
    AnimatorGujoonggi->setTrigger(GujoonggiPullText02Trigger);
    RightButton_Blink->hide();
    show(LeftButton_2_9, RightButton_2_9);
}

void Manager_c030201010::OnClickClosePagePoupScene_2_7() {
    PagePopupScene_2_7->Close();
    // Blinks on the way forward once the pages are closed; GoScene_2_9 puts it out.
    RightButton_Blink->show();
    AnimatorChar->setTrigger(CharacterSideIdleTrigger);
}

void Manager_c030201010::GoScene_3_1() {
    PagePopupScene_2_7->Close();
    hide(LeftButton_2_9, RightButton_2_9, ModelGujoonggi);
    ModelRock->show();
    StoneSound->play();
    PagePopupScene_3_1->Open(0);
    AnimatorChar->setTrigger(CharacterSideTalkTrigger);
}

void Manager_c030201010::GoScene_3_4() {
    PagePopupScene_3_1->Close();
    ModelRock->hide();
    show(ModelGujoonggi_3_4, HammerButton);
    // Called directly, so the first blow falls without a press, and the button shown just above is
    // hidden again in the same step.
    OnClickHammerButton();
    AnimatorChar->setTrigger(CharacterSideIdleTrigger);
}

void Manager_c030201010::OnClickHammerButton() {
    HammerButton->hide();
    GujoonggiUpLoopSound->play();
    HammerHitSound->play();
    AnimatorGujoonggi_3_4->setTrigger(GujoonggiTouchTrigger);
}

// Waits for the clips to finish: leaving the touch state offers the button to the fortress, and
// leaving the close state, which that button set off, brings the fortress itself.
void Manager_c030201010::OnGujoonggiStateExit(const AnimationStateInfo& state) {
    if (state.IsName(GujoonggiTouchState)) {
        GujoonggiUpLoopSound->stop();
        Button_Go_4_1->show();
    } else if (state.IsName(GujoonggiCloseState)) {
        GoScene_4_1();
    }
}

void Manager_c030201010::OnClickCompleteCastle() {
    // Hidden at once, so a second press cannot set the close trigger again while the clip plays.
    Button_Go_4_1->hide();
    AnimatorGujoonggi_3_4->setTrigger(GujoonggiCloseTrigger);
    GujoonggiEndSound->play();
}

void Manager_c030201010::GoScene_4_1() {
    ModelGujoonggi_3_4->hide();
    show(Button_Go_2_1_Retry, ModelCastle, ModelChar);
    setFollowing(CastleZoomButton, true);
    ShowCastleSound->play();
    AnimatorChar->setTrigger(CharacterSideIdleTrigger);
}

void Manager_c030201010::OnClickButton_Go_2_1_Retry() {
    hide(Button_Go_2_1_Retry, ModelCastle);
    setFollowing(CastleZoomButton, false);
    // Enters the lift as the button to scene 2 does, then brings back the crane, which that step
    // does not show.
    OnClickGoScene2Button();
    ShowGujoonggi();
}

}  // namespace vq::app::c030201010
