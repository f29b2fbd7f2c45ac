#include "lessons/e13/e131001030/cabbage_butterfly_larva.h"

namespace vq::app::e131001030 {
namespace {

/// Grey marks the button whose choice is in force.
void markChosen(Ref<Node> button, bool chosen) {
    button->get<Image>()->color = chosen ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1);
}

}  // namespace

void Lesson::wake() {
    PelzoSceneAR::wake();
    setPhases({Phase0, Phase1, Phase2, Phase3, Phase4, phase4_movie});
    Reset();
    Common->SettingRotator(InputModelRotator);
}

void Lesson::onEnable() {
    PelzoSceneAR::onEnable();
    StartSceneAsync();
}

void Lesson::Reset_Phase4() {
    hide(Phase4->reset_discription);
    Phase4->reset();
    Phase4->SetExuviationPhase(0);
}

void Lesson::PlayButton(int PhaseNum) {
    if (PhaseNum == 2) Phase2->Play_Button();
    if (PhaseNum == 3) Phase3->Play_Button();
}

void Lesson::PauseButton(int PhaseNum) {
    if (PhaseNum == 2) Phase2->Stop_Button();
    if (PhaseNum == 3) Phase3->Stop_Button();
}

Task<> NPhase::Activate() {
    co_await SubscenePhase::Activate();
    placeCameraWithoutAr();
    Scene->Common->ResetRotator();
}

Task<> NPhase0::Activate() {
    co_await NPhase::Activate();
    Scene->PlayNarrationSound("Science/01/na_01_01_00");
}

// The egg

Task<> NPhase1::Activate() {
    // Before the screen comes, which draws a frame first: seen again, the egg's words and the hint to tap the kale.
    hide(Discription, ButtonNext, reset_discription, Opening, Opening1);
    co_await NPhase::Activate();
    holdAtStart(playableDirector);
    _zoomin = false;
}

Task<> NPhase1::UpdateAsync() {
    if (_Opening) {
        Scene->PlayNarrationSound("Science/01/na_01_01_02");
        show(Opening1, Discription);
        co_return;
    }
    Scene->PlayNarrationSound("Science/01/na_01_01_01");
    show(Opening, reset_discription);
    _Opening = true;
    while (!_zoomin) {
        if (Input::mouseDown()) JSoundManager::Instance->StopNarration();
        if (cabbage_white::isModelTapped()) {
            hide(reset_discription);
            show(Discription);
            playableDirector->play();
            _zoomin = true;
        }
        co_await Scene->WaitForSeconds(0);
    }
    co_await Scene->WaitForSeconds(lengthOf(playableDirector));
}

Task<> NPhase1::Deactivate() {
    co_await NPhase::Deactivate();
    hide(Opening, Opening1, Discription, ButtonNext);
    _zoomin = false;
    playableDirector->setTime(0);
}

// Hatching and moulting

void NPlaybackPhase::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    playableDirector->stopped.add([this] { show(ButtonNext); });
}

Task<> NPlaybackPhase::Activate() {
    hide(ButtonNext);  // before the screen comes, which draws a frame first: leaving stopped the timeline, which shows
                       // it
    co_await NPhase::Activate();
    show(reset_discription, PlayButtonUI, StopButtonUI);
    playableDirector->setTime(0);
    Play_Button();
}

Task<> NPlaybackPhase::Deactivate() {
    hide(ButtonNext, reset_discription);
    co_await NPhase::Deactivate();
}

void NPlaybackPhase::SetAnimationTime(float normalTime) {
    playFrom(playableDirector, lengthOf(playableDirector) * normalTime);
}

void NPlaybackPhase::Play_Button() {
    playableDirector->play();
    markChosen(PlayButtonUI, true);
    markChosen(StopButtonUI, false);
}

void NPlaybackPhase::Stop_Button() {
    playableDirector->pause();
    markChosen(PlayButtonUI, false);
    markChosen(StopButtonUI, true);
}

void NPhase2::Initialize(Ref<PhasedScene> scene) {
    NPlaybackPhase::Initialize(scene);
    playableDirector->stopped.add([this] { show(PopUp); });
}

Task<> NPhase2::Activate() {
    hide(PopUp);  // as the way on
    co_await NPlaybackPhase::Activate();
}

Task<> NPhase2::UpdateAsync() {
    Scene->PlayNarrationSound("Science/01/na_01_01_03");
    co_await Scene->WaitForSeconds(24);
    Scene->PlayNarrationSound("Science/01/na_01_01_04");
    co_await Scene->WaitForSeconds(18);
    Scene->PlayNarrationSound("Science/01/na_01_01_05");
    co_await Scene->WaitForSeconds(8);
}

Task<> NPhase2::Deactivate() {
    hide(PopUp);
    co_await NPlaybackPhase::Deactivate();
}

Task<> NPhase3::UpdateAsync() {
    Scene->PlayNarrationSound("Science/01/na_01_01_06");
    co_await Scene->WaitForSeconds(16);
}

// The four stages

void NPhase4::Initialize(Ref<PhasedScene> scene) {
    NPhase::Initialize(scene);
    playableDirector->stopped.add({this, &NPhase4::RevertModel});
}

Task<> NPhase4::Activate() {
    // The first stage alone before the screen comes, which draws a frame first: the four larvae lay on one another.
    show(DetailUI);
    hide(DetailUI_Default, MovieButton, ButtonEnd, TimelineObj);
    SetExuviationPhase(0);  // before the flags are cleared: who has seen every stage may end at once
    for (int stage = 1; stage < MaxSize; ++stage) Next[stage] = false;
    show(reset_discription);  // the stages are to be pressed again, also after a visit that saw them all
    show(GroupUI, Kale);
    hide(PlayUI);
    co_await NPhase::Activate();
    reset();
    KaleActive = true;
}

Task<> NPhase4::UpdateAsync() {
    Scene->PlayNarrationSound("Science/01/na_01_01_07");
    co_await Scene->WaitForSeconds(10);
    Scene->PlayNarrationSound("Science/01/na_01_01_08");
}

Task<> NPhase4::Deactivate() {
    SetExuviationPhase(0);
    hide(DetailUI, DetailUI_Default);
    co_await NPhase::Deactivate();
}

void NPhase4::SetExuviationPhase(int phase) {
    if (phase < 0 || phase >= MaxSize) return;
    ModelsNum = phase;
    Next[phase] = true;
    for (int stage = 0; stage < MaxSize; ++stage) markChosen(GroupUI[stage], stage == phase);
    showStage(phase);
    if (!Next.contains(false)) {
        show(ButtonEnd, PlayUI);
        hide(reset_discription);  // the hint to press every stage has done its work
    }
}

void NPhase4::SetKaleActive() {
    KaleActive = !KaleActive;
    Kale->setActive(KaleActive);
}

void NPhase4::SetplayableDirector() {
    playFrom(playableDirector, 0);
    hide(Description[ModelsNum], ExuviationModels[ModelsNum], SubMenus[ModelsNum], GroupUI);
}

void NPhase4::RevertModel() {
    hide(TimelineObj);
    showStage(ModelsNum);
    show(GroupUI);
}

void NPhase4::showStage(int stage) {
    showOnly(ExuviationModels, stage);
    showOnly(Description, stage);
    showOnly(SubMenus, stage);
}

}  // namespace vq::app::e131001030
