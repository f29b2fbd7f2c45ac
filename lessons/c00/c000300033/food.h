/*
 * Declares the pieces of the future-food lesson: two cell panels and three hands-on games, plus
 * the chapter frames that hold them by Ref. Taps reach a game through its OnClick handlers, and
 * the longer sequences are written as routines. The cell game and the cricket game each hold a
 * panel with its own count, which moves on through OnCell or OnCricket. Progress lives in plain
 * counters and step numbers inside the components, so the order of the taps matters. The games
 * also take calls from outside through IUnitOrder, and the ice cream through IGameTimer as well.
 */
#pragma once

#include "frameworks/scenario/widgets.h"

/// The future-food chef: a board of tomorrow's foods, cultured meat grown from picked cells, crickets caught for a
/// burger, an olive-oil ice cream frozen with liquid nitrogen, and the licence at the end.
namespace vq::app::c000300033 {

using namespace scenario;

// lesson_test loads the scene of LF02_Chapter3_1 and then waits for the name LF02_3_1, so the
// value and the scene differ by the word Chapter.
enum class EScene {
    LF02_Chapter1_0,
    LF02_Chapter1_1,
    LF02_Chapter2_1,
    LF02_Chapter3_1,
    LF02_Chapter4_1,
    LF02_Chapter4_2,
    LF02_Chapter4_3,
    LF02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

// Declared ahead because the cell game holds a Ref to this panel, whose definition comes after it.
class c000300033_MeatCell_info1_LF02_3_1;

/// Picking cells: five cow, then two salmon, then three chicken cells; pig cells are always wrong. Then the
/// incubator runs.
class c000300033_SyntheticMeat_LF02_3 : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    List<Ref<Node>> Cow;
    List<Ref<Node>> Salmon;
    List<Ref<Node>> Chicken;
    List<Ref<Node>> Pig;
    Ref<Node> Incubator;
    Ref<c000300033_MeatCell_info1_LF02_3_1> MeatCell_info1;
    Ref<AudioSource> AudioObject;
    List<Shared<AudioClip>> Clips;
    // One counter for each kind that can be picked rightly; pigs have none. A full round ends at 5
    // cow, 2 salmon and 3 chicken, ten cells in all.
    int cowScore = 0;
    int chickenScore = 0;
    int salmonScore = 0;
    int step = 1;

    void InitOrder() override;
    // Lets the caller start the incubator through IUnitOrder; the call itself changes neither step
    // nor the counters.
    void ReOrder1() override { run(StartGame_Incubator()); }
    void ReOrder2() override { notImplemented("c000300033_SyntheticMeat_LF02_3.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300033_SyntheticMeat_LF02_3.ReOrder3"); }
    // A pick counts only in its group's turn. With no cow cell picked yet, a tap on Salmon_1
    // leaves its mark hidden and the score at 250.
    void OnClickCow(int i);
    void OnClickSalmon(int i);
    void OnClickChicken(int i);
    // The index is dropped, since every pig cell gets the same answer whatever the step.
    void OnClickPig(int) { Wrong(); }
    void SetEffParticleAndButton();
    void ShowEffAndButton(bool b);
    void ShowObject(const List<Ref<Node>>& objects, bool b);
    void Wrong();

private:
    /// One cell group: its cells, highlights, picked marks and buttons.
    struct Group {
        // pick gets a single index for the whole group, so entry i of each list has to belong to
        // the same cell.
        List<Ref<Node>> eff;
        List<Ref<Node>> selected;
        List<Ref<Button>> buttons;
    };

    void start() override;
    void showGroup(Group& group, bool b);
    // groupScore is a reference so that one method can serve cowScore, salmonScore and
    // chickenScore; of carries the group's own number, as the groups differ in size.
    bool pick(Group& group, int i, int& groupScore, int of);
    float play(int clip);
    Routine StartGame_Cow();
    Routine StartGame_Next(int clip);
    Routine StartGame_End();
    Routine StartGame_Incubator();

    Group cow, salmon, chicken, pig;

    // The macro takes the members by name, so a renamed field or handler must be renamed here too.
    // The counters and step are not in the list.
    VQ_EXPOSE(c000300033_SyntheticMeat_LF02_3, GotoGroupKey1, GotoGroupKey2, Cow, Salmon, Chicken, Pig, Incubator,
              MeatCell_info1, AudioObject, Clips, OnClickCow, OnClickSalmon, OnClickChicken, OnClickPig)
};

/// The icons of the cells collected, lit in the order of the picks.
class c000300033_MeatCell_info1_LF02_3_1 : public UiWorldPanel {
public:
    // OnCell is not told which animal was picked, so the list has to follow the order of the game:
    // entries 0 to 4 for cow, 5 and 6 for salmon, 7 to 9 for chicken.
    List<Ref<Node>> cells;
    int score = 0;

