#include "lessons/m21/m210002061/first_generation.h"

namespace vq::app::m210002061 {

void SoundManager::play(const List<Shared<AudioClip>>& table, int index, bool stopFirst) {
    if (stopFirst && audioSource->isPlaying()) audioSource->stop();
    if (index < 0 || index >= table.size())
        return logError(formatText("No court clip {0} in a table of {1}", index, table.size()));
    audioSource->setClip(table[index]);
    audioSource->play();
}

void SoundManager::CommonPlay2() {
    const Ref<CivilScene> civil = CivilScene::Instace();
    const int role = civil ? civil->whatRole : -1;
    if (role >= 0 && role <= 2) return CommonPlay(role + 1);
    audioSource->stop();
    audioSource->play();
}

String DialogFile::line(const List<DialogLine>& list, int index) {
    if (index >= 0 && index < list.size()) return list[index].TEXT;
    logError(formatText("No dialogue line {0} in a list of {1}", index, list.size()));
    return "";
}

DialogFile JsonManager::read(const String& name) {
    const String path = Paths::join(Storage::streamingDirectory(), name);
    if (!Files::exists(path)) {
        logError("The dialogue file " + name + " is missing");
        return {};
    }
    const Bytes bytes = Files::readBytes(path);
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

void JsonManager::wake() {
    civil_Judge = read("Civil_Dialog_JudgeSide.json");
    civil_Judge2 = read("Civil_Dialog_2.json");
}

void DialogManager::Setting_Dialog() {
    if (!nextBtn) return;
    CourtAni::Instace()->PlayAnimationAll(CourtType::Civil, "Sitting Idle (1)");
    if (civilScene->whatRole != 0) return;
    const List<DialogLine>& lines = jsonManager->Get_CivilDailog().Dialog;
    const auto at = [&](int index) { return DialogFile::line(lines, index); };
    if (at(dialogIndex) == "Role") {
        role->setText(at(dialogIndex + 1));
        dialogIndex += 2;
    }
    if (at(dialogIndex) == "Role_Scene") {
        civilScene->Change_SceneName(sceneIndex);
        role->setText(at(dialogIndex + 1));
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

void DialogManager::ClickNext() {
    judgeIndex = dialogIndex == 134 ? 51 : judgeIndex + 1;
    sound->C_JudgePlay(judgeIndex);
}

void DialogManager::StopAudio() {
    if (nextBtn || (dialogIndex != 79 && dialogIndex != 118 && dialogIndex != 130)) return;
    sound->StopAudio();
    --judgeIndex;
}

void DialogManager::open(const Ref<Node>& screen) {
    nextBtn = false;
    civilScene->scene05->hide();
    screen->show();
}

void DialogManager::ClickBtn() {
    if (dialogIndex == 19 && sceneIndex == 4) return open(scene06);
    if (dialogIndex == 79 || dialogIndex == 118) return open(scene07);
    if (dialogIndex == 130) return open(scene08);
    if (dialogIndex == 133) return show(civilScene->result_Img, civilScene->result_btn);
    if (dialogIndex > 133) open(civilScene->scene10);
}

void DialogManager::SceneSitu() {
    if (dialogIndex > 2) civilScene->Tip_Btn->hide();
    static constexpr std::pair<int, int> insets[] = {{8, 1},  {9, 2},  {15, 3},  {25, 0}, {28, 6},
                                                     {49, 2}, {88, 3}, {124, 2}, {127, 3}};
    for (const auto& [cursor, inset] : insets) {
        if (dialogIndex != cursor) continue;
        civilScene->Change_InsertImg(inset);
        if (cursor == 88) run(laterInset());
        return;
    }
    civilScene->insertImg->setEnabled(false);
}

Routine DialogManager::laterInset() {
    co_await seconds(4);
    ChangeInsert();
}

void DialogManager::ChangeInsert() { civilScene->Change_InsertImg(1); }

void DialogManager::AllReset() {
    nextBtn = true;
    dialogIndex = judgeIndex = 0;
    sceneIndex = 1;
    sound->StopAudio();
}

void CivilScene::Click_Menu(bool flag) {
    if (whatRole == 0) judge_Menu->setActive(flag);
}

void CivilScene::Play_Tutorial(bool flag) {
    scene04->hide();
    tutorial->setActive(flag);
}

void CivilScene::_Reset() {
    hide(show_Real_Result_Img, result_Img, result_btn);
    dialogManager->AllReset();
    sceneName->setSprite(sceneSprites[0]);
}

void CivilScene::Setting_Scene02() {
    _Reset();
    hide(scene01, scene10);
    scene02->show();
}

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

void CivilScene::Choice_Scene05() {
    teleport->GoToCivil_Judge();
    Setting_Role1_Scene05();
    Quit_Tip();
}

void CivilScene::Setting_Role1_Scene05() {
    scene04->hide();
    scene05->show();
    Quit_Tip();
}

void CivilScene::Quit_Tip() { hide(Tip_Img->node(), Tip_Img_Judge->node()); }

void CivilScene::Intro_Click_Tip(int n) {
    Tip_Img->setSprite(knowledgeSprites[n]);
    Tip_Img->node().show();
}

void CivilScene::Click_Tip(int n) {
    if (whatRole != 0) return;
    Tip_Img_Judge->setSprite(knowledgeSprites[n]);
    Tip_Img_Judge->node().show();
}

void CivilScene::Change_SceneName(int n) {
    if (whatRole == 0) sceneName->setSprite(sceneSprites[n]);
}

void CivilScene::Change_InsertImg(int n) {
    if (whatRole != 0) return;
    insertImg->setEnabled(true);
    insertImg->setSprite(insertSprites[n]);
}

void CivilScene::Click_Quit_RealResult(bool flag) {
    if (whatRole == 0) show_Real_Result_Img->setActive(flag);
}

void CivilScene::ALLRESET() {
    sound->StopAudio();
    Quit_Tip();
    scene01->show();
    hide(scene02, scene03, scene04, scene05, scene9, scene10);
    sceneName->setSprite(sceneSprites[0]);
    judge_Menu->hide();
    _Reset();
}

void Civil_Common::Init() {
    const Ref<CivilScene> civil = CivilScene::Instace();
    civil->judge_Menu->hide();
    civil->insertImg->setEnabled(false);
    hide(civil->show_Real_Result_Img, civil->result_Img, civil->result_btn);
    civil->dialogManager->AllReset();
    civil->sceneName->setSprite(civil->sceneSprites[0]);
    civil->Tip_Img->node().hide();
}

void Civil_Common::onEnable() {
    Init();
    const Ref<CivilScene> civil = CivilScene::Instace();
    civil->scene01->show();
    hide(civil->scene02, civil->scene03, civil->scene04);
}

bool WhatOpinion::right(int option) const {
    return situIndex == 0 ? option == 0 || option == 2 : option == 1 || option == 3;
}

void WhatOpinion::onEnable() {
    Reset();
    situIndex = 0;
    sceneName->setSprite(sceneSprites[0]);
}

void WhatOpinion::Reset() {
    ifCheck = List<bool>::filled(4);
    for (const Ref<Button>& each : chk_btns) each->node().get<Image>()->setSprite(chk_Sprites[0]);
    for (const Ref<Node>& each : name_Imgs) each->hide();
    answer_Img->hide();
}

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

void WhatOpinion::CheckAnswer() {
    const int first = situIndex == 0 ? 0 : 1, second = situIndex == 0 ? 2 : 3;
    if (ifCheck[first] && ifCheck[second]) answer_Img->show();
}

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

void Scene07_Scripts::ClickChk(int n) {
    if (n < 1 || n > 4) return logError(formatText("No statement {0}", n));
    ifCheck[n - 1] = !ifCheck[n - 1];
    chk_btns[n - 1]->node().get<Image>()->setSprite(chk_Sprites[ifCheck[n - 1] ? 1 : 0]);
    bool any = false;
    for (const bool each : ifCheck) any = any || each;
    nextBtn->setActive(any);
}

void Scene07_Scripts::NextBtn() {
    for (int i = 0; i < choice_img.size(); ++i) choice_img[i]->setSprite(choice_Sprites[i]);
    for (int i = 0; i < 4; ++i) {
        if (ifCheck[i]) checkList.add(situIndex == 0 ? i : i + 4);
    }
    dialog->nextBtn = true;
    dialog->Setting_Dialog();
    sceneName->setSprite(sceneSprite);
    clearMarks();
    ++situIndex;
    civil->Setting_Role1_Scene05();
    node().hide();
}

void Scene08_Scripts::onEnable() {
    const List<DialogLine>& statements = json->Get_CivilDailog2().Dialog;
    for (const int each : scene7_Scritps->checkList) {
        if (index >= text_List.size()) {
            logError(formatText("No slot for statement {0}", each));
            continue;
        }
        text_List[index++]->setText(DialogFile::line(statements, each));
    }
    resultBool = List<bool>::filled(2);
}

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

void Scene08_Scripts::Click_Resposibility2(int answer) {
    if (answer != 1) {
        civil->scene9->show();
        return node().hide();
    }
    resultBool[1] = true;
    Obj03->hide();
    Obj04->show();
}

void Scene08_Scripts::Check_Money(int value) {
    save_Ratio_Money[1] = value;
    civil->scene9->show();
    node().hide();
}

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

}  // namespace vq::app::m210002061
