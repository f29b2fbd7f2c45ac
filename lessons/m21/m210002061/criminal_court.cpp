/*
 * Leads the player through the criminal trial as a chain of step objects: enabling a step sets up
 * its pictures, buttons and voice clip, and its button handlers show the following step by object
 * name and hide their own. What must outlast a step, such as the chosen role, the balance, the
 * verdict and the statements picked, is kept in CrimialScene, where later steps read it. Voice
 * goes through the scene's sound manager, whose stored callback steps clear when they start so
 * that an earlier step's callback does not run in them. AllReset returns this state to its
 * beginning and hides the steps, so it has to run before the role choice is opened again.
 */
#include "lessons/m21/m210002061/criminal_court.h"

#include <cstdio>

namespace vq::app::m210002061 {
namespace {

// Looked up through the scene on every call, so the scene and its sound manager must exist before
// a step uses it.
Ref<Criminal_SoundManager> voice() { return CrimialScene::Instance()->cr_sound_Mg; }

void criminalStates(const List<String>& states) { playStates(states, CourtType::Criminal); }

/// Shows the step of that name and hides the step `from`.
void goOn(Component& from, StringView next) {
    // The next step is shown before the old one is hidden, so if the name is unknown and the
    // lookup throws, the current step stays on screen.
    CrimialScene::Instance()->showStep(next);
    from.node().hide();
}

}  // namespace

// `list` takes precedence and `courseClips` is the fallback for an empty one: an empty `list` with
// `courseClips` "lawyer" and clip 4 ends in LawyerSide_Play(4). Names are compared exactly, and an
// unknown one is logged and plays nothing.
void playCriminalClip(const String& list, const String& courseClips, int clip) {
    const Ref<Criminal_SoundManager> sound = Criminal_SoundManager::Instance();
    const String& name = list.empty() ? courseClips : list;
    if (name == "new") return sound->NewPlaySound(clip);
    if (name == "common") return sound->CommonPlay(clip);
    if (name == "judge") return sound->JudgeSide_Play(clip);
    if (name == "prosecutor") return sound->ProsecutorSide_Play(clip);
    if (name == "lawyer") return sound->LawyerSide_Play(clip);
    logError("No criminal clip list " + name);
}

// The running clip is stopped before the index is checked, so a bad index leaves silence, not the
// old voice. In a list of 5, index 4 is the last one accepted. `what` serves the log message
// alone.
void Criminal_SoundManager::play(const List<Shared<AudioClip>>& list, int index, const char* what) {
    if (audioSource->isPlaying()) audioSource->stop();
    if (index < 0 || index >= list.size()) {
        logError(formatText("No {0} clip {1} in a list of {2}", what, index, list.size()));
        return;
    }
    audioSource->setClip(list[index]);
    audioSource->play();
}

// Forgets the callback but does not stop the voice; a step that wants silence calls StopAudio as
// well.
void Criminal_SoundManager::InitAction() {
    action = {};
    logInfo("stop2");
}

// The files are read once on waking; the dialogue setters below then take their lines from memory.
void Criminal_Json::wake() {
    criminal_Judge_Side = JsonManager::read("Criminal_Dialog_Judge.json");
    criminal_Prosecutor_Side = JsonManager::read("Criminal_Dialog_Prosecutor.json");
    criminal_Lawyer_Side = JsonManager::read("Criminal_Dialog_Lawyer.json");
}

// An index outside the side's lines is logged and leaves the text that is already displayed.
void Criminal_Dialog::set(const List<DialogLine>& lines, const Ref<Text>& dialog, int index) {
    if (index < 0 || index >= lines.size())
        return logError(formatText("No dialogue line {0} in a side of {1}", index, lines.size()));
    dialog->setText(lines[index].TEXT);
}

void Criminal_Dialog::JudgeSide_SetDialog(const Ref<Text>& dialog, int index) {
    set(CrimialScene::Instance()->Cr_jsonManager->Get_Criminal_JudgeSide_Dialog().Judge, dialog, index);
}

void Criminal_Dialog::ProsecutorSide_SetDialog(const Ref<Text>& dialog, int index) {
    set(CrimialScene::Instance()->Cr_jsonManager->Get_Criminal_ProsecutorSide_Dialog().Prosecutor, dialog, index);
}

void Criminal_Dialog::LawyerSide_SetDialog(const Ref<Text>& dialog, int index) {
    set(CrimialScene::Instance()->Cr_jsonManager->Get_Criminal_LawyerSide_Dialog().Lawyer, dialog, index);
}

void Criminal_Dialog::SetDialog(const String& side, const Ref<Text>& dialog, int index) {
    if (side == "judge") return JudgeSide_SetDialog(dialog, index);
    if (side == "prosecutor") return ProsecutorSide_SetDialog(dialog, index);
    if (side == "lawyer") return LawyerSide_SetDialog(dialog, index);
    logError("No dialogue side " + side);
}

// Compares object names, searching the judge's steps, then the prosecutor's, then the lawyer's; a
// name used twice yields the first match. Renaming a step object therefore breaks the handlers
// that go to it by name.
Ref<Node> CrimialScene::step(StringView name) const {
    for (const List<Ref<Node>>* seat : {&judgeSteps, &prosecutorSteps, &lawyerSteps}) {
        for (const Ref<Node>& each : *seat) {
            if (each->name() == name) return each;
        }
    }
    // A missing step ends in a fault, so a caller does not receive an empty reference.
    throw Fault("No step object " + String(name));
}

// -1 means that no role is chosen, and 0 that the trial itself has not begun.
void CrimialScene::start() {
    Role_Number = -1;
    tutorial_num = 0;
}

// Before the trial the role is ignored and the title menu is switched. Once Go_Dialog has set
// tutorial_num to 1, the role selects the menu: 0 judge, 1 prosecutor, 2 lawyer; with -1 nothing
// happens.
void CrimialScene::TurnOn_Menu(bool type) {
    if (tutorial_num == 0) return title_menu->setActive(type);
    switch (Role_Number) {
        case 0: return judge_Menu->setActive(type);
        case 1: return prosecutor_Menu->setActive(type);
        case 2: return lawyer_Menu->setActive(type);
        default: return;
    }
}

void CrimialScene::Start_Criminal() {
    dialogIndex = 0;
    CommonObj->show();
}

void CrimialScene::AllReset() {
    // Must come before the two numbers are reset, because they select the menu: with tutorial_num
    // 1 and role 2 this closes the lawyer's menu, while after the reset it would address the title
    // menu.
    TurnOn_Menu(false);
    Role_Number = -1;
    tutorial_num = 0;
    // The callback is cleared before the voice stops; otherwise a waiting watcher would take the
    // stop for the end of the clip and run it.
    cr_sound_Mg->InitAction();
    cr_sound_Mg->StopAudio();
    CommonObj->hide();
    ratio = 0;
    result = 0;
    for (const Ref<Node>& each : judgeSteps) each->hide();
    // Zeroed before the steps are hidden, so ChargeChoice::onDisable does not find a 1 and rebuild
    // its statements; the next onEnable sees 0 and does that itself. The lawyer's number below
    // follows the same order.
    choice_NUM = 0;
    for (const Ref<Node>& each : prosecutorSteps) each->hide();
    lw_Choice_NUM = 0;
    for (const Ref<Node>& each : lawyerSteps) each->hide();
    if (const Ref<CourtAni> court = CourtAni::Instace()) {
        court->PlayAnimation(CourtType::Criminal, "Clerk_man", "Sitting Idle (1)");
        court->PlayAnimation(CourtType::Criminal, "Clerk_woman", "Sitting Idle (1)_2");
    }
}

void CommonScript::hideMenus() const {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    hide(criminal->judge_Menu, criminal->prosecutor_Menu, criminal->lawyer_Menu);
}

// Returns the shared pages to the description page, whichever page was open last, and makes the
// button usable again through TurnTipImg(false).
void CommonScript::onEnable() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    hideMenus();
    criminal->Description_Scene00->show();
    hide(criminal->ChooseRole_Scene01, criminal->SelectedRole_Scene02, criminal->Description_Role_Scene03, TipImage);
    voice()->CommonPlay(0);
    TurnTipImg(false);
}

