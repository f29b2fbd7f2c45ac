#pragma once

// The heredity part of the lesson: a man's and a woman's genotypes of four facial traits set on their face models,
// and the baby whose traits are drawn from the chances that the parents give.
#include <array>
#include <optional>

#include "frameworks/grade3_kit/kit.h"
#include "frameworks/state_lesson/gestures.h"

namespace vq::app::m232001082 {

using grade3_kit::Singleton;
namespace m232001082_Canvas_UI_Extension = grade3_kit::Canvas_UI_Extension;

enum class m232001082_ContentStates : int32_t {
    INTRO,
    m232001082_RECOGNITION,
    MISSION_01_1,  ///< the man
    MISSION_01_2,  ///< the woman
    MISSION_01_3   ///< the baby
};

/// This part's machine logs nothing and runs on a runner of its own.
struct HeredityLog {
    static void write(const String&, const String&) {}
    static constexpr const char* runnerName = "m232001082_Kelt.StateMachine.Runner";
};

using HeredityMachine = state_machine::Quorra::StateMachine<m232001082_ContentStates, HeredityLog>;
using HeredityState = state_machine::Quorra::StateBase<m232001082_ContentStates, HeredityLog>;

/// Finds the marker objects, ensures the canvas and the models, and builds the machine on its first frame.
class m232001082_Logic : public Singleton<m232001082_Logic> {
public:
    Ref<Node> ImageTargets;

    virtual Shared<HeredityMachine> StateMachine() const { return stateMachine; }

private:
    void wake() override;
    void start() override;

    Shared<HeredityMachine> stateMachine;

    VQ_EXPOSE(m232001082_Logic, ImageTargets)
};

/// On a child of the marker's object: the first time the marker is tracked, the missions start.
class m232001082_setup : public Component {
private:
    void start() override;
    void update() override;

    Ref<PictureTargetController> controller;
    bool found = false;

    VQ_EXPOSE(m232001082_setup)
};

/// A line from its own object to `Loc1`, drawn by its line renderer.
class m232001082_Line1 : public Component {
public:
    Ref<Node> Loc1;

private:
    void update() override;

    VQ_EXPOSE(m232001082_Line1, Loc1)
};

// Traits and genotypes

enum class MODELTYPE : int32_t { Hairline, Dimple, DoubleEyelid, Earball, Blood };

namespace FACEMODEL {
inline constexpr const char* MAN = "Man";
inline constexpr const char* WOMAN = "Woman";
inline constexpr const char* BABY = "Baby";
}  // namespace FACEMODEL

struct FaceConstant {
    /// The whole per cent chance that a child of the two shows the dominant form: 25 for each of the four pairs of
    /// one letter from each parent that holds a capital.
    static int GetFace(const String& man, const String& woman);
};

/// The chances of the four ABO blood types for a child of two blood genotypes.
class BloodConstant {
public:
    struct Chances {
        int A = 0, B = 0, O = 0, AB = 0;
        bool operator==(const Chances&) const = default;
    };

    BloodConstant();
    /// The pair in the given order, else in the other; none when neither is stored.
    std::optional<Chances> GetBlood(const String& man, const String& woman) const;

    /// Each unordered pair of the six genotypes once.
    std::vector<std::pair<std::pair<String, String>, Chances>> bloodList;
};

class m232001082_Models;
class m232001082_ActiveModel;
class m232001082_UI_MissionPanel_Top;

/// Everything the lesson knows of one face trait, written once.
struct TraitRule {
    MODELTYPE type;
    const char* name;  ///< of the type, the variant group and, after "Group_", the toggle group
    char letter;       ///< the dominant allele's
    const char* arrow;
    String m232001082_Models::* father;
    String m232001082_Models::* mother;
    int m232001082_Models::* percent;
    bool m232001082_Models::* upper;
    const char* babyPanel;                 ///< below "NEWUI"
    std::array<const char*, 3> shownText;  ///< both parents double dominant, both with the dominant allele, else
    std::array<const char*, 3> tip;
    void (m232001082_ActiveModel::*glow)();
    void (m232001082_Models::*redraw)(const String&);
    const char* topGroup;  ///< "Group_Hairline" below the top mission panel's face groups
    const char* topValue;  ///< its value text
    Ref<Text> m232001082_UI_MissionPanel_Top::* manText;
    Ref<Text> m232001082_UI_MissionPanel_Top::* womanText;
    const char* principlePage;

