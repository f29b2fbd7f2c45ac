#pragma once

#include "lessons/m21/m210002061/court_kit.h"

namespace vq::app::m210002061 {

/// One line of a dialogue file.
struct DialogLine {
    String TEXT;

    VQ_EXPOSE(DialogLine, TEXT)
};

/// A dialogue file: lists of lines by their member names.
struct DialogFile {
    List<DialogLine> Dialog, Case1, Case2, Proof, Judge;

    VQ_EXPOSE(DialogFile, Dialog, Case1, Case2, Proof, Judge)

    /// The line at `index`, or "" with a logged error past the end.
    static String line(const List<DialogLine>& list, int index);
};

/// Reads the judge's dialogue files when the scene wakes, each through the scratch file "db".
class JsonManager : public Component {
public:
    const DialogFile& Get_CivilDailog() const { return civil_Judge; }
    const DialogFile& Get_CivilDailog2() const { return civil_Judge2; }

    /// The file of that name from the shipped streaming folder: written to "db" and read back from there; the
    /// bytes read when the write fails. A missing or broken file is logged and gives empty lists.
    static DialogFile read(const String& name);

private:
    void wake() override;

    DialogFile civil_Judge, civil_Judge2;

    VQ_EXPOSE(JsonManager)
};

class CivilScene;

/// Walks the judge's whole-trial file line by line, with the judge's voice, the scene names and the insets, and
/// opens the judge's task screens at their lines.
class DialogManager : public Component {
public:
    Ref<JsonManager> jsonManager;
    Ref<CivilScene> civilScene;
    Ref<SoundManager> sound;
    Ref<Node> scene06, scene07, scene08;
    Ref<Text> role, dialog;
    bool nextBtn = true;
    int dialogIndex = 0;
    int sceneIndex = 1;
    int judgeIndex = 0;

    void Setting_Dialog();
    void ClickNext();
    void StopAudio();
    void ClickBtn();
    void SceneSitu();
    void ChangeInsert();
    void AllReset();

private:
    void start() override { AllReset(); }
    void open(const Ref<Node>& screen);
    Routine laterInset();

    VQ_EXPOSE(DialogManager, jsonManager, civilScene, sound, scene06, scene07, scene08, role, dialog, nextBtn,
              dialogIndex, sceneIndex, judgeIndex, Setting_Dialog, ClickNext, StopAudio, ClickBtn, SceneSitu,
              ChangeInsert, AllReset)
};

/// The first-generation civil trial's controller: the opening pages, the judge's screens, the scene names, insets,
/// tips and results, and the reset.
class CivilScene : public Component {
public:
    static Ref<CivilScene> Instace() { return sceneInstance(instance); }

    Ref<Node> judge_Menu, tutorial;
    Ref<Teleport_Manager> teleport;
    Ref<SoundManager> sound;
    Ref<DialogManager> dialogManager;
    int whatRole = 0;
    Ref<Node> common_obj, scene01, scene02, scene03, scene04, scene10, scene05, scene9;
    Ref<Node> Tip_Btn;
    Ref<Image> insertImg, sceneName;
    List<Shared<Texture>> sceneSprites = List<Shared<Texture>>::filled(10);
    Ref<Node> result_btn, result_Img, show_Real_Result_Img;
    List<Shared<Texture>> knowledgeSprites = List<Shared<Texture>>::filled(2);
    List<Shared<Texture>> insertSprites = List<Shared<Texture>>::filled(7);
    List<Shared<Texture>> choice_role_sprites = List<Shared<Texture>>::filled(3),
                          role_Descrip_sprites = List<Shared<Texture>>::filled(3);
    Ref<Image> Tip_Img, Tip_Img_Judge, roleDescrip_Img, roleImg;

    void Click_Menu(bool flag);
    void Play_Tutorial(bool flag);
    void _Reset();
    void Setting_Scene02();
    void Setting_Scene03(int role);
    void Setting_Scene04();
    void Choice_Scene05();
    void Setting_Role1_Scene05();
    void Quit_Tip();
    void Intro_Click_Tip(int n);
    void Click_Tip(int n);
    void Change_SceneName(int n);
    void Change_InsertImg(int n);
    void Click_Quit_RealResult(bool flag);
    void ALLRESET();

private:
    void start() override { insertImg->setEnabled(false); }

    static inline PerLesson<Ref<CivilScene>> instance;

