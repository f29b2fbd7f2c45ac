#include "lessons/m22/m222002039/gdp.h"

namespace vq::app::m222002039 {

namespace {

using SOUND = DovelEnum::SOUND_TYPE;

/// Every sound of the missions starts 0.1 s after it is asked for.
void play(SOUND type, int index) { DovelSoundManager::Get()->PlaySound(type, index, 0.1f); }
float lengthOf(SOUND type, int index) { return DovelSoundManager::Get()->GetClipLength(type, index); }
Ref<Node> registered(const String& name) { return DovelObjectManager::Get()->GetKavel(name); }
void setShown(const String& name, bool shown) {
    if (const Ref<Node> object = registered(name)) object->setActive(shown);
}
void release() { event_task::DovelGameManager::Get()->ReleaseWait(); }
void fire(const Ref<Image>& image, const char* trigger) {
    if (const Ref<Animator> animator = image ? image->node().get<Animator>() : Ref<Animator>()) {
        animator->setTrigger(trigger);
    }
}

}  // namespace

// The script ----------------------------------------------------------------------------------------------------

void DovelGameManager::wake() {
    removeDuplicates();
    DovelLog::enabled = showLog;
    if (AR_Target) AR_Target->OnTrackingFound.add({this, &DovelGameManager::OnTargetFound});
    if (UI_Main) UI_Main->hide();
    // This lesson's habits: a list starts on the next frame, narration is heard to its end before the next task, a
    // fade out clears its overlay, an animation starts from the animator's default state.
    taskSettings.startAfterTaskDelay = false;
    taskSettings.audioWait = TaskPlayerSettings::AudioWait::ClipLength;
    taskSettings.fadeOutKeepsOverlay = false;
    taskSettings.ignoreDelay = true;
    taskSettings.rebindBeforeAnimation = true;
    DovelSoundManager::Get()->unknownClipIndex = 0;
    showHideDelay = 0.25f;
    InitTaskPlayer();
    InitData();
}

void DovelGameManager::OnTargetFound() {
    DovelLog::Log("OnTargetFound");
    AR_Target->OnTrackingFound.remove({this, &DovelGameManager::OnTargetFound});
    if (commonAssets) commonAssets->HideMarkerGuide();
    if (mainCamera) mainCamera->node().show();
    if (UI_Main) UI_Main->show();
    PlayGame();
}

EventList DovelGameManager::missionOpening(int step) {
    return EventList{custom(GetNaviStep(step)), animate("Gate", "GateOpen", false),
                     hideTask("Mission2"),      hideTask("Mission3"),
                     hideTask("Popup_Gate"),    custom(FadeIn())};
}

void DovelGameManager::InitData() {
    eventDic.clear();
    AddEventList(
        sceneKey(1),
        EventList{custom(FadeIn()), custom(GetNaviStep(0)), hideTask("Mission2"), hideTask("Mission3"),
                  hideTask("Popup_Gate"), showTask("Popup_Gate"), fx(0), showTask("Popup_01_01"), voice(0, true),
                  showTask("Btn_01_01"), wait(), showTask("Mission1"), wait(), hideTask("Mission1"),
                  animate("Gate", "GateOpen", true), fx(3), finish(0), voice(6, true), custom(FadeOut())});

    EventList second = missionOpening(1);
    second.addAll(EventList{showTask("Mission2"), delayTask(3), showTask("Popup_02_02"), voice(8, true),
                            hideTask("Popup_02_02"), custom(Mission2()), wait(), trigger("Mission2", "Close"), fx(4),
                            animate("Gate", "GateOpen", true), fx(3), finish(1), voice(11, true), custom(FadeOut())});
    AddEventList(sceneKey(2), std::move(second));

    EventList third = missionOpening(2);
    third.addAll(EventList{showTask("Mission3"), delayTask(3), showTask("Popup_03_02"), voice(13, true),
                           hideTask("Popup_03_02"), custom(Mission3()), wait(), showTask("Popup_03_03"),
                           voice(17, true), voice(18, true), hideTask("Popup_03_03"), trigger("Mission3", "Close"),
                           fx(4), animate("Gate", "GateOpen", true), fx(3), hideTask("Mission3"),
                           showTask("ContentExit"), finish(2)});
    AddEventList(sceneKey(3), std::move(third));
}

void DovelGameManager::onStepChange() {
    for (const char* name : {"Mission1", "Mission2", "Mission3", "Popup_Gate"}) setShown(name, false);
    if (const Ref<Node> gate = registered("Gate")) {
        if (const Ref<Animator> animator = gate->get<Animator>()) animator->setBool("GateOpen", false);
    }
    for (const char* name : {"Popup_01_01", "Btn_01_01", "Popup_02_01", "Btn_02_01", "Popup_02_02", "Popup_02_03_1",
                             "Popup_02_03_2", "Popup_02_03_3", "Popup_02_03_4", "Popup_02_04", "Popup_03_01",
                             "Popup_03_02", "Popup_03_03", "ContentExit"}) {
        setShown(name, false);
    }
}

Routine DovelGameManager::FadeIn() {
    fadeCtrl->node().show();
    fadeCtrl->SetFadeIn();
    co_await seconds(1.5f);
    // Clear again, the overlay goes, so that it no longer takes the pupil's touches.
    fadeCtrl->node().hide();
}

Routine DovelGameManager::FadeOut() {
    fadeCtrl->node().show();
    fadeCtrl->SetFadeOut();
    co_await seconds(1.5f);
}

Routine DovelGameManager::GetNaviStep(int step) {
    arrows()->SetStep(static_cast<DovelNaviArrowManager::STEP_TYPE>(step));
    co_await endOfFrame();
}

Routine DovelGameManager::GetBlinkNavi() {
    co_await nextFrame();
    arrows()->SetBlinkNextStep();
}

Routine DovelGameManager::GetLook(Ref<Node> object, Ref<Node> target) {
    co_await nextFrame();
    if (object && target) object->lookAt(target->position());
}

Routine DovelGameManager::Mission2() {
    if (const Ref<Node> panel = registered("Mission2")) {
        if (const Ref<m222002039::Mission2> mission = panel->get<m222002039::Mission2>()) mission->MissionStart();
    }
    co_await endOfFrame();
}

Routine DovelGameManager::Mission3() {
    if (const Ref<Node> panel = registered("Mission3")) {
        if (const Ref<m222002039::Mission3> mission = panel->get<m222002039::Mission3>()) mission->MissionStart();
    }
    co_await endOfFrame();
}

// Mission 1 -----------------------------------------------------------------------------------------------------

Ref<Text> Mission1::blankLabel(const Ref<Image>& blank) const {
    if (!blank || blank->node().childCount() == 0) return {};
    return blank->node().child(0)->get<Text>();
}

void Mission1::onEnable() {
    const std::array<Ref<Image>, 3> blanks = {quiz1, quiz2, quiz3};
    for (int i = 0; i < 3; ++i) {
        if (const Ref<Text> label = blankLabel(blanks[i])) label->setText(formatText("({0})", i + 1));
    }
    txt2->hide();
    for (const Ref<Image>& blank : blanks) blank->node().hide();
    for (const Ref<Node>& view : {viewQuiz1, viewQuiz2, viewQuiz3}) view->hide();
    lockImg->hide();
    state = MissionState::Quiz1;
    run(Narration());
}

Routine Mission1::Narration() {
    play(SOUND::MAIN, 1);
    co_await seconds(lengthOf(SOUND::MAIN, 1) + 0.25f);
    play(SOUND::FX, 1);
    txt2->show();
    co_await seconds(2);
    for (const Ref<Image>& blank : {quiz1, quiz2, quiz3}) blank->node().show();
    play(SOUND::FX, 1);
    co_await seconds(2);
    run(Mission());
}

Routine Mission1::Mission() {
    co_await nextFrame();
    switch (state) {
        case MissionState::Quiz1:
        case MissionState::Quiz2:
        case MissionState::Quiz3: {
            const std::array<Ref<Node>, 3> views = {viewQuiz1, viewQuiz2, viewQuiz3};
            play(SOUND::FX, 1);
            views[static_cast<int>(state)]->show();
            break;
        }
        case MissionState::End:
            co_await seconds(2);
            lockImg->show();
            play(SOUND::FX, 2);
            co_await seconds(lengthOf(SOUND::FX, 2) + 0.25f);
            play(SOUND::MAIN, 4);
            co_await seconds(lengthOf(SOUND::MAIN, 4) + 0.25f);
            play(SOUND::MAIN, 5);
            co_await seconds(lengthOf(SOUND::MAIN, 5));
            co_await seconds(2);
            release();
            break;
    }
}

void Mission1::BtnOX(int answer) {
    if (answer != 1) {
        play(SOUND::MAIN, 2);
        return;
    }
    static const std::array<const char*, 3> texts = {"일정기간 동안(1년)", "새로이 생산한",
                                                     "최종 생산물의 시장가치의 합"};
    const int question = static_cast<int>(state);
    if (question < 3) {
        const std::array<Ref<Image>, 3> blanks = {quiz1, quiz2, quiz3};
        const std::array<Ref<Node>, 3> views = {viewQuiz1, viewQuiz2, viewQuiz3};
        play(SOUND::MAIN, 3);
        if (const Ref<Text> label = blankLabel(blanks[question])) label->setText(texts[question]);
        views[question]->hide();
    }
    // Past the end the state still counts on; the question routine then does nothing.
    state = static_cast<MissionState>(question + 1);
    run(Mission());
}

// Mission 2 -----------------------------------------------------------------------------------------------------

void Switch::start() { switchImg = node().get<Image>(); }

void Switch::answered(Color color) {
    if (switchImg) switchImg->color = color;
    btnOn->setInteractable(false);
    btnOff->setInteractable(false);
}

void Switch::SwitchTrue() {
    play(SOUND::FX, 2);
    answered(Color(1, 0.92156863f, 0.01568628f, 1));
}

void Switch::SwitchFalse() {
    play(SOUND::FX, 2);
    answered(Color(0.5f, 0.5f, 0.5f, 1));
}

void Switch::SwitchReset() {
    if (!switchImg) switchImg = node().get<Image>();
    if (switchImg) switchImg->color = Color(1, 1, 1, 1);
    btnOn->setInteractable(true);
    btnOff->setInteractable(true);
    node().show();
}

namespace {

bool counts(int card) { return card == 2 || card == 4 || card == 7; }

/// The explanation of a card that does not count: its popup and its narration.
struct Explanation {
    int card;
    const char* popup;
    int clip;
};
constexpr std::array<Explanation, 4> explanations = {
    {{1, "Popup_02_03_1", 19}, {3, "Popup_02_03_2", 20}, {5, "Popup_02_03_3", 21}, {6, "Popup_02_03_4", 22}}};

}  // namespace

void Mission2::onEnable() {
    run(Reset());
    run(PanelSound());
}

Routine Mission2::Reset() {
    co_await nextFrame();
    sumNumber = 3;
    resultImg->node().hide();
    for (const Ref<Switch>& card : switches) card->SwitchReset();
    resultTxt->setText("");
    block->show();
}

Routine Mission2::PanelSound() {
    play(SOUND::FX, 4);
    co_await endOfFrame();
}

void Mission2::showCounter() { resultTxt->setText(sumNumber == 0 ? String() : formatText("{0}", sumNumber)); }

void Mission2::MissionStart() {
    resultTxt->setText(formatText("{0}", sumNumber));
    chrImg->node().show();
    run(TalkBox());
}

Routine Mission2::TalkBox() {
    talkBox->show();
    co_await seconds(4);
    talkBox->hide();
    block->hide();
}

void Mission2::SwitchTrue(int card) { run(RightAnswer(card)); }
void Mission2::SwitchFalse(int card) { run(WrongAnswer(card)); }

Routine Mission2::RightAnswer(int card) {
    block->show();
    if (card >= 1 && card <= switches.size()) {
        if (counts(card)) {
            --sumNumber;
            switches[card - 1]->SwitchTrue();
        } else {
            switches[card - 1]->SwitchFalse();
        }
    }
    showCounter();
    play(SOUND::FX, 7);
    co_await seconds(0.1f);
    if (sumNumber != 0) {
        block->hide();
        co_await endOfFrame();
        co_return;
    }
    resultImg->node().show();
    chrImg->node().hide();
    for (const Explanation& each : explanations) switches[each.card - 1]->node().hide();
    setShown("Popup_02_04", true);
    play(SOUND::MAIN, 10);
    co_await seconds(lengthOf(SOUND::MAIN, 10) + 0.25f);
    setShown("Popup_02_04", false);
    release();
    co_await endOfFrame();
}

Routine Mission2::WrongAnswer(int card) {
    block->show();
    fire(chrImg, "Anim");
    play(SOUND::FX, 8);
    co_await seconds(0.1f);
    for (const Explanation& each : explanations) {
        if (each.card != card) continue;
        setShown(each.popup, true);
        play(SOUND::MAIN, each.clip);
        co_await seconds(lengthOf(SOUND::MAIN, each.clip));
        // The first card keeps its answer open as it is; the others start afresh.
        if (card != 1) switches[card - 1]->SwitchReset();
    }
    for (const Explanation& each : explanations) setShown(each.popup, false);
    block->hide();
}

// Mission 3 -----------------------------------------------------------------------------------------------------

void Mission3::onEnable() {
    falseCount = 0;
    run(PanelSound());
    run(InputReset());
}

Routine Mission3::PanelSound() {
    play(SOUND::FX, 4);
    co_await endOfFrame();
}

Routine Mission3::InputReset() {
    lockImg->hide();
    for (const Ref<Dropdown>& each : dropdowns) each->setValue(0);
    block->hide();
    co_await endOfFrame();
}

void Mission3::MissionStart() {
    block->hide();
    chrImg->node().show();
}

void Mission3::CheckAnswer() { run(InputCheck()); }

Routine Mission3::InputCheck() {
    block->show();
    for (const Ref<Dropdown>& each : dropdowns) {
        if (each->value() != 0) continue;
        fire(chrImg, "Anim2");
        play(SOUND::MAIN, 14);
        co_await seconds(lengthOf(SOUND::MAIN, 14) + 0.25f);
        co_await InputReset();
        co_return;
    }
    run(Answer());
    co_await endOfFrame();
}

Routine Mission3::Answer() {
    block->show();
    lockImg->show();
    play(SOUND::FX, 2);
    co_await seconds(2);
    if (dropdowns[0]->value() == 1 && dropdowns[1]->value() == 3 && dropdowns[2]->value() == 1) {
        play(SOUND::FX, 7);
        co_await seconds(lengthOf(SOUND::FX, 7) + 0.25f);
        chrImg->node().hide();
        release();
        co_return;
    }
    fire(chrImg, "Anim2");
    for (const auto& [type, clip] : {std::pair{SOUND::FX, 8}, std::pair{SOUND::MAIN, 15}, std::pair{SOUND::MAIN, 16}}) {
        play(type, clip);
        co_await seconds(lengthOf(type, clip) + 0.25f);
    }
    co_await InputReset();
    ++falseCount;
}

Ref<Node> Hint::current() const {
    const int index = std::min(mission3->falseCount, 3);
    return index < hints.size() ? hints[index] : Ref<Node>();
}

void Hint::ShowHint() {
    if (const Ref<Node> hint = current()) hint->show();
}

void Hint::HideHint() {
    if (const Ref<Node> hint = current()) hint->hide();
}

// The light by the gate -----------------------------------------------------------------------------------------

void FlickeringLight::start() {
    for (float& each : smoothing) each = 0;
}

void FlickeringLight::update() {
    if (smoothing.empty() || !flickeringLight) return;
    float sum = 0;
    for (int i = 0; i + 1 < smoothing.size(); ++i) {
        smoothing[i] = smoothing[i + 1];
        sum += smoothing[i];
    }
    smoothing[smoothing.size() - 1] = Random::value();
    sum += smoothing[smoothing.size() - 1];
    flickeringLight->intensity = 4 * sum / float(smoothing.size());
}

}  // namespace vq::app::m222002039
