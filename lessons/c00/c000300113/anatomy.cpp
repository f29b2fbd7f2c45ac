/*
 * Runs the body scene, from its opening narrations through the six parts to the completion panel.
 * The opening chain of narrations ends by making the part buttons selectable; a click then zooms
 * the body and starts that part's effect, text and narration, and the return button undoes them.
 * `type` holds the open part and blocks further clicks, while `isCheck` records the parts seen and
 * drives both the selectable buttons and the completion check. Clean-up reads `type`, so it has to
 * run before `type` goes back to None.
 */
#include "lessons/c00/c000300113/caffeine.h"

namespace vq::app::c000300113 {
namespace {

struct Part {
    const char* button;
    // Clip number in the sound manager's `NarrationsList`; `loopEffect` likewise counts in its
    // `EffectsList`.
    int narration;
    int loopEffect;  // -1: none
    // Volume may exceed 1 here: the heart's 3 is cut to 1 when the effect is played.
    float volume, pitch;
    Vec3 zoom;  // where the body goes so that the part stands before the eyes
};
// Brain, eye, ear, heart, stomach and bone, in the order of `E_ANATOMY_TYPE`.
constexpr Part parts[] = {
    {"Button_Brain", 3, 3, 0.5f, 1, {0, -0.31f, -1.2f}},    {"Button_Eye", 4, -1, 1, 1, {-0.05f, -0.29f, -1.1f}},
    {"Button_Ear", 5, 2, 2, 1, {-0.13f, -0.27f, -1.15f}},   {"Button_Heart", 6, 1, 3, 2, {0.06f, 0.07f, -1.15f}},
    {"Button_Stomach", 7, 4, 2, 1, {-0.05f, 0.3f, -1.15f}}, {"Button_Bone", 8, -1, 1, 1, {0, 0.35f, -0.9f}},
};

// The enum starts with None, so Heart (4) reads `parts[3]`. None must not be passed, as it would
// index before the table.
const Part& partOf(E_ANATOMY_TYPE type) { return parts[int(type) - 1]; }

void setButtonSelectable(Ref<Node> button, bool selectable) {
    if (const Ref<Collider> collider = button->get<Collider>()) collider->setEnabled(selectable);
    if (const Ref<Button> ui = button->get<Button>()) ui->interactable = selectable;
}

}  // namespace

void Anatomy::start() {
    showGazeRing();
    if (const Ref<Define> define = Define::Instance()) define->StepPhase = E_STEP_PHASE::Anatomy;
    narrationIndex = 0;
    Func_SetAnatomyButtons(false);
    // The buttons are shown again while narrations 1 and 2 still play, so they are locked here
    // until `Func_ButtonsEnable2`.
    for (const auto& button : anatomyButtons) setButtonSelectable(button, false);
    narrate(0, {this, &Anatomy::Func_SetObjects});
    // The guide's mouth follows the scene's narration until a part's own takes over.
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    if (monsterObj && sound) monsterObj->audioSource = sound->sourceOf(E_AUDIO_TYPE::Narration);
}

void Anatomy::Func_SetObjects() {
    guidePanel->hide();
    Func_SetAnatomyButtons(true);
    narrationIndex = 1;
    // The returned clip length is the delay before the next step; a missing clip gives 0, so the
    // chain goes on without it.
    tween::after(Func_NarrationsPlay(1, 1), {this, &Anatomy::Func_ButtonsEnable1});
}

void Anatomy::Func_ButtonsEnable1() {
    narrationIndex = 2;
    tween::after(Func_NarrationsPlay(1, 2), {this, &Anatomy::Func_ButtonsEnable2});
}

void Anatomy::Func_ButtonsEnable2() { setSelectable(); }

// Leaves only the unseen parts selectable. The list must follow the enum order and hold at most
// six buttons, since its index is also used on `isCheck`: once the ear is seen, `isCheck[2]` locks
// `anatomyButtons[2]`.
void Anatomy::setSelectable() {
    for (int i = 0; i < anatomyButtons.size(); ++i) setButtonSelectable(anatomyButtons[i], !isCheck[i]);
}

float Anatomy::Func_NarrationsPlay(int index, int clipNo) {
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    if (!sound || !sound->NarrationsList.hasIndex(clipNo) || !audioSource.hasIndex(index)) return 0;
    audioSource[index]->loop = false;
    audioSource[index]->playClip(sound->NarrationsList[clipNo]);
    return sound->NarrationsList[clipNo]->length();
}

void Anatomy::Func_NarrationsStop(int index) {
    if (audioSource.hasIndex(index)) audioSource[index]->stop();
}

float Anatomy::Func_EffectsPlay(int index, int clipNo, bool isLoop, float vol, float pitch) {
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    if (!sound || !sound->EffectsList.hasIndex(clipNo) || !audioSource.hasIndex(index)) return 0;
    const Ref<AudioSource> source = audioSource[index];
    source->loop = isLoop;
    source->volume = std::min(vol, 1.f);  // a source plays at most at full volume
    source->pitch = pitch;
    source->playClip(sound->EffectsList[clipNo]);
    return sound->EffectsList[clipNo]->length();
}

void Anatomy::Func_SetAnatomyButtons(bool isDisplay) {
    for (const auto& button : anatomyButtons) button->setActive(isDisplay);
}

void Anatomy::click(E_ANATOMY_TYPE part) {
    // The lock is held from the click until a return or restart, not just while the routine runs.
    if (type != E_ANATOMY_TYPE::None) return;  // one part at a time
    type = part;
    run(Co_PartClick(part));
}

Routine Anatomy::Co_PartClick(E_ANATOMY_TYPE part) {
    Func_EffectsPlay(0, 0, false, 0.5f, 1);
    returnButton->show();
    Func_SetAnatomyButtons(false);
    Func_AnatomyZoomin(part);
    // The click sound and the looping effect share source 0, so the wait lets the click be heard
    // before the loop replaces it. The zoom takes 1.5 seconds, so the effect begins half a second
    // before the body arrives.
    co_await seconds(1);
    const Part& shown = partOf(part);
    if (shown.loopEffect >= 0) Func_EffectsPlay(0, shown.loopEffect, true, shown.volume, shown.pitch);
    switch (part) {
        case E_ANATOMY_TYPE::Brain:
            rightBrain->hide();
            brainLight->show();
            particle->play();
            break;
        // The routine never ends by itself; the handle is kept for the return button to stop it.
        case E_ANATOMY_TYPE::Eye: coEyelidsMove = run(Co_EyelidsMove()); break;
        case E_ANATOMY_TYPE::Ear: earFrequency->show(); break;
        case E_ANATOMY_TYPE::Heart: tween::scale(heart, 1.2f, 0.15f).loops(Tween::forever, Loop::Yoyo); break;
        default: break;
    }
    isCheck[int(part) - 1] = true;
    descriptionPopup->show();
    // Pairs of name and explanation in enum order, so Ear (3) takes `texts[2]`. They point into
    // `setText`, which belongs to the component.
    const std::pair<const String*, const String*> texts[] = {
        {&setText.Brain, &setText.BrainExplan},     {&setText.Eye, &setText.EyeExplan},
        {&setText.Ear, &setText.EarExplan},         {&setText.Heart, &setText.HeartExplan},
        {&setText.Stomach, &setText.StomachExplan}, {&setText.Bone, &setText.BoneExplan}};
    anatomyName->setText(*texts[int(part) - 1].first);
    anatomyText->setText(*texts[int(part) - 1].second);
    narrationIndex = shown.narration;
    co_await seconds(Func_NarrationsPlay(1, shown.narration));
}

// The eyelid twitches to a new opening every frame; at rest it is open (no height).
Routine Anatomy::Co_EyelidsMove() {
    while (true) {
        // Without this wait the endless loop would never hand control back to the frame.
        co_await endOfFrame();
        eyelid->setLocalScale(Vec3(1, float(Random::range(0, 50)) / 49.f, 1));
    }
}

void Anatomy::Func_AnatomyZoomin(E_ANATOMY_TYPE part) {
    // From here the mouth follows source 1, on which the part's narration plays.
    if (monsterObj && audioSource.hasIndex(1)) monsterObj->audioSource = audioSource[1];
    veins->hide();
    if (!Define::isMobile() && monster) monster->show();
    // Kept so that the return button can end a zoom still under way before it moves the body back.
    zoom_ = tween::moveLocal(anatomyPack, partOf(part).zoom, 1.5f);
    tween::rotateLocal(anatomyPack, Vec3(), 1.5f);  // however the pupil turned the body
    // Each stage starts when the one before completes: the zoom ends at 1.5 seconds, the growth at
    // 3.5, and then the turn and the texture changes run side by side, the last texture arriving
    // at 6.5.
    if (part == E_ANATOMY_TYPE::Stomach) {
        zoom_.onComplete(
            {this, [this] {
                 // The stomach opens: its half grows, turns, and the lining changes as acid rises.
                 stomachHalf->show();
                 tween::scale(stomachHalf, 1, 2).onComplete({this, [this] {
                                                                 tween::rotateLocal(stomachHalf, Vec3(0, 180, 0), 1);
                                                                 coStomach_ = run(Co_StomachTextureDelay());
                                                             }});
             }});
    }
    if (part == E_ANATOMY_TYPE::Bone) {
        anatomys->hide();
        tween::color(spineMesh, Color::white.withAlpha(0), 5);
    }
}

Routine Anatomy::Co_StomachTextureDelay() {
    stomachMesh->setTexture(stomachTexture1);
    co_await realSeconds(1.5f);
    stomachMesh->setTexture(stomachTexture2);
    co_await realSeconds(1.5f);
    stomachMesh->setTexture(stomachTexture3);
}

// Undoes the effect of the part in `type`; with None it just hides the monster and the return
// button. The eyelid is reset in `Button_AnatomyPhaseReturn`.
void Anatomy::Func_AnatomyInit() {
    if (monster) monster->hide();
    switch (type) {
        case E_ANATOMY_TYPE::Brain:
            brainLight->hide();
            rightBrain->show();
            particle->stop();
            break;
        case E_ANATOMY_TYPE::Ear: earFrequency->hide(); break;
        case E_ANATOMY_TYPE::Heart:
            tween::kill(heart);
            heart->setLocalScale(Vec3(1, 1, 1));
            break;
        case E_ANATOMY_TYPE::Stomach:
            // Stopped before the first texture is put back, or a pending step could still replace
            // it.
            coStomach_.stop();
            tween::kill(stomachHalf);
            // Zero size, so that the next opening grows from nothing again.
            stomachHalf->setLocalScale(Vec3());
            stomachHalf->setLocalEuler(Vec3());
            stomachHalf->hide();
            stomachMesh->setTexture(stomachTexture0);
            break;
        case E_ANATOMY_TYPE::Bone:
            anatomys->show();
            // The return may come during the five-second fade, which must not work against the
            // fade back in.
            tween::kill(spineMesh);
            tween::color(spineMesh, Color::white, 1);
            break;
        default: break;
    }
    returnButton->hide();
}

void Anatomy::Button_AnatomyPhaseReturn() {
    Func_AnatomyInit();
    Func_NarrationsStop(1);
    zoom_.kill();
    // If this was the last part, `Func_ObjectTouchCheck` below has set `isComplete` long before
    // the move ends, and the buttons stay hidden behind the completion panel.
    tween::moveLocal(anatomyPack, Vec3(), 1.5f).onComplete({this, [this] {
                                                                if (!isComplete) Func_SetAnatomyButtons(true);
                                                                veins->show();
                                                            }});
    // Source 0 carries the looping effect, which ends here before the click sound takes the source
    // over.
    Func_NarrationsStop(0);
    Func_EffectsPlay(0, 0, false, 0.5f, 1);
    if (coEyelidsMove) {
        coEyelidsMove.stop();
        eyelid->setLocalScale(Vec3(1, 0, 1));  // open again
    }
    descriptionPopup->hide();
    type = E_ANATOMY_TYPE::None;
    setSelectable();
    Func_ObjectTouchCheck();
}

void Anatomy::Func_ObjectTouchCheck() {
    // `isComplete` keeps the ending from starting twice; a restart clears it.
    if (!std::ranges::all_of(isCheck, [](bool seen) { return seen; }) || isComplete) return;
    narrationIndex = 9;
    isComplete = true;
    Func_SetAnatomyButtons(false);
    // Restart and next stay locked until narration 9 is over and `Func_CoverPanelHide` frees them.
    setButtonSelectable(initButton, false);
    setButtonSelectable(nextButton, false);
    coverPanel->show();
    completePanel->show();
    narrate(9, {this, &Anatomy::Func_CoverPanelHide});
}

void Anatomy::Func_CoverPanelHide() {
    coverPanel->hide();
    setButtonSelectable(initButton, true);
    setButtonSelectable(nextButton, true);
}

void Anatomy::Button_InteractionReturn() {
    isComplete = false;
    type = E_ANATOMY_TYPE::None;
    Func_EffectsPlay(0, 0, false, 0.5f, 1);
    // Cleared before `setSelectable`, which would otherwise keep every seen part locked.
    isCheck = {};
    Func_AnatomyInit();
    descriptionPopup->hide();
    Func_SetAnatomyButtons(true);
    setSelectable();
    completePanel->hide();
}

void Anatomy::Button_NextStep() {
    Func_EffectsPlay(0, 0, false, 0.5f, 1);
    SceneManager::load(Define::isMobile() ? "#2_Scene_Step2" : "#4.2_Scene_Step2");
}

void Anatomy::update() {
    if (!Define::isMobile()) return;
    const Ref<Node> chosen = gaze_.step(10, {"Interaction"});
    if (!chosen) return;
    const String name = chosen->name();
    // A name not in the table gives 6, the table's length. "Button_Ear" is found at 2 and opens
    // enum value 3, Ear.
    const int part = int(std::ranges::find_if(parts, [&](const Part& p) { return name == p.button; }) - parts);
    if (part < 6) {
        click(E_ANATOMY_TYPE(part + 1));
    } else if (name == "Button_Return") {
        ButtonVR_AnatomyPhaseReturn();
    } else if (name == "Button_Init") {
        Button_InteractionReturn();
    } else if (name == "Button_Next") {
        Button_NextStep();
    } else if (const Ref<Button> button = chosen->get<Button>()) {
        button->onClick.raise();
    }
    // Reached for any chosen target, even one whose name matched nothing, because `step` gives a
    // target only when the ring is full and free.
    CaffeineGaze::release();
}

}  // namespace vq::app::c000300113
