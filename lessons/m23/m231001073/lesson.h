#pragma once

// High and low pressure around the country, the winds about them and the fronts of a mid-latitude cyclone, ending
// with a quiz on the weather at three points of the cyclone. After the choice of view everything is worked by the gaze.
#include "frameworks/grade3_kit/vr_kit.h"
#include "frameworks/state_lesson/sound_manager.h"

namespace vq::app::m231001073 {

using grade3_kit::Singleton;
using state_lesson::SoundManager;
using state_lesson::Timer;

enum class ContentStates { INTRO, MODE, MISSION };

/// The texts that the description box and the quiz title show.
struct ContentsDes {
    static const String Des_Start;
    static const String Des_Step1_Low;
    static const String Des_Step1_High;
    static const String Des_Final;
    static const String Des_QuizA;
    static const String Des_QuizB;
    static const String Des_QuizC;
};

class GameManager : public Singleton<GameManager> {
public:
    using Machine = state_machine::Kelt::Quorra::StateMachine<ContentStates>;

    Ref<Node> GraphicRaycaster;

    Shared<Machine> StateMachine() const { return stateMachine; }

private:
    void start() override;

    Shared<Machine> stateMachine;

    VQ_EXPOSE(GameManager, GraphicRaycaster)
};

/// The wiring: the camera rig first looks straight down on the weather map, and flies to the overview.
class ComponentInit : public Singleton<ComponentInit, grade3_kit::ComponentInit> {
public:
    Ref<Node> CameraRig;
    Ref<grade3_kit::SettingForVR> SettingForVR;

    /// The event system of the title off, the gaze wired, then the callback.
    void InitVREventSystem(Callback<> callback = {});
    /// Only camera 0, the overview, is a place to fly to; any other number does nothing and never calls back.
    void MoveToCamera(int idx, Callback<> callback = {});

private:
    void wake() override;

    VQ_EXPOSE(ComponentInit, CameraRig, SettingForVR)
};

/// A button made clickable by the gaze, with a box as large as its rectangle for the gaze ray.
Ref<Button> GazeButton(Ref<Node> object);

/// The world panels of the mission, worked by the gaze.
class UI_Canvas : public Singleton<UI_Canvas> {
public:
    Ref<Node> UI_Step1_Start, UI_Step2_Start;
    Ref<Button> Btn_Step1_Start, Btn_Step2_Start, Btn_Detail_Low;
    Ref<Node> UI_Step2;
    Ref<Button> Btn_Next;
    Ref<Node> UI_Final;
    Ref<Button> Btn_Quiz_A, Btn_Quiz_B, Btn_Quiz_C;
    Ref<Node> UI_Quiz;
    Ref<Text> Txt_Quiz_Title;
    Ref<Button> Btn_Quiz_Next;
    List<Ref<Button>> Btn_Quiz;
    List<bool> IsBtn_Quiz;
    Ref<Node> UI_Result;
    Ref<Button> Btn_Result_Confirm;
    Ref<Node> UI_Exit;
    Ref<Button> Btn_Exit;
    Ref<Node> UI_Retry;
    Ref<Button> Btn_Retry;
    Ref<Node> Img_Result_1, Img_Result_2;
    Ref<Button> Btn_Result_Next;
    Ref<Node> Img_Next_Anim;

    void ResetMission();
    void ResetQuizButton();
    void CheckQuizButton(int index);
    /// Each visit of the stage panel puts its next button on the other side, away from where the gaze left it.
    void ShowStagePanel();

private:
    void wake() override;
    void handIn();
    void retry();

    VQ_EXPOSE(UI_Canvas, UI_Step1_Start, UI_Step2_Start, Btn_Step1_Start, Btn_Step2_Start, Btn_Detail_Low, UI_Step2,
              Btn_Next, UI_Final, Btn_Quiz_A, Btn_Quiz_B, Btn_Quiz_C, UI_Quiz, Txt_Quiz_Title, Btn_Quiz_Next, Btn_Quiz,
              UI_Result, Btn_Result_Confirm, UI_Exit, Btn_Exit, UI_Retry, Btn_Retry, Img_Result_1, Img_Result_2,
              Btn_Result_Next, Img_Next_Anim, ResetMission)
};

/// The screen panels: title, mode choice, the description box and the answer's result over the view.
class UI_Canvas_2D : public Singleton<UI_Canvas_2D> {
public:
    Ref<Node> UI_Title, UI_Mode, UI_Des;
    Ref<Text> Txt_Des;
    Ref<Node> UI_ZoomDes, UI_Result;
    Ref<Image> Img_Ondo;
    List<Ref<Text>> Txt_Dab;
    Ref<Node> Img_O, Img_X;

