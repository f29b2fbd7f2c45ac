/*
 * Runs a civil-court role play in which the player acts as judge, prosecutor or lawyer.
 * JsonManager loads the scripts, CivilScene keeps the chosen role in whatRole, and DialogManager
 * walks that role's script with the cursor dialogIndex. At fixed cursor values a choice screen
 * takes over and nextBtn goes false, which freezes the dialogue until the flag is set again. The
 * two later roles also question witnesses through DialogManager2; their choices pass through
 * Role2_Scene07 and Proof to the verdict. In those shared classes, side 3 is the lawyer, and the
 * prosecutor takes the other branch.
 */
#include "lessons/m21/m210002061/first_generation.h"

#include "lessons/m21/m210002061/criminal_court.h"

namespace vq::app::m210002061 {

// The stop comes before the range check, so a bad index with stopFirst set still silences the
// running clip before it is logged.
void SoundManager::play(const List<Shared<AudioClip>>& table, int index, bool stopFirst) {
    if (stopFirst && audioSource->isPlaying()) audioSource->stop();
    if (index < 0 || index >= table.size())
        return logError(formatText("No court clip {0} in a table of {1}", index, table.size()));
    audioSource->setClip(table[index]);
    audioSource->play();
}

// Turns the zero-based whatRole into the one-based number CommonPlay takes, so role 2 plays
// CommonPlay(3). With no CivilScene or no valid role, the clip already on the source is stopped
// and played again.
void SoundManager::CommonPlay2() {
    const Ref<CivilScene> civil = CivilScene::Instace();
    const int role = civil ? civil->whatRole : -1;
    if (role >= 0 && role <= 2) return CommonPlay(role + 1);
    audioSource->stop();
    audioSource->play();
}

// An index outside the list is logged and gets a fixed fallback text, so callers may probe with a
// cursor that has run off the end, as Setting_Dialog does when it looks for markers.
String DialogFile::line(const List<DialogLine>& list, int index) {
    if (index >= 0 && index < list.size()) return list[index].TEXT;
    logError(formatText("No dialogue line {0} in a list of {1}", index, list.size()));
    return "";
}

// Each failure (missing file, text that does not parse, JSON that does not fit) is logged and
// gives a default DialogFile. The caller gets no other signal, so the trouble shows up later as
// missing lines.
DialogFile JsonManager::read(const String& name) {
    const String path = Paths::join(Storage::streamingDirectory(), name);
    if (!Files::exists(path)) {
        logError("The dialogue file " + name + " is missing");
        return {};
    }
    const Bytes bytes = Files::readBytes(path);
    // Taken straight from the bytes first, so that a Fault while writing or reading the scratch
    // file still leaves text to parse.
    String text(bytes.begin(), bytes.end());
    try {
        const String scratch = Storage::path("db");
        Files::writeBytes(scratch, bytes);
        text = Files::readText(scratch);
    } catch (const Fault& fault) {
        logError("The scratch file could not be written: " + String(fault.what()));
    }
    const std::optional<Value> value = Json::tryParse(text);
    if (!value) {
        logError("The dialogue file " + name + " does not parse");
        return {};
    }
    try {
        return fromValue<DialogFile>(*value);
    } catch (const Fault& fault) {
        logError("The dialogue file " + name + " does not fit: " + String(fault.what()));
        return {};
    }
}

// Has to run before a screen asks for lines. A file that fails leaves its own field at the default
// and the others still load.
void JsonManager::wake() {
    civil_Judge = read("Civil_Dialog_JudgeSide.json");
    civil_Judge2 = read("Civil_Dialog_2.json");
    civil_LowSuit1 = read("Civil_Lawsuit_1_Entire.json");
    lowSuit1_FirstWitness = read("Civil_LawSuit1_First_Witness.json");
    lowSuit1_SecondWitness = read("Civil_LawSuit1_Second_Witness.json");
    lowSuit1_Opinion = read("LawSuit1_Choice_Opinion.json");
    c_proof_End = read("Civil_Proof_End.json");
    civil_LowSuit2 = read("Civil_Lawsuit2_Entire.json");
    lowSuit2_Opinion = read("LawSuit2_Choice_Opinion.json");
}

// Shows one line per call and leaves dialogIndex one past it. While nextBtn is false a choice
// screen owns the flow and the call does nothing, so such a screen must set the flag before
// calling this.
void DialogManager::Setting_Dialog() {
    if (!nextBtn) return;
    CourtAni::Instace()->PlayAnimationAll(CourtType::Civil, "Sitting Idle (1)");
    // Protects the three-element arrays below, which are indexed by role: 0 judge, 1 prosecutor, 2
    // lawyer.
    const int roleNumber = civilScene->whatRole;
    if (roleNumber < 0 || roleNumber > 2) return;
    const DialogFile* files[] = {&jsonManager->Get_CivilDailog(), &jsonManager->Get_Civil_LowSuit1_Entire(),
                                 &jsonManager->Get_Civil_LowSuit2_Entire()};
    const List<DialogLine>& lines = files[roleNumber]->Dialog;
    const Ref<Text> roles[] = {this->role, role2, role3}, dialogs[] = {this->dialog, dialog2, dialog3};
    const Ref<Text>& role = roles[roleNumber];
    const Ref<Text>& dialog = dialogs[roleNumber];
    const auto at = [&](int index) { return DialogFile::line(lines, index); };
    // A label past the end of the list is logged and not shown.
    const auto label = [&](int index) {
        if (index < lines.size())
            role->setText(at(index));
        else
            at(index);
    };
    // The three marker tests run once each, in this order. With "Role", a name, "Scene" and a
    // sentence at 10 to 13, one press sets the label from 11, changes the scene name, shows 13 and
    // leaves the cursor at 14. A "Role" placed after "Scene" would be shown as text.
    if (at(dialogIndex) == "Role") {
        label(dialogIndex + 1);
        dialogIndex += 2;
    }
    if (at(dialogIndex) == "Role_Scene") {
        civilScene->Change_SceneName(sceneIndex);
        label(dialogIndex + 1);
        dialogIndex += 2;
        ++sceneIndex;
    }
    if (at(dialogIndex) == "Scene") {
        civilScene->Change_SceneName(sceneIndex);
        dialogIndex += 1;
        ++sceneIndex;
    }
    if (dialogIndex >= lines.size()) return logError(formatText("No dialogue line {0}", dialogIndex));
    dialog->setText(at(dialogIndex));
    ++dialogIndex;
}

// Voice clips have their own counter because role and scene markers also move the text cursor. At
// cursor 134 the count jumps to 51, whatever it was before.
void DialogManager::ClickNext() {
    judgeIndex = dialogIndex == 134 ? 51 : judgeIndex + 1;
    sound->C_JudgePlay(judgeIndex);
}

void DialogManager::ClickNext2() { sound->C_ProsecutorPlay(++prosecutorIndex); }

void DialogManager::ClickNext3() { sound->C_LawyerPlay(++lawyerIndex); }

// Acts at the cursors where ClickBtn opens scene07 or scene08. Taking one off judgeIndex makes the
// next ClickNext ask for the same clip again: from 40 back to 39, then 40 once more.
void DialogManager::StopAudio() {
    if (nextBtn || (dialogIndex != 79 && dialogIndex != 118 && dialogIndex != 130)) return;
    sound->StopAudio();
    --judgeIndex;
}

void DialogManager::open(const Ref<Node>& screen, const Ref<Node>& dialogueScreen) {
    nextBtn = false;
    dialogueScreen->hide();
    screen->show();
}

// Tests the cursor after Setting_Dialog has moved it, so 79 means that entry 78 is on screen. The
// numbers are tied to the judge's script: adding or removing an entry, markers included, shifts
// the later cursors here and in StopAudio, SceneSitu and ClickNext.
void DialogManager::ClickBtn() {
    const Ref<Node> screen = civilScene->scene05;
    if (dialogIndex == 19 && sceneIndex == 4) return open(scene06, screen);
    if (dialogIndex == 79 || dialogIndex == 118) return open(scene07, screen);
    if (dialogIndex == 130) return open(scene08, screen);
    // Shows the result while the dialogue screen stays open and nextBtn keeps its value, unlike
    // the steps that go through open().
    if (dialogIndex == 133) return show(civilScene->result_Img, civilScene->result_btn);
    if (dialogIndex > 133) open(civilScene->scene10, screen);
}

void DialogManager::ClickBtn2() {
    const Ref<Node> screen = civilScene->role2_scene05;
    if (dialogIndex == 5 && sceneIndex == 2) return open(civilScene->role2_scene6, screen);
    if (dialogIndex == 29 || dialogIndex == 31) return open(civilScene->role2_scene7, screen);
    if (dialogIndex == 39) return open(civilScene->role2_scene8, screen);
    if (dialogIndex == 41) return open(civilScene->scene10, screen);
    if (dialogIndex == 42) show(civilScene->result_Img2, civilScene->result_btn2);
}

// Each pair is a cursor and the picture to show there. A cursor that is not listed switches the
// picture off, so a picture lasts for one line unless the next cursor is listed too, as with 8 and
// 9.
void DialogManager::SceneSitu() {
    if (dialogIndex > 2) civilScene->Tip_Btn->hide();
    static constexpr std::pair<int, int> insets[] = {{8, 1},  {9, 2},  {15, 3},  {25, 0}, {28, 6},
                                                     {49, 2}, {88, 3}, {124, 2}, {127, 3}};
    for (const auto& [cursor, inset] : insets) {
        if (dialogIndex != cursor) continue;
        civilScene->Change_InsertImg(inset);
        // Picture 3 appears at once and gives way to picture 1 after four seconds, without another
        // press.
        if (cursor == 88) run(laterInset());
        return;
    }
    civilScene->insertImg->setEnabled(false);
}

void DialogManager::ClickBtn3() {
    const Ref<Node> screen = civilScene->role3_scene05;
    if (dialogIndex == 12) return open(civilScene->role3_scene06, screen);
    if (dialogIndex == 29) return open(civilScene->role3_scene7, screen);
    if (dialogIndex == 31) {
        role3_scene07->select_num = 2;
        return open(civilScene->role3_scene7, screen);
    }
    if (dialogIndex == 39) return open(civilScene->role3_scene8, screen);
    if (dialogIndex == 40) open(civilScene->scene10, screen);
}

// The last line switches off insertImg3 directly, while Change_InsertImg picks its image from
// whatRole. Both reach the same image only while whatRole is 2. SceneSitu and SceneSitu2 depend on
// 0 and 1 in the same way.
void DialogManager::SceneSitu3() {
    if (dialogIndex > 2) civilScene->Tip_Btn3->hide();
    static constexpr std::pair<int, int> insets[] = {{8, 1}, {9, 2}, {17, 0}, {20, 6}, {36, 1}, {39, 3}};
    for (const auto& [cursor, inset] : insets) {
        if (dialogIndex == cursor) return civilScene->Change_InsertImg(inset);
    }
    civilScene->insertImg3->setEnabled(false);
}

void DialogManager::SceneSitu2() {
    if (dialogIndex > 2) civilScene->Tip_Btn2->hide();
    static constexpr std::pair<int, int> insets[] = {{10, 3}, {17, 0}, {20, 6}, {36, 2}, {39, 3}};
    for (const auto& [cursor, inset] : insets) {
        if (dialogIndex == cursor) return civilScene->Change_InsertImg(inset);
    }
    civilScene->insertImg2->setEnabled(false);
}

Routine DialogManager::laterInset() {
    co_await seconds(4);
    ChangeInsert();
}

void DialogManager::ChangeInsert() { civilScene->Change_InsertImg(1); }

// sceneIndex starts at 1 because sprite 0 is the opening scene name, which CivilScene and
// Civil_Common put up themselves. Text cursor and clip counters go back together, or voice and
// text would drift apart.
void DialogManager::AllReset() {
    nextBtn = true;
    dialogIndex = judgeIndex = prosecutorIndex = lawyerIndex = 0;
    sceneIndex = 1;
    sound->StopAudio();
}

void CivilScene::Click_Menu(bool flag) {
    if (whatRole == 0) judge_Menu->setActive(flag);
    if (whatRole == 1) prosecutor_Menu->setActive(flag);
    if (whatRole == 2) lawyer_Menu->setActive(flag);
}

Ref<Image> CivilScene::roleInset() const {
    const Ref<Image> insets[] = {insertImg, insertImg2, insertImg3};
    return whatRole >= 0 && whatRole <= 2 ? insets[whatRole] : Ref<Image>();
}

void CivilScene::Play_Tutorial(bool flag) {
    scene04->hide();
    tutorial->setActive(flag);
}

void CivilScene::_Reset() {
    hide(show_Real_Result_Img, show_Real_Result_Img2, result_Img, result_btn, result_Img2, result_btn2);
    dialogManager->AllReset();
    sceneName->setSprite(sceneSprites[0]);
    sceneName2->setSprite(sceneSprites2[0]);
}

void CivilScene::Setting_Scene02() {
    _Reset();
    hide(scene01, scene10, role_scene10, role3_scene10);
    scene02->show();
}

// whatRole is stored even when it is out of range; the two pictures then keep their earlier
// sprites. From here on it steers the menus, tips, insets, scene names and the choice of script.
void CivilScene::Setting_Scene03(int role) {
    scene02->hide();
    scene03->show();
    if (role >= 0 && role <= 2) {
        roleImg->setSprite(choice_role_sprites[role]);
        roleDescrip_Img->setSprite(role_Descrip_sprites[role]);
    }
    whatRole = role;
}

void CivilScene::Setting_Scene04() {
    scene03->hide();
    scene04->show();
}

// The numbers in the method names are one higher than whatRole: Setting_Role1_Scene05 serves
// whatRole 0. Values other than 0 and 1 take the lawyer's path.
void CivilScene::Choice_Scene05() {
    if (whatRole == 0) {
        teleport->GoToCivil_Judge();
        Setting_Role1_Scene05();
    } else if (whatRole == 1) {
        teleport->GoToCivil_Prosecutor();
        Setting_Role2_Scene05();
    } else {
        teleport->GoToCivil_Lawyer();
        Setting_Role3_Scene05();
    }
    Quit_Tip();
}

void CivilScene::Setting_Role2_Scene05() {
    scene04->hide();
    role2_scene05->show();
    Quit_Tip();
}

void CivilScene::Setting_Role3_Scene05() {
    scene04->hide();
    role3_scene05->show();
    Quit_Tip();
}

// Also the way back for the judge's choice screens, which call it after Setting_Dialog so that
// scene05 returns with the next line in place.
void CivilScene::Setting_Role1_Scene05() {
    scene04->hide();
    scene05->show();
    Quit_Tip();
}

void CivilScene::Quit_Tip() {
    hide(Tip_Img->node(), Tip_Img_Judge->node(), Tip_Img_Prosecutor->node(), Tip_Img_Lawyer->node());
}

void CivilScene::Intro_Click_Tip(int n) {
    Tip_Img->setSprite(knowledgeSprites[n]);
    Tip_Img->node().show();
}

void CivilScene::Click_Tip(int n) {
    if (whatRole < 0 || whatRole > 2) return;
    const Ref<Image> tips[] = {Tip_Img_Judge, Tip_Img_Prosecutor, Tip_Img_Lawyer};
    const Ref<Image> tip = tips[whatRole];
    tip->setSprite(knowledgeSprites[n]);
    tip->node().show();
}

// n must exist in the role's sprite list. Sprite 0 is the opening name and each scene marker uses
// the next one, so a script with 4 scene markers needs 5 sprites.
void CivilScene::Change_SceneName(int n) {
    if (whatRole == 0) sceneName->setSprite(sceneSprites[n]);
    if (whatRole == 1) sceneName2->setSprite(sceneSprites2[n]);
    if (whatRole == 2) sceneName3->setSprite(sceneSprites3[n]);
}

// insertSprites is one list shared by the three roles and DialogManager2, so a new picture belongs
// at its end; placed earlier, it would shift the numbers in the cursor tables. An unknown role
// draws nothing.
void CivilScene::Change_InsertImg(int n) {
    const Ref<Image> inset = roleInset();
    if (!inset) return;
    inset->setEnabled(true);
    inset->setSprite(insertSprites[n]);
}

void CivilScene::Click_Quit_RealResult(bool flag) {
    if (whatRole == 0) show_Real_Result_Img->setActive(flag);
    if (whatRole == 1) show_Real_Result_Img2->setActive(flag);
    if (whatRole == 2) show_Real_Result_Img3->setActive(flag);
}

// whatRole is not cleared here; Setting_Scene03 replaces it at the next choice.
void CivilScene::ALLRESET() {
    sound->StopAudio();
    Quit_Tip();
    scene01->show();
    hide(scene02, scene03, scene04, scene05, scene9, scene10);
    hide(role2_scene05, role2_scene6, role2_scene7, role2_scene8, role_scene10);
    hide(role3_scene05, role3_scene06, role3_scene7, role3_scene8, role3_scene10);
    sceneName->setSprite(sceneSprites[0]);
    sceneName2->setSprite(sceneSprites2[0]);
    sceneName3->setSprite(sceneSprites3[0]);
    hide(judge_Menu, prosecutor_Menu, lawyer_Menu);
    _Reset();
}

// CivilScene must already exist with its fields filled when this runs, because the instance is
// used straight away.
void Civil_Common::Init() {
    const Ref<CivilScene> civil = CivilScene::Instace();
    hide(civil->judge_Menu, civil->prosecutor_Menu, civil->lawyer_Menu);
    civil->insertImg->setEnabled(false);
    civil->insertImg2->setEnabled(false);
    civil->insertImg3->setEnabled(false);
    hide(civil->show_Real_Result_Img, civil->show_Real_Result_Img2, civil->show_Real_Result_Img3, civil->result_Img,
         civil->result_btn, civil->result_Img2, civil->result_btn2, civil->result_Img3, civil->result_btn3);
    civil->dialogManager->AllReset();
    civil->sceneName->setSprite(civil->sceneSprites[0]);
    civil->sceneName2->setSprite(civil->sceneSprites2[0]);
    civil->sceneName3->setSprite(civil->sceneSprites3[0]);
    civil->Tip_Img->node().hide();
}

void Civil_Common::onEnable() {
    Init();
    const Ref<CivilScene> civil = CivilScene::Instace();
    civil->scene01->show();
    hide(civil->scene02, civil->scene03, civil->scene04);
}

// Options are zero-based here. CheckAnswer spells out the same pairs, 0 with 2 and 1 with 3, so
// the two methods must change together.
bool WhatOpinion::right(int option) const {
    return situIndex == 0 ? option == 0 || option == 2 : option == 1 || option == 3;
}

void WhatOpinion::onEnable() {
    Reset();
    situIndex = 0;
    sceneName->setSprite(sceneSprites[0]);
}

// Leaves situIndex alone, because QuitImg calls this between the two situations; onEnable is what
// goes back to the first.
void WhatOpinion::Reset() {
    ifCheck = List<bool>::filled(4);
    for (const Ref<Button>& each : chk_btns) each->node().get<Image>()->setSprite(chk_Sprites[0]);
    for (const Ref<Node>& each : name_Imgs) each->hide();
    answer_Img->hide();
}

// index is one-based, the lists are zero-based. Pressing 3 in situation 0 marks option 2 as right
// with sprite 1 and shows its name; in situation 1 the same press gives sprite 2 and no name. A
// second press removes the mark without a sound.
void WhatOpinion::ClickChk(int index) {
    if (index < 1 || index > 4) return logError(formatText("No option {0} of the question", index));
    const int option = index - 1;
    const Ref<Image> picture = chk_btns[option]->node().get<Image>();
    if (ifCheck[option]) {
        ifCheck[option] = false;
        picture->setSprite(chk_Sprites[0]);
        return name_Imgs[option]->hide();
    }
    ifCheck[option] = true;
    const bool isRight = right(option);
    picture->setSprite(chk_Sprites[isRight ? 1 : 2]);
    name_Imgs[option]->setActive(isRight);
    dialog->sound->Play_Button(isRight);
}

// Wrong marks do not stand in the way: the answer appears once both right options are marked,
// whatever else is.
void WhatOpinion::CheckAnswer() {
    const int first = situIndex == 0 ? 0 : 1, second = situIndex == 0 ? 2 : 3;
    if (ifCheck[first] && ifCheck[second]) answer_Img->show();
}

// Leaving the first situation loads the second on the same screen; leaving the second returns to
// the dialogue. Either way the judge's clip moves on by one.
void WhatOpinion::QuitImg() {
    if (situIndex == 1) {
        dialog->nextBtn = true;
        dialog->Setting_Dialog();
        civil->Setting_Role1_Scene05();
        node().hide();
    } else {
        answer_Img->hide();
        sceneName->setSprite(sceneSprites[1]);
        Reset();
        situIndex = 1;
    }
    ++dialog->judgeIndex;
    dialog->sound->C_JudgePlay(dialog->judgeIndex);
}

void Scene07_Scripts::clearMarks() {
    ifCheck = List<bool>::filled(4);
    for (const Ref<Button>& each : chk_btns) each->node().get<Image>()->setSprite(chk_Sprites[0]);
    nextBtn->hide();
}

void Scene07_Scripts::onEnable() {
    clearMarks();
    dialog->sound->StopAudio();
}

// The button to go on is visible only while at least one statement is marked, so a press on it has
// something to collect.
void Scene07_Scripts::ClickChk(int n) {
    if (n < 1 || n > 4) return logError(formatText("No statement {0}", n));
    ifCheck[n - 1] = !ifCheck[n - 1];
    chk_btns[n - 1]->node().get<Image>()->setSprite(chk_Sprites[ifCheck[n - 1] ? 1 : 0]);
    bool any = false;
    for (const bool each : ifCheck) any = any || each;
    nextBtn->setActive(any);
}

// Collects the marks of both visits in one list: the first adds 0 to 3, the second 4 to 7. Marking
// the second and fourth statements on the second visit adds 5 and 7. Scene08_Scripts uses these
// numbers as line indexes.
void Scene07_Scripts::NextBtn() {
    for (int i = 0; i < choice_img.size(); ++i) choice_img[i]->setSprite(choice_Sprites[i]);
    for (int i = 0; i < 4; ++i) {
        if (ifCheck[i]) checkList.add(situIndex == 0 ? i : i + 4);
    }
    dialog->nextBtn = true;
    dialog->Setting_Dialog();
    sceneName->setSprite(sceneSprite);
    // Has to wait until the loop above has read ifCheck, since it wipes the marks.
    clearMarks();
    ++situIndex;
    civil->Setting_Role1_Scene05();
    node().hide();
}

// index is the next free text slot. Statements beyond the last slot are logged and dropped; the
// rest keep the order in which they were collected.
void Scene08_Scripts::onEnable() {
    const List<DialogLine>& statements = json->Get_CivilDailog2().Dialog;
    for (const int each : scene7_Scritps->checkList) {
        if (index >= text_List.size()) {
            logError(formatText("No slot for statement {0}", each));
            continue;
        }
        text_List[index++]->setText(DialogFile::line(statements, each));
    }
    // Cleared on opening and not on closing, so the answers outlive this screen and
    // Scene09_Scripts can read them.
    resultBool = List<bool>::filled(2);
}

// Ends the round for Scene07_Scripts too: with checkList empty and situIndex at 0, its next visit
// counts as the first again.
void Scene08_Scripts::onDisable() {
    for (const Ref<Text>& each : text_List) each->setText("");
    Obj00->show();
    hide(Obj01, Obj02, Obj03, Obj04);
    index = 0;
    scene7_Scritps->checkList.clear();
    scene7_Scritps->situIndex = 0;
}

void Scene08_Scripts::ClickNextBtn() {
    Obj00->hide();
    Obj01->show();
}

// 1 means that the defendant is held responsible. Another answer goes straight back to the
// dialogue and skips the ratio, the money and scene9.
void Scene08_Scripts::Click_Resposibility(int answer) {
    if (answer != 1) {
        dialog->nextBtn = true;
        dialog->Setting_Dialog();
        civil->Setting_Role1_Scene05();
        return node().hide();
    }
    resultBool[0] = true;
    Obj01->hide();
    Obj02->show();
}

void Scene08_Scripts::Check_Ratio(int value) {
    save_Ratio_Money[0] = value;
    Obj02->hide();
    Obj03->show();
}

// A refusal here still leads to the verdict, with resultBool[1] left false so that Scene09_Scripts
// dismisses the claim for emotional harm.
void Scene08_Scripts::Click_Resposibility2(int answer) {
    if (answer != 1) {
        civil->scene9->show();
        return node().hide();
    }
    resultBool[1] = true;
    Obj03->hide();
    Obj04->show();
}

// The amount is stored before scene9 is shown, because Scene09_Scripts reads it while being
// enabled.
void Scene08_Scripts::Check_Money(int value) {
    save_Ratio_Money[1] = value;
    civil->scene9->show();
    node().hide();
}

// Builds the verdict from the answers kept in Scene08_Scripts. The ratio is a percentage and the
// money is in units of 10,000 won (만원), so a stored 30 and 50 read as 30 % and 500,000 won. Clip
// 52 goes with granting compensation for emotional harm, clip 53 with dismissing it.
void Scene09_Scripts::onEnable() {
    civil->sound->StopAudio();
    const String share = toText(scene08->save_Ratio_Money[0]) + " %";
    if (scene08->resultBool[1]) {
        civil->sound->C_JudgePlay(52);
        const String amount = toText(scene08->save_Ratio_Money[1]) + " 만원";
        cash->setText(amount);
        dialog->setText(
            "피고가 주위를 제대로 살피지 않아 애완견이 다쳤음은 틀림없는 사실입니다. 단, 원고가 애완견 산책에 관리 "
            "의무를 다하지 않았으므로  이를 고려하여 피고의 책임을 " +
            share +
            "로 정합니다. 또한 애완견은 원고와 정신적인 유대와 애정을 나누고 있는 생명이기에 정신적 피해가 "
            "있었을 것을 인정하여 정신적 피해보상금 " +
            amount + "을 정합니다.");
    } else {
        civil->sound->C_JudgePlay(53);
        BG->show();
        cash->setText("없음");
        dialog->setText(
            "피고가 주의를 제대로 살피지 않아 애완견이 다쳤음은 틀림없는 사실입니다. 단, 원고가 애완견 산택에 관리 "
            "의무를 다하지 않았음을 고려하여 피고의 책임을 " +
            share +
            "로 정합니다. 단, 애완견은 물건으로 정신적 피해보상 책임은 없으므로 정신적 피해보상 청구는 기각합니다.");
    }
    percent->setText(share);
}

void Scene09_Scripts::ClickNext() {
    civil->scene10->show();
    node().hide();
}

// index counts voice clips and dialogIndex text entries; AllReset restarts just the latter, so
// index is set here. insert1 is switched off here as well, because AllReset returns before
// reaching it when side is 3.
void DialogManager2::onEnable() {
    AllReset();
    index = 0;
    nextBtn = true;
    insert1->setEnabled(false);
}

// Gives null for a choice other than 0 or 1. For witness 2 with select 1, side 2 gets Case2 and
// side 3 gets Case1.
const List<DialogLine>* DialogManager2::lines() const {
    const int select = scene07->select_num;
    if (select != 0 && select != 1) return nullptr;
    const bool first = scene07->witness_num == 1;
    const DialogFile& file =
        first ? jsonManager->Get_LowSuit1_FirstWitness() : jsonManager->Get_LowSuit1_SecondWitness();
    // The defendant's counsel hears the second witness's cases the other way round.
    const bool case1 = side == 3 && !first ? select == 1 : select == 0;
    return case1 ? &file.Case1 : &file.Case2;
}

// Repeats the case rule of lines() so that voice and text come from the same case; a change to one
// has to be made in the other.
void DialogManager2::play(int clip) const {
    const Ref<SoundManager> sound = dialog_Mg->sound;
    const bool first = scene07->witness_num == 1;
    const bool case1 = side == 3 && !first ? scene07->select_num == 1 : scene07->select_num == 0;
    if (first) return case1 ? sound->C_Pro_Wit1_Play(clip) : sound->C_Pro_Wit1_2_Play(clip);
    case1 ? sound->C_Pro_Wit2_Play(clip) : sound->C_Pro_Wit2_2_Play(clip);
}

// Handles one "Role" marker, then one spoken line. With a marker, a name and a sentence at 0 to 2,
// the first press moves dialogIndex to 3 but index to 1, since there is one clip per sentence.
void DialogManager2::Setting_Dialog2() {
    // After the witness's last line the screen has closed, and the press that closed it shows nothing more.
    if (!nextBtn || !node().activeInHierarchy()) return;
    const List<DialogLine>* list = lines();
    if (!list) return;
    if (DialogFile::line(*list, dialogIndex) == "Role") {
        const String label = DialogFile::line(*list, dialogIndex + 1);
        if (dialogIndex + 1 < list->size()) role->setText(label);
        dialogIndex += 2;
    }
    if (dialogIndex >= list->size()) return logError(formatText("No witness line {0}", dialogIndex));
    dialog->setText(DialogFile::line(*list, dialogIndex));
    play(index++);
    ++dialogIndex;
}

void DialogManager2::backToTheDialogue() {
    dialog_Mg->nextBtn = true;
    (side == 3 ? civilScene->role3_scene05 : civilScene->role2_scene05)->show();
    dialog_Mg->Setting_Dialog();
    node().hide();
}

// Resetting scene07 sets select_num to 0 but keeps witness_num, which the callers move on
// themselves.
void DialogManager2::close() {
    nextBtn = false;
    AllReset();
    scene07->Reset();
}

// Hands over after a witness's last line. The end cursors belong to the script: for the second
// witness Case1 ends at 33 and Case2 at 39, and as side 3 sees those cases swapped, its conditions
// are swapped too. A script of another length needs new numbers here.
void DialogManager2::SceneSitu() {
    // Copied up front, because close() resets select_num while the code below still needs the
    // choice.
    const int witness = scene07->witness_num, select = scene07->select_num;
    if (side == 3) {
        const bool firstEnds =
            witness == 1 && ((select == 1 && dialogIndex == 39) || (select == 0 && dialogIndex == 45));
        const bool secondEnds =
            witness == 2 && ((select == 1 && dialogIndex == 33) || (select == 0 && dialogIndex == 39));
        if (!firstEnds && !secondEnds) return;
        close();
        // witness_num runs from 1 to 2 to 3, and Role2_Scene07::onEnable turns 3 back into 1.
        scene07->witness_num = firstEnds ? 2 : 3;
        if (firstEnds) dialog_Mg->ClickNext3();
        dialog_Mg->nextBtn = true;
        // ClickNext3 has already played its clip by now. Fixing the counter at 13 makes the next
        // press play 14, whatever the count was.
        if (firstEnds) dialog_Mg->lawyerIndex = 13;
        civilScene->role3_scene05->show();
        if (secondEnds) ++dialog_Mg->lawyerIndex;
        dialog_Mg->Setting_Dialog();
        return node().hide();
    }
    if (witness == 1 && ((select == 1 && dialogIndex == 39) || (select == 0 && dialogIndex == 45))) {
        if (select == 1) {
            close();
        } else {
            nextBtn = false;
        }
        scene07->witness_num = 2;
        dialog_Mg->ClickNext2();
        if (select == 0) close();
        return backToTheDialogue();
    }
    if (witness == 2 && select == 1 && dialogIndex == 39) {
        close();
        scene07->witness_num = 3;
        dialog_Mg->nextBtn = true;
        civilScene->role2_scene05->show();
        // No clip is started here. With the counter at 15, the next ClickNext2 plays 16, while
        // BugCatch::Play can replay 15.
        dialog_Mg->prosecutorIndex = 15;
        dialog_Mg->Setting_Dialog();
        return node().hide();
    }
    if (witness == 2 && select == 0 && dialogIndex == 33) {
        close();
        scene07->witness_num = 3;
        dialog_Mg->ClickNext2();
        backToTheDialogue();
    }
}

// The picture goes on insert1 and, for side 2 or for picture 2, on the role's own image as well.
// For either witness, a cursor not named here switches insert1 off.
void DialogManager2::Setting_Insert() {
    const int witness = scene07->witness_num, select = scene07->select_num;
    const auto show = [&](int inset) {
        insert1->setEnabled(true);
        insert1->setSprite(civilScene->insertSprites[inset]);
        if (side == 2 || inset == 2) civilScene->Change_InsertImg(inset);
    };
    if (witness == 1) {
        if (dialogIndex == 12) return show(2);
        if (select == 0 && dialogIndex == 42) return show(4);
        if (select != 0 && dialogIndex == 39) return show(5);
        return insert1->setEnabled(false);
    }
    if (witness == 2) {
        if (dialogIndex != 6) return insert1->setEnabled(false);
        insert1->setEnabled(true);
        insert1->setSprite(civilScene->insertSprites[3]);
        run(laterInset());
    }
}

Routine DialogManager2::laterInset() {
    co_await seconds(2);
    ChangeInsert();
}

void DialogManager2::ChangeInsert() { insert1->setSprite(civilScene->insertSprites[1]); }

void DialogManager2::ClickDialog() {
    const Ref<SoundManager> sound = dialog_Mg->sound;
    if (scene07->witness_num == 1) sound->C_Pro_Wit1_Play(0);
    if (scene07->witness_num == 2) sound->C_Pro_Wit2_Play(0);
}

void DialogManager2::AllReset() {
    nextBtn = true;
    dialogIndex = 0;
    if (side == 3) return civilScene->insertImg3->setEnabled(false);
    insert1->setEnabled(false);
    civilScene->insertImg2->setEnabled(false);
}

// The collider is optional. Where there is one, it is switched together with the button so that
// neither still reacts alone.
void Role2_Scene06::enableOptions(bool on) {
    for (const Ref<Button>& each : Check_Btn) {
        each->interactable = on;
        if (const Ref<Collider> collider = each->node().get<Collider>()) collider->setEnabled(on);
    }
}

// Undoes what withdraw() did on an earlier visit: hidden options return in full colour and can be
// pressed again.
void Role2_Scene06::onEnable() {
    dialog_txt->setText(question);
    Role_txt->setText("");
    hide(next_Btn, insert_Img1);
    if (insert_Img2) insert_Img2->hide();
    select_num = 0;
    for (int option = 0; option < Check_Btn.size(); ++option) {
        Check_Btn[option]->node().show();
        select_Img[option]->color = Color(1, 1, 1, 1);
        Check_Btn[option]->node().get<Image>()->setSprite(Check_Sprites[0]);
    }
    enableOptions(true);
}

// For side 3, Click_Btn advances the clip in its last step, so doing it here too would skip one.
void Role2_Scene06::onDisable() {
    if (side == 3) return;
    dialog->sound->StopAudio();
    dialog->ClickNext2();
}

void Role2_Scene06::Click_Check(int option) {
    if (option < 0 || option >= Check_Btn.size()) return logError(formatText("No option {0}", option));
    Check_Btn[option]->node().get<Image>()->setSprite(Check_Sprites[1]);
    Role_txt->setText(side == 3 ? "피고 소송대리인" : "원고 소송대리인");
    const int progress = option == 1 ? (side == 3 ? 2 : 4) : option;
    if (option == 1) insert_Img1->show();
    const DialogFile& choices = side == 3 ? json->Get_LowSuit2_Opinion() : json->Get_LowSuit1_Opinion();
    dialog_txt->setText(DialogFile::line(choices.Dialog, progress));
    next_Btn->show();
    enableOptions(false);
    select_num = progress;
}

// The rejected option vanishes and the rest are offered again; with next_Btn hidden, the player
// has to pick another one to go on.
void Role2_Scene06::withdraw(int option) {
    Check_Btn[option]->node().hide();
    select_Img[option]->color = Color(0.5f, 0.5f, 0.5f, 0.5f);
    enableOptions(true);
    next_Btn->hide();
}

// A small state machine on select_num. A wrong option gets the teacher's reply from the line after
// it and is withdrawn. The right one walks through its lines, 2 to 4 for the lawyer and 4 to 6 for
// the prosecutor, and the press after the last returns to the dialogue.
void Role2_Scene06::Click_Btn() {
    if (side == 3) {
        const List<DialogLine>& lines = json->Get_LowSuit2_Opinion().Dialog;
        const Ref<SoundManager> sound = dialog->sound;
        switch (select_num) {
            case 0:
                Role_txt->setText("선생님");
                sound->C_Laywer_Choice_Play(1);
                dialog_txt->setText(DialogFile::line(lines, 1));
                return withdraw(0);
            case 2:
            case 3:
                dialog_txt->setText(DialogFile::line(lines, select_num + 1));
                sound->C_Laywer_Choice_Play(select_num + 1);
                ++select_num;
                return;
            case 4:
                dialog->nextBtn = true;
                dialog->Setting_Dialog();
                dialog->ClickNext3();
                civil->Setting_Role3_Scene05();
                return node().hide();
            default: return;
        }
    }
    const List<DialogLine>& lines = json->Get_LowSuit1_Opinion().Dialog;
    const Ref<SoundManager> sound = dialog->sound;
    switch (select_num) {
        case 0:
        case 2:
            Role_txt->setText("선생님");
            sound->C_Pro_ChoicePlay(select_num + 1);
            dialog_txt->setText(DialogFile::line(lines, select_num + 1));
            return withdraw(select_num);
        case 4:
            insert_Img2->show();
            sound->C_Pro_ChoicePlay(5);
            dialog_txt->setText(DialogFile::line(lines, 5));
            select_num = 5;
            return;
        case 5:
            dialog_txt->setText(DialogFile::line(lines, 6));
            sound->C_Pro_ChoicePlay(6);
            select_num = 6;
            return;
        case 6:
            dialog->nextBtn = true;
            dialog->Setting_Dialog();
            civil->Setting_Role2_Scene05();
            return node().hide();
        default: return;
    }
}

void Role2_Scene07::enable(int option, bool on) {
    Check_Btn[option]->interactable = on;
    if (const Ref<Collider> collider = Check_Btn[option]->node().get<Collider>()) collider->setEnabled(on);
}

// Reset() comes first because it puts up the first witness's pictures and title, which
// Setting_SecondWitness() then replaces. A 3 means that both witnesses are done, so the count
// starts over.
void Role2_Scene07::onEnable() {
    Reset();
    if (side == 3 && witness_num == 2) Setting_SecondWitness();
    if (witness_num == 3) witness_num = 1;
}

// witness_num and witness_select stay untouched, because this also runs between the two witnesses
// and Proof needs both choices.
void Role2_Scene07::Reset() {
    for (int option = 0; option < 2; ++option) {
        ifCheck[option] = false;
        Check_Btn[option]->node().get<Image>()->setSprite(Check_Sprites[0]);
        Check_Img[option]->setSprite(Img_Sprites[option]);
        enable(option, true);
    }
    select_num = 0;
    choice_page->show();
    dialog_page->hide();
    dialog_SceneName->setSprite(sceneName_Img[0]);
    sceneName->setSprite(sceneName_Img[0]);
    title->setText(titleName[0]);
    nextBtn->hide();
}

// For side 3 the pictures are swapped, sprite 3 before 2, to match the swapped cases in
// DialogManager2::lines().
void Role2_Scene07::Setting_SecondWitness() {
    for (int option = 0; option < 2; ++option) {
        Check_Btn[option]->node().get<Image>()->setSprite(Check_Sprites[0]);
        Check_Img[option]->setSprite(Img_Sprites[side == 3 ? 3 - option : 2 + option]);
    }
    dialog_SceneName->setSprite(sceneName_Img[1]);
    sceneName->setSprite(sceneName_Img[1]);
    title->setText(titleName[1]);
}

// Marking one variant locks the other until the mark is taken off. The choice is also kept
// one-based per witness, so option 0 for witness 2 gives witness_select[1] = 1.
void Role2_Scene07::Click_Check_Btn(int option) {
    if (option < 0 || option > 1) return logError(formatText("No question variant {0}", option));
    if (ifCheck[option]) {
        ifCheck[option] = false;
        Check_Btn[option]->node().get<Image>()->setSprite(Check_Sprites[0]);
        enable(0, true);
        enable(1, true);
    } else {
        ifCheck[option] = true;
        Check_Btn[option]->node().get<Image>()->setSprite(Check_Sprites[1]);
        select_num = option;
        if (witness_num == 1 || witness_num == 2) witness_select[witness_num - 1] = option + 1;
        enable(1 - option, false);
    }
    nextBtn->setActive(ifCheck[0] || ifCheck[1]);
}

void Role2_Scene07::Click_Btn() {
    dialog_Mg->Setting_Dialog2();
    dialog_page->show();
    choice_page->hide();
}

// Prepares the second witness for either side, whereas Role2_Scene07::onEnable does so for side 3.
// The reset has to come first here too.
void ChoicePart::onEnable() {
    scene07->Reset();
    if (scene07->witness_num == 2) scene07->Setting_SecondWitness();
}

// Looks up the two witness choices as a pair. For 2 and 1 the prosecutor gets result 3 and the
// lawyer result 8, each with the first two pictures. A pair outside the table leaves result as it
// was and shows no picture.
void Proof::onEnable() {
    for (const Ref<Node>& each : insertImage_Proof) each->hide();
    next = false;
    dialog->setText(DialogFile::line(json->Get_LowSuit1_Proof().Proof, 0));
    const List<int>& chosen = scene07->witness_select;
    // The result is a line index into Proof, and Role2_Scene09 expects the same numbering for its
    // verdicts: 1 to 4 for the prosecutor, 6 to 9 for the lawyer. Renumbering has to cover both
    // places.
    static constexpr struct {
        int first, second, result, pictures;
        int lawyerResult, lawyerPictures;
    } outcomes[] = {{1, 1, 1, 2, 6, 1}, {1, 2, 2, 3, 7, 3}, {2, 1, 3, 2, 8, 2}, {2, 2, 4, 3, 9, 3}};
    for (const auto& each : outcomes) {
        if (each.first != chosen[0] || each.second != chosen[1]) continue;
        result = side == 3 ? each.lawyerResult : each.result;
        const int pictures = side == 3 ? each.lawyerPictures : each.pictures;
        for (int picture = 0; picture < pictures && picture < insertImage_Proof.size(); ++picture)
            insertImage_Proof[picture]->show();
    }
}

// The first press reads out the result, the second leaves. The lawyer's clips count from 1, so
// result 6 plays clip 1 and result 9 plays clip 4.
void Proof::ClickBtn() {
    if (!next) {
        dialog->setText(DialogFile::line(json->Get_LowSuit1_Proof().Proof, result));
        side == 3 ? sound->C_Lawyer_Proof_Play(result - 5) : sound->C_Proof(result);
        next = true;
        return;
    }
    sound->StopAudio();
    side == 3 ? sound->C_LawyerPlay(19) : sound->C_ProsecutorPlay(19);
    scene09->show();
    node().hide();
}

void Role2_Scene09::onEnable() {
    next = false;
    number = 0;
    hide(yourAnw_Obj, result_Img, result_Btn);
    dialog->setText(DialogFile::line(json->Get_LowSuit1_Proof().Judge, 0));
}

void Role2_Scene09::ClickNext() {
    if (next) {
        sound->C_ResultPlay(2);
        Scene10->show();
        return node().hide();
    }
    // These follow the choices behind results 1 to 4: the first witness's choice decides whether
    // emotional harm is compensated, the second's whether the defendant is liable in full or in
    // part.
    static constexpr const char* answers[] = {
        "전적으로 피고의 책임이 있고 정신적 피해보상의 책임도 있다고 판결함.",
        "피고의 책임이 일부 있고 정신적 피해보상의 책임도 있다고 판결함.",
        "전적으로 피고의 책임이 있고 정신적 피해보상의 책임은 없다고 판결함.",
        "피고의 책임이 일부 있고, 정신적 피해보상의 책임은 없다고 판결함.",
    };
    const int result = scene08->result;
    const List<DialogLine>& judge = json->Get_LowSuit1_Proof().Judge;
    if (side == 3) {
        // For the lawyer the second witness's choice decides the outcome: results 6 and 8 dismiss
        // the claims, 7 and 9 find partial liability. Without a match, number stays 0 and the
        // judge's opening line is shown.
        static constexpr struct {
            int result, clip, line;
            const char* answer;
        } verdicts[] = {
            {6, 3, 7, "피고의 책임이 없으므로 치료비와 정신적 피해보상에 대한 원고측의 주장을 기각한다고 판결함."},
            {8, 3, 7, "피고의 책임이 없으므로 치료비와 정신적 피해보상에 대한 원고측의 주장을 기각한다고 판결함."},
            {7, 1, 5, "피고의 책임이 일부 있고 정신적 피해보상의 책임도 있다고 판결함"},
            {9, 2, 6, "피고의 책임이 일부 있고 정신적 피해보상의 책임도 있다고 판결함."},
        };
        number = 0;
        for (const auto& each : verdicts) {
            if (each.result != result) continue;
            sound->C_Lawyer_Result_Play(each.clip);
            yourAns->setText(each.answer);
            number = each.line;
        }
        dialog->setText(DialogFile::line(judge, number));
    } else {
        if (result >= 1 && result <= 4) {
            sound->C_ResultPlay(result);
            yourAns->setText(answers[result - 1]);
        }
        dialog->setText(DialogFile::line(judge, result));
    }
    show(yourAnw_Obj, result_Btn);
    next = true;
}

// Restarts the current clip at counter positions 13 and 15 without moving the counter, so the next
// press still continues with the following clip.
void BugCatch::Play() {
    const auto again = [this](bool prosecutor, int clip) {
        if (sound->audioSource->isPlaying()) sound->StopAudio();
        prosecutor ? sound->C_ProsecutorPlay(clip) : sound->C_LawyerPlay(clip);
    };
    if (dialog->prosecutorIndex == 13) again(true, 13);
    if (dialog->prosecutorIndex == 15) again(true, 15);
    if (dialog->lawyerIndex == 13) again(false, 13);
    if (dialog->lawyerIndex == 15) again(false, 15);
}

// The criminal scene may be absent and is tested first; the three dialogue objects have to be set.
void Game_Manager::ALLRESET() {
    dialog->AllReset();
    dialog2->AllReset();
    dialog3->AllReset();
    if (const Ref<CrimialScene> criminal = CrimialScene::Instance()) criminal->AllReset();
}

}  // namespace vq::app::m210002061