    String dominant() const { return {letter, letter}; }
    String mixed() const { return {letter, static_cast<char>(letter + ('a' - 'A'))}; }
    String recessive() const {
        return {static_cast<char>(letter + ('a' - 'A')), static_cast<char>(letter + ('a' - 'A'))};
    }
};

/// In `MODELTYPE` order: hairline, dimples, double eyelids, earlobes.
const std::array<TraitRule, 4>& traitRules();
const TraitRule& traitRule(MODELTYPE type);

/// The lesson's trait model: the parents' genotypes, the chances, the face models and the baby's draw.
class m232001082_Models : public Singleton<m232001082_Models> {
public:
    List<Ref<Node>> faceModels;
    Ref<Node> activeModel;
    bool noti1 = true, noti2 = true, noti3 = true;
    bool hairUpper = true, dimpleUpper = true, doubleEyelidUpper = true, earBallUpper = true;
    int hairPercent = 0, dimplePercent = 0, doubleEyelidPercent = 0, earBallPercent = 0;
    int APercent = 0, BPercent = 0, OPercent = 0, ABPercent = 0;
    /// True: the face-trait mission; false: the blood types.
    bool isTrackMission_01 = false;
    bool mission1first = true, mission2first = true;
    String f_hair = "HH", f_dimple = "DD", f_doubleEyelid = "EE", f_earBall = "LL";
    String m_hair = "HH", m_dimple = "DD", m_doubleEyelid = "EE", m_earBall = "LL";

    /// Shows the model of that name alone; none, or an unknown name, hides them all. "Baby" in the face-trait
    /// mission draws its four traits.
    void Setm232001082_ActiveModel(const String& name = "");
    /// The same, drawing only that trait of the baby.
    void SetHair(const String& name);
    void SetDimple(const String& name);
    void SetDoubleEyelid(const String& name);
    void SetEarball(const String& name);
    /// Shows the genotype on the active model.
    void ChangeHairline(const String& genotype);
    void ChangeDimple(const String& genotype);
    void ChangeDoubleEyelid(const String& genotype);
    void ChangeEarball(const String& genotype);
    void Change(MODELTYPE type, const String& genotype);
    String Getm232001082_ActiveModelName() const;
    void InitValue();
    void ModelInIt();
    void SecondModelInit();
    void DisableFaceModels();
    Routine Co_ModelInit();

private:
    void wake() override;
    void update() override;
    /// Shows the model alone and tells whether it is the baby in the face-trait mission.
    bool showModel(const String& name);
    void draw(const TraitRule& trait);
    void drawAgain(const String& name, MODELTYPE type);

    VQ_EXPOSE(m232001082_Models, faceModels, activeModel, noti1, noti2, noti3, hairUpper, dimpleUpper,
              doubleEyelidUpper, earBallUpper, hairPercent, dimplePercent, doubleEyelidPercent, earBallPercent,
              APercent, BPercent, OPercent, ABPercent, isTrackMission_01, mission1first, mission2first, f_hair,
              f_dimple, f_doubleEyelid, f_earBall, m_hair, m_dimple, m_doubleEyelid, m_earBall)
};

/// On the child "Active" of each face model: its variant objects and arrow marks.
class m232001082_ActiveModel : public Singleton<m232001082_ActiveModel> {
public:
    List<Ref<Node>> Hairline, Dimple, DoubleEyelid, Earball;
    Ref<Node> HairArrow, DimpleArrow, EyelidArrow, EarballArrow;

    /// Shows the variant of that name; a mixed genotype shows the dominant one.
    void ChangeHairline(const String& genotype) { show(MODELTYPE::Hairline, Hairline, genotype); }
    void ChangeDimple(const String& genotype) { show(MODELTYPE::Dimple, Dimple, genotype); }
    void ChangeDoubleEyelid(const String& genotype) { show(MODELTYPE::DoubleEyelid, DoubleEyelid, genotype); }
    void ChangeEarball(const String& genotype) { show(MODELTYPE::Earball, Earball, genotype); }
    void GlowHairLine() { glow(HairArrow); }
    void GlowDimple() { glow(DimpleArrow); }
    void GlowDoubleEyelid() { glow(EyelidArrow); }
    void GlowEarball() { glow(EarballArrow); }

private:
    void wake() override;
    void show(MODELTYPE type, const List<Ref<Node>>& variants, const String& genotype);
    static void glow(const Ref<Node>& arrow);

    VQ_EXPOSE(m232001082_ActiveModel, Hairline, Dimple, DoubleEyelid, Earball, HairArrow, DimpleArrow, EyelidArrow,
              EarballArrow, GlowHairLine, GlowDimple, GlowDoubleEyelid, GlowEarball)
};

/// Flashes an arrow mark red: in over a third of a second, and out as long.
class m232001082_coloranim : public Component {
public:
    float count = 0;
    bool ison = false;
    bool isbright = false;
    float meter = 0;

