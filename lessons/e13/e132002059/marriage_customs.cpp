/*
 * Plays the wedding story as a chain of timelines that halt for quizzes. NStoryPhase::UpdateAsync
 * walks the stop times of its phase and hands each to NCommon::WaitTheQuiz, which pauses the
 * timeline until OnClick_NextPhase sets bNextPhase. The quiz index is shared and runs on from
 * phase to phase, so it is reset only around a whole run.
 */
#include "lessons/e13/e132002059/marriage_customs.h"

namespace vq::app::e132002059 {

namespace {
/// By phase: the seconds that its timeline has run at each quiz.
const List<List<float>> quizTimes = {{}, {23}, {8.33f}, {}, {5}, {8.3f}, {8.2f, 28, 70.3f}, {15}, {}};
}  // namespace

bool NCommon::ActivateQuiz() {
    if (!Quizs.hasIndex(index)) {
        logError("There is no panel for quiz {0}", index);
        return false;
    }
    // The sound's number is the panel's zero-based index, so the first quiz plays 06-Quiz0; the
    // index moves on only after both uses.
    Scene->PlayNarrationSound(formatText("Social/06/06-Quiz{0}", index));
    Quizs[index++]->show();
    return true;
}

Task<> NCommon::WaitTheQuiz(Ref<Director> playableDirector, float StopTime) {
    co_await Scene->WaitForSeconds(StopTime);
    // With no panel left the timeline is never paused, and the story plays on.
    if (!ActivateQuiz()) co_return;
    playableDirector->pause();
    while (!bNextPhase) co_await Scene->WaitForSeconds(0);
    bNextPhase = false;
    JSoundManager::Instance->StopNarration();
    playableDirector->play();
}

void NCommon::ResetQuiz() {
    hide(Quizs);
    bNextPhase = false;
    index = 0;
}

Task<> NPhase::Activate() {
    Root->show();
    co_await Scene->WaitForSeconds(0);
    GyroCamera::Instance->SetEnabled(true);
}

Task<> NPhase::Deactivate() {
    co_await Scene->WaitForSeconds(0);
    Root->hide();
}

Task<> NPhase0_MainMenu::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Social/06/06-01");
}

Task<> NPhase0_MainMenu::Deactivate() {
    JSoundManager::Instance->StopNarration();
    co_await NPhase::Deactivate();
}

Task<> NStoryPhase::UpdateAsync() {
    // Stops are counted from the timeline's start, but waits from the last stop: 8.2, 28 and 70.3
    // give waits of 8.2, 19.8 and 42.3 seconds. Time spent in a quiz is not counted, as the
    // timeline stands still meanwhile.
    float played = 0;
    for (const float stop : quizTimes[int(SubsceneType)]) {
        co_await Common()->WaitTheQuiz(PlayableDirector, stop - played);
        played = stop;
    }
    co_await Scene->WaitForSeconds(float(PlayableDirector->duration()) - played);
    finish();
}

// NPhase8 overrides this to show its buttons, so the story stops there.
void NStoryPhase::finish() { Scene->NextPhase(false); }

Task<> NPhase1::Activate() {
    Common()->ResetQuiz();
    co_await NPhase::Activate();
}

Task<> NPhase1::Deactivate() {
    co_await NPhase::Deactivate();
    hide(Images, BackImages, Boy);
}

Task<> NPhase8::Deactivate() {
    co_await NPhase::Deactivate();
    Buttons->hide();
    Common()->ResetQuiz();
}

void e132002059::wake() {
    // The quizzes narrate and wait through Scene, so it is set before a phase can run.
    Common->Scene = this;
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4, Phase5, Phase6, Phase7, Phase8});
    resetKeepingPhase();
}

void e132002059::Reset() {
    VrScene::Reset();
    Common->Reset();
}

void e132002059::onEnable() {
    VrScene::onEnable();
    JEventHandler::RegisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &e132002059::OnEvent_3DPicking});
    StartSceneAsync();
}

void e132002059::onDisable() {
    JEventHandler::UnregisterEvent<Ref<Node>>("OnEvent_3DPicking", {this, &e132002059::OnEvent_3DPicking});
    VrScene::onDisable();
}

}  // namespace vq::app::e132002059
