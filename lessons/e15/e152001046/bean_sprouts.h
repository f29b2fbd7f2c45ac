#pragma once

#include "frameworks/phase_scene/dragging.h"
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::e152001046 {

using namespace phase_scene;

class e152001046_BeanSprouts;
using Lesson = e152001046_BeanSprouts;

enum class eSubscene { Phase0, Phase1_1, Phase1_3, Phase2_1, Phase2_2, Phase3, Max };
enum class eElapsedTime { Day3, Day5, Day7, Day10, Max };
enum class eExperimentalCondition { SunlightWater, Sunlight, Water, None, Max };

/// The day and the bottle being looked at.
class NCommon : public PelzoSceneAR<Lesson>::NCommonBase {
public:
    eElapsedTime ElapsedTime = eElapsedTime::Day3;
    eExperimentalCondition ExperimentalCondition = eExperimentalCondition::SunlightWater;
    Ref<Node> ReadyStep;
    int SelectedBottle = 0;  ///< 1 to 4: the bottle that the days' view marks; 0 none

    VQ_EXPOSE(NCommon, ReadyStep, SelectedBottle)
};

class NPhase : public SubscenePhase<PelzoSceneAR<Lesson>::NPhaseBase, eSubscene> {
public:
    /// 1 the experiment, 2 to 5 the days, 6 the result.
    int PhaseIndex() const override;

protected:
    void markExperiment(bool shown);
};

/// Waits for the marker.
class NPhase0 : public NPhase {
public:
    Ref<Node> MarkerDetectDescription;

    Task<> Activate() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase0, MarkerDetectDescription)
};

/// The introduction's timeline, which leads on at its end.
class NPhase1_1 : public NPhase {
public:
    Ref<vq::Director> Director;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    VQ_EXPOSE(NPhase1_1, Director)
};

/// The pupil gives each bottle light or shade, and water or none, each combination to one bottle.
class NPhase1_3 : public NPhase {
public:
    enum class SunWaterType { Sun_o_Water_o, Sun_o_Water_x, Sun_x_Water_o, Sun_x_Water_x, Max };

    List<Ref<Node>> ExperimentBottles, checks, Moves, Defaultkongnamul;
    Ref<Node> water, bottle_target, Description, Description2, Button_return, Button_next, Button_look, Bottlegroup,
        DragObject;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    void SetAnimationTime(float normalTime);
    void HighlightBottles(bool on);

    /// The buttons of the observation that a lesson may give here; optional.
    void hideButtons();

    VQ_EXPOSE(NPhase1_3, ExperimentBottles, checks, Moves, Defaultkongnamul, water, bottle_target, Description,
              Description2, Button_return, Button_next, Button_look, Bottlegroup, DragObject)
};

/// All four bottles on one day.
class NPhase2_1 : public NPhase {
public:
    Ref<Node> Description, ButtonLook, ButtonDeletePicture, options, ButtonLook_Transform;
    List<Ref<Node>> ElapsedTimeTags, ExperimentBottleRoots, sunwater, sun, water, nune;
    Ref<Text> count_text;

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    void SetActiveExperimentBottle(int elapsedTime);
    void Onclick_LookOptions();
    Ref<Node> lookButton() const { return JUtil::FindTransform(ButtonLook_Transform, "ButtonLook(Clone)"); }

    VQ_EXPOSE(NPhase2_1, Description, ButtonLook, ButtonDeletePicture, options, ButtonLook_Transform, ElapsedTimeTags,
              ExperimentBottleRoots, sunwater, sun, water, nune, count_text)

private:
    bool _bool = false;  ///< the day's narrations have been played
    void hideConditions();
};

/// One bottle on one day.
class NPhase2_2 : public NPhase {
public:
    List<Ref<Node>> BeanSprouts1, BeanSprouts2, BeanSprouts3, BeanSprouts4;  ///< by condition, for days 3, 5, 7, 10
    List<Ref<Node>> Image_4shot, Buttons, DayTitle;
    List<Ref<Node>> Studios;    ///< by day: the four jars and the camera that draws the photo panel's picture
    Ref<Node> PhotoScrim;       ///< behind the photo panel while it is enlarged
    List<Ref<Node>> kongnamul;  ///< at 4 × listening button + day

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    void SetDescription(int) {}
    void SetActiveBeanSprouts(int elapsedTime, int cond);
    void DectivateAllBeanSprouts();
    void HighlightSprouts(bool on);

    VQ_EXPOSE(NPhase2_2, BeanSprouts1, BeanSprouts2, BeanSprouts3, BeanSprouts4, Image_4shot, Buttons, DayTitle,
              Studios, PhotoScrim, kongnamul)
};

/// The result, and the film of the experiment.
class NPhase3 : public NPhase {
public:
    Ref<Node> ModelRoot, ButtonEnd, WindowMovie, ButtonMovie, text;
    List<Ref<Node>> Descriptions;
    Ref<VideoPlayer> Movie;
    bool _bool = false;  ///< the film has been started

    Task<> Activate() override;
    Task<> UpdateAsync() override;
    Task<> Deactivate() override;

