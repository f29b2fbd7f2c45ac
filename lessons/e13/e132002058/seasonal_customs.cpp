/*
 * Runs the lesson as nine phases in a row: an opening, a menu, then for each game a film, a
 * demonstration and a tap game, with the throw at the end. The base scene activates a phase, runs
 * its UpdateAsync and deactivates it; film and demonstration phases call NextPhase themselves when
 * their narration or timeline is over. The game phases wait instead for PlayContent to set
 * _contentPlay. Scoring lives in JegiGame and JwibulGame, which drive the timelines held here and
 * must be cleared when their phase ends.
 */
#include "lessons/e13/e132002058/seasonal_customs.h"

#include "lessons/e13/e132002058/tap_games.h"

namespace vq::app::e132002058 {

void Lesson::wake() {
    PelzoSceneAR::wake();
    // The order must match eSubscene, because NextPhase adds 1 to the phase number and compares it
    // with the enum: Phase2_3 is 7 and leads to 8, Phase2_4.
    setPhases({Phase0, Phase0_Menu, Phase1_1, Phase1_2, Phase1_3, Phase2_1, Phase2_2, Phase2_3, Phase2_4});
    Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    Common->Reset();
    StartSceneAsync();
}

void Lesson::NextPhase() {
    if (_learningPhase < static_cast<int>(eSubscene::Phase2_4)) ChangePhase(_learningPhase + 1);
}

void Lesson::PlayContent() {
    hide(Phase1_3->description, Phase2_3->description);
    // Both flags are set without asking which game is current. The other game is not started by
    // this, as showRules clears its flag when its phase opens.
    Phase1_3->_contentPlay = true;
    Phase2_3->_contentPlay = true;
    JSoundManager::Instance->StopNarration();
}

Task<> Lesson::ThrowFire() {
    Phase2_4->animator->setTrigger("throw");
    hide(Phase2_4->Button_Throw);
    AnimatorState state;
    // The trigger needs a frame to act, hence the wait before the first look. The name is tested
    // as well as the time, since the state before the throw may itself be past 0.9.
    do {
        co_await WaitForUpdate();
        state = Phase2_4->animator->state();
    } while (!state.isName("Take 001") || state.normalizedTime <= 0.9f);
    show(Phase2_4->Button_End);
}

int NPhase::PhaseIndex() const {
    if (SubsceneType == eSubscene::Phase0) return 0;
    // Relies on the enum's order: Phase0_Menu also falls in here and gives 1, while Phase2_4 alone
    // gives 3.
    if (SubsceneType <= eSubscene::Phase1_3) return 1;
    return SubsceneType <= eSubscene::Phase2_3 ? 2 : 3;
}

Task<> NPhase::Activate() {
    co_await SubscenePhase::Activate();
    placeCameraWithoutAr();
    Common()->Selected_Phase1->setActive(SubsceneType >= eSubscene::Phase1_1 && SubsceneType <= eSubscene::Phase1_3);
    Common()->Selected_Phase2->setActive(SubsceneType >= eSubscene::Phase2_1);
}

Task<> NPhase::Deactivate() {
    Common()->Reset();
    co_await SubscenePhase::Deactivate();
}

Task<> NPhase::narrate(String name) {
    Scene->PlayNarrationSound(name);
    co_await Scene->WaitForNarraionFin(0);
}

// The introduction

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    // These addresses hold until NPhase1_1 and NPhase2_1 put their own films into the same two
    // players.
    PelzoMovieManager::Instance->setAddress(Common()->Movies[0], "Phase3_Insert1.mp4");
    PelzoMovieManager::Instance->setAddress(Common()->Movies[1], "Phase3_Insert2.mp4");
}

Task<> NPhase0_Menu::Activate() {
    co_await NPhase::Activate();
    co_await narrate("Social/05/05-01");
    co_await narrate("Social/05/05-01-1");
    co_await narrate("Social/05/05-01-2");
}