    VQ_EXPOSE(CivilScene, judge_Menu, tutorial, teleport, sound, dialogManager, whatRole, common_obj, scene01, scene02,
              scene03, scene04, scene10, scene05, scene9, Tip_Btn, insertImg, sceneName, sceneSprites, result_btn,
              result_Img, show_Real_Result_Img, knowledgeSprites, insertSprites, choice_role_sprites,
              role_Descrip_sprites, Tip_Img, Tip_Img_Judge, roleDescrip_Img, roleImg, Click_Menu, Play_Tutorial, _Reset,
              Setting_Scene02, Setting_Scene03, Setting_Scene04, Choice_Scene05, Setting_Role1_Scene05, Quit_Tip,
              Intro_Click_Tip, Click_Tip, Change_SceneName, Change_InsertImg, Click_Quit_RealResult, ALLRESET)
};

/// The first generation's opening: it starts the trial afresh each time it is shown.
class Civil_Common : public Component {
public:
    void Init();

private:
    void onEnable() override;

    VQ_EXPOSE(Civil_Common, Init)
};

/// The judge's question on the two parties' claims: four options a situation, two of them right.
class WhatOpinion : public Component {
public:
    int situIndex = 0;
    Ref<CivilScene> civil;
    Ref<DialogManager> dialog;
    Ref<Image> sceneName;
    List<Shared<Texture>> sceneSprites = List<Shared<Texture>>::filled(2);
    Ref<Node> answer_Img;
    List<Ref<Node>> name_Imgs;
    List<Ref<Button>> chk_btns;
    List<Shared<Texture>> chk_Sprites = List<Shared<Texture>>::filled(3);
    List<bool> ifCheck = List<bool>::filled(4);

    /// `index` 1 to 4.
    void ClickChk(int index);
    void CheckAnswer();
    void QuitImg();
    void Reset();

private:
    void onEnable() override;
    bool right(int option) const;

    VQ_EXPOSE(WhatOpinion, civil, dialog, sceneName, sceneSprites, answer_Img, name_Imgs, chk_btns, chk_Sprites,
              ClickChk, CheckAnswer, QuitImg, Reset)
};

/// The judge marks the statements that a testimony supports; the second use lists the second witness's.
class Scene07_Scripts : public Component {
public:
    int situIndex = 0;
    Ref<CivilScene> civil;
    Ref<DialogManager> dialog;
    Ref<Node> nextBtn;
    Ref<Image> sceneName;
    Shared<Texture> sceneSprite;
    List<Ref<Button>> chk_btns;
    List<Shared<Texture>> chk_Sprites = List<Shared<Texture>>::filled(2);
    List<Ref<Image>> choice_img;
    List<Shared<Texture>> choice_Sprites = List<Shared<Texture>>::filled(4);
    List<int> checkList;
    List<bool> ifCheck = List<bool>::filled(4);

    /// `n` 1 to 4.
    void ClickChk(int n);
    void NextBtn();

private:
    void onEnable() override;
    void clearMarks();

    VQ_EXPOSE(Scene07_Scripts, civil, dialog, nextBtn, sceneName, sceneSprite, chk_btns, chk_Sprites, choice_img,
              choice_Sprites, ClickChk, NextBtn)
};

/// The judge's deliberation: the marked statements, then responsibility, share, compensation and amount.
class Scene08_Scripts : public Component {
public:
    Ref<Scene07_Scripts> scene7_Scritps;
    Ref<CivilScene> civil;
    Ref<DialogManager> dialog;
    Ref<JsonManager> json;
    Ref<Node> Obj00, Obj01, Obj02, Obj03, Obj04;
    List<int> save_Ratio_Money = List<int>::filled(3);
    List<bool> resultBool = List<bool>::filled(2);
    List<Ref<Text>> text_List;
    int index = 0;

    void ClickNextBtn();
    void Click_Resposibility(int answer);
    void Check_Ratio(int value);
    void Click_Resposibility2(int answer);
    void Check_Money(int value);

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(Scene08_Scripts, scene7_Scritps, civil, dialog, json, Obj00, Obj01, Obj02, Obj03, Obj04, text_List,
              ClickNextBtn, Click_Resposibility, Check_Ratio, Click_Resposibility2, Check_Money)
};

/// The judgment sentence assembled from the judge's decisions.
class Scene09_Scripts : public Component {
public:
    Ref<Text> percent, cash, dialog;
    Ref<Node> result_Img, BG;
    Ref<CivilScene> civil;
    Ref<Scene08_Scripts> scene08;

    void ClickNext();
    void ClickQuit(bool flag) { result_Img->setActive(flag); }

private:
    void onEnable() override;
    void onDisable() override { result_Img->hide(); }

    VQ_EXPOSE(Scene09_Scripts, percent, cash, dialog, result_Img, BG, civil, scene08, ClickNext, ClickQuit)
};

}  // namespace vq::app::m210002061
