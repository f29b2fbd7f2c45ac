/*
 * Sets out a two-part lesson on how much powder dissolves at a chosen temperature. Small
 * components each look after one quantity on screen, such as a stepped number, the plate's
 * temperature or a pile's mass. Two managers hold references to them and keep the lesson's state:
 * the first in `current_phase` with the selected matter, temperature and mass, the second in
 * `current` with two step indexes and per-matter flags. Moving values are floats while chosen ones
 * are whole numbers, so a running clip and its goal are kept apart. Input arrives through the
 * `Click...` and `Set...` methods, and the `Finish...` methods mark the end of a clip.
 */
#pragma once

#include "frameworks/marker_kit/basics.h"
#include "frameworks/marker_kit/buttons/attention.h"
#include "frameworks/marker_kit/events/runners.h"
#include "frameworks/marker_kit/markers/handlers.h"
#include "frameworks/marker_kit/numbers/sliders.h"
#include "frameworks/marker_kit/objects/initial_state.h"

namespace vq::app::m220001027 {

using marker_kit::Nodes;

/// The uniform scale of a powder pile for a mass: steep for small piles, flatter for large ones.
float GetScale(float value);

/// A number between a down and an up button that steps through a fixed list; each step blocks it until its owner
/// calls `SetFinish`.
class UIValue_m220001027 : public Component {
public:
    Ref<Node> Block, DownDim, UpDim;
    Ref<Text> Value;
    List<int> Values;
    String UnitText;
    int value_cnt = 0, min_value = 0, max_value = 0;
    int current = 0;
    // `down_dim` and `up_dim` mirror the nodes `DownDim` and `UpDim`. Switch those nodes through
    // SetDownDim and SetUpDim only, since activating them directly would leave the flags stale.
    bool down_dim = false, up_dim = false, all_dim = false;

    void ShowUI();
    void HideUI() { node().hide(); }
    // `enable` is about the blocker, not the control: true puts `Block` up, false takes it away.
    void SetBlockEnable(bool enable) { Block->setActive(enable); }
    void SetAllDim(bool dim);
    // The assignment inside the call stores the flag and passes on the same value, so the flag and
    // the node change together.
    void SetDownDim(bool dim) { DownDim->setActive(down_dim = dim); }
    void SetUpDim(bool dim) { UpDim->setActive(up_dim = dim); }
    void SetFinish();
    void SetCurrent(int value);
    void SetCurrentIndex();
    void ClickDown();
    void ClickUp();
    // The cast cuts the fraction off instead of rounding, so a running value of 34.9 is shown as
    // 34 and 35 appears only once it is reached. It lets owners pass an animated float straight
    // in.
    void SetValue(float fvalue) { SetValue(static_cast<int>(fvalue)); }
    // The unit follows the number without a space: 35 with a `UnitText` of "g" reads "35g". This
    // changes the text alone; `current` stays as it was.
    void SetValue(int value) { Value->setText(formatText("{0}{1}", value, UnitText)); }
    void HideButtons();
    void ShowButtons();

private:
    void handOn();

    VQ_EXPOSE(UIValue_m220001027, Block, DownDim, UpDim, Value, Values, UnitText, ShowUI, HideUI, SetBlockEnable,
              SetAllDim, SetDownDim, SetUpDim, SetFinish, SetCurrent, SetCurrentIndex, ClickDown, ClickUp, HideButtons,
              ShowButtons)
};

/// The hot plate: one animator state per temperature, named by its digits, whose clip writes `Value`.
class HotPlate_m220001027 : public Component {
public:
    Ref<Animator> ani;
    // Begins at 20, the same figure as `selected_temperature` in the first manager, so plate and
    // selection agree before anything is chosen. Change both together.
    float Value = 20;
    String current;

    void Show() { node().show(); }
    void Hide() { node().hide(); }
    void SetTemperator(int value, bool direct);
    /// The clip of that state has reached its temperature.
    void FinishAni(String trigger);

private:
    void lateUpdate() override;

    VQ_EXPOSE(HotPlate_m220001027, ani, Value, Show, Hide, SetTemperator, FinishAni)
};

/// A pile of powder whose clip, played forwards or backwards by "Direction", writes its mass into `Value`.
class MatterPowder_m220001027 : public Component {
public:
    Ref<Animator> ani;
    Event<> FinishAniEvent;
    String TriggerName;
    // A float, unlike `target_value`, because the clip passes through the masses between two whole
    // ones. The two are equal only when the pile has arrived.
    float Value = 0;
    int target_value = 0;
    int ani_dir = 0;  ///< 1 growing, -1 shrinking, 0 still

