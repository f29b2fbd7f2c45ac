/*
 * Runs a lesson on air: a sailing step with a joystick, then three quizzes whose timelines play
 * only on request. A choice goes to judge(), which on a right answer puts up the success message;
 * PlayContent() then sets _contentPlay. UpdateAsync, which has been polling that flag in
 * waitForPlayRequest(), goes on to play the timeline and show the way on. showQuestion() clears
 * the flag and the messages for a new round.
 */
#include "lessons/e13/e131001032/air_role.h"

namespace vq::app::e131001032 {

void Lesson::wake() {
    PelzoSceneAR::wake();
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4});
    Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    StartSceneAsync();
}

// One callback serves the three quizzes; in the other phases it does nothing.
void Lesson::OnClick_PlayContent() {
    if (_learningPhase == 2) Phase2->PlayContent();
    if (_learningPhase == 3) Phase3->PlayContent();
    if (_learningPhase == 4) Phase4->PlayContent();
}

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    show(MarkerDetectDescription);
}

Task<> NPhase0::UpdateAsync() {
    Scene->PlayNarrationSound("Science/04/na_04_01_00");
    co_await Scene->WaitForSeconds(5);
}

// Sailing

void NPhase1::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    playerController->setEnabled(false);
}

Task<> NPhase1::Activate() {
    co_await NPhase::Activate();
    Scene->InputModelRotator->Reset();
    Common()->ControlType_None();
    show(ButtonWind, Description);
    hide(Joystick);
    // OnClick_Wind in an earlier visit leaves the controller enabled, as Deactivate only hides
    // nodes.
    playerController->setEnabled(false);
    Common()->Rotator->Reset();
}

Task<> NPhase1::UpdateAsync() {
    Scene->PlayNarrationSound("Science/04/na_04_01_01");
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
}

Task<> NPhase1::Deactivate() {
    co_await NPhase::Deactivate();
    hide(ButtonWind, Joystick, Description, button_next);
}

void NPhase1::OnClick_Wind() {
    show(Joystick);
    hide(ButtonWind);
    playerController->setEnabled(true);
}

// What the quizzes share

void NQuizPhase::showQuestion() {
    Common()->ControlType_UserInput();
    if (CanvasRoot) show(CanvasRoot);
    show(MenuRoot, Description);
    hide(QuizCorrentMessageBox, QuizWrongMessageBox, onwardButton());
    // A flag left set by an earlier visit would let waitForPlayRequest() return at once, before an
    // answer.
    _contentPlay = false;
}

Task<> NQuizPhase::startAfresh() {
    Scene->InputModelRotator->Reset();
    showQuestion();
    co_await Scene->WaitForSeconds(0);
    // Playing across one wait and then pausing lets the timeline apply its opening state.
    playFrom(PlayableDirector, 0);
    co_await Scene->WaitForSeconds(0);
    PlayableDirector->pause();
    Common()->Rotator->Reset();
}

// A wrong answer leaves the menu up for another try. A right one removes it and holds the timeline
// at its start until PlayContent() is called.
void NQuizPhase::judge(bool isRight) {
    hide(QuizWrongMessageBox);
    if (!isRight) {
        show(QuizWrongMessageBox);
        JSoundManager::Instance->PlayEffect("Wrong_Sound", 0.5f);
        return;
    }
    hide(MenuRoot);
    show(QuizCorrentMessageBox, Root);
    holdAtStart(PlayableDirector);
    JSoundManager::Instance->PlayEffect("Correct_Sound", 0.8f);
}

void NQuizPhase::PlayContent() {
    hide(QuizCorrentMessageBox);
    _contentPlay = true;
}

Task<> NQuizPhase::waitForPlayRequest() {
    while (!_contentPlay) co_await Scene->WaitForSeconds(Time::physicsStep());
}

Task<> NQuizPhase::playTimeline() {
    playFrom(PlayableDirector, 0);
    // Waits for the full length rather than for the timeline's stop, so pausing the timeline does
    // not delay the button.
    co_await Scene->WaitForSeconds(lengthOf(PlayableDirector));
    show(onwardButton());
}

Task<> NQuizPhase::Deactivate() {
    hide(Description, onwardButton(), MenuRoot);
    co_await NPhase::Deactivate();
}

// Wind makes electricity

Task<> NPhase2::Activate() {
    hide(CheckButton0);
    co_await startAfresh();
}

Task<> NPhase2::UpdateAsync() {
    Scene->PlayNarrationSound("Science/04/na_04_01_02");
    // Looks once a second for up to 14 seconds, so a request at 3.4 s is noticed at about 4 s;
    // after that the polling runs at the physics step.
    for (int second = 0; second < 14 && !_contentPlay; ++second) co_await Scene->WaitForSeconds(1);
    co_await waitForPlayRequest();
    Scene->PlayNarrationSound("Science/04/na_04_01_03");
    co_await playTimeline();
}

void NPhase2::OnClick_Menu(int menu) {
    // CheckButton0 doubles as the record of the right answer. Had Activate not hidden it, choice 1
    // on a second visit would count as right.
    if (menu == 0) show(CheckButton0);
    judge(CheckButton0->active());
}

// Air fills things

Task<> NPhase3::UpdateAsync() {
    Scene->PlayNarrationSound("Science/04/na_04_01_04");
    co_await waitForPlayRequest();
    hide(QuizWrongMessageBox);
    co_await playTimeline();
}

void NPhase3::OnClick_Menu(int menu) {
    const bool isRight = menu == 5;
    if (isRight) Scene->PlayNarrationSound("Science/04/na_04_01_05");
    judge(isRight);
}

// Air lets living things breathe

Task<> NPhase4::Activate() {
    showQuestion();
    co_await Scene->WaitForSeconds(0);
    Common()->Rotator->Reset();
    Scene->ContentRoot->setLocalPosition({0.092f, 0.624f, -0.887f});
    // The second angle is a full turn plus 42.645 degrees.
    Scene->ContentRoot->setLocalEuler({32.381f, 402.645f, 25.699f});
}

Task<> NPhase4::UpdateAsync() {
    Scene->PlayNarrationSound("Science/04/na_04_01_06");
    co_await waitForPlayRequest();
    Scene->PlayNarrationSound("Science/04/na_04_01_07");
    co_await playTimeline();
}

}  // namespace vq::app::e131001032