    void OnCell();

private:
    VQ_EXPOSE(c000300033_MeatCell_info1_LF02_3_1, cells)
};

/// The collected cells, taken off group by group into the incubator.
class c000300033_MeatCell_info2_LF02_3_1 : public UiWorldPanel {
public:
    String GotoGroupKey1;
    List<Ref<Node>> cells_cow;
    List<Ref<Node>> cells_salmon;
    List<Ref<Node>> cells_chicken;
    // Counts cells, not groups: putting in the cows brings it to 5 at once.
    int score = 0;

    void OnClick_Cow() { take(0, cells_cow); }
    void OnClick_Salmon() { take(1, cells_salmon); }
    void OnClick_Chicken() { take(2, cells_chicken); }
    void Finished();

private:
    // group is the index into taken, so it must stay within 0 to 2, and each handler has to pair
    // it with the list of the same animal.
    void take(int group, const List<Ref<Node>>& cells);

    // Makes a group count once: a second press on the cows leaves score at 5. The panel stays up
    // after cow and salmon, as the chicken cells are still to go.
    bool taken[3] = {false, false, false};

    VQ_EXPOSE(c000300033_MeatCell_info2_LF02_3_1, GotoGroupKey1, cells_cow, cells_salmon, cells_chicken, OnClick_Cow,
              OnClick_Salmon, OnClick_Chicken)
};

/// One cricket: it rests a random while, then hops a random way; a catch shrinks it away.
class c000300033_Cricket : public Component {
public:
    // These three are not in the VQ_EXPOSE list; the setters below fill them from code and store
    // what they get without a check.
    Ref<Button> button;
    Ref<Animator> animator;
    Ref<RigidBody> rigidbody;

    void Init();
    void Capture();
    void SetCricketAnimator(Ref<Animator> a) { animator = a; }
    void SetCricketButton(Ref<Button> b) { button = b; }
    void SetCricketRigidbody(Ref<RigidBody> r) { rigidbody = r; }
    // Starts out false, so a new cricket does not count as resting until the flag is set.
    bool resting() const { return updateFlag; }

private:
    void wake() override;
    void physicsStep() override;
    void onDisable() override;
    Routine hop();
    Routine shrink();
    float SetJumpDirction();
    float SetJumpDistence();
    float SetIdleTime();

    float idleTime = 0;
    float jumpDirection = 0;
    Quat jumpQuaternion;
    Vec3 forceVector3;
    float jumpTime = 0;
    bool updateFlag = false;

    VQ_EXPOSE(c000300033_Cricket)
};

/// The counter of caught crickets.
class c000300033_Cricket_info : public UiWorldPanel {
public:
    List<Ref<Node>> Crickets;
    int score = 0;

    void OnCricket();

private:
    VQ_EXPOSE(c000300033_Cricket_info, Crickets)
};

/// The cricket game: five catches move the lesson on.
class c000300033_CricketSet : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    List<Ref<Node>> CricketSets;
    Ref<c000300033_Cricket_info> CricketInfo;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> Clips;
    int score = 0;

    // lesson_test lets one step pass after building the set before it calls this.
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300033_CricketSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300033_CricketSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300033_CricketSet.ReOrder3"); }
    // i counts from 0, so Cricket_1 sends 0. A caught cricket can still be tapped during the 0.3 s
    // it shrinks, and that tap must not count: two taps on Cricket_1 leave the panel's score at 1
    // and the second icon dark.
    void OnClick(int i);

private:
    void wake() override;
    void SetCricket();
    void SetButtons(bool b, bool finished);

    List<Ref<c000300033_Cricket>> cricketScriptList;

    VQ_EXPOSE(c000300033_CricketSet, GotoGroupKey1, CricketSets, CricketInfo, AudioObject1, Clips, OnClick)
};

/// Olive-oil ice cream: pour, mix at two levels, take out the mix, and freeze it with liquid nitrogen.
class c000300033_IcecreamSet : public Component, public IGameTimer, public IUnitOrder {
public:
    String GotoGroupKey1;
    Ref<Node> OliveOil;
    Ref<ScannerObject> OliveOilEff1;
    Ref<Button> OliveOilButton;
    Ref<Node> Mixer;
    Ref<Node> MixerUI;
    Ref<Button> MixerUI_ButtonLevel1;
    Shared<Texture> MixerUI_ButtonLevel1_off;
    Shared<Texture> MixerUI_ButtonLevel1_on;
    Ref<Button> MixerUI_ButtonLevel2;
    Shared<Texture> MixerUI_ButtonLevel2_off;
    Shared<Texture> MixerUI_ButtonLevel2_on;
    Ref<Button> MixerButton;
    List<Ref<ScannerObject>> MixerEffs;
    Ref<Node> Icecream;
    Ref<Node> Effect;
    Ref<Node> IcecreamUI;
    Ref<Button> IcecreamUI_Button;
    Shared<Texture> IcecreamUI_Button_off;
    Shared<Texture> IcecreamUI_Button_on;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Ref<AudioResourceManager> Arm;
    int step = 0;

