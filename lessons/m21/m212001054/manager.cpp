/*
 * Runs the scene from the opening fade through the solid, liquid and air states to the quiz and
 * the replay. A completed gaze reaches Func_GazeInteraction, which turns the button's index and
 * the number in its name into a call on the manager. Entering a state marks it in isEnd, guide and
 * coGuide present its properties, and coClose returns to the classroom and opens the quiz once the
 * three marks are set. States count 0, 1, 2 in the lists and flags but 1, 2, 3 in coClose.
 */
#include "lessons/m21/m212001054/manager.h"

#include "frameworks/program_kit/program_manager.h"
#include "frameworks/program_kit/scene_manager.h"
#include "lessons/m21/m212001054/quiz.h"

namespace vq::app::m212001054 {

using program_kit::FADEKIND;
using program_kit::Frax_PlayerController;
using program_kit::Frax_SoundManager;

namespace {

/// Per state: its entry voice.
const char* const entryVoices[] = {"Solid", "Liquid", "Air"};

}  // namespace

// Subscribes the name tags before the opening runs, so that Func_StartContents and coClose can
// switch them through Dele_SetInteraction without knowing about them.
void Frax_MaterialChange::start() {
    Dele_SetInteraction += {this, &Frax_MaterialChange::Func_SetNameTag};
    run(coOpening());
    quiz->Func_PrepareVideo();
}

Routine Frax_MaterialChange::coOpening() {
    co_await realSeconds(1);
    startGuide->show();
    Frax_PlayerController::Instance()->Func_Fade(FADEKIND::In);
    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    sound->BGMLoop("PlayBGM");
    sound->VoicePlay("Intro");
}

void Frax_MaterialChange::Func_StartContents() {
    startGuide->hide();
    Dele_SetInteraction(true);
}

void Frax_MaterialChange::Func_SetNameTag(bool _isOn) {
    for (const Ref<Node>& tag : nameTagArr) tag->setActive(_isOn);
}

void Frax_MaterialChange::Func_SetCanvasPos() {
    canvas_Contents->setPosition(Frax_PlayerController::Instance()->node().position());
}

// Any value other than 0 or 1 falls through to air, so callers must keep to 0, 1 and 2. The lists
// come back by reference and are not copied.
List<Ref<Node>>& Frax_MaterialChange::guides(int state) {
    return state == 0 ? solidGuide : state == 1 ? liquidGuide : airGuide;
}

void Frax_MaterialChange::startState(int state) {
    if (state == 0) logInfo("고체 시작");
    Frax_SoundManager::Instance()->VoicePlay(entryVoices[state]);
    if (state == 2) logInfo("기체 시작");
    Func_SetCanvasPos();
    // Marked on entry, not on completion: a state that is opened and closed at once already counts
    // towards the quiz in coClose.
    isEnd[state] = true;
    List<Ref<Node>>& list = guides(state);
    // Starts at 1 because entry 0 is the menu, which is shown while the property panels behind it
    // are put away.
    for (int i = 1; i < list.size(); ++i) list[i]->hide();
    list[0]->show();
}

void Frax_MaterialChange::Func_SolidStart() { startState(0); }
void Frax_MaterialChange::Func_LiquidStart() { startState(1); }
void Frax_MaterialChange::Func_AirStart() { startState(2); }

void Frax_MaterialChange::Func_ChangeMap(bool _isClassroom) {
    map->setActive(_isClassroom);
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    if (_isClassroom) return rig->Func_SetPos();
    rig->Func_SetNowPos();
    rig->Func_SetPosTo(playerMolecularPos);
}

// Puts away the open panel, starts coGuide for the new one and switches the molecule view to
// match. A number outside 1 to 6 is logged and changes nothing, which also keeps coGuide from
// taking the menu at entry 0 for a panel.
void Frax_MaterialChange::guide(int state, int number) {
    if (number < 1 || number > 6) return logInfo(formatText("No guide {0}", number));
    List<Ref<Node>>& list = guides(state);
    for (int i = 1; i < list.size(); ++i) list[i]->hide();
    run(coGuide(state, number));
    switch (state) {
        case 0:
            // Property 5 of the solid has its own model at index 5, so it replaces the usual view
            // and no effect is started. Choosing 2 after 5 swaps the two back before the effect
            // begins.
            if (number == 5) {
                molecularArr[0]->hide();
                molecularArr[5]->show();
                return;
            }
            molecularArr[5]->hide();
            molecularArr[0]->show();
            break;
        case 1:
            molecularArr[3]->hide();
            molecularArr[1]->show();
            break;
        case 2:
            molecularArr[2]->show();
            molecularArr[4]->hide();
            break;
    }
    // The casts give the three branches one common type, which the conditional operator needs.
    const Ref<Frax_Molecular> view = state == 0   ? Ref<Frax_Molecular>(solid)
                                     : state == 1 ? Ref<Frax_Molecular>(liquid)
                                                  : Ref<Frax_Molecular>(air);
    // Must come after the view is shown: the view's onEnable shows the normal model, and this call
    // then hides it in favour of the effect.
    view->Func_StartMolecularEffect(number);
}

// Holds the state's button disabled from the first step until the narration has ended and the rig
// moves back. The panel itself stays open at the end; the next guide or startState call hides it.
Routine Frax_MaterialChange::coGuide(int state, int number) {
    const Ref<Node> panel = guides(state)[number];
    if (isClick[state]) {
        tween::scaleX(panel, 0, effectTime);
    } else {
        isClick[state] = true;
    }
    materialButton[state]->Func_PlayEffect_Sequential_Disable();
    co_await realSeconds(0.8f);

    const Ref<Frax_SoundManager> sound = Frax_SoundManager::Instance();
    const Ref<Node> rig = &Frax_PlayerController::Instance()->node();
    sound->EffectPlayOneShot("ScaleUp");
    // The width is 0 before the panel appears, so it does not flash at full size before the tween
    // opens it.
    panel->setLocalScale(Vec3(0, 1, 1));
    panel->show();
    tween::scaleX(panel, 1, effectTime);
    tween::moveLocalZ(rig, rig->position().z + 2, effectTime);

    // The flag is shared, not a plain local, because the narration's callback keeps its own hold
    // on it and may outlive this routine.
    const auto done = std::make_shared<bool>(false);
    const Callback<> ended = {this, [done] { *done = true; }};
    switch (state) {
        // Properties count from 1 and narrations from 0, so property 3 asks for narration 2.
        case 0: naration->Func_SoildNaration(number - 1, ended); break;
        case 1: naration->Func_LiquidNaration(number - 1, ended); break;
        case 2: naration->Func_AirNaration(number - 1, ended); break;
    }
    while (!*done) co_await nextPhysicsStep();
    co_await realSeconds(2);

    sound->EffectPlayOneShot("ScaleDown");
    tween::moveLocalZ(rig, rig->position().z - 2, effectTime);
    materialButton[state]->Func_PlayEffect_Sequential_Enable();
}

Routine Frax_MaterialChange::coClose(int number) {
    const Ref<Frax_PlayerController> rig = Frax_PlayerController::Instance();
    rig->Func_Fade(FADEKIND::Out);
    // Waits out the fade so that hiding the models and changing the map happen while the view is
    // dark.
    co_await realSeconds(rig->fadeTime);
    // Numbers here are one above the state index: 1 is solid, 2 liquid, 3 air. An unknown number
    // is logged and hides nothing, but the player still returns to the classroom.
    switch (number) {
        case 3: hide(airGuide[0], molecularArr[2], molecularArr[4]); break;
        case 2: hide(liquidGuide[0], molecularArr[1], molecularArr[3]); break;
        case 1: hide(solidGuide[0], molecularArr[0], molecularArr[5]); break;
        default: logInfo("설정되지 않은 번호"); break;
    }
    Func_ChangeMap(true);
    rig->Func_MoveFirstPos();
    rig->Func_Fade(FADEKIND::In);
    co_await realSeconds(rig->speed);
    // With the three states visited the quiz takes over, and the early return leaves the
    // interaction event unraised.
    if (isEnd[0] && isEnd[1] && isEnd[2]) {
        logInfo("문제 출력");
        Func_SetCanvasPos();
        quiz->node().show();
        co_return;
    }
    Dele_SetInteraction(true);
}

void Frax_MaterialChange::Func_CorrectQuiz() {
    quiz->node().hide();
    endGuide->show();
}

// Numbers other than 0 and 1 are ignored.
void Frax_MaterialChange::Button_ArrowClick(int _num) {
    if (_num == 1) quiz->Button_SellectRight();
    if (_num == 0) quiz->Button_SellectLeft();
}

void Frax_MaterialChange::Button_AnswerCheck() { quiz->Button_AnswerCheck(); }

void Frax_MaterialChange::Button_Comparison() {
    quizGuide[0]->hide();
    quizGuide[1]->show();
}

void Frax_MaterialChange::Button_BackQuiz() {
    quizGuide[1]->hide();
    quizGuide[0]->show();
}

void Frax_MaterialChange::Button_Replay() {
    run(program_kit::switchStereo(false));
    Frax_SoundManager::Instance()->VolumeDecrescendo(1);
    program_kit::Frax_SceneManager::Instance()->Func_SceneLoading(program_kit::SCENE_KIND::Intro, true);
}

// Gaze buttons.

std::optional<int> Frax_ButtonEvent::numberIn(const String& name) {
    // Reads the first pair of parentheses only. For "Solid (3)" open is 6 and close is 8, so one
    // character from position 7 is taken, "3". "Button (Clone) (2)" gives no number, because its
    // first pair holds letters.
    const auto open = name.find('('), close = name.find(')', open == String::npos ? 0 : open);
    if (open == String::npos || close == String::npos) return std::nullopt;
    const String inside = trim(name.substr(open + 1, close - open - 1));
    if (inside.empty() || inside.find_first_not_of("0123456789-") != String::npos) return std::nullopt;
    return std::stoi(inside);
}

void Frax_ButtonEvent::Func_GazeInteraction() {
    const std::optional<int> number = numberIn(node().name());
    // A button whose name holds no number does nothing for the actions that need one.
    const auto withNumber = [&](auto call) {
        if (number) call(*number);
    };
    const Ref<Frax_MaterialChange> manager = materialChange;
    // The range is checked before the cast, since converting a float that does not fit an int is
    // undefined. An index of 3 gives action 3; 2.5 or -1 gives -1 and ends in the default branch,
    // which logs the index as it was set.
    const int action = index == std::floor(index) && index >= 0 && index < 100 ? int(index) : -1;
    switch (action) {
        case 0: return manager->Func_StartContents();
        case 1: return withNumber([&](int n) { manager->Func_GuideSolid(n); });
        case 2: return withNumber([&](int n) { manager->Func_GuideLiquid(n); });
        case 3: return withNumber([&](int n) { manager->Func_GuideAir(n); });
        case 4: logInfo("XX"); return withNumber([&](int n) { manager->Func_ResetContents(n); });
        case 5: return withNumber([&](int n) { manager->Button_ArrowClick(n); });
        case 6: return manager->Button_AnswerCheck();
        case 7:
            // The magnifier is looked up on the button's own node; without one the gaze has no
            // effect.
            if (const auto magnifier = node().get<Frax_MagnifierEffect>()) magnifier->Func_StartEffect();
            return;
        case 8:
            if (const auto magnifier = node().get<Frax_MagnifierEffect>()) magnifier->Func_ResetEffect();
            return;
        case 9: return manager->Button_Comparison();
        case 10: return manager->Button_BackQuiz();
        case 98: return manager->Button_Replay();
        case 99: return program_kit::Frax_ProgramManager::Func_Button_Quit();
        default: logInfo("설정되지 않은 인덱스 :" + toText(index));
    }
}

}  // namespace vq::app::m212001054
