/*
 * Splits the lesson into game components, which answer presses, and chapter frames, which hold
 * references to them and build one chapter each in ScenarioData. The scenario steers a game
 * through InitOrder and the numbered ReOrder cues, while the pupil steers it through the OnClick
 * handlers, many of which hand over to a Routine that plays out over time. The components that
 * send the scenario on carry a GotoGroupKey; the machine picture and the heart hologram have none.
 * The hologram and the printing manual hold references to each other and have to be wired as a
 * pair. Points go into one running score, so what a game pays shows in every later chapter's
 * total.
 */
#pragma once

#include "frameworks/scenario/widgets.h"

/// The space-factory expert: docking, a meteor strike, the damaged parts found and replaced, an artificial heart
/// printed, and the licence at the end.
namespace vq::app::c000300030 {

using namespace scenario;

// The values stand in the order of play, with SelectMode after them. The scene a value leads to is
// named without the word Chapter: scene(EScene::SP01_Chapter3_2) loads the scene that becomes
// active as SP01_3_2. No value has a number of its own, so one put in the middle shifts all those
// after it.
enum class EScene {
    SP01_Chapter1_0,
    SP01_Chapter1_0_1,
    SP01_Chapter1_1,
    SP01_Chapter2_1,
    SP01_Chapter2_2,
    SP01_Chapter3_1,
    SP01_Chapter3_2,
    SP01_Chapter4_1,
    SP01_Chapter4_2,
    SP01_Chapter4_3,
    SP01_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

// Games.

/// The docking panel: its start button sets off the countdown and the factory's approach, and 9 s later the scenario
/// goes on. The approach steps per tick of 0.03 s, not per second.
class c000300030_Docking : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<Node> SpaceFactory;
    List<Shared<Texture>> TargetSprite;
    Ref<Image> DockingImage;
    Ref<Button> DockingButton;
    // Off until the docking begins. Cue 1 clears it again, which is how the scenario halts the
    // approach.
    bool isSpaceFactoryMove = false;
    float moveZ = 0;
    float accZ = 0;

    // Within 8 s of the press the factory's z has to fall by more than 100, so the approach runs
    // towards smaller z.
    void OnClick();
    void DockMove();
    void InitOrder() override;
    void ReOrder1() override { isSpaceFactoryMove = false; }
    void ReOrder2() override { notImplemented("c000300030_Docking.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300030_Docking.ReOrder3"); }

private:
    void start() override;
    // The approach is a routine of its own beside Step01, since the movement and the countdown go
    // on at the same time.
    Routine DockUpdate();
    Routine Step01();

    VQ_EXPOSE(c000300030_Docking, GotoGroupKey, arm, AudioObject1, SpaceFactory, TargetSprite, DockingImage,
              DockingButton, OnClick)
};

/// The three damaged parts to pick out of a set; the timer counts from the game's first run.
class c000300030_PartGame : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Ref<Node> PartsSet;
    Ref<FixCameraView> PartsUI;
    Ref<Node> Part1UI;
    Ref<Node> Part2UI;
    Ref<Node> Part3UI;

    void SetAllButton(bool b);
    void OnClick(int i);
    // Turns all the part buttons on with one call; the same method given false turns them all off.
    void InitOrder() override { SetAllButton(true); }
    void ReOrder1() override { notImplemented("c000300030_PartGame.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300030_PartGame.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300030_PartGame.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    Routine Right();
    Routine Wrong();
    // Takes the points, the sound and the narration as arguments, so one routine can serve a right
    // and a wrong choice. A damaged part pays 50 and a sound one costs 30: from 110 points, one
    // wrong choice gives 80, and the three right ones then give 230.
    Routine feedback(int points, String sound, String narration);

    List<Ref<Node>> Parts;
    List<Ref<Button>> PartButton;
    // The type is written with its namespace because the member has the same name: inside the
    // class, plain GameTimer means the member.
    Ref<scenario::GameTimer> GameTimer;
    int score = 0;

    VQ_EXPOSE(c000300030_PartGame, GotoGroupKey, arm, AudioObject1, AudioObject2, PartsSet, PartsUI, Part1UI, Part2UI,
              Part3UI, OnClick)
};

/// One button per damaged part on the machine; the third press goes on.
class c000300030_PartsL : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Node> part1_object;
    Ref<Node> part2_object;
    Ref<Node> part3_object;
    Ref<Button> part1_button;
    Ref<Button> part2_button;
    Ref<Button> part3_button;

    // Each handler passes the part and the button of the same number; a mixed pair would act on
    // one part and on another's button.
    void OnClickPart1() { take(part1_object, part1_button); }
    void OnClickPart2() { take(part2_object, part2_button); }
    void OnClickPart3() { take(part3_object, part3_button); }
    void CheckScore();

private:
    // The count starts from zero with the component, as the third press is what moves the scenario
    // on.
    void start() override { score = 0; }
    void take(Ref<Node> part, Ref<Button> button);

    int score = 0;

    VQ_EXPOSE(c000300030_PartsL, GotoGroupKey, part1_object, part2_object, part3_object, part1_button, part2_button,
              part3_button, OnClickPart1, OnClickPart2, OnClickPart3)
};

/// The machine picture: cue 1 shows the repaired machine.
class c000300030_PartsR : public UiGamePanel {
public:
    Ref<Image> imgPicture;
    List<Shared<Texture>> spr;