    // The play runs through these five handlers in the order they are declared: bottle, level 1,
    // level 2, mixer jar, spray.
    void OnClickOliveOil();
    void OnClickMixerLevel1();
    void OnClickMixerLevel2();
    void OnClickMixer();
    void OnClickIcecream();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    // The timer running out takes the same way as a direct call of StopGame.
    void GameTimeEnd() override { StopGame(); }
    void InitOrder() override { notImplemented("c000300033_IcecreamSet.InitOrder"); }
    void ReOrder1() override { notImplemented("c000300033_IcecreamSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300033_IcecreamSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300033_IcecreamSet.ReOrder3"); }
    void OliveOilButtonOn(bool b);
    void MixButtonOn(bool b);
    void StopGame();

private:
    void start() override;
    // There are six routines for five taps, so a routine's number is not simply the number of a
    // tap.
    Routine Step1_run();
    Routine Step2_run();
    Routine Step3_run();
    Routine Step4_run();
    Routine Step5_run();
    Routine Step6_run();
    // The name is taken by value because a routine can outlive the call that starts it, and a
    // reference to a temporary would then dangle. sound returns no routine and can take a
    // reference.
    Routine narrate(String name);
    void sound(const String& name);

    // The type is written with its namespace because the field bears the same name and would
    // otherwise hide it within the class.
    Ref<scenario::GameTimer> GameTimer;
    bool stopped = false;

    VQ_EXPOSE(c000300033_IcecreamSet, GotoGroupKey1, OliveOil, OliveOilEff1, OliveOilButton, Mixer, MixerUI,
              MixerUI_ButtonLevel1, MixerUI_ButtonLevel1_off, MixerUI_ButtonLevel1_on, MixerUI_ButtonLevel2,
              MixerUI_ButtonLevel2_off, MixerUI_ButtonLevel2_on, MixerButton, MixerEffs, Icecream, Effect, IcecreamUI,
              IcecreamUI_Button, IcecreamUI_Button_off, IcecreamUI_Button_on, AudioObject1, AudioObject2, Arm,
              OnClickOliveOil, OnClickMixerLevel1, OnClickMixerLevel2, OnClickMixer, OnClickIcecream)
};

// Chapter frames.

class c000300033_SceneFrame_LF02_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Comm_info> Foods_info;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    // Four foods at 50 points each give 200, and the right quiz answer brings 250 before LF02_3_1
    // loads.
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300033_SceneFrame_LF02_2_1, OrgTrans, QuizTrans, Foods_info, QuizBGM, Quiz)
};

class c000300033_SceneFrame_LF02_3_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300033_SyntheticMeat_LF02_3> SyntheticMeat;
    Ref<c000300033_MeatCell_info1_LF02_3_1> MeatCell_info1;
    Ref<c000300033_MeatCell_info2_LF02_3_1> MeatCell_info2;
    Ref<UiWorldPanel> CellCulture;
    Ref<UiWorldPanel> CellMeat;
    Ref<Node> SyntheticMeatClear;
    Ref<Node> QuizBGM;
    Ref<UIQuizOX_button> Quiz;
    Ref<Node> QuizClear;

    // The picked cells bring the score from 250 to 400. The three groups then go in, and the O/X
    // quiz adds 50 for 450.
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300033_SceneFrame_LF02_3_1, OrgTrans, QuizTrans, SyntheticMeat, MeatCell_info1, MeatCell_info2,
              CellCulture, CellMeat, SyntheticMeatClear, QuizBGM, Quiz, QuizClear)
};

class c000300033_SceneFrame_LF02_4_1 : public ChapterFrame {
public:
    Ref<UiWorldPanel> FutureFood;

    // No quiz belongs to this chapter: its mission caption must not name one, and the score stays
    // at 450.
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300033_SceneFrame_LF02_4_1, FutureFood)
};

class c000300033_SceneFrame_LF02_4_2 : public ChapterFrame {
public:
    Ref<c000300033_CricketSet> CrickeSet;
    Ref<UiWorldPanel> CricketUI;
    Ref<UIOneButton> OkNext;
    Ref<Node> CricketClear;
    Ref<Node> EmergencyBGM;

    // The fifth catch is followed by the OkNext button, and the next chapter begins with the score
    // at 550.
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300033_SceneFrame_LF02_4_2, CrickeSet, CricketUI, OkNext, CricketClear, EmergencyBGM)
};

class c000300033_SceneFrame_LF02_4_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> PopupTrans;
    Ref<UiWorldPanel> CricketBurger;
    Ref<UiWorldPanel> OliveIcecreamUI;
    Ref<Node> IcecreamSet;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    // The ice cream is made first and the quiz follows its panel; together they take the score
    // from 550 to 700, the total at the end of the lesson.
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300033_SceneFrame_LF02_4_3, OrgTrans, QuizTrans, PopupTrans, CricketBurger, OliveIcecreamUI,
              IcecreamSet, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300033