void CommonScript::onDisable() { hideMenus(); }

void CommonScript::Go_ChooseRole_Scene() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    voice()->StopAudio();
    voice()->CommonPlay(5);
    criminal->Description_Scene00->hide();
    criminal->ChooseRole_Scene01->show();
}

// The number indexes both picture lists, so each needs an entry for 0, 1 and 2, in the order
// judge, prosecutor, lawyer that Go_Dialog also uses.
void CommonScript::ClickRoleButton(int number) {
    CrimialScene::Instance()->Role_Number = number;
    if (number < 0 || number > 2) return logError(formatText("No seat {0}", number));
    selectedRole_Images->setSprite(selectedRole_Sprites[number]);
    role_Description_Image->setSprite(role_Description_Sprites[number]);
}

void CommonScript::Go_SelectedRole_Scene() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    voice()->StopAudio();
    voice()->CommonPlay(6);
    hide(criminal->Description_Scene00, criminal->ChooseRole_Scene01);
    criminal->SelectedRole_Scene02->show();
}

void CommonScript::Go_DescriptionRole_Scene() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    voice()->StopAudio();
    criminal->SelectedRole_Scene02->hide();
    criminal->Description_Role_Scene03->show();
    // Clips 1 to 3 describe roles 0 to 2, so the lawyer, role 2, gets clip 3.
    voice()->CommonPlay(criminal->Role_Number + 1);
}

