/*
 * Runs a weighing experiment in which three metals, in three masses each, are heated and the gain
 * in mass is recorded. A picture card chooses the metal, the canvas leads the pupil through the
 * buttons of one run, the apparatus shows the scale's reading and the heating, and the progress
 * object keeps which of the nine runs are done. These last three are singletons that hold their
 * state between runs, so starting over means bringing the clear flags, the heating progress and
 * the record list back together.
 */
#pragma once

#include "frameworks/grade3_kit/kit.h"

namespace vq::app::m231001068 {

using grade3_kit::Singleton;

enum class ContentStates { INTRO, MARKER, SELECT_MISSION, MISSION_IRON, MISSION_MAGNESIUM, MISSION_GURI };

// Declared ahead because Logic holds a reference to it before the class is defined.
class ImageTrackHandler;

/// Builds the lesson's machine and keeps the progress of the nine runs.
class Logic : public Singleton<Logic> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    // The member has the same name as its class, so the type is written with its namespace to keep
    // the two apart inside Logic.
    Ref<m231001068::ImageTrackHandler> ImageTrackHandler;
    int MissionCount = 1;
    // The names count metal and mass from 1, while clearFlag() counts both from 0. The metals
    // follow the order of MISSION_IDX.
    bool IsClearMission1_1 = false, IsClearMission1_2 = false, IsClearMission1_3 = false;
    bool IsClearMission2_1 = false, IsClearMission2_2 = false, IsClearMission2_3 = false;
    bool IsClearMission3_1 = false, IsClearMission3_2 = false, IsClearMission3_3 = false;
    bool IsRunIron = false, IsRunMagnesium = false, IsRunGuri = false;

    // Empty until start() has created the machine, so code that runs during wake() can't rely on
    // it.
    virtual Shared<Machine> StateMachine() const { return stateMachine; }
    bool IsClearAllMission() const;
    void ResetMission();
    void SetCameraPostion(bool isFire);
    /// The clear flag of a metal (0 to 2) and mass (0 to 2).
    bool& clearFlag(int metal, int mass);

private:
    void wake() override { MissionCount = 1; }
    void start() override { stateMachine = Machine::create(ContentStates::INTRO); }

    Shared<Machine> stateMachine;

    VQ_EXPOSE(Logic, ImageTrackHandler)
};

void changeState(ContentStates state);

class ImageTrackHandler : public grade3_kit::ImageTrackHandler {
protected:
    // What a card does depends on how far the lesson is: a metal's card shown before the start
    // card has no effect. A card held in view must choose its metal only once, or the narration
    // would start over each frame.
    bool OnTracked(Ref<PictureTargetController> controller) override;

private:
    VQ_EXPOSE(ImageTrackHandler)
};

/// The apparatus on the desk: the electronic scale with its reading, the containers, the samples, the lamp, and the
/// metals that turn into their oxides while they are heated.
class Models : public Singleton<Models> {
public:
    // Each metal has its own container: the beaker for iron, the iron plan for magnesium and the
    // dogani for guri.
    Ref<Node> ScaleObject, AlcoholObject, ElectronicGram, Bowl_Beaker, Bowl_Dogani, Bowl_IronPlan, Material_Iron,
        Material_Magnesium, Material_Magnesium_Pinset, Material_Magnesium_Reborn, Material_Guri_Scale,
        Material_Guri_Alcohol, Scale_Dogani;
    // These draw the metals themselves, not flames. The material's _Ani value carries the change
    // into the oxide and is above 1 once the metal has turned.
    Ref<Renderer> Fire_Iron, Fire_Magnesium, Fire_Guri, Fire_Guri_Scale;
    Ref<Node> Effect_Magnesium1, Effect_Guri;
    // The container's mass is part of every reading. With 1.3 g of iron the scale shows 55.2 + 1.3
    // = 56.5, and 56.9 after a gain of 0.4. Magnesium differs: the reading stays at 159.0 when the
    // sample is put in, and only after heating becomes 159.0 + 1.2 + 0.8 = 161.0.
    float WEIGHT_BEAKER = 55.2f;
    float WEIGHT_DOGANI = 12.8f;
    float WEIGHT_IRONPLAN = 159.0f;

    void SetGram(float gram);
    void Start_IronFire();
    void Start_MagnesiumFire();
    void Start_GuriFire();
    void ShowAlcoholObject();
    void HideAlcoholObject();
    void ResetFire();
    // Gives the text as displayed, with one decimal such as 159.0, so a change of number format
    // changes this result too.
    String reading() const { return TextGram->text; }

private:
    void wake() override;
    void physicsStep() override;
    /// True in the step in which the progress passes 1.
    static bool heat(bool& isStarted, float& value, const Ref<Renderer>& renderer);
    void finished();

