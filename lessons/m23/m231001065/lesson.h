/*
 * Declares the cooking lesson's flow and the panels that present it. Logic owns a state machine
 * that begins at TITLE, and changeState is the free function through which the lesson's states are
 * switched. The tracking handler supplies the step out of the marker state, while UI_Detail and
 * UI_DetailDescriptions work on pages addressed by the same index. UIObject holds the scene
 * references together with the running state of the two missions: quiz counts and completion flags
 * per dish, plus the frying and baking progress that other code reads through const accessors.
 */
#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001065 {

using grade3_kit::Singleton;
using FCSoundManager = grade3_kit::SoundManager;

// The machine is typed on this enum, and being scoped it never converts silently to or from an
// integer. Code that needs a stage has to name it, as start() does with TITLE.
enum class ContentStates { TITLE, MARKER, START, QUIZ, SELECT, STAKE_CUT, STAKE_FRI, BREAD_MIX, BREAD_OVEN, BREAD_CUT };

/// The names of the lesson's clips.
struct AudioClips {
    // Clips are identified by plain text, so the compiler can't tell a mistyped name from a good
    // one. Keeping each string in one place means a renamed clip is changed here and nowhere else
    // that uses the constant.
    static constexpr const char* INTRO = "Sound_01_18_INTRO_01";
    static constexpr const char* MAIN_INTRO = "Sound_02_18_MAIN_1_intro";
    static constexpr const char* BELL = "Sound_90_Bell";
    static constexpr const char* BUTTON_CLICK = "Sound_90_Button_Click";
    static constexpr const char* CLOSE_OVEN = "Sound_90_CloseOven";
    static constexpr const char* CUTTING_APPLE = "Sound_90_CuttingApple";
    static constexpr const char* CUTTING_BREAD = "Sound_90_CuttingBread";
    static constexpr const char* CUTTING_MEAT = "Sound_90_CuttingMeat";
    static constexpr const char* EGG_BREAK = "Sound_90_EggBreak";
    static constexpr const char* MIXING_MILK = "Sound_90_MixingMilk";
    static constexpr const char* OPEN_OVEN = "Sound_90_OpenOven";
    static constexpr const char* SUGAR_POWDER = "Sound_90_SugarPowder";
    static constexpr const char* TOASTER = "Sound_90_Toaster";
};

// Declared ahead because Logic holds a Ref to it before the class is defined. It shares its name
// with its base, so the base has to be written with the grade3_kit qualifier; unqualified, the
// name would mean this class.
class ImageTrackHandler;

/// Builds the lesson's machine when the scene starts, and holds the two cameras.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    bool _isAR = false;
    Ref<Camera> arCamera, gameCamera;
    Ref<ImageTrackHandler> imageTrackHandler;

    // Empty until start() has run, so a caller that may run earlier has to check the pointer. The
    // result is a shared handle to the same machine, not a second one.
    virtual Shared<Machine> StateMachine() const { return stateMachine; }
    /// Logs the two catalogue markers, and does nothing else.
    void CallExit();

private:
    // Each run makes a new machine at TITLE, and a handle taken before that would still refer to
    // the old one.
    void start() override { stateMachine = Machine::create(ContentStates::TITLE); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, _isAR, arCamera, gameCamera, imageTrackHandler, CallExit)
};

void changeState(ContentStates state);

/// Opens the lesson at the first card seen while the marker state waits for one.
class ImageTrackHandler : public grade3_kit::ImageTrackHandler {
protected:
    bool OnTracked(Ref<PictureTargetController> controller) override;

private:
    VQ_EXPOSE(ImageTrackHandler)
};

class UI_Title : public Component {
private:
    void wake() override;

    Ref<Button> btn_start;

    VQ_EXPOSE(UI_Title, btn_start)
};

/// The exit's question; `UIObject` wires its buttons.
class UI_ExitPanel : public Component {
private:
    Ref<Button> btn_yes, btn_no;

    VQ_EXPOSE(UI_ExitPanel, btn_yes, btn_no)
};

/// Steps through the detail pages; it opens on the first each time it is shown.
class UI_Detail : public Component {
public:
    void OnIndexChange();
    void OnNextPage();
    void OnPrePage();
    // Hides the node and leaves index alone; going back to the first page belongs to the next
    // showing, not to closing.
    void OnClose() { node().hide(); }
    void OnDetail();

private:
    void wake() override;
    // Runs at every showing, unlike wake(), which makes it the place for the return to the first
    // page.
    void onEnable() override;

    Ref<Button> btn_next, btn_pre, btn_detail, btn_close;
    List<Ref<Node>> detailList;
    // Zero-based position in detailList. With three pages the valid values are 0 to 2, and an
    // empty list has no valid value at all, not even the initial 0.
    int index = 0;

    VQ_EXPOSE(UI_Detail, btn_next, btn_pre, btn_detail, btn_close, detailList, OnNextPage, OnPrePage, OnClose, OnDetail)
};