    void Play();

private:
    void start() override;
    void update() override;
    void paint();

    Ref<SpriteRenderer> sprite;
    Ref<MeshRenderer> mesh;

    VQ_EXPOSE(m232001082_coloranim, count, ison, isbright, meter, Play)
};

/// On a panel: while a finger rests on it, the models' turning and pinching stand still.
class m232001082_dontrotate : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    List<Ref<Node>> Models;

    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;

private:
    void setGestures(bool enabled);

    VQ_EXPOSE(m232001082_dontrotate, Models)
};

/// The family-tree pictures of the baby's trait panels: 0 both forms, 1 dominant only, 2 recessive only.
class m232001082_images : public Component {
public:
    List<Shared<Texture>> imgs;

private:
    VQ_EXPOSE(m232001082_images, imgs)
};

// The trait panels

/// The parents' chosen genotypes along the top, and the chances computed from them.
class m232001082_UI_MissionPanel_Top : public Singleton<m232001082_UI_MissionPanel_Top> {
public:
    Ref<Node> Group_Mission_01;
    Ref<Text> Txt_HairlineValue_Man, Txt_HairlineValue_Woman, Txt_EyelidValue_Man, Txt_EyelidValue_Woman,
        Txt_EarlobeValue_Man, Txt_EarlobeValue_Woman, Txt_DimpleValue_Man, Txt_DimpleValue_Woman;
    Ref<Node> Group_Mission_02;
    Ref<Text> Txt_MyBloodTypeValue, Txt_SpouseBloodTypeValue;

    void ActiveMissionPanel(bool isMission01);
    void ChangeValue(MODELTYPE type, const String& genotype);
    void CalcValue();

private:
    void wake() override;

    VQ_EXPOSE(m232001082_UI_MissionPanel_Top, Group_Mission_01, Txt_HairlineValue_Man, Txt_HairlineValue_Woman,
              Txt_EyelidValue_Man, Txt_EyelidValue_Woman, Txt_EarlobeValue_Man, Txt_EarlobeValue_Woman,
              Txt_DimpleValue_Man, Txt_DimpleValue_Woman, Group_Mission_02, Txt_MyBloodTypeValue,
              Txt_SpouseBloodTypeValue)
};

/// The genotype toggles of the parent on show, and the way on to the next step.
class m232001082_UI_SelectPanel : public Singleton<m232001082_UI_SelectPanel> {
public:
    Ref<Node> Group_Mission_01, Group_Mission_02;
    Ref<Button> Btn_Next, Btn_Prev;

    void ActiveMissionPanel(bool isMission01);
    void InitToggles();
    void InitToggle(MODELTYPE type);
    void InitBloodToggle();

private:
    void wake() override;
    void onEnable() override;
    void OnNext();

    VQ_EXPOSE(m232001082_UI_SelectPanel, Group_Mission_01, Group_Mission_02, Btn_Next, Btn_Prev)
};

// The screen panels

class m232001082_UI_Canvas : public Singleton<m232001082_UI_Canvas> {
public:
    Ref<Node> UI_Title, UI_NotificationPanel, Btn_ScreenCapture, Btn_Close, Btn_Previous, Btn_FindMore,
        UI_MoreInformations, NEWUI;

    /// Back one step: from the woman to the man, from the baby to the woman.
    static void GoBack();
    /// The exit question, also at the back key.
    void OnClose();

private:
    void wake() override;
    void OnExit();

    VQ_EXPOSE(m232001082_UI_Canvas, UI_Title, UI_NotificationPanel, Btn_ScreenCapture, Btn_Close, Btn_Previous,
              Btn_FindMore, UI_MoreInformations, NEWUI, OnClose)
};

/// The request for the card: the top buttons, then, once a narration has ended, its second panel and narration.
class m232001082_UI_00 : public Component {
public:
    Ref<Node> panel_01, panel_02;

private:
    void onEnable() override;
    void onDisable() override;
    Routine coOpen();

    VQ_EXPOSE(m232001082_UI_00, panel_01, panel_02)
};

/// The line over the man's or the woman's step.
class m232001082_UI_NotificationPanel_02 : public Singleton<m232001082_UI_NotificationPanel_02> {
public:
    Ref<Node> Txt_MyGeneticTrait, Txt_SpouseGeneticTrait, Txt_MyBloodType, Txt_SpouseBloodType;

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(m232001082_UI_NotificationPanel_02, Txt_MyGeneticTrait, Txt_SpouseGeneticTrait, Txt_MyBloodType,
              Txt_SpouseBloodType)
};