void CommonScript::GoTutorial() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    criminal->Description_Role_Scene03->hide();
    criminal->tutorial->show();
}

// Leaves the shared pages for the trial: moves the player to the seat of the chosen role and shows
// that seat's first step.
void CommonScript::Go_Dialog() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    // From here on TurnOn_Menu switches the role's menu in place of the title menu.
    criminal->tutorial_num = 1;
    const Ref<CourtAni> court = CourtAni::Instace();
    court->PlayAnimationAll(CourtType::Criminal, "Sitting Idle (1)");
    court->PlayAnimationAll(CourtType::Criminal, "Sitting Idle (1)_2");
    voice()->StopAudio();
    const Ref<Teleport_Manager> teleport = criminal->telport_Manager;
    switch (criminal->Role_Number) {
        case 2:
            teleport->GoToCr_Lawyer();
            criminal->showStep("Lw_S_01_Start");
            break;
        case 1:
            teleport->GoToCr_Prosecutor();
            criminal->showStep("Pr_S_01_Start");
            break;
        case 0:
            teleport->GoToCr_Judge();
            criminal->showStep("S_01_Start");
            break;
        default: break;
    }
    node().hide();
}

// While the tip is open the button is blocked twice: `interactable` stops its clicks and the
// disabled collider takes it out of reach of ray hits.
void CommonScript::TurnTipImg(bool check) {
    TipImg_00->setActive(check);
    btn->interactable = !check;
    btn_collider->setEnabled(!check);
}

// The inherited clean-up runs first; the node is then switched off itself, so it has to be shown
// explicitly to open again.
void Criminal_Tutorial::onDisable() {
    Civil_Tutorial::onDisable();
    node().hide();
}

// Starts with all statements unticked. The step with `startsBalance` sets the scene's ratio to 0,
// while a later one places the marker at the ratio carried over from the steps before.
void EvidenceCheck::onEnable() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    criminal->cr_sound_Mg->InitAction();
    // The marker goes back to x = 0 first, because the next line adds the ratio to its current x;
    // without this, opening the step again would add it twice.
    ratio_Img->setLocalPosition({0, markerY, 0});
    if (!startsBalance) ratio_Img->setLocalPosition({ratio_Img->localPosition().x + criminal->ratio, markerY, 0});
    criminal->cr_sound_Mg->JudgeSide_Play(clip);
    for (int index = 0; index < bCheck.size(); ++index) {
        bCheck[index] = false;
        if (index < chk_Btns.size()) chk_Btns[index]->node().get<Image>()->setSprite(chk_Sprites[0]);
    }
    if (startsBalance) criminal->ratio = 0;
}