// What both games share

Task<> NPhase1_2::UpdateAsync() {
    playFrom(PlayableDirector, 0);
    co_await Scene->WaitForSeconds(lengthOf(PlayableDirector));
    Scene->NextPhase();
}

void NGamePhase::stopTimeline() {
    // TapGame::takeTap moves initialTime to its restart point, such as 4.08, which must not carry
    // over into the next round.
    Director->initialTime = 0;
    Director->stop();
}

void NGamePhase::showRules() {
    stopTimeline();
    // Evaluating applies the timeline's opening state, which can switch objects on, so the showing
    // and hiding comes after it.
    Director->evaluate();
    show(description);
    hide(counting, success);
    _contentPlay = false;
}

// The narration is not awaited, so the pupil may start while it is still speaking. The closing
// wait is one timeline length, fixed at the start; taps that rewind the timeline do not lengthen
// it.
Task<> NGamePhase::playOnRequest(String narration) {
    Scene->PlayNarrationSound(narration);
    while (!_contentPlay) co_await Scene->WaitForSeconds(Time::physicsStep());
    hide(description);
    playFrom(Director, 0);
    co_await Scene->WaitForSeconds(lengthOf(Director));
}

// The jegi

Task<> NPhase1_1::Activate() {
    co_await NPhase::Activate();
    show(WindowMovie);
    PelzoMovieManager::Instance->setAddress(Common()->Movies[0], "Pelzo58_movie1.mp4");
}

// The three narrations set the length of this phase, not the film, which Deactivate stops wherever
// it is.
Task<> NPhase1_1::UpdateAsync() {
    Common()->Movies[0]->play();
    co_await narrate("Social/05/05-02");
    co_await narrate("Social/05/05-02-1");
    co_await narrate("Social/05/05-02-2");
    Scene->NextPhase();
}

Task<> NPhase1_1::Deactivate() {
    Common()->Movies[0]->stop();
    hide(WindowMovie);
    co_await NPhase::Deactivate();
}

Task<> NPhase1_3::Activate() {
    co_await NPhase::Activate();
    logInfo("활성화 {}", JegiGame::instance->count);
    showRules();
    hide(fail, JegiGame::instance->GameEnd);
}

Task<> NPhase1_3::Deactivate() {
    stopTimeline();
    // Logged before clear, which puts the count back to 0.
    logInfo("비활성화 {}", JegiGame::instance->count);
    JegiGame::instance->clear();
    hide(fail, counting, success, description);
    co_await NPhase::Deactivate();
}

// The fire can

Task<> NPhase2_1::Activate() {
    co_await NPhase::Activate();
    show(WindowMovie);
    PelzoMovieManager::Instance->setAddress(Common()->Movies[1], "Pelzo58_movie2.mp4");
    Common()->Movies[1]->play();
}

Task<> NPhase2_1::UpdateAsync() {
    co_await narrate("Social/05/05-03-01");
    Scene->NextPhase();
}

Task<> NPhase2_1::Deactivate() {
    Common()->Movies[1]->stop();
    hide(WindowMovie);
    co_await NPhase::Deactivate();
}

Task<> NPhase2_3::Activate() {
    co_await NPhase::Activate();
    showRules();
    hide(Mission_Fail, Mission_Success, JwibulGame::instance->GameEnd);
}

Task<> NPhase2_3::Deactivate() {
    stopTimeline();
    JwibulGame::instance->clear();
    hide(Mission_Fail, Mission_Success, counting, description);
    co_await NPhase::Deactivate();
}

Task<> NPhase2_4::Activate() {
    co_await NPhase::Activate();
    show(Button_Throw);
    hide(Button_End);
}

Task<> NPhase2_4::Deactivate() {
    hide(Button_Throw, Button_End);
    co_await NPhase::Deactivate();
}

}  // namespace vq::app::e132002058