    void SetMass(int value, bool direct);
    void FinishAni();

private:
    void lateUpdate() override;
    // Drops the mass when the pile is disabled, so that one shown again does not start out
    // reporting the mass of its last use. `target_value` and `ani_dir` are not touched here.
    void onDisable() override { Value = 0; }

    VQ_EXPOSE(MatterPowder_m220001027, ani, FinishAniEvent, TriggerName, Value, SetMass, FinishAni)
};

/// Which matter and temperature a plotted dot stands for.
class GraphDot_m220001027 : public Component {
public:
    int MatterIndex = 0, Temperature = 0;

    VQ_EXPOSE(GraphDot_m220001027, MatterIndex, Temperature)
};

/// Puts the content below it back as it was at the start.
class m220001027_ContentManager : public marker_kit::InitalizeContent {
public:
    Nodes playAnims, TouchObject;
    int Step = 0;

    void TouchStep();

private:
    Routine touchStep();

    VQ_EXPOSE(m220001027_ContentManager, playAnims, TouchObject, Step, TouchStep)
};

// The enumerators count up from 0 in this order, so one added in the middle shifts the numbers of
// all that follow it. Add with care wherever a phase is stored or compared as a number.
enum class Phase_m220001027 {
    Intro,
    Temperature_Set,
    Get_Matter,
    Prepare_Matter,
    Matter_Quantity,
    Prepare_Melt,
    Melt_Init,
    Melt_Activity,
};

/// The first activity: the temperature on marker 0, the matter and its mass on marker 1, then back to marker 0 to
/// pour, stir and compare the mass with what dissolves; the exact mass opens the graph and its quiz.
class Manager_m220001027 : public Component {
public:
    // Empty before an instance has registered and again after that instance is destroyed, so
    // callers should test the result before using it.
    static Ref<Manager_m220001027> Instance() { return _instance; }

    Ref<marker_kit::TrackableEventRunner_O> Target_0, Target_1;
    Ref<Node> TargetGroup_0, TargetGroup_1, MarkerPopup_0, MarkerPopup_1;
    Nodes UIGroups_0, UIGroups_1;
    Ref<Node> StartEvent_0;
    Ref<HotPlate_m220001027> HotPlate_0;
    Ref<Animator> Beaker_WaterAni_0, PowderPaper1_0, PowderPaper2_0, PowderScale1_0, PowderScale2_0;
    List<Ref<MatterPowder_m220001027>> MatterPowders_1;
    List<Ref<Animator>> PowderPaperAnis_0;
    Nodes PowderRemains_0, PowderPaperAniPower, PowderPaperPower;
    Ref<Node> MatterLeftBtn_1, MatterRightBtn_1;
    Ref<RawImage> MatterName_1;
    List<Shared<Texture>> MatterNameTextures;
    Nodes MatterBtnGroups;
    Ref<Text> MatterQuantityLabel;
    Ref<UIValue_m220001027> UIValueTemperature, UIValueMatterMass;
    Ref<Node> TemperatureBtnGroup, GetMatterBtn, PutInBtn, MeltBtn, GoToTemperatureBtn;
    Ref<marker_kit::TweenActive_O> GoToTemperatureBtnTween;
    Ref<Node> GuidePopup1_0, GuidePopup2_1, GuidePopupz;
    Ref<Node> ResultPopup;
    Nodes Results;
    Ref<Node> ResultRetryBtn, ResultGraphBtn;
    Ref<Node> GraphPopup;
    Ref<RawImage> GraphMatterName;
    List<Shared<Texture>> GraphNameTextures;
    Ref<Node> GraphDotParent, GraphDotTemplate, GraphLineImg;
    List<float> DotXs, DoxYDefaults, DoxYMuls;
    Ref<Node> QuizPopup, QuizGroup1, QuizGroup2, ShowLineBtn, GoPrevBtn, FinishPopup;
    Nodes FinishAllPopups, FinishNotAllPopups;
    Ref<Node> WrongPopup;
    List<int> MatterAnswers;
    Ref<AudioSource> Sound;
    Shared<AudioClip> NarrationMarker0, NarrationMarker1, NarrationCorrect1, NarrationCorrect2;