    // Not among the exposed members, and reading() follows it unchecked, so it must be set before
    // the scale is read.
    Ref<Text3D> TextGram;
    bool isStartFireIron = false, isStartFireMagnesium = false, isStartFireGuri = false;
    // One progress per metal, handed to heat() by reference together with its flag. A value left
    // above 1 can't pass 1 again, so it has to return to 0 before that metal's next run.
    float fireAniValueIron = 0, fireAniValueMagnesium = 0, fireAniValueGuri = 0;

    VQ_EXPOSE(Models, ScaleObject, AlcoholObject, ElectronicGram, Bowl_Beaker, Bowl_Dogani, Bowl_IronPlan,
              Material_Iron, Material_Magnesium, Material_Magnesium_Pinset, Material_Magnesium_Reborn,
              Material_Guri_Scale, Material_Guri_Alcohol, Scale_Dogani, Fire_Iron, Fire_Magnesium, Fire_Guri,
              Fire_Guri_Scale, Effect_Magnesium1, Effect_Guri, WEIGHT_BEAKER, WEIGHT_DOGANI, WEIGHT_IRONPLAN)
};

// The gain isn't stored and follows from the two masses: 3.9 before and 5.1 after give 1.2.
class ResultData {
public:
    void SetName(const String& value) { name = value; }
    void SetBeforeValue(float value) { beforeValue = value; }
    void SetAfterValue(float value) { afterValue = value; }
    const String& GetName() const { return name; }
    float GetBeforeValue() const { return beforeValue; }
    float GetAfterValue() const { return afterValue; }

private:
    String name;
    float beforeValue = 0, afterValue = 0;
};

/// Every panel and button of the lesson, the mission data, the steps of a run, the record list with its graph and
/// the results.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    // The values 0 to 2 match the metal index of Logic::clearFlag(), so reordering them would mix
    // up the metals' progress.
    enum class MISSION_IDX { IRON, MAGNESIUM, GURI };

    Ref<Node> UI_Title, UI_MissionTitle, UI_NotificationPanel, UI_SelectMission, UI_SelectGram_Iron,
        UI_SelectGram_Magnesium, UI_SelectGram_Guri, UI_MissionResult, UI_MissionResultDescription,
        UI_MissionDescription, UI_SelectPanel, UI_ToolGram, UI_MissionTestList, UI_MaterialNoti;
    Ref<Text> Text_ResultName1, Text_ResultName2, Text_ResultName3, Text_ResultBefore1, Text_ResultBefore2,
        Text_ResultBefore3, Text_ResultAfter1, Text_ResultAfter2, Text_ResultAfter3;
    // A run uses these in a fixed order: the container's own measurement button, Btn_PutSample,
    // Btn_Fire, Btn_Measurement for the heated sample, then Btn_Next on the result.
    Ref<Button> Btn_PutSample, Btn_Fire, Btn_Measurement, Btn_BeakerMeasurement, Btn_IronPlanMeasurement,
        Btn_DoganiMeasurement, Btn_TestList, Btn_ScreenCapture, Btn_Close, Btn_Next;
    float SelectGram = 0, SelectGramResult = 0;
    List<float> GramResultList;
    // Declared from guri to iron, the reverse of MISSION_IDX, so a metal's index can't be used as
    // a position in these lists. Each picture stands for a number of runs: after the third, Graph3
    // shows and Graph2 doesn't.
    Ref<Node> Img_Guri_Graph1, Img_Guri_Graph2, Img_Guri_Graph3, Img_Magnesium_Graph1, Img_Magnesium_Graph2,
        Img_Magnesium_Graph3, Img_Iron_Graph1, Img_Iron_Graph2, Img_Iron_Graph3;
    Ref<Node> Img_Guri_Dot_1, Img_Guri_Dot_2, Img_Guri_Dot_3, Img_Magnesium_Dot_1, Img_Magnesium_Dot_2,
        Img_Magnesium_Dot_3, Img_Iron_Dot_1, Img_Iron_Dot_2, Img_Iron_Dot_3;
    Ref<Node> Img_Guri_R_Line_1, Img_Guri_R_Line_2, Img_Guri_R_Line_3, Img_Guri_L_Line_1, Img_Guri_L_Line_2,
        Img_Guri_L_Line_3, Img_Magnesium_R_Line_1, Img_Magnesium_R_Line_2, Img_Magnesium_R_Line_3,
        Img_Magnesium_L_Line_1, Img_Magnesium_L_Line_2, Img_Magnesium_L_Line_3, Img_Iron_R_Line_1, Img_Iron_R_Line_2,
        Img_Iron_R_Line_3, Img_Iron_L_Line_1, Img_Iron_L_Line_2, Img_Iron_L_Line_3;

    void SelectIron() { select(MISSION_IDX::IRON); }
    void SelectMagnesium() { select(MISSION_IDX::MAGNESIUM); }
    void SelectGuri() { select(MISSION_IDX::GURI); }
    void SetMissionGram();
    void GoToMission();
    void PlayGramSound();
    void ShowMissionResult();
    void HideMissionResult() { UI_MissionResult->hide(); }
    void SetResultData();
    // Rows are numbered within their metal, not over the whole list: after nine runs the row at
    // index 4 follows three iron rows and one magnesium row, so it is run 2.
    void AddTestList(const String& name, float before, float after);
    void ResetButton();
    /// The mass panel of a metal.
    Ref<Node> gramPanel(MISSION_IDX metal) const;
    /// The metal whose mass panel shows, if any.
    std::optional<MISSION_IDX> shownMassPanel() const;

