#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001066 {

using grade3_kit::Singleton;
using grade3_kit::SoundManager;

enum class ContentStates {
    MAIN_1_01,
    MAIN_1_02,
    H2O_1_01,
    H2O_1_02,
    H2O_1_03,
    H2O_1_04,
    H2O_1_05,
    H2O_1_06,
    H2O_1_07,
    NH3_1_01,
    NH3_1_02,
    NH3_1_03,
    NH3_1_04,
    NH3_1_05,
    NH3_1_06,
    NH3_1_07,
};

/// Builds the lesson's machine, and counts the molecules that the cards made in the current gathering.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    Ref<Node> imageTargets;
    String curState;
    int _MoleHCout = 0, _MoleOCout = 0, _MoleNCout = 0;

    virtual Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void start() override { stateMachine = Machine::create(ContentStates::MAIN_1_01); }
    void update() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, imageTargets, curState)
};

void changeState(ContentStates state);

/// Turns each card seen during a gathering into a molecule model of its element, three at most, and shows, hides and
/// destroys them for the result.
class MarkerControl : public Singleton<MarkerControl> {
public:
    enum class MissionType { H20 = 0, NH3 = 1 };

    Ref<TrackingSession> imageTrackerBehaviour;

    void UpdateFrame();
    void ReturnOnLost(const String& name);
    void CheckMarker();
    void RunMakerTracking(int type);
    void StopMakerTracking();
    /// At most as many as there are.
    void ShowMole_H2(int cnt);
    void ShowMole_O2(int cnt);
    void ShowMole_N2(int cnt);
    void HideMole_H2();
    void HideMole_O2();
    void HideMole_N2();
    void HideMole_All();
    void DestroyMoleCloneObject();

    int modelCount(char element) const { return clonesOf(element).size(); }

private:
    struct Element {
        char letter;
        const char* card;
        int Logic::* count;
        bool MarkerControl::* flag;
        Vec3 MarkerControl::* place;
        List<Ref<Node>> MarkerControl::* clones;
        int refusedIn;  ///< mission type, or -1
        float step;
        Vec3 euler;
    };
    static const Element elements[3];
    static const Element* elementOf(StringView card);

    void wake() override;
    void accept(const Element& element);
    void refuse(const Element& element);
    void show(char element, int cnt);
    void hide(char element);
    const List<Ref<Node>>& clonesOf(char element) const;
    void resetPlaces();

    bool isRun = false;
    bool isMarkerTrack_H = false, isMarkerTrack_O = false, isMarkerTrack_N = false;
    Vec3 _createNPos, _createHPos, _createOPos;
    int currMissionType = -1;
    List<Ref<Node>> h2Clone, n2Clone, o2Clone;
    bool isTracked = false;

    VQ_EXPOSE(MarkerControl, imageTrackerBehaviour)
};

/// The atom groups that the cards fill, and the product and detail models.
class MoleculeModels : public Singleton<MoleculeModels> {
public:
    Ref<Node> atoms, molecules;

    Ref<Node> GetRoot() const { return _root; }
    void resetModels();
    void ShowResult(const String& moleName);
    void MoveToResultState(const String& name, bool flag);
    /// Lets the fingers drag the group's models, or not.
    void ToggleTouchEvent(const String& mole, bool flag);

private:
    void wake() override;

    Ref<Node> _root;

    VQ_EXPOSE(MoleculeModels)
};

/// Starts the reaction when a model of one group touches a model of another while the pupil gathers, and leads to the
/// result after the reaction's effect.
class HydrogenTrigger : public Component, public TriggerHandler {
public:
    static bool CheckH2O();
    static bool CheckH3N();

private:
    void start() override;
    void onTriggerEnter(Ref<Collider> other) override;

    Ref<Particles> effect;
    float effectSeconds = 1.5f;

    VQ_EXPOSE(HydrogenTrigger, effectSeconds)
};

/// The second reaction trigger: a white flash over the canvas when a model meets one of another group, and the result
/// when the atoms counted by the canvas make a whole molecule.
class MoleCuleTrigger : public Component, public TriggerHandler {
private:
    void start() override;
    void onTriggerEnter(Ref<Collider> other) override;

    Ref<Animator> animator;
    Map<String, String> relations{{"Oxygen", "H2O"}, {"Nitrogen", "NH3"}};

    VQ_EXPOSE(MoleCuleTrigger)
};

/// The panels that the states switch, the three buttons of every state, and the result display.
class UICanvas : public Singleton<UICanvas> {
public:
    Ref<Node> UI_Title, UI_ExperimentSelect, UI_NotificationPanel, UI_ExitPanel, UI_MoleCuleGeneration,
        UI_ExperimentResult, UI_DescriptionPanel_Details_01, UI_DescriptionPanel_Details_02, UI_MoleculeDetails,
        UI_MoleCuleCannotUse;
    Ref<Node> UI_Compose_Effect, UI_ChemicalReaction_Effect;
    Ref<Button> Btn_Close, Btn_Previous, Btn_ScreenCapture;
    bool isOpened = false;
    unsigned hydro_length = 0, mole_length = 0;
    Ref<Node> UI_MissionPanel;
    Ref<Text> UI_PanelLeft_Title, UI_PanelLeft_Count, UI_PanelRight_Title, UI_PanelRight_Count;
    List<Vec3> Pos_Default, Pos_Default_Sub, Pos_Center, Pos_Center_Sub;
    Ref<Node> UI_H2O_Fail, UI_NH3_Fail;

    void EnterFirstState(const String& mole);
    void MoleResult(const String& mole, const String& result);
    void ResetAllAtoms() { MoleculeModels::Instance()->resetModels(); }
    void ResetMoleculeModels();
    /// Whether the atoms gathered below the models' atoms make that molecule ("H2O" or "NH3").
    bool IsCorrect(const String& mole);

private:
    void wake() override;
    void start() override;
    void OnPrevious();

    VQ_EXPOSE(UICanvas, UI_Compose_Effect, UI_MissionPanel, UI_PanelLeft_Title, UI_PanelLeft_Count, UI_PanelRight_Title,
              UI_PanelRight_Count, UI_H2O_Fail, UI_NH3_Fail)
};

}  // namespace vq::app::m231001066