    // Going from the minimum to the maximum in these steps gives 10, 15, 20 and so on up to 160,
    // which is (160 - 10) / 5 + 1 = 31 masses. GetSolubility answers in multiples of 5 as well, so
    // an exact match can be reached; a step of 10 would put answers such as 35 out of reach.
    int MinMass_1 = 10, MaxMass_1 = 160, AddMass_1 = 5, DefalutMass_1 = 10;
    int select_matter_index = 0;
    int selected_temperature = 20;
    int selected_value = 0;
    bool init = false, first_on_marker_1 = true;
    bool active_0 = false, active_1 = false;
    // Room for two matters. This is a plain array without a bounds check, so only indexes 0 and 1
    // may be used; a third matter needs a larger array.
    bool matter_finished[2] = {false, false};
    Phase_m220001027 current_phase = Phase_m220001027::Intro;

    /// The mass that dissolves, as the lesson asks for it (multiples of 5); 0 for an unknown matter or temperature.
    static float GetSolubility(int index, int temperature);
    /// The measured value, which places the graph's dot.
    static float GetRealSolubility(int index, int temperature);

    void StartMarkerOn_0();
    void ClickGetMatterBtn();
    // No limit is applied here: with the first matter selected, index 0, the call is
    // SetMatterSelectPage(-1). The right button likewise passes the next index without looking at
    // the length of a list.
    void ClickMatterLeftButton() { SetMatterSelectPage(select_matter_index - 1); }
    void ClickMatterRightButton() { SetMatterSelectPage(select_matter_index + 1); }
    void ClickMeltButton();
    void ClickPutInButton();
    void FinishPutInAni();
    void FinishWaterStirringAni();
    void ClickRetryMassSet();
    void ClickGraph();
    void ClickGraphLine();
    void ClickQuizMatterBtn(int index);
    // Going back does not step through a history; it shows the first quiz group whatever is on
    // screen.
    void ClickPrev() { showFirstQuizGroup(); }
    void ClickYes();
    void ClickNo();
    void ClickGoToTemperatureBtn();
    void GoToTemperature();
    // Takes any phase. Five of the eight also have a method without arguments below; `Intro`,
    // `Prepare_Melt` and `Melt_Activity` can only be named through this one.
    void SetPhase(Phase_m220001027 phase);
    void SetPhase_Temperature_Set();
    void SetPhase_GetMatter();
    void SetPhase_Prepare_Matter();
    void SetPhase_Matter_Quantity();
    void SetPhase_Melt_Init();

    void SetValueFromUI(int value);
    void SetHotPlateTemperature(int value);
    void SetMatterPowder(int value);
    void SetTemperatureValue(float value);
    void SetMassValue(float value);
    void FinishTemperatureAni();
    void FinishMatterAni();

private:
    void start() override;
    void update() override;
    void onDestroy() override {
        // The test matters when two instances overlap, for example while one scene replaces
        // another: the old one must not clear a reference that already points to the new one.
        if (_instance == this) _instance = {};
    }

    void ShowUIGroup_0(bool show) { marker_kit::setAllActive(UIGroups_0, show); }
    void ShowUIGroup_1(bool show) { marker_kit::setAllActive(UIGroups_1, show); }
    void MatterBtnGroupSetActive(bool show) { marker_kit::setAllActive(MatterBtnGroups, show); }
    void HideLastUI();
    void PlaySound(const Shared<AudioClip>& clip);
    // `Sound` is used without a test, so it has to be assigned before anything stops the
    // narration.
    void StopSound() { Sound->stop(); }
    static void RenderActive(bool active, Node& group);
    void SetMatterSelectPage(int index);
    float melt_mass = 0;  ///< the pile's mass when the pupil went to melt it
    /// From the way back to the temperature step until the step comes: both markers are no longer looked for, and
    /// neither is asked for, though the phase is still the last one.
    bool restarting_ = false;

    void followMarker(bool tracked, const Nodes& groups, Node& popup, Node& content);
    void askForMarker(bool tracked, Node& popup);
    void showFirstQuizGroup();
    void hidePapersAndRests();

    // `inline` lets the header define the variable itself, so every source file that includes it
    // shares one instance and no separate definition is needed.
    static inline Ref<Manager_m220001027> _instance;

