#include "lessons/c00/c000300113/caffeine.h"

namespace vq::app::c000300113 {
namespace {

struct Part {
    const char* button;
    const char* name;
    const char* text;
    int narration;
    int loopEffect;  // -1: none
    float volume, pitch;
};
// Brain, eye, ear, heart, stomach and bone: what caffeine does to each.
constexpr Part parts[] = {
    {"Button_Brain", "뇌", "카페인은 뇌를 각성시켜 <color=#ff0000>불면증, 두통 등</color>을 일으켜요.", 3, 3, 0.5f, 1},
    {"Button_Eye", "눈", "카페인을 많이 섭취하면 <color=#ff0000>눈꺼풀이 떨려요.</color>", 4, -1, 1, 1},
    {"Button_Ear", "귀", "카페인을 많이 섭취하면 <color=#ff0000>이명(귀울림) 증세</color>가 생겨요.", 5, 2, 2, 1},
    {"Button_Heart", "심장",
     "심장박동수를 증가시켜 <color=#ff0000>가슴이 두근</color>거리고 <color=#ff0000>혈압</color>이 높아져요.", 6, 1, 3,
     2},
    {"Button_Stomach", "위", "위산 분비를 촉진해 <color=#ff0000>위장병</color>을 일으켜요.", 7, 4, 2, 1},
    {"Button_Bone", "뼈", "카페인이 <color=#ff0000>칼슘 흡수를 방해</color>해 키가 자라지 않아요.", 8, -1, 1, 1},
};

void setSelectable(Ref<Node> button, bool selectable) {
    if (const Ref<Collider> collider = button->get<Collider>()) collider->setEnabled(selectable);
    if (const Ref<Button> ui = button->get<Button>()) ui->interactable = selectable;
}

}  // namespace

void Anatomy::start() {
    showGazeRing();
    if (const Ref<Define> define = Define::Instance()) define->StepPhase = E_STEP_PHASE::Anatomy;
    loopSource_ = node().add<AudioSource>();
    setButtons(false);
    for (const auto& button : anatomyButtons) setSelectable(button, false);
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    if (!sound) return;
    sound->Func_NarrationPlay(0, {this, [this, sound] {
                                      guidePanel->hide();
                                      setButtons(true);
                                      sound->Func_NarrationPlay(List<int>{1, 2}, {this, [this] { enableButtons(); }});
                                  }});
}

void Anatomy::setButtons(bool shown) {
    for (const auto& button : anatomyButtons) button->setActive(shown);
}

void Anatomy::enableButtons() {
    for (int i = 0; i < anatomyButtons.size(); ++i) setSelectable(anatomyButtons[i], !isCheck[i]);
}

void Anatomy::Button_Part(int part) {
    if (part < 1 || part > 6 || type != 0) return;
    type = part;
    run(Co_PartClick(part));
}

Routine Anatomy::Co_PartClick(int part) {
    const Part& shown = parts[part - 1];
    Frax_SoundManager::click(0);
    returnButton->show();
    setButtons(false);
    // The view comes close to the part.
    const Ref<Node> effect = effects[part - 1];
    partTween_ =
        tween::moveLocal(anatomyPack, Vec3(-effect->localPosition().x, 1.35f - effect->localPosition().y, -1.2f), 1.5f);
    co_await seconds(1);
    effect->show();
    if (part == 2) {
        // The eyelid twitches every frame.
        if (const Ref<Node> lid = effect->findDescendant("Eyelid"))
            tween::value(lid, 0, 1, 100000,
                         [lid](float) { lid->setLocalScale(Vec3(1, float(Random::range(0, 50)) / 49.f, 1)); });
    }
    if (part == 3 || part == 4) tween::scale(effect, 1.15f, part == 4 ? 0.2f : 0.4f).loops(Tween::forever, Loop::Yoyo);
    if (shown.loopEffect >= 0) {
        if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
            sound && sound->EffectsList.hasIndex(shown.loopEffect)) {
            loopSource_->loop = true;
            loopSource_->volume = std::min(shown.volume, 1.f);
            loopSource_->pitch = shown.pitch;
            loopSource_->playClip(sound->EffectsList[shown.loopEffect]);
        }
    }
    isCheck[part - 1] = true;
    descriptionPopup->show();
    anatomyName->setText(shown.name);
    anatomyText->setText(shown.text);
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance()) sound->Func_NarrationPlay(shown.narration);
}

void Anatomy::Func_AnatomyInit() {
    if (type >= 1) {
        const Ref<Node> effect = effects[type - 1];
        tween::kill(effect);
        for (const Ref<Node>& child : effect->children()) tween::kill(child);
        if (const Ref<Node> lid = effect->findDescendant("Eyelid")) lid->setLocalScale(Vec3(1, 1, 1));
        effect->setLocalScale(Vec3(1, 1, 1));
        effect->hide();
    }
    returnButton->hide();
}

void Anatomy::Button_AnatomyPhaseReturn() {
    Func_AnatomyInit();
    if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance())
        sound->Func_AudioStop(E_AUDIO_TYPE::Narration);
    partTween_.kill();
    tween::moveLocal(anatomyPack, Vec3(), 1.5f).onComplete({this, [this] {
                                                                if (!isComplete) setButtons(true);
                                                            }});
    loopSource_->stop();
    Frax_SoundManager::click(0);
    descriptionPopup->hide();
    type = 0;
    enableButtons();
    if (std::ranges::all_of(isCheck, [](bool seen) { return seen; }) && !isComplete) {
        isComplete = true;
        setButtons(false);
        coverPanel->show();
        completePanel->show();
        setSelectable(initButton, false);
        setSelectable(nextButton, false);
        if (const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance())
            sound->Func_NarrationPlay(9, {this, [this] {
                                              coverPanel->hide();
                                              setSelectable(initButton, true);
                                              setSelectable(nextButton, true);
                                          }});
    }
}

void Anatomy::Button_InteractionReturn() {
    isComplete = false;
    type = 0;
    Frax_SoundManager::click(0);
    isCheck = {};
    Func_AnatomyInit();
    descriptionPopup->hide();
    setButtons(true);
    enableButtons();
    completePanel->hide();
}

void Anatomy::Button_NextStep() {
    Frax_SoundManager::click(0);
    SceneManager::load(Define::isMobile() ? "#2_Scene_Step2" : "#4.2_Scene_Step2");
}

void Anatomy::update() {
    if (!Define::isMobile()) return;
    const Ref<Node> chosen = gaze_.step(10, {"Interaction"});
    if (!chosen) return;
    const String name = chosen->name();
    bool acted = false;
    for (int i = 0; i < 6; ++i) {
        if (name == parts[i].button) {
            Button_Part(i + 1);
            acted = true;
        }
    }
    if (acted) {
    } else if (name == "Button_Return") {
        Button_AnatomyPhaseReturn();
    } else if (name == "Button_Init") {
        Button_InteractionReturn();
    } else if (name == "Button_Next") {
        Button_NextStep();
    } else if (const Ref<Button> button = chosen->get<Button>()) {
        button->onClick.raise();
    }
    CaffeineGaze::release();
}

}  // namespace vq::app::c000300113