    // The other cues are left as UiGamePanel handles them.
    void ReOrder1() override;

private:
    VQ_EXPOSE(c000300030_PartsR, imgPicture, spr)
};

// Declared ahead because the hologram below refers to the manual and the manual refers back to the
// hologram, so neither order of the two classes would do without it.
class c000300030_GameUI;

/// The heart hologram: the arrow turns the heart, and its three parts fit in the order 1, 2, 3.
class c000300030_HeartGameSet : public Component, public IUnitOrder {
public:
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Ref<c000300030_GameUI> GameUI;
    Ref<Node> HeartPart;
    Ref<ScannerObject> Part1Eff;
    Ref<ScannerObject> Part2Eff;
    Ref<ScannerObject> Part3Eff;
    Ref<Node> Part1;
    Ref<Node> Part2;
    Ref<Node> Part3;
    Ref<Button> part1Button;
    Ref<Button> part2Button;
    Ref<Button> part3Button;
    Ref<Button> ArrowButton;
    bool isStart = false;
    int score = 0;
    float AccValue = 0;

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300030_HeartGameSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300030_HeartGameSet.ReOrder3"); }
    void OnClickArrow();
    // The handlers count from 1 and pick counts from 0, so OnClick3 passes 2.
    void OnClick1() { pick(0); }
    void OnClick2() { pick(1); }
    void OnClick3() { pick(2); }

private:
    void start() override;
    void update() override;
    // Holds the rule of the order. With nothing fitted yet, a press on the second part is wrong
    // and leaves that part's animator disabled; it can be pressed again after the first part is
    // in.
    void pick(int index);
    Routine Right(int index);
    Routine Wrong();

    // Each stays disabled until its part is fitted in its turn, so an enabled animator marks a
    // part that was accepted.
    Ref<Animator> part1Animator;
    Ref<Animator> part2Animator;
    Ref<Animator> part3Animator;

    VQ_EXPOSE(c000300030_HeartGameSet, arm, AudioObject1, AudioObject2, GameUI, HeartPart, Part1Eff, Part2Eff, Part3Eff,
              Part1, Part2, Part3, part1Button, part2Button, part3Button, ArrowButton, OnClickArrow, OnClick1, OnClick2,
              OnClick3)
};

/// The heart-printing manual: four stages, one button each, 250 points in all; at the time-out the last step runs
/// with whatever is done.
class c000300030_GameUI : public UiWorldPanel, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    List<Ref<Node>> CheckObjects;
    List<Ref<Button>> UIListButtons;
    Ref<Node> Patient_info;
    Ref<Node> Ink_info;
    Ref<Node> LinkOkButton;
    Ref<Node> Arrow_info;
    Ref<Node> Arrow_Button;
    Ref<Button> Patient_Button;
    Ref<Node> Heart_Match;
    Ref<Node> Heart_Rotation;
    Ref<Node> Holo_Stage;
    Ref<Node> Holo_Effect;
    Ref<c000300030_HeartGameSet> Heart3PartsGameSet;
    Ref<Node> HeartOkButton;
    Ref<Node> PrintCompleteOkButton;
    Ref<Node> PrinterInkHole;
    Ref<Node> Ink_Line;
    Ref<Node> Printer_Heart;
    Ref<Node> Printer_Nozzle;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300030_GameUI.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300030_GameUI.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300030_GameUI.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

    // The argument is evaluated first: Step01() has already made its Routine when press is
    // entered, so press only decides what becomes of it. The handlers from here to OnClick4 follow
    // the same pattern, each bound to one step.
    void OnClick1() { press(Step01()); }
    void OnClickPatientButton() { press(Step02()); }
    void OnClick2() { press(Step03()); }
    void OnHeartGameOKButton() { press(Step05()); }
    void OnClick3() { press(Step06()); }
    void OnClickInkHoleButton() { press(Step07()); }
    void OnInkOKButton() { press(Step08()); }
    void OnClick4() { press(Step09()); }
    void OnPrintCompleteOkButton();
    // Goes through run and not press, because no button of the manual starts this step: it follows
    // the fitting of the third heart part and leads to the heart's OK button, which starts Step05.
    void Heart3PartGameEnd() { run(Step04()); }
    void TempStart() { run(Step09()); }
    Routine Step04();

private:
    void start() override;
    void press(Routine step);
    void narration(const String& key);
    float narrationLength() const;
    // At the time-out the buttons of stages not yet reached go off too, such as Stage_2 and the
    // patient button when only the first stage was pressed.
    void stopButtons();
    // The steps run in the order of their numbers: stage 1, the patient, stage 2, the whole heart,
    // its OK, stage 3, the ink inlet, its OK, stage 4, and the ending. A new step has to keep its
    // place in this chain, since each one brings up the control that starts the next.
    Routine Step01();
    Routine Step02();
    Routine Step03();
    Routine Step05();
    Routine Step06();
    Routine Step07();
    Routine Step08();
    Routine Step09();
    Routine Step10();