    VQ_EXPOSE(Manager_m220001027, Target_0, Target_1, TargetGroup_0, TargetGroup_1, MarkerPopup_0, MarkerPopup_1,
              UIGroups_0, UIGroups_1, StartEvent_0, HotPlate_0, Beaker_WaterAni_0, PowderPaper1_0, PowderPaper2_0,
              PowderScale1_0, PowderScale2_0, MatterPowders_1, PowderPaperAnis_0, PowderRemains_0, PowderPaperAniPower,
              PowderPaperPower, MatterLeftBtn_1, MatterRightBtn_1, MatterName_1, MatterNameTextures, MatterBtnGroups,
              MatterQuantityLabel, UIValueTemperature, UIValueMatterMass, TemperatureBtnGroup, GetMatterBtn, PutInBtn,
              MeltBtn, GoToTemperatureBtn, GoToTemperatureBtnTween, GuidePopup1_0, GuidePopup2_1, GuidePopupz,
              ResultPopup, Results, ResultRetryBtn, ResultGraphBtn, GraphPopup, GraphMatterName, GraphNameTextures,
              GraphDotParent, GraphDotTemplate, GraphLineImg, DotXs, DoxYDefaults, DoxYMuls, QuizPopup, QuizGroup1,
              QuizGroup2, ShowLineBtn, GoPrevBtn, FinishPopup, FinishAllPopups, FinishNotAllPopups, WrongPopup,
              MatterAnswers, Sound, NarrationMarker0, NarrationMarker1, NarrationCorrect1, NarrationCorrect2, MinMass_1,
              MaxMass_1, AddMass_1, DefalutMass_1, StartMarkerOn_0, ClickGetMatterBtn, ClickMatterLeftButton,
              ClickMatterRightButton, ClickMeltButton, ClickPutInButton, FinishPutInAni, FinishWaterStirringAni,
              ClickRetryMassSet, ClickGraph, ClickGraphLine, ClickQuizMatterBtn, ClickPrev, ClickYes, ClickNo,
              ClickGoToTemperatureBtn, GoToTemperature, SetPhase, SetPhase_Temperature_Set, SetPhase_GetMatter,
              SetPhase_Prepare_Matter, SetPhase_Matter_Quantity, SetPhase_Melt_Init)
};

enum class Phase2_m220001027 { Intro, Waiting, Setting, Melting, Melt_Complete, Show_Graph };

/// The undissolved rest of the three beakers at one step.
struct Remain_m220001027 {
    int x = 0, y = 0, z = 0;

    // Picks the rest by beaker number: with x = 5, y = 0 and z = 12, beaker 0 gives 5 and beaker 2
    // gives 12. Any number other than 0 and 1 falls through to `z`, so 3 or -1 also gives 12 and
    // raises no error.
    int operator[](int beaker) const { return beaker == 0 ? x : beaker == 1 ? y : z; }

    VQ_EXPOSE(Remain_m220001027, x, y, z)
};

/// The second activity: three matters of one mass at one temperature, melted side by side; each melted step lights its
/// dots on the graph, and all three open its quiz.
class Manager2_m220001027 : public Component {
public:
    static Ref<Manager2_m220001027> Instance() { return _instance; }

    List<Ref<MatterPowder_m220001027>> MatterPowders;
    List<Ref<Animator>> PowderPaperAnis, PowderRemainAnis;
    Nodes PowderPaperPower, PowderRemainPower;
    List<Ref<RawImage>> ResultUIs;
    Nodes GraphDotGroups, GraphLines, GraphPowderOvers, QuizQuestions, QuizAnswerButtons, QuizMarks;
    List<Shared<AudioClip>> QuizNarrations;
    List<int> Masses;
    List<Remain_m220001027> Remains;
    Nodes Dots_Temp_0, Dots_Temp_1, Dots_Temp_2;
    Ref<marker_kit::SliderController_O> TempSlider, MassSlider;
    Ref<marker_kit::TweenActive_O> TempTween, MassTween;
    Ref<Node> SliderBlock, Marker2Group, Marker2UIGroup;
    Ref<Node> MeltButton, ShowGraphButton, CompleteShowGraphButton, HideGraphButton, PrevButton;
    Ref<RawImage> LineBtnTexture;
    List<Shared<Texture>> LineBtnTextures;
    Ref<Node> Activity2Group;
    Ref<Node> GuidePopup;
    Ref<RawImage> GuidePopupTexture;
    List<Shared<Texture>> IntroGuideTextures;
    List<float> IntroGuidePopupTimes;
    Ref<Node> GuidePopup2, QuizPopup, WrongPopup;
    List<Shared<Texture>> ResultTextures;
    Ref<AudioSource> NarrationSound, EffectSound;
    Shared<AudioClip> GuideNarration, GuideNarration1, GuideNarration2, GuideNarration3, GuideNarration4;
    Shared<AudioClip> QuizEffectClip, WrongEffectClip;
    Nodes HotPlates, BeakerAnis;
    List<int> Temperatures;