/// Asks the pupil to check the parents before the baby; its confirm button waits for the narration.
class m232001082_UI_CheckPanel : public Singleton<m232001082_UI_CheckPanel> {
public:
    Callback<> OnComplete;
    Ref<Node> Group_Mission_01, Group_Mission_02;

    void ActivePanel(bool isMission01);

private:
    void wake() override;

    Shared<grade3_kit::TimerStream> steps;

    VQ_EXPOSE(m232001082_UI_CheckPanel, Group_Mission_01, Group_Mission_02, ActivePanel)
};

class m232001082_UI_DetailDescriptions : public Singleton<m232001082_UI_DetailDescriptions> {
public:
    Ref<Node> Group_Mission_01, Group_Mission_02;
    Ref<Button> Btn_Confirm, Btn_Principle, Btn_Refresh;
    float hairPercent = 0, dimplePercent = 0, doubleEyelidPercent = 0, earBallPercent = 0;

    void SetMissionValue(MODELTYPE type, int percent);
    void RefreshHair() { SetMissionValue(MODELTYPE::Hairline, percentOf(MODELTYPE::Hairline)); }
    void RefreshDimple() { SetMissionValue(MODELTYPE::Dimple, percentOf(MODELTYPE::Dimple)); }
    void RefreshDoubleEyelid() { SetMissionValue(MODELTYPE::DoubleEyelid, percentOf(MODELTYPE::DoubleEyelid)); }
    void RefreshEarball() { SetMissionValue(MODELTYPE::Earball, percentOf(MODELTYPE::Earball)); }
    void ActivePanel(bool /*isMission01*/) {}

private:
    void onEnable() override;
    static int percentOf(MODELTYPE type);

    VQ_EXPOSE(m232001082_UI_DetailDescriptions, Group_Mission_01, Group_Mission_02, Btn_Confirm, Btn_Principle,
              Btn_Refresh, hairPercent, dimplePercent, doubleEyelidPercent, earBallPercent)
};

/// The family trees of the four face traits page by page, or of the blood types.
class m232001082_UI_PrincipleView : public Singleton<m232001082_UI_PrincipleView> {
public:
    List<Ref<Node>> mission_01_List;
    Ref<Node> Group_Mission_01;
    List<Ref<Node>> mission_02_List;
    Ref<Node> Group_Mission_02;
    Ref<Button> Btn_Next, Btn_Prev, Btn_Confirm;
    int index = 0;

    void ChangePage(int page);

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(m232001082_UI_PrincipleView, mission_01_List, Group_Mission_01, mission_02_List, Group_Mission_02,
              Btn_Next, Btn_Prev, Btn_Confirm, index, ChangePage)
};

/// The second page of the more-information view, and the way back to the baby.
class m232001082_moreinformations1 : public Component {
public:
    Ref<Node> Btn_Next, Btn_Confirm, Btn_Prev, MoreInformationPanel1, MoreInformationPanel2;

private:
    void start() override;

    VQ_EXPOSE(m232001082_moreinformations1, Btn_Next, Btn_Confirm, Btn_Prev, MoreInformationPanel1,
              MoreInformationPanel2)
};

// The states

namespace m232001082_script {

class INTRO : public HeredityState {
public:
    Ref<Button> startButton;

    void Enter() override;
    void Exit() override;
};

}  // namespace m232001082_script

/// Waiting for the printed card.
class m232001082_RECOGNITION : public HeredityState {
public:
    Ref<Node> imageTarget;

    void Enter() override;
    void Exit() override;
    void Update() override {}
    /// For a card-found event: starts the missions.
    void ActiveTarget(const Ref<PictureTargetController>& target);
};

namespace m232001082_script {

class MISSION_01_1 : public HeredityState {
public:
    void Enter() override;
    void Exit() override;

private:
    void panelStep(bool isMission01);
};

class MISSION_01_2 : public HeredityState {
public:
    void Enter() override;
    void Exit() override;

private:
    void panelStep(bool isMission01);
};

class MISSION_01_3 : public HeredityState {
public:
    void Enter() override;
    void Exit() override;

    /// The baby, its trait panels and the way to more information.
    void initmission3();
    /// Fills the four trait panels below "NEWUI" from the parents, the chances and the baby's draw.
    void makeBabyPanel();
    static void ChangeText(const Ref<Node>& at, const String& text);
    static void ChangeTextColor(const Ref<Node>& at, Color color);

private:
    void fillPanel(const TraitRule& trait, const Ref<Node>& panel);
    void OnFindMore();
};

}  // namespace m232001082_script

}  // namespace vq::app::m232001082