    Ref<Button> PrinterInkHoleButton;
    Ref<ScannerObject> PrinterInkHoleEff;
    Ref<Animator> printer_NozzleAnimator;
    Ref<scenario::GameTimer> GameTimer;
    // The manual can end by the last OK button or by the time-out, and must do so once. With the
    // time run out after stage 1, the ending adds 50 points; a second run would add them again.
    bool ended_ = false;

    VQ_EXPOSE(c000300030_GameUI, GotoGroupKey, arm, AudioObject1, AudioObject2, CheckObjects, UIListButtons,
              Patient_info, Ink_info, LinkOkButton, Arrow_info, Arrow_Button, Patient_Button, Heart_Match,
              Heart_Rotation, Holo_Stage, Holo_Effect, Heart3PartsGameSet, HeartOkButton, PrintCompleteOkButton,
              PrinterInkHole, Ink_Line, Printer_Heart, Printer_Nozzle, OnClick1, OnClickPatientButton, OnClick2,
              OnHeartGameOKButton, OnClick3, OnClickInkHoleButton, OnInkOKButton, OnClick4, OnPrintCompleteOkButton)
};

// Chapter frames.

class c000300030_SceneFrame_SP01_1_0_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<UiPanel> InfoUI_small;
    Ref<Node> InfoUI;
    Ref<c000300030_Docking> DockingUI;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_1_0_1, OrgTrans, InfoUI_small, InfoUI, DockingUI)
};

// The pupil picks an avatar and confirms it; the third picture leaves 3 in contantData.AvatarID,
// so the numbers count from 1.
class c000300030_SceneFrame_SP01_1_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> AvatarTrans;
    Ref<UiSelectAvatar> AvatarList;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_1_1, OrgTrans, AvatarTrans, AvatarList)
};

// Product cards, a quiz and then the alarm. A card pays 30 when opened and two of the three are
// enough to go on, and the right answer pays 50: 30 + 30 + 50 = 110 points at the end of the
// chapter.
class c000300030_SceneFrame_SP01_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> InfoTrans;
    Ref<Comm_info> CommInfo;
    Ref<UiEmergencyCurtainScreen> EmergencyCurtain;
    // Written with its namespace for the same reason as the GameTimer members: the field takes the
    // type's name.
    Ref<scenario::CameraShake> CameraShake;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_2_1, OrgTrans, QuizTrans, InfoTrans, CommInfo, EmergencyCurtain, CameraShake,
              QuizBGM, Quiz)
};

class c000300030_SceneFrame_SP01_2_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizRTrans;
    // Held as a plain UiWorldPanel here, while the frame of SP01_3_2 holds a field of this name as
    // c000300030_PartsR and so reaches that class's own members.
    Ref<UiWorldPanel> PartsR;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_2_2, OrgTrans, QuizRTrans, PartsR)
};

class c000300030_SceneFrame_SP01_3_1 : public ChapterFrame {
public:
    Ref<c000300030_PartGame> Parts;
    // The task's panel stays up during the whole search, so the notes left by the found parts must
    // not cover it.
    Ref<UiWorldPanel> PartUI;
    Ref<Node> GameClear;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_3_1, Parts, PartUI, GameClear)
};

// The longest chain of presses outside the printing: the three part buttons, the work button, the
// quiz, then the analyse button, which brings up the info picture. The chapter takes the score
// from 230 to 330.
class c000300030_SceneFrame_SP01_3_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> QuizRTrans;
    Ref<c000300030_PartsL> PartsL;
    Ref<c000300030_PartsR> PartsR;
    Ref<UIOneButton> WorkButton;
    Ref<UIOneButton> AnalyseButton;
    Ref<Node> ScanEffect;
    Ref<UiWorldPanel> Info;
    Ref<UiEmergencyCurtainScreen> EmergencyCurtain;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_3_2, OrgTrans, QuizTrans, QuizRTrans, PartsL, PartsR, WorkButton,
              AnalyseButton, ScanEffect, Info, EmergencyCurtain, QuizBGM, Quiz)
};

// The heart printing. Played through in time, the manual adds its 250 points to the 330 brought
// along, which makes 580.
class c000300030_SceneFrame_SP01_4_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizRTrans;
    Ref<Node> GamePosTrans;
    Ref<Node> GameSet;
    Ref<c000300030_GameUI> GameUI;
    Ref<Node> MClear;
    Ref<UiWorldPanel> HeartMove_Info;
    Ref<Node> HeartPrint;
    Ref<Node> RobotHold;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_4_1, OrgTrans, QuizRTrans, GamePosTrans, GameSet, GameUI, MClear,
              HeartMove_Info, HeartPrint, RobotHold)
};

// One question answered with O or X, hence another quiz type than in the earlier chapters. The
// right answer, O, adds the last 50 points: 580 + 50 = 630, the total shown at the end.
class c000300030_SceneFrame_SP01_4_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> QuizBGM;
    Ref<UIQuizOX_button> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300030_SceneFrame_SP01_4_2, OrgTrans, QuizTrans, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300030
