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
    List<DialogLine> Dialog, Case1, Case2, Proof, Judge, Prosecutor, Lawyer;

    VQ_EXPOSE(DialogFile, Dialog, Case1, Case2, Proof, Judge, Prosecutor, Lawyer)

    /// The line at `index`, or "" with a logged error past the end.
    static String line(const List<DialogLine>& list, int index);
};

/// Reads the nine dialogue files when the scene wakes, each through the scratch file
/// "db".
class JsonManager : public Component {
public:
    const DialogFile& Get_CivilDailog() const { return civil_Judge; }
    const DialogFile& Get_CivilDailog2() const { return civil_Judge2; }
    const DialogFile& Get_Civil_LowSuit1_Entire() const { return civil_LowSuit1; }
    const DialogFile& Get_LowSuit1_FirstWitness() const { return lowSuit1_FirstWitness; }
    const DialogFile& Get_LowSuit1_SecondWitness() const { return lowSuit1_SecondWitness; }
    const DialogFile& Get_LowSuit1_Opinion() const { return lowSuit1_Opinion; }
    const DialogFile& Get_LowSuit1_Proof() const { return c_proof_End; }
    const DialogFile& Get_Civil_LowSuit2_Entire() const { return civil_LowSuit2; }
    const DialogFile& Get_LowSuit2_Opinion() const { return lowSuit2_Opinion; }

    /// The file of that name from the shipped streaming folder: written to "db" and read back from there; the
    /// bytes read when the write fails. A missing or broken file is logged and gives empty lists.
    static DialogFile read(const String& name);

private:
    void wake() override;

    DialogFile civil_Judge, civil_Judge2, civil_LowSuit1, lowSuit1_FirstWitness, lowSuit1_SecondWitness,
        lowSuit1_Opinion, c_proof_End, civil_LowSuit2, lowSuit2_Opinion;

    VQ_EXPOSE(JsonManager)
};

class CivilScene;
class Role2_Scene07;

/// Walks the judge's whole-trial file line by line, with the judge's voice, the scene names and the insets, and
/// opens the judge's task screens at their lines.
class DialogManager : public Component {
public:
    Ref<JsonManager> jsonManager;
    Ref<CivilScene> civilScene;
    Ref<SoundManager> sound;
    Ref<Node> scene06, scene07, scene08;
    Ref<Role2_Scene07> role3_scene07;
    Ref<Text> role, dialog, role2, dialog2, role3, dialog3;
    bool nextBtn = true;
    int dialogIndex = 0;
    int sceneIndex = 1;
    int judgeIndex = 0, prosecutorIndex = 0, lawyerIndex = 0;

    void Setting_Dialog();
    void ClickNext();
    void ClickNext2();
    void ClickNext3();
    void StopAudio();
    void ClickBtn();
    void ClickBtn2();
    void ClickBtn3();
    void SceneSitu();
    void SceneSitu2();
    void SceneSitu3();
    void ChangeInsert();
    void AllReset();

private:
    void start() override { AllReset(); }
    void open(const Ref<Node>& screen, const Ref<Node>& dialogueScreen);
    Routine laterInset();

    VQ_EXPOSE(DialogManager, jsonManager, civilScene, sound, role3_scene07, scene06, scene07, scene08, role, dialog,
              role2, dialog2, role3, dialog3, nextBtn, dialogIndex, sceneIndex, judgeIndex, prosecutorIndex,
              lawyerIndex, Setting_Dialog, ClickNext, ClickNext2, ClickNext3, StopAudio, ClickBtn, ClickBtn2, ClickBtn3,
              SceneSitu, SceneSitu2, SceneSitu3, ChangeInsert, AllReset)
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
    // The plaintiff's counsel's screens: dialogue, complaint, witness choice, proof, end.
    Ref<Node> prosecutor_Menu, role2_scene05, role2_scene6, role2_scene7, role2_scene8, role_scene10;
    Ref<Node> Tip_Btn2;
    Ref<Image> insertImg2, sceneName2;
    List<Shared<Texture>> sceneSprites2 = List<Shared<Texture>>::filled(10);
    Ref<Node> result_btn2, result_Img2, show_Real_Result_Img2;
    Ref<Image> Tip_Img_Prosecutor;
    // The defendant's counsel's screens: dialogue, answer, witness choice, proof, end.
    Ref<Node> lawyer_Menu, role3_scene05, role3_scene06, role3_scene7, role3_scene8, role3_scene10;
    Ref<Node> Tip_Btn3;
    Ref<Image> insertImg3, sceneName3;
    List<Shared<Texture>> sceneSprites3 = List<Shared<Texture>>::filled(10);
    Ref<Node> result_btn3, result_Img3, show_Real_Result_Img3;
    Ref<Image> Tip_Img_Lawyer;

