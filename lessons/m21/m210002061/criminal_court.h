#pragma once

#include "lessons/m21/m210002061/civil_trial.h"
#include "lessons/m21/m210002061/first_generation.h"

namespace vq::app::m210002061 {

/// The criminal court's voice: one source for the role choice, the three seats' lines and the judge's further clips,
/// and the watcher that reports a clip's end to the callback stored last.
class Criminal_SoundManager : public ClipEndWatcher {
public:
    static Ref<Criminal_SoundManager> Instance() { return sceneInstance(instance); }

    List<Shared<AudioClip>> Common_Audio = List<Shared<AudioClip>>::filled(7),
                            Criminal_JudgeSide = List<Shared<AudioClip>>::filled(87),
                            Criminal_ProsecutorSide = List<Shared<AudioClip>>::filled(148),
                            Criminal_LawyerSide = List<Shared<AudioClip>>::filled(149),
                            New_Criminal_Clip = List<Shared<AudioClip>>::filled(13);

    /// Each stops the clip that plays; a number outside its list is logged and plays nothing.
    void CommonPlay(int index) { play(Common_Audio, index, "common"); }
    void JudgeSide_Play(int index) { play(Criminal_JudgeSide, index, "judge-side"); }
    void ProsecutorSide_Play(int index) { play(Criminal_ProsecutorSide, index, "prosecutor-side"); }
    void LawyerSide_Play(int index) { play(Criminal_LawyerSide, index, "lawyer-side"); }
    void NewPlaySound(int index) { play(New_Criminal_Clip, index, "further"); }
    void StopAudio() { audioSource->stop(); }
    void InitAction();
    void SettCallback(Callback<> callback) { store(std::move(callback)); }
    /// Keeps nothing: a line moves on at its clip's end only through `CheckAudioState`.
    void SetCallback(Callback<>) { logInfo("SetCallback!!!!!!"); }

private:
    void start() override { prepareSource(); }
    void play(const List<Shared<AudioClip>>& list, int index, const char* what);

    static inline PerLesson<Ref<Criminal_SoundManager>> instance;

    VQ_EXPOSE(Criminal_SoundManager, Common_Audio, Criminal_JudgeSide, Criminal_ProsecutorSide, Criminal_LawyerSide,
              New_Criminal_Clip, CommonPlay, JudgeSide_Play, ProsecutorSide_Play, LawyerSide_Play, NewPlaySound,
              StopAudio, InitAction)
};

/// Plays a clip of a named list on the criminal sound manager; the course's own list when `list` is empty.
void playCriminalClip(const String& list, const String& courseClips, int clip);

/// The three sides' dialogue files, read once as the scene wakes, each through the scratch file "db".
class Criminal_Json : public Component {
public:
    DialogFile criminal_Judge_Side, criminal_Prosecutor_Side, criminal_Lawyer_Side;

    const DialogFile& Get_Criminal_JudgeSide_Dialog() const { return criminal_Judge_Side; }
    const DialogFile& Get_Criminal_ProsecutorSide_Dialog() const { return criminal_Prosecutor_Side; }
    const DialogFile& Get_Criminal_LawyerSide_Dialog() const { return criminal_Lawyer_Side; }

private:
    void wake() override;

    VQ_EXPOSE(Criminal_Json)
};

/// Puts line n of a side into a text. A line past the end of its side is logged and the text is left as it is.
class Criminal_Dialog : public Component {
public:
    void JudgeSide_SetDialog(const Ref<Text>& dialog, int index);
    void ProsecutorSide_SetDialog(const Ref<Text>& dialog, int index);
    void LawyerSide_SetDialog(const Ref<Text>& dialog, int index);
    /// The same by the side's name: "judge", "prosecutor" or "lawyer".
    void SetDialog(const String& side, const Ref<Text>& dialog, int index);

private:
    static void set(const List<DialogLine>& lines, const Ref<Text>& dialog, int index);

    VQ_EXPOSE(Criminal_Dialog)
};

/// The criminal court: the role-choice screens, the step objects of the three seats, the state the steps share,
/// the menus and the reset.
class CrimialScene : public Component {
public:
    static Ref<CrimialScene> Instance() { return sceneInstance(instance); }

    bool bDialog = false;
    Ref<Node> tutorial;
    Ref<Teleport_Manager> telport_Manager;
    Ref<Criminal_Dialog> Cr_dialogManager;
    Ref<Criminal_Json> Cr_jsonManager;
    Ref<Criminal_SoundManager> cr_sound_Mg;
    int Role_Number = -1;
    int tutorial_num = 0;
    Ref<Node> CommonObj, Description_Scene00, ChooseRole_Scene01, SelectedRole_Scene02, Description_Role_Scene03;
    int dialogIndex = 0;
    // The judge's balance of the evidence and verdict.
    float ratio = 0;
    int result = 0;
    List<Shared<Texture>> Criminal_Insert_Sprites = List<Shared<Texture>>::filled(10);
    // The prosecutor's and the lawyer's choices.
    int choice_NUM = 0;
    List<bool> select_num = List<bool>::filled(4);
    int lw_Choice_NUM = 0;
    List<bool> lw_Select_NUM = List<bool>::filled(4);
    /// The step objects of each seat, in their order.
    List<Ref<Node>> judgeSteps, prosecutorSteps, lawyerSteps;
    Ref<Node> judge_Menu, prosecutor_Menu, lawyer_Menu, title_menu;