    void ResetMission();
    void SetOndo(float amount) { Img_Ondo->setFillAmount(amount); }
    void SetDes(const String& text) { Txt_Des->setText(text); }

private:
    void wake() override;

    VQ_EXPOSE(UI_Canvas_2D, UI_Title, UI_Mode, UI_Des, Txt_Des, UI_ZoomDes, UI_Result, Img_Ondo, Txt_Dab, Img_O, Img_X,
              ResetMission)
};

/// The two models of the mission and the camera's flights between them.
class Models : public Singleton<Models> {
public:
    Ref<Node> Obj_Giap_Step1, Obj_Giap_Step2;
    Vec3 POS_STEP1_DEFAULT = Vec3(0, -2.75f, 0), POS_STEP1_UP = Vec3(0, 0, 0);
    Vec3 POS_STEP2_DEFAULT = Vec3(0.69f, -6.33f, -3.24f), POS_STEP2_UP = Vec3(0.69f, 0.1f, -3.24f);
    Vec3 ROT_STEP2_DEFAULT = Vec3(0, -90, 0);
    Ref<Node> Obj_Step1_Air_Up, Obj_Step1_Air_Down, Obj_Step1_Cloud;
    Ref<Node> Btn_Step1_Low, Btn_Step1_High;
    bool isComplete_Step1_Low = false, isComplete_Step1_High = false;
    Ref<Node> Obj_Step2_ABC, Obj_Step2_Txt_Cold, Obj_Step2_Txt_Hot, Obj_Step2_Air_ColdHot, Obj_Step2_Air_Low;
    Ref<Node> Obj_Step2_Cloud_Air, Obj_Step2_Cloud_Air_Low, Obj_Step2_Cloud_Air_High, Obj_Step2_Air_Arrow;
    int Step2_Stage = 1;
    int Quiz_Indedx = 0;
    bool isResultA = false, isResultB = false, isResultC = false;
    Ref<Node> Btn_Return_A, Btn_Return_B, Btn_Return_C;

    void ResetMission();
    void SetButtonStep1(bool isOn);
    void SpawnStep1();
    void SpawnStep2();
    void Play_Step1_Low();
    void Play_Step1_High();
    void Check_Step1_Complete();
    void Spawn_Step2_1();
    void Spawn_Step2_2();
    void Spawn_Step2_3();
    void Spawn_Step2_4();
    void Spawn_Step2_Final();
    void Spawn_Step2_QuizA() { openQuiz(1); }
    void Spawn_Step2_QuizB() { openQuiz(2); }
    void Spawn_Step2_QuizC() { openQuiz(3); }
    void Spawn_Result();
    void Play_ResultA() { playResult(1); }
    void Play_ResultB() { playResult(2); }
    void Play_ResultC() { playResult(3); }
    /// Whether the three right answers are among those selected.
    bool CheckSuccess(const List<int>& rights);
    /// The stage after the present one, by `Step2_Stage`.
    void NextStage();

private:
    void wake() override;
    void tour(bool isLow);
    void showStage(bool abc, bool airColdHot, bool airLow, bool clouds);
    void openQuiz(int point);
    void playResult(int point);
    void returnFrom(int point);

    VQ_EXPOSE(Models, Obj_Giap_Step1, Obj_Giap_Step2, POS_STEP1_DEFAULT, POS_STEP1_UP, POS_STEP2_DEFAULT, POS_STEP2_UP,
              ROT_STEP2_DEFAULT, Obj_Step1_Air_Up, Obj_Step1_Air_Down, Obj_Step1_Cloud, Btn_Step1_Low, Btn_Step1_High,
              Obj_Step2_ABC, Obj_Step2_Txt_Cold, Obj_Step2_Txt_Hot, Obj_Step2_Air_ColdHot, Obj_Step2_Air_Low,
              Obj_Step2_Cloud_Air, Obj_Step2_Cloud_Air_Low, Obj_Step2_Cloud_Air_High, Obj_Step2_Air_Arrow, Btn_Return_A,
              Btn_Return_B, Btn_Return_C, ResetMission)
};

/// The season quiz on the air masses: four questions in a shuffled order, each answer's popup closing by itself.
class Quiz : public Component {
public:
    List<int> QuizIndex = {0, 1, 2, 3};
    Ref<Node> popup;

    void Reset();
    void Answer(int index);

private:
    void wake() override;

    List<Ref<Button>> buttons;
    Ref<Text> title, description;
    int current = 0;

    VQ_EXPOSE(Quiz, QuizIndex, popup, Reset, Answer)
};

}  // namespace vq::app::m231001073