    void Click_Menu(bool flag);
    void Play_Tutorial(bool flag);
    void _Reset();
    void Setting_Scene02();
    void Setting_Scene03(int role);
    void Setting_Scene04();
    void Choice_Scene05();
    void Setting_Role1_Scene05();
    void Setting_Role2_Scene05();
    void Setting_Role3_Scene05();
    void Quit_Tip();
    void Intro_Click_Tip(int n);
    void Click_Tip(int n);
    void Change_SceneName(int n);
    void Change_InsertImg(int n);
    void Click_Quit_RealResult(bool flag);
    void ALLRESET();

private:
    void start() override {
        insertImg->setEnabled(false);
        insertImg2->setEnabled(false);
    }
    /// The current role's images and screens, by role number.
    Ref<Image> roleInset() const;

    static inline PerLesson<Ref<CivilScene>> instance;

    VQ_EXPOSE(CivilScene, judge_Menu, tutorial, teleport, sound, dialogManager, whatRole, common_obj, scene01, scene02,
              scene03, scene04, scene10, scene05, scene9, Tip_Btn, insertImg, sceneName, sceneSprites, result_btn,
              result_Img, show_Real_Result_Img, knowledgeSprites, insertSprites, choice_role_sprites,
              role_Descrip_sprites, Tip_Img, Tip_Img_Judge, roleDescrip_Img, roleImg, prosecutor_Menu, role2_scene05,
              role2_scene6, role2_scene7, role2_scene8, role_scene10, Tip_Btn2, insertImg2, sceneName2, sceneSprites2,
              result_btn2, result_Img2, show_Real_Result_Img2, Tip_Img_Prosecutor, lawyer_Menu, role3_scene05,
              role3_scene06, role3_scene7, role3_scene8, role3_scene10, Tip_Btn3, insertImg3, sceneName3, sceneSprites3,
              result_btn3, result_Img3, show_Real_Result_Img3, Tip_Img_Lawyer, Click_Menu, Play_Tutorial, _Reset,
              Setting_Scene02, Setting_Scene03, Setting_Scene04, Choice_Scene05, Setting_Role1_Scene05,
              Setting_Role2_Scene05, Setting_Role3_Scene05, Quit_Tip, Intro_Click_Tip, Click_Tip, Change_SceneName,
              Change_InsertImg, Click_Quit_RealResult, ALLRESET)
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

/// A counsel's examination of a witness, in the question variant chosen on the witness-choice screen.
class DialogManager2 : public Component {
public:
    int side = 2;  ///< 2 the plaintiff's counsel, 3 the defendant's
    Ref<JsonManager> jsonManager;
    Ref<DialogManager> dialog_Mg;
    Ref<CivilScene> civilScene;
    Ref<Role2_Scene07> scene07;
    Ref<Image> insert1;
    Ref<Text> role, dialog;
    int index = 0;
    bool nextBtn = true;
    int dialogIndex = 0;

    void Setting_Dialog2();
    void SceneSitu();
    void Setting_Insert();
    void ClickDialog();
    void ChangeInsert();
    void AllReset();

private:
    void onEnable() override;
    /// The lines of the chosen variant and the voice of each, or none for a choice outside the table.
    const List<DialogLine>* lines() const;
    void play(int clip) const;
    void backToTheDialogue();
    void close();
    Routine laterInset();

    VQ_EXPOSE(DialogManager2, side, jsonManager, dialog_Mg, civilScene, scene07, insert1, role, dialog, Setting_Dialog2,
              SceneSitu, Setting_Insert, ClickDialog, ChangeInsert, AllReset)
};

/// The complaint or the answer: a question with picture options; a wrong one is explained and withdrawn.
class Role2_Scene06 : public Component {
public:
    int side = 2;  ///< 2 the plaintiff's counsel, 3 the defendant's
    Ref<DialogManager> dialog;
    Ref<CivilScene> civil;
    Ref<JsonManager> json;
    Ref<Node> next_Btn, insert_Img1, insert_Img2;
    List<Ref<Button>> Check_Btn;
    List<Ref<Image>> select_Img;
    List<Shared<Texture>> Check_Sprites = List<Shared<Texture>>::filled(2);
    Ref<Text> dialog_txt, Role_txt;
    String question;  ///< the teacher's question
    int select_num = 0;