    /// The step object of that name, in any seat.
    Ref<Node> step(StringView name) const;
    void showStep(StringView name) const { step(name)->show(); }

    void TurnOn_Menu(bool type);
    void Start_Criminal();
    void AllReset();

private:
    void start() override;

    static inline PerLesson<Ref<CrimialScene>> instance;

    VQ_EXPOSE(CrimialScene, bDialog, tutorial, telport_Manager, Cr_dialogManager, Cr_jsonManager, cr_sound_Mg,
              Role_Number, tutorial_num, CommonObj, Description_Scene00, ChooseRole_Scene01, SelectedRole_Scene02,
              Description_Role_Scene03, dialogIndex, ratio, result, Criminal_Insert_Sprites, choice_NUM, select_num,
              lw_Choice_NUM, lw_Select_NUM, judgeSteps, prosecutorSteps, lawyerSteps, judge_Menu, prosecutor_Menu,
              lawyer_Menu, title_menu, TurnOn_Menu, Start_Criminal, AllReset)
};

/// The screens before a seat: the introduction, the choice of seat, the chosen seat, its role and the tutorial.
class CommonScript : public Component {
public:
    Ref<Image> selectedRole_Images;
    List<Shared<Texture>> selectedRole_Sprites = List<Shared<Texture>>::filled(3);
    Ref<Image> role_Description_Image;
    List<Shared<Texture>> role_Description_Sprites = List<Shared<Texture>>::filled(3);
    Ref<Node> TipImage, TipImg_00;
    Ref<Button> btn;
    Ref<Collider> btn_collider;

    void Go_ChooseRole_Scene();
    void ClickRoleButton(int number);
    void Go_SelectedRole_Scene();
    void Go_DescriptionRole_Scene();
    void GoTutorial();
    void Go_Dialog();
    void ClickTipButton(bool type) { TipImage->setActive(type); }
    void TurnTipImg(bool check);

private:
    void onEnable() override;
    void onDisable() override;
    void hideMenus() const;

    VQ_EXPOSE(CommonScript, selectedRole_Images, selectedRole_Sprites, role_Description_Image, role_Description_Sprites,
              TipImage, TipImg_00, btn, btn_collider, Go_ChooseRole_Scene, ClickRoleButton, Go_SelectedRole_Scene,
              Go_DescriptionRole_Scene, GoTutorial, Go_Dialog, ClickTipButton, TurnTipImg)
};

/// The criminal court's tutorial: the civil one's two pages, and it closes itself when left.
class Criminal_Tutorial : public Civil_Tutorial {
private:
    void onDisable() override;

    VQ_EXPOSE(Criminal_Tutorial)
};

/// The judge weighs a testimony: each statement ticked adds its weight to the balance `ratio` and moves the marker
/// with it, untick takes it back. A statement beyond the weights toggles without weight.
class EvidenceCheck : public Component {
public:
    Ref<Node> ratio_Img;
    List<Shared<Texture>> chk_Sprites = List<Shared<Texture>>::filled(2);
    List<Ref<Button>> chk_Btns;
    List<bool> bCheck = List<bool>::filled(5);
    List<float> weights;
    float markerY = -0.36f;
    bool startsBalance = false;  ///< the first check starts the balance at 0; the others carry it
    int clip = 16;
    String next;

    void Click_CheckBtn(int index);
    void QuitBtn();

private:
    void onEnable() override;

    VQ_EXPOSE(EvidenceCheck, ratio_Img, chk_Sprites, chk_Btns, bCheck, weights, markerY, startsBalance, clip, next,
              Click_CheckBtn, QuitBtn)
};

/// A question on earlier results: one answer, its clip, and the page moves on by itself a while later.
class EarlierResult : public Component {
public:
    List<Shared<Texture>> chk_Sprites = List<Shared<Texture>>::filled(2);
    List<Ref<Button>> chk_Btns;
    List<Ref<Collider>> collider_Btn;
    bool clearsCallback = false;
    int clip = 74;
    List<int> answerClips;  ///< by button
    float wait = 4;
    String next;

    void Click_CheckBtn(int index);
    void Go_NextSection();

private:
    void onEnable() override;
    /// The page's move on is cancelled with it: a reset meanwhile must not reopen the next page.
    void onDisable() override { cancelCalls("Go_NextSection"); }
    void enable(bool on);

    VQ_EXPOSE(EarlierResult, chk_Sprites, chk_Btns, collider_Btn, clearsCallback, clip, answerClips, wait, next,
              Click_CheckBtn, Go_NextSection)
};

/// The judge's balance of the evidence, as a number and as the marker's place.
class Your_Opinion_09 : public Component {
public:
    Ref<Node> ratio_Img;
    Ref<Text> point;