/// One description panel per detail page.
class UI_DetailDescriptions : public Component {
public:
    void OnDetailPanel(int index);
    void InitPanels();

private:
    void wake() override;

    Ref<Button> btn_comfirm;
    // The order has to follow UI_Detail's detailList, since a page and its description are matched
    // by position: index 2 means the third entry in both.
    List<Ref<Node>> _panels;

    VQ_EXPOSE(UI_DetailDescriptions, btn_comfirm, _panels, OnDetailPanel, InitPanels)
};

/// The switchboard: every panel, button and kitchen object of the lesson, the quiz, the two missions, the counts and
/// the results.
class UIObject : public Singleton<UIObject> {
public:
    Ref<Button> btn_capture, btn_close, btn_previous;
    Ref<Node> UI_missionCounter, ui_notificationPanel;
    Ref<UI_Title> ui_title;
    Ref<UI_ExitPanel> ui_exitPanel;
    Ref<Node> _missionTop, Models;
    Ref<Node> UI_Start1, UI_Start2, UI_MissionStart, UI_MissionSelect;
    Ref<Node> UI_Quiz1, UI_Quiz1_OK, UI_Quiz1_Fail, UI_Quiz2, UI_Quiz2_OK, UI_Quiz2_Fail, UI_Quiz3, UI_Quiz3_OK,
        UI_Quiz3_Fail;
    Ref<UI_DetailDescriptions> UI_detail_descriptions;
    Ref<Button> Btn_Stake_Cut, Btn_Stake_Solt, Btn_Stake_Butter, Btn_Stake_Fri;
    Ref<Button> Btn_Flour_Drop, Btn_Yeast_Drop, Btn_Water_Drop, Btn_Flour_Mix, Btn_Flour_Ferment, Btn_Baking,
        Btn_Bread_Cut;
    Ref<Node> UI_BreadQuiz1, UI_BreadQuiz1_OK, UI_BreadQuiz1_Fail, UI_BreadQuiz2, UI_BreadQuiz2_OK, UI_BreadQuiz2_Fail,
        UI_BreadQuiz3, UI_BreadQuiz3_OK, UI_BreadQuiz3_Fail, UI_BreadQuiz4, UI_BreadQuiz4_OK, UI_BreadQuiz4_Fail;
    Ref<Node> UI_MeatQuiz1, UI_MeatQuiz1_OK, UI_MeatQuiz1_Fail, UI_MeatQuiz2, UI_MeatQuiz2_OK, UI_MeatQuiz2_Fail,
        UI_MeatQuiz3, UI_MeatQuiz3_OK, UI_MeatQuiz3_Fail, UI_MeatQuiz4, UI_MeatQuiz4_OK, UI_MeatQuiz4_Fail;
    Ref<Node> UI_QuizResult, UI_MissionResult, UI_MissionResultDetail;
    Ref<Text> Txt_PhysicalCount, Txt_ChemicalCount;

    // The kitchen.
    Ref<Node> Obj_Butter, Obj_Meat_Fri;
    Ref<Particles> Obj_Meat_Fri_Paticle;
    Ref<Renderer> Obj_Meat_Fri_Ani;
    Ref<Animator> Obj_Flour_Drop;
    Ref<Particles> Obj_Flour_Particle;
    Ref<Node> Obj_Flour_Anim, Obj_Solt, Obj_Meat_Solt;
    Ref<ClipPlayer> Obj_Water_Cup;
    Ref<Particles> Obj_Water_Cup_Particle;
    Ref<Node> Obj_Bowl_Water, Obj_Water_Flour, Obj_Yeast, Obj_Yeast_Full;
    Ref<Particles> Obj_Yest_Effect;
    Ref<Node> Obj_Mix, Obj_Mix_Spoon, Obj_Ferment, Obj_Oven_Bread;
    Ref<Renderer> Obj_Bread_Baking;
    Ref<Node> Obj_Bread_Knife, Obj_Bread_0, Obj_Bread_1, Obj_Meat_Knife, Obj_Meat;

    Ref<Node> Obj_Txt_P, Obj_Txt_C;
    Ref<Node> UI_Exit;
    Ref<Button> Btn_Exit_Yes, Btn_Exit_No;

    void ResetCount();
    // The callback may be left out, so the code behind both setters has to cope with an empty one.
    void Set_PhysicalCount(int cnt, Callback<> callback = {});
    void Set_ChemicalCount(int cnt, Callback<> callback = {});
    void Set_QuizResult(bool isBread);
    void Set_MissionResult();
    void ReStartMission();

    void Star_FlourDrop();
    void Start_Yeast();
    void Start_WaterCup();
    void Start_FlourMix();
    void Start_Ferment();
    void Start_Baking();
    void Start_BreadCut();
    void Start_MeatCut();
    void Start_Solt();
    void Start_Butter();
    void Start_MeatFri();
    // A replayed mission looks untouched only if whatever the Start_ methods show, hide or move is
    // put back, so a new cooking step needs its objects considered here as well.
    void ResetAnimation();