    Phase2_m220001027 current = Phase2_m220001027::Intro;
    // The count of three is repeated in the four flag lists below and in the three fields of the
    // remains struct. Changing it alone leaves those at their old size.
    int obj_cnt = 3;
    // Both are positions in a list, not degrees or a mass, and start at the first entry.
    int current_temperature_index = 0, current_mass_index = 0;
    int graphline_status = 0;
    float wait_intro_guide_time = 0, wait_guide2_time = 0;
    bool play_state_guide_2 = false, show_intro_guide = false;
    // One flag for each matter, because the piles report separately: FinishMassAni and FinishMelt
    // each carry the index of the one that is done. A single flag could not tell the first arrival
    // from the last.
    List<bool> is_setting_masses = {false, false, false}, is_melting = {false, false, false};
    List<bool> complete_melt = {false, false, false}, complete_quiz = {false, false, false};
    List<Nodes> line_dots;

    // The namespace has to be spelled out. Inside the class a bare GetScale finds these members
    // first, so the float overload would call itself without end instead of reaching the shared
    // function.
    static float GetScale(int value) { return m220001027::GetScale(static_cast<float>(value)); }
    static float GetScale(float value) { return m220001027::GetScale(value); }

    void Intro();
    void IntroFinish() { PlayNarrationSound(GuideNarration1); }
    // Expects a list position. This and SetMass share changeStep and hand it nothing but the index
    // and their own text, so either slider leads down the same path.
    void SetTemperature(int t_index) { changeStep(t_index, "SetTemperature {0}"); }
    void SetMass(int m_index) { changeStep(m_index, "SetMass {0}"); }
    void FinishMassAni(int index);
    void FinishMelt(int index);
    void ClickMeltButton();
    void ClickShowGraph();
    void ClickCompleteShowGraph();
    void ClickHideGraphButton();
    void ClickShowLineButton();
    void ClickGraphPowder(int index);
    void ClickAnswer(int index);
    void ClickPrevButton();
    void CloseGuidePopup2();
    // The sense is turned round: enabling the sliders means taking `SliderBlock` away.
    void SliderEnable(bool enable) { SliderBlock->setActive(!enable); }

    // Narration and effects have a source each, so stopping one leaves the other playing. The
    // source is dereferenced at once and must be assigned; the clip is handed to playOn as it is.
    void PlayNarrationSound(const Shared<AudioClip>& clip) { playOn(*NarrationSound, clip); }
    void PlayEffectSound(const Shared<AudioClip>& clip) { playOn(*EffectSound, clip); }
    void StopNarrationSound() { NarrationSound->stop(); }
    void StopEffectSound() { EffectSound->stop(); }

private:
    void start() override;
    void update() override;
    void onDestroy() override {
        // Clears the shared reference only if it is still this object's, so a late destruction
        // cannot unregister a newer manager.
        if (_instance == this) _instance = {};
    }

    static void playOn(AudioSource& source, const Shared<AudioClip>& clip);
    void changeStep(int index, const char* line);
    void SetValues();
    void StopIntroGuide();
    Routine IntroGuide();
    void stopBlinkers();
    void resumeBlinkers();
    void showGraphScreen();
    // The step follows the mass index alone; `current_temperature_index` has no part in it.
    int step() const { return current_mass_index; }

    static inline Ref<Manager2_m220001027> _instance;

    VQ_EXPOSE(Manager2_m220001027, MatterPowders, PowderPaperAnis, PowderRemainAnis, PowderPaperPower,
              PowderRemainPower, ResultUIs, GraphDotGroups, GraphLines, GraphPowderOvers, QuizQuestions,
              QuizAnswerButtons, QuizMarks, QuizNarrations, Masses, Remains, Dots_Temp_0, Dots_Temp_1, Dots_Temp_2,
              TempSlider, MassSlider, TempTween, MassTween, SliderBlock, Marker2Group, Marker2UIGroup, MeltButton,
              ShowGraphButton, CompleteShowGraphButton, HideGraphButton, PrevButton, LineBtnTexture, LineBtnTextures,
              Activity2Group, GuidePopup, GuidePopupTexture, IntroGuideTextures, IntroGuidePopupTimes, GuidePopup2,
              QuizPopup, WrongPopup, ResultTextures, NarrationSound, EffectSound, GuideNarration, GuideNarration1,
              GuideNarration2, GuideNarration3, GuideNarration4, QuizEffectClip, WrongEffectClip, HotPlates, BeakerAnis,
              Temperatures, Intro, IntroFinish, SetTemperature, SetMass, FinishMassAni, FinishMelt, ClickMeltButton,
              ClickShowGraph, ClickCompleteShowGraph, ClickHideGraphButton, ClickShowLineButton, ClickGraphPowder,
              ClickAnswer, ClickPrevButton, CloseGuidePopup2, SliderEnable)
};

}  // namespace vq::app::m220001027