    void ClickNext();

private:
    void onEnable() override;

    VQ_EXPOSE(Your_Opinion_09, ratio_Img, point, ClickNext)
};

/// The verdict buttons 1 and 2.
class Choice_Opinion_09 : public Component {
public:
    void ClickBtn(int index);

private:
    void onEnable() override;

    VQ_EXPOSE(Choice_Opinion_09, ClickBtn)
};

/// The judge pronounces the verdict chosen, a line a press, then offers the real result and the way back.
class Result : public Component {
public:
    Ref<Button> dialogBtn;
    Ref<Node> dialogBox;
    Ref<Text> role, dialog;
    Ref<Node> real_result_Img, next_btn, result_Btn;

    void ClickNext();
    void TurnDialogBox();
    void GoToReal();
    void GoToRole();
    void Click_Real_Result_Btn(bool type);

private:
    void onEnable() override;
    void says(int line, int clip, bool fromFurther);

    VQ_EXPOSE(Result, dialogBtn, dialogBox, role, dialog, real_result_Img, next_btn, result_Btn, ClickNext,
              TurnDialogBox, GoToReal, GoToRole, Click_Real_Result_Btn)
};

/// A counsel's statement on the charge: the first carries the trial on; a wrong one, once
/// spoken, is no longer offered when the choice comes back.
class ChargeChoice : public Component {
public:
    List<Shared<Texture>> chk_Sprites = List<Shared<Texture>>::filled(2);
    List<Ref<Button>> chk_Btns;
    List<Ref<Collider>> collider_Btn;
    List<Ref<Node>> sentences;
    String seat = "prosecutor";  ///< whose choice: "prosecutor" (`choice_NUM`) or "lawyer" (`lw_Choice_NUM`)
    int clip = 1;
    String next;

    void Click_CheckBtn(int index);
    void Go_Prosecutor_1() { goOn(); }
    void Init();

private:
    void onEnable() override;
    void onDisable() override;
    void goOn();
    int& chosen() const;
    void enable(bool on);

    VQ_EXPOSE(ChargeChoice, chk_Sprites, chk_Btns, collider_Btn, sentences, seat, clip, next, Click_CheckBtn,
              Go_Prosecutor_1, Init)
};

/// A counsel chooses one of two lines of questioning of a witness; the choice is the seat's mark for that evidence,
/// true for the first line.
class QuestioningChoice : public Component {
public:
    List<Shared<Texture>> chk_Btn_Sprites = List<Shared<Texture>>::filled(2);
    List<Ref<Button>> chk_Btns;
    List<Ref<Collider>> btn_Colliders;
    String seat = "prosecutor";  ///< whose marks: "prosecutor" (`select_num`) or "lawyer" (`lw_Select_NUM`)
    int evidence = 0;
    bool clearsMarks = false;  ///< the first evidence starts the seat's marks afresh
    int firstLine = 0;         ///< the button of the first line of questioning
    int clip = 12;
    String next1, next2;

    void ClickCheck(int index);
    void Go_Next1();
    void Go_Next2();

private:
    void onEnable() override;
    List<bool>& marks() const;

    VQ_EXPOSE(QuestioningChoice, chk_Btn_Sprites, chk_Btns, btn_Colliders, seat, evidence, clearsMarks, firstLine, clip,
              next1, next2, ClickCheck, Go_Next1, Go_Next2)
};

/// What each line of questioning proved: a button per evidence opens its picture and its outcome.
class EvidenceReview : public Component {
public:
    List<Shared<Texture>> first_Evi_Sprites = List<Shared<Texture>>::filled(2),
                          second_Evi_Sprites = List<Shared<Texture>>::filled(2),
                          third_Evi_Sprites = List<Shared<Texture>>::filled(2),
                          fourth_Evi_Sprites = List<Shared<Texture>>::filled(2),
                          fail_successed = List<Shared<Texture>>::filled(2);
    Ref<Node> result_obj;
    Ref<Image> result_bg_img, result_img;
    List<Ref<Collider>> buttons;
    Ref<Collider> doorCollider;
    String seat = "prosecutor";
    String list = "prosecutor";
    int clip = 142;
    String next;

    /// 1 to 3 the first three pieces of evidence, any other the fourth.
    void Click_Result_Img(int index);
    void Click_Result_Btn(bool type);
    void CheckBtns(bool check);
    void Click_Next();

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(EvidenceReview, first_Evi_Sprites, second_Evi_Sprites, third_Evi_Sprites, fourth_Evi_Sprites,
              fail_successed, result_obj, result_bg_img, result_img, buttons, doorCollider, seat, list, clip, next,
              Click_Result_Img, Click_Result_Btn, CheckBtns, Click_Next)
};

/// The criminal court's real verdict: the judge's narration of it, and the way back to the choice of role.
class RealResult : public Component {
public:
    void GoChooseRole();

private:
    void onEnable() override;

    VQ_EXPOSE(RealResult, GoChooseRole)
};

}  // namespace vq::app::m210002061