    /// The cooking shown so far, from 0 to just over 1.
    float frying() const { return friValue; }
    // As the value can end slightly above 1, a reader that needs a strict fraction should clamp
    // it, and a test for completion should use "at least 1" rather than equality.
    float baking() const { return bakingValue; }

private:
    enum class Change { Physical, Chemical };
    // Ties one question's three nodes to the kind of change it teaches, for example UI_BreadQuiz1
    // with UI_BreadQuiz1_OK and UI_BreadQuiz1_Fail.
    struct Question {
        Ref<Node> panel, ok, fail;
        Change kind;
    };

    void wake() override;
    void physicsStep() override;

    void bindQuiz();
    /// In the order in which they are bound.
    List<Ref<Button>> stepButtons() const;
    void bindSteps();
    /// The question's panel asks; either feedback counts the change's kind and then runs `next`.
    void bindQuestion(const Question& question, bool isBread, Callback<> next);
    void showCount(Change kind, int cnt, Callback<> callback);
    void Btn_MissionResultConfirm();
    static void rewind(const Ref<ClipPlayer>& player, const String& clip);
    static void settle(const Ref<Node>& animated);

    bool isStartMeatFriAnimation = false;
    float friValue = 0;
    bool isStartOvenAnimation = false;
    float bakingValue = 0;
    // Split by kind and by dish, so that one dish's result doesn't mix with the other's. Wrong
    // answers count too: four bread questions, three physical and one chemical, give 3 and 1
    // however they were answered.
    int pCount_Meat = 0, pCount_Bread = 0, cCount_Meat = 0, cCount_Bread = 0;
    bool isMeatComplete = false, isBreadComplete = false;

    // Members are listed by name, so renaming or removing one means editing this list too. The
    // counts, flags and progress values are left out because they are run-time state.
    VQ_EXPOSE(UIObject, btn_capture, btn_close, btn_previous, UI_missionCounter, ui_notificationPanel, ui_title,
              ui_exitPanel, _missionTop, Models, UI_Start1, UI_Start2, UI_MissionStart, UI_MissionSelect, UI_Quiz1,
              UI_Quiz1_OK, UI_Quiz1_Fail, UI_Quiz2, UI_Quiz2_OK, UI_Quiz2_Fail, UI_Quiz3, UI_Quiz3_OK, UI_Quiz3_Fail,
              UI_detail_descriptions, Btn_Stake_Cut, Btn_Stake_Solt, Btn_Stake_Butter, Btn_Stake_Fri, Btn_Flour_Drop,
              Btn_Yeast_Drop, Btn_Water_Drop, Btn_Flour_Mix, Btn_Flour_Ferment, Btn_Baking, Btn_Bread_Cut,
              UI_BreadQuiz1, UI_BreadQuiz1_OK, UI_BreadQuiz1_Fail, UI_BreadQuiz2, UI_BreadQuiz2_OK, UI_BreadQuiz2_Fail,
              UI_BreadQuiz3, UI_BreadQuiz3_OK, UI_BreadQuiz3_Fail, UI_BreadQuiz4, UI_BreadQuiz4_OK, UI_BreadQuiz4_Fail,
              UI_MeatQuiz1, UI_MeatQuiz1_OK, UI_MeatQuiz1_Fail, UI_MeatQuiz2, UI_MeatQuiz2_OK, UI_MeatQuiz2_Fail,
              UI_MeatQuiz3, UI_MeatQuiz3_OK, UI_MeatQuiz3_Fail, UI_MeatQuiz4, UI_MeatQuiz4_OK, UI_MeatQuiz4_Fail,
              UI_QuizResult, UI_MissionResult, UI_MissionResultDetail, Txt_PhysicalCount, Txt_ChemicalCount, Obj_Butter,
              Obj_Meat_Fri, Obj_Meat_Fri_Paticle, Obj_Meat_Fri_Ani, Obj_Flour_Drop, Obj_Flour_Particle, Obj_Flour_Anim,
              Obj_Solt, Obj_Meat_Solt, Obj_Water_Cup, Obj_Water_Cup_Particle, Obj_Bowl_Water, Obj_Water_Flour,
              Obj_Yeast, Obj_Yeast_Full, Obj_Yest_Effect, Obj_Mix, Obj_Mix_Spoon, Obj_Ferment, Obj_Oven_Bread,
              Obj_Bread_Baking, Obj_Bread_Knife, Obj_Bread_0, Obj_Bread_1, Obj_Meat_Knife, Obj_Meat, Obj_Txt_P,
              Obj_Txt_C, UI_Exit, Btn_Exit_Yes, Btn_Exit_No)
};

}  // namespace vq::app::m231001065