// Toggles a statement and moves the balance with it. With a weight of 0.5, ticking adds 0.5 to
// both the ratio and the marker's x, and unticking takes 0.5 off again. A statement without a
// weight changes its tick alone.
void EvidenceCheck::Click_CheckBtn(int index) {
    if (index < 0 || index >= bCheck.size() || index >= chk_Btns.size())
        return logError(formatText("No statement {0}", index));
    const bool tick = !bCheck[index];
    if (index < weights.size()) {
        const float weight = tick ? weights[index] : -weights[index];
        CrimialScene::Instance()->ratio += weight;
        ratio_Img->setLocalPosition({ratio_Img->localPosition().x + weight, markerY, 0});
    }
    bCheck[index] = tick;
    chk_Btns[index]->node().get<Image>()->setSprite(chk_Sprites[tick ? 1 : 0]);
}

void EvidenceCheck::QuitBtn() {
    voice()->StopAudio();
    goOn(*this, next);
}

void EarlierResult::enable(bool on) {
    for (const Ref<Button>& each : chk_Btns) each->interactable = on;
    for (const Ref<Collider>& each : collider_Btn) each->setEnabled(on);
}

// Undoes what an answer left behind on an earlier visit: the ticked picture and the disabled
// buttons and colliders.
void EarlierResult::onEnable() {
    if (clearsCallback) voice()->InitAction();
    voice()->JudgeSide_Play(clip);
    for (const Ref<Button>& each : chk_Btns) each->node().get<Image>()->setSprite(chk_Sprites[0]);
    enable(true);
}

void EarlierResult::Click_CheckBtn(int index) {
    if (index < 0 || index >= chk_Btns.size() || index >= answerClips.size())
        return logError(formatText("No answer {0}", index));
    voice()->JudgeSide_Play(answerClips[index]);
    chk_Btns[index]->node().get<Image>()->setSprite(chk_Sprites[1]);
    // Blocks a second answer during the wait, which would otherwise schedule another move to the
    // next step.
    enable(false);
    callLater("Go_NextSection", wait, {this, &EarlierResult::Go_NextSection});
}

// Runs after `wait`, whether or not the answer's clip has finished, so the voice is cut off here.
void EarlierResult::Go_NextSection() {
    voice()->StopAudio();
    goOn(*this, next);
}

void Your_Opinion_09::onEnable() {
    const float ratio = CrimialScene::Instance()->ratio;
    ratio_Img->setLocalPosition({0, -0.46f, 0});
    char shown[32];
    // Seven significant digits hide float rounding and trailing zeros: a ratio of 0.3f prints as
    // "0.3", not 0.300000012.
    std::snprintf(shown, sizeof shown, "%.7g", double(ratio));
    point->setText(shown);
    ratio_Img->setLocalPosition({ratio, -0.46f, 0});
    voice()->JudgeSide_Play(80);
}

void Your_Opinion_09::ClickNext() {
    voice()->StopAudio();
    goOn(*this, "S_09_Choice_Opinion");
}

void Choice_Opinion_09::onEnable() { voice()->JudgeSide_Play(81); }

// The index is the verdict that Result::ClickNext branches on, so it is stored before the result
// step is shown.
void Choice_Opinion_09::ClickBtn(int index) {
    voice()->StopAudio();
    CrimialScene::Instance()->result = index;
    goOn(*this, "S_10_Result");
}

void Result::says(int line, int clip, bool fromFurther) {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    if (fromFurther) {
        criminal->cr_sound_Mg->NewPlaySound(clip);
    } else {
        criminal->cr_sound_Mg->JudgeSide_Play(clip);
    }
    criminalStates({"Judge/Sitting Talking"});
    criminal->cr_sound_Mg->CheckAudioState({this, [] { criminalStates({"Judge/Sitting Idle (1)"}); }});
    criminal->Cr_dialogManager->JudgeSide_SetDialog(dialog, line);
}

void Result::onEnable() {
    applyDialogToggle(dialogBtn, dialogBox, CrimialScene::Instance()->bDialog);
    real_result_Img->hide();
    next_btn->show();
    result_Btn->hide();
    role->setText("재판장");
    says(82, 12, true);
    criminalStates({"JangSu/Sit To Stand 0"});
}