    void SetActiveResult(int index);
    float GetVideoLength() const { return static_cast<float>(Movie->length()); }

    VQ_EXPOSE(NPhase3, ModelRoot, ButtonEnd, WindowMovie, ButtonMovie, text, Descriptions, Movie, SetActiveResult)
};

/// Keeps which of the eight slots are filled (first kind for bottles 1 to 4, then second kind), and shows each.
class e152001046_CheckMgr : public Component {
public:
    static inline Ref<e152001046_CheckMgr> Instance;

    /// `Instance`, or the one in the scene that has not woken yet: the content waits hidden for the marker.
    static Ref<e152001046_CheckMgr> Find();

    List<Shared<Material>> Change;  ///< by an item's material type
    Shared<Material> origin;
    List<Ref<MeshRenderer>> ChangeTargets;

    void ResetCheck();
    void ChangeMaterial(int index, int type);
    bool IsTrueIndex(int index) const { return checks[index]; }
    /// While any slot is empty.
    bool IsCheckFalse() const;

    VQ_EXPOSE(e152001046_CheckMgr, Change, origin, ChangeTargets)

private:
    List<bool> checks = {false, false, false, false, false, false, false, false};

    void wake() override { Instance = this; }
    void start() override { ResetCheck(); }
    void onDisable() override { ResetCheck(); }
};

/// On a child of an item: notices the bottle slot below it, and takes or refuses the drop.
class e152001046_Drevin : public Component, public TriggerHandler {
public:
    Ref<Node> Check, Description_Wrong;
    String targetname;  ///< of the slots that take it, in any case
    int DrevinTag = 1;  ///< the item's kind, matched against the slots' tags
    int MaterialType = 0;

    /// Weight sums and used combinations per bottle, for all items.
    static inline List<int> IsindexOverlap = {0, 0, 0, 0};
    static inline List<bool> IsOverlap = {false, false, false, false};
    static void ClearOverlaps();

    bool _bTrigger() const { return bTrigger; }
    void Check_Active();
    bool SetIsOverlap();

    VQ_EXPOSE(e152001046_Drevin, Check, Description_Wrong, targetname, DrevinTag, MaterialType)

private:
    Ref<Node> Parent_TM;
    Vec3 originPos;
    bool bTrigger = false;
    int targetNum = 0;  ///< the bottle, 1 to 4

    void wake() override;
    void onEnable() override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    bool isSlot(Ref<Collider> other) const;
    void goBack() { Parent_TM->setLocalPosition(originPos); }
};

/// An item dragged over the plate; its drop is checked by its `e152001046_Drevin`.
class e152001046_DragObject : public PelzoDraggableObject {
public:
    Ref<e152001046_Drevin> Drevin;

    VQ_EXPOSE(e152001046_DragObject, Drevin)

private:
    void checkDrop() override {
        if (Drevin) Drevin->Check_Active();
    }
};

/// Growing bean sprouts with and without light and water: setting up four bottles and looking at them over ten days.
class e152001046_BeanSprouts : public PelzoSceneAR<e152001046_BeanSprouts> {
public:
    Ref<NCommon> Common;
    Ref<NPhase0> Phase0;
    Ref<NPhase1_1> Phase1_1;
    Ref<NPhase1_3> Phase1_3;
    Ref<NPhase2_1> Phase2_1;
    Ref<NPhase2_2> Phase2_2;
    Ref<NPhase3> Phase3;

    void OnClick_BeginPhase() { ChangePhase(1); }
    void OnClick_ChangePhase(int a) override;
    void SetElapsedTime(int elapsedTime);
    void OnClickPhase1_3_ElapsedTime(int timeType) { SetElapsedTime(timeType); }
    void OnSlidePhase1_3_ElapsedTime(float) {}
    void SetExperimentalCondition(int cond);
    void OnClickPhase_ExperimentalCondition(int condType) { SetExperimentalCondition(condType); }
    void OnClickPhase_Next();
    void OnClick_ButtonNext();
    void Onclick_Return2_1();
    void OnClick_ControlStart();
    void OnClick_LookOptions() { Phase2_1->Onclick_LookOptions(); }
    void Onclick_DeletePicture();
    void OnClick_ImageScale(int index);
    void DayTitle();
    void LookPicture();
    void ListenNarration(int index);
    void OnClick_Movie();
    void OnClick_lookMovie() {}
    void OnClick_CloseMovie() {}

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(e152001046_BeanSprouts, Common, Phase0, Phase1_1, Phase1_3, Phase2_1, Phase2_2, Phase3,
              OnClick_BeginPhase, SetElapsedTime, OnClickPhase1_3_ElapsedTime, OnSlidePhase1_3_ElapsedTime,
              SetExperimentalCondition, OnClickPhase_ExperimentalCondition, OnClickPhase_Next, OnClick_ButtonNext,
              Onclick_Return2_1, OnClick_ControlStart, OnClick_LookOptions, Onclick_DeletePicture, OnClick_ImageScale,
              DayTitle, LookPicture, ListenNarration, OnClick_Movie, OnClick_lookMovie, OnClick_CloseMovie)
};

}  // namespace vq::app::e152001046
