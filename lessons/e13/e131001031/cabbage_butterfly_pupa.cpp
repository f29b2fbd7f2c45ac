#include "lessons/e13/e131001031/cabbage_butterfly_pupa.h"

namespace vq::app::e131001031 {

void Lesson::wake() {
    PelzoSceneAR::wake();
    setPhases({Phase0, Phase1, Phase1_1, Phase2, Phase2_1});
    Reset();
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    StartSceneAsync();
}

Task<> NPhase::Activate() {
    co_await SubscenePhase::Activate();
    placeCameraWithoutAr();
}

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Science/02/na_02_01_00");
    show(MarkerDetectDescription);
    hide(Common()->Pupa, Common()->Larva);
}

// Pupation

void NPhase1::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    for (Ref<Director> director : {playableDirector, playableDirector2}) {
        director->stopped.add([this] { show(ButtonChange, ButtonDiscription); });
    }
}

Task<> NPhase1::Activate() {
    // Hidden before the screen comes, which draws a frame first: leaving stopped the timelines, whose stop showed
    // the way on.
    hide(Kale, PopUp, ButtonChange, ButtonDiscription, Common()->Background, Opening, Opening1);
    co_await NPhase::Activate();
    for (Ref<Highlight> highlight : highlighters) highlight->setEnabled(true);
    holdAtStart(playableDirector);
    holdAtStart(playableDirector2);
    JSoundManager::Instance->StopNarration();
}

Task<> NPhase1::UpdateAsync() {
    if (_Opening) {
        show(Opening1);
        playableDirector2->play();
        co_return;
    }
    show(Opening, Discription);
    _Opening = true;
    while (!cabbage_white::isModelTapped()) co_await Scene->WaitForSeconds(0);
    playableDirector->play();
    hide(Discription);
    _zoomin = true;
    for (Ref<Highlight> highlight : highlighters) highlight->setEnabled(false);
}

Task<> NPhase1::Deactivate() {
    co_await NPhase::Deactivate();
    for (Ref<Director> director : {playableDirector, playableDirector2}) {
        director->stop();
        director->evaluate();
    }
    hide(Discription, Common()->Background, PopUp, Opening, Opening1);
    _zoomin = false;
}

void NPhase1::ChangePupa() {
    if (PopUp->active()) return;
    Scene->PlayNarrationSound("Science/02/na_02_01_02");
    show(PopUp);
    hide(ButtonChange);
}

// The comparison

Task<> NPhase1_1::Activate() {
    // Before the screen comes, which draws a frame first: both views with their names on one another, and the note.
    showOnly(SubRoots, 0);
    hide(Common()->Background, Popup, ButtonNext);
    co_await NPhase::Activate();
}

Task<> NPhase1_1::UpdateAsync() {
    Scene->PlayNarrationSound("Science/02/na_02_01_02");
    co_await Scene->WaitForSeconds(0);
}

Task<> NPhase1_1::Deactivate() {
    co_await NPhase::Deactivate();
    hide(SubRoots, Popup, ButtonNext);
}

void NPhase1_1::OnClick_Menu(int menu) {
    SetActiveSubRoot(menu);
    if (menu >= 0) hide(Common()->Background);
}

void NPhase1_1::SetActiveSubRoot(int index) {
    showOnly(SubRoots, index);
    Common()->Pupa->setActive(index < 0);
    Common()->Larva->setActive(index < 0);
}

// The emergence

Task<> NPhase2::Activate() {
    // All before the screen comes, which draws a frame first: the clock alone, not the hint, bar and note over it.
    hide(Timeflow, Timedescription);
    show(Clock);
    hide(lookdetail, Popup, Description, ButtonChange, Kale, Pupa, button_discription);
    holdAtStart(playableDirector);  // which takes the time's dial away
    co_await NPhase::Activate();
}

Task<> NPhase2::UpdateAsync() {
    Scene->PlayNarrationSound("Science/02/na_02_01_03");
    co_await Scene->WaitForSeconds(Scene->GetCurrentNarrationLength());
    hide(Clock);
    show(lookdetail, Description, Kale, Pupa, button_discription);
    playableDirector->play();
}

void NPhase2::Update() {
    constexpr double wingsAreDry = 44;  // seconds
    if (playableDirector->time() > wingsAreDry) show(ButtonChange);
}

Task<> NPhase2::Deactivate() {
    hide(Popup, Description, Kale, Timeflow, Timedescription);
    co_await NPhase::Deactivate();
}

// The movie

Task<> NPhase2_1::Activate() {
    PelzoMovieManager::Instance->setAddress(Movies, "Pelzo02_movie1.mp4");
    co_await MoviePhase::Activate();
}

Task<> NPhase2_1::UpdateAsync() {
    Scene->PlayNarrationSound("Science/02/na_02_01_05");
    co_await MoviePhase::UpdateAsync();
}

}  // namespace vq::app::e131001031