private:
    void wake() override;
    // A second card may arrive while another metal's masses are still on offer. Only the new
    // metal's panel may then remain, during the run and after it.
    void select(MISSION_IDX metal);
    void InitSelectGramButton();
    void InitMissionButton();
    void InitResultButton();
    void onNext();
    void measureContainer();
    void putSample();
    void heatingView();
    void measureAfterHeating();
    /// The graph pictures after one, two and three runs, the points of the runs and their guide lines.
    enum class GraphPart { Graph, Dot, RightLine, LeftLine };
    /// Three of that part, by run.
    List<Ref<Node>> graphObjects(MISSION_IDX metal, GraphPart part) const;

    List<float> gramList;
    // Holds IRON before any choice too, so it can't tell whether a metal has been chosen.
    MISSION_IDX selectMissionIdx = MISSION_IDX::IRON;
    List<ResultData> resultData;

    VQ_EXPOSE(UI_Canvas, UI_Title, UI_MissionTitle, UI_NotificationPanel, UI_SelectMission, UI_SelectGram_Iron,
              UI_SelectGram_Magnesium, UI_SelectGram_Guri, UI_MissionResult, UI_MissionResultDescription,
              UI_MissionDescription, UI_SelectPanel, UI_ToolGram, UI_MissionTestList, UI_MaterialNoti, Text_ResultName1,
              Text_ResultName2, Text_ResultName3, Text_ResultBefore1, Text_ResultBefore2, Text_ResultBefore3,
              Text_ResultAfter1, Text_ResultAfter2, Text_ResultAfter3, Btn_PutSample, Btn_Fire, Btn_Measurement,
              Btn_BeakerMeasurement, Btn_IronPlanMeasurement, Btn_DoganiMeasurement, Btn_TestList, Btn_ScreenCapture,
              Btn_Close, Btn_Next, Img_Guri_Graph1, Img_Guri_Graph2, Img_Guri_Graph3, Img_Magnesium_Graph1,
              Img_Magnesium_Graph2, Img_Magnesium_Graph3, Img_Iron_Graph1, Img_Iron_Graph2, Img_Iron_Graph3,
              Img_Guri_Dot_1, Img_Guri_Dot_2, Img_Guri_Dot_3, Img_Magnesium_Dot_1, Img_Magnesium_Dot_2,
              Img_Magnesium_Dot_3, Img_Iron_Dot_1, Img_Iron_Dot_2, Img_Iron_Dot_3, Img_Guri_R_Line_1, Img_Guri_R_Line_2,
              Img_Guri_R_Line_3, Img_Guri_L_Line_1, Img_Guri_L_Line_2, Img_Guri_L_Line_3, Img_Magnesium_R_Line_1,
              Img_Magnesium_R_Line_2, Img_Magnesium_R_Line_3, Img_Magnesium_L_Line_1, Img_Magnesium_L_Line_2,
              Img_Magnesium_L_Line_3, Img_Iron_R_Line_1, Img_Iron_R_Line_2, Img_Iron_R_Line_3, Img_Iron_L_Line_1,
              Img_Iron_L_Line_2, Img_Iron_L_Line_3)
};

}  // namespace vq::app::m231001068