void Result::ClickNext() {
    // Taken by reference, so that the progress is written back to the scene.
    int& result = CrimialScene::Instance()->result;
    switch (result) {
        case 1:
            says(83, 83, false);
            result = 3;
            return;
        case 3:
        case 2:
            says(result == 3 ? 84 : 85, result == 3 ? 84 : 85, false);
            next_btn->hide();
            result_Btn->show();
            result = 4;
            return;
        case 4: criminalStates({"Judge/Sitting Idle (1)", "JangSu/Sitting Idle (1)"}); return GoToReal();
        default: return;
    }
}

// The setting is kept in the scene, so onEnable finds it again when this step is reopened.
void Result::TurnDialogBox() {
    bool& shown = CrimialScene::Instance()->bDialog;
    shown = !shown;
    applyDialogToggle(dialogBtn, dialogBox, shown);
}

void Result::GoToReal() {
    // Drops the judge's pending idle callback, so it does not run after this step is gone.
    voice()->InitAction();
    node().hide();
    CrimialScene::Instance()->showStep("S_11_Real");
}

void Result::GoToRole() {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    voice()->StopAudio();
    // The reset comes first because it hides CommonObj, which Start_Criminal then shows.
    criminal->AllReset();
    criminal->Start_Criminal();
    criminal->telport_Manager->GoToCriminal();
}

void Result::Click_Real_Result_Btn(bool type) {
    if (type) {
        voice()->JudgeSide_Play(86);
        real_result_Img->show();
    } else {
        voice()->StopAudio();
        real_result_Img->hide();
    }
}

// Gives the scene's own number for the seat, so assigning to the result stores the choice. 0 means
// nothing chosen yet; otherwise it is the statement's number counted from 1. A seat other than
// "lawyer" shares choice_NUM.
int& ChargeChoice::chosen() const {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    return seat == "lawyer" ? criminal->lw_Choice_NUM : criminal->choice_NUM;
}

void ChargeChoice::enable(bool on) {
    for (int index = 0; index < chk_Btns.size(); ++index) {
        chk_Btns[index]->interactable = on;
        if (index < collider_Btn.size()) collider_Btn[index]->setEnabled(on);
    }
}

// A first visit, with number 0, plays the clip and offers all statements. A return plays no clip
// and leaves out the statement just tried.
void ChargeChoice::onEnable() {
    voice()->InitAction();
    criminalStates({"Prosecutor/Sitting Idle (1)"});
    voice()->StopAudio();
    enable(true);
    if (chosen() == 0) {
        playCriminalClip(seat, seat, clip);
        return Init();
    }
    // Back after a wrong statement: that one is no longer offered.
    const int spoken = chosen() - 1;
    // The number counts from 1 and the list from 0: choice 3 hides sentences[2].
    if (spoken >= 0 && spoken < sentences.size()) sentences[spoken]->hide();
}

void ChargeChoice::Init() {
    enable(true);
    for (int index = 0; index < chk_Btns.size(); ++index) {
        chk_Btns[index]->node().get<Image>()->setSprite(chk_Sprites[0]);
        if (index < sentences.size()) sentences[index]->show();
    }
}

// Statement 1 brings back the statements hidden on earlier rounds. After another number they stay
// hidden, so failed choices add up: trying 3 and then 2 leaves sentences[2] and sentences[1] out.
void ChargeChoice::onDisable() {
    if (chosen() == 1) Init();
}

// Takes 1 up to the number of buttons, unlike the other click handlers here, which count from 0.
void ChargeChoice::Click_CheckBtn(int index) {
    if (index < 1 || index > chk_Btns.size()) return logError(formatText("No statement {0}", index));
    chk_Btns[index - 1]->node().get<Image>()->setSprite(chk_Sprites[1]);
    enable(false);
    // Stored before moving on, because hiding this step runs onDisable, which reads it.
    chosen() = index;
    goOn();
}

// The namespace is spelled out because this member's name hides the free function.
void ChargeChoice::goOn() { m210002061::goOn(*this, next); }

// One flag per piece of evidence, kept separately for the lawyer; EvidenceReview reads the same
// lists to pick its pictures.
List<bool>& QuestioningChoice::marks() const {
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    return seat == "lawyer" ? criminal->lw_Select_NUM : criminal->select_num;
}