    void Click_Check(int option);
    void Click_Btn();

private:
    void onEnable() override;
    void onDisable() override;
    void enableOptions(bool on);
    void withdraw(int option);

    VQ_EXPOSE(Role2_Scene06, side, dialog, civil, json, next_Btn, insert_Img1, insert_Img2, Check_Btn, select_Img,
              Check_Sprites, dialog_txt, Role_txt, question, Click_Check, Click_Btn)
};

/// Which of two question variants a counsel puts to each witness.
class Role2_Scene07 : public Component {
public:
    int side = 2;  ///< 2 the plaintiff's counsel, 3 the defendant's
    Ref<DialogManager2> dialog_Mg;
    Ref<Node> nextBtn, dialog_page, choice_page;
    List<Ref<Button>> Check_Btn;
    List<Shared<Texture>> Check_Sprites = List<Shared<Texture>>::filled(2);
    List<Ref<Image>> Check_Img;
    List<Shared<Texture>> Img_Sprites = List<Shared<Texture>>::filled(4);
    Ref<Image> dialog_SceneName, sceneName;
    List<Shared<Texture>> sceneName_Img = List<Shared<Texture>>::filled(2);
    Ref<Text> title;
    List<String> titleName = List<String>::filled(2);
    List<bool> ifCheck = List<bool>::filled(2);
    int select_num = 0;
    int witness_num = 1;
    List<int> witness_select = List<int>::filled(2);

    void Click_Check_Btn(int option);
    void Click_Btn();
    void Setting_SecondWitness();
    void Reset();

private:
    void start() override { witness_num = 1; }
    void onEnable() override;
    void enable(int option, bool on);

    VQ_EXPOSE(Role2_Scene07, side, dialog_Mg, nextBtn, dialog_page, choice_page, Check_Btn, Check_Sprites, Check_Img,
              Img_Sprites, dialog_SceneName, sceneName, sceneName_Img, title, titleName, Click_Check_Btn, Click_Btn,
              Setting_SecondWitness, Reset)
};

/// On the page of the witness choice: it starts the choice afresh, for the second witness once the first is heard.
class ChoicePart : public Component {
public:
    Ref<Role2_Scene07> scene07;

private:
    void onEnable() override;

    VQ_EXPOSE(ChoicePart, scene07)
};

/// What a counsel's two questionings proved.
class Proof : public Component {
public:
    int side = 2;  ///< 2 the plaintiff's counsel, 3 the defendant's
    Ref<SoundManager> sound;
    Ref<JsonManager> json;
    Ref<Role2_Scene07> scene07;
    Ref<Node> scene09;
    List<Ref<Node>> insertImage_Proof;
    Ref<Text> dialog;
    int result = 0;
    bool next = false;

    void ClickBtn();

private:
    void onEnable() override;

    VQ_EXPOSE(Proof, side, sound, json, scene07, scene09, insertImage_Proof, dialog, ClickBtn)
};

/// The judgment of a counsel's outcome.
class Role2_Scene09 : public Component {
public:
    int side = 2;  ///< 2 the plaintiff's counsel, 3 the defendant's
    Ref<SoundManager> sound;
    Ref<JsonManager> json;
    Ref<CivilScene> civil;
    Ref<Proof> scene08;
    Ref<Node> Scene10, yourAnw_Obj;
    Ref<Text> dialog, yourAns;
    bool next = false;
    Ref<Node> result_Img, result_Btn;
    int number = 0;

    void ClickNext();
    void ClickQuit(bool flag) { result_Img->setActive(flag); }

private:
    void onEnable() override;

    VQ_EXPOSE(Role2_Scene09, side, sound, json, civil, scene08, Scene10, yourAnw_Obj, dialog, yourAns, result_Img,
              result_Btn, ClickNext, ClickQuit)
};

/// Plays again the two counsel lines that stand where the voices were.
class BugCatch : public Component {
public:
    Ref<DialogManager> dialog;
    Ref<SoundManager> sound;

    void Play();

private:
    VQ_EXPOSE(BugCatch, dialog, sound, Play)
};

}  // namespace vq::app::m210002061