void QuestioningChoice::onEnable() {
    voice()->InitAction();
    playCriminalClip(seat, seat, clip);
    // Steps without `clearsMarks` keep the flags that earlier questionings set.
    if (clearsMarks) marks() = List<bool>::filled(4);
    for (int index = 0; index < chk_Btns.size(); ++index) {
        chk_Btns[index]->node().get<Image>()->setSprite(chk_Btn_Sprites[0]);
        if (index < btn_Colliders.size()) btn_Colliders[index]->setEnabled(true);
        chk_Btns[index]->interactable = true;
    }
}

// Records whether the line picked was `firstLine`, which also decides between next1 and next2.
// With `evidence` 2 and `firstLine` 0, clicking 0 sets marks()[2] to true and goes to next1;
// clicking 1 sets it to false and goes to next2.
void QuestioningChoice::ClickCheck(int index) {
    if (index < 0 || index >= chk_Btns.size()) return logError(formatText("No line of questioning {0}", index));
    if (evidence < 0 || evidence >= marks().size()) return logError(formatText("No evidence {0}", evidence));
    marks()[evidence] = index == firstLine;
    if (index == firstLine)
        Go_Next1();
    else
        Go_Next2();
    // By now the step is already hidden; the tick and the block last until onEnable resets them on
    // the next visit.
    chk_Btns[index]->node().get<Image>()->setSprite(chk_Btn_Sprites[1]);
    for (int each = 0; each < chk_Btns.size(); ++each) {
        if (each < btn_Colliders.size()) btn_Colliders[each]->setEnabled(false);
        chk_Btns[each]->interactable = false;
    }
}

void QuestioningChoice::Go_Next1() { goOn(*this, next1); }

void QuestioningChoice::Go_Next2() { goOn(*this, next2); }

void EvidenceReview::onEnable() {
    voice()->InitAction();
    result_obj->hide();
    playCriminalClip(list, list, clip);
    CheckBtns(true);
}

// Click_Result_Btn turns the door's collider off while the result is open, so leaving in that
// state must turn it on again. The door is optional.
void EvidenceReview::onDisable() {
    if (doorCollider) doorCollider->setEnabled(true);
}

void EvidenceReview::CheckBtns(bool check) {
    for (const Ref<Collider>& each : buttons) each->setEnabled(check);
}

// Fills in the result for one piece of evidence; Click_Result_Btn is what opens it. Numbers 1 to 3
// mean evidence 0 to 2, and any other number means the fourth. A true mark takes picture 0 and a
// false one picture 1: number 2 with marks[1] false shows second_Evi_Sprites[1] and
// fail_successed[1].
void EvidenceReview::Click_Result_Img(int index) {
    CheckBtns(false);
    const Ref<CrimialScene> criminal = CrimialScene::Instance();
    const List<bool>& marks = seat == "lawyer" ? criminal->lw_Select_NUM : criminal->select_num;
    const int evidence = index >= 1 && index <= 3 ? index - 1 : 3;
    const List<Shared<Texture>>* pictures[] = {&first_Evi_Sprites, &second_Evi_Sprites, &third_Evi_Sprites,
                                               &fourth_Evi_Sprites};
    const int shown = marks[evidence] ? 0 : 1;
    result_bg_img->setSprite((*pictures[evidence])[shown]);
    result_img->setSprite(fail_successed[shown]);
}

// The evidence buttons and the door are off while the result is open, so a ray cannot hit them
// behind it.
void EvidenceReview::Click_Result_Btn(bool type) {
    result_obj->setActive(type);
    CheckBtns(!type);
    if (doorCollider) doorCollider->setEnabled(!type);
}

void EvidenceReview::Click_Next() { goOn(*this, next); }

void RealResult::onEnable() {
    if (const Ref<CrimialScene> criminal = CrimialScene::Instance()) criminal->cr_sound_Mg->JudgeSide_Play(86);
}

// Stops the kit's own voice here, while AllReset stops the criminal court's, which is a separate
// sound manager. Either may be absent, and the node is still hidden.
void RealResult::GoChooseRole() {
    if (const Ref<SoundManager> sound = SoundManager::Instace()) sound->StopAudio();
    if (const Ref<CrimialScene> criminal = CrimialScene::Instance()) criminal->AllReset();
    node().hide();
}

}  // namespace vq::app::m210002061
