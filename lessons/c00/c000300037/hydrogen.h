#pragma once

#include "frameworks/scenario/widgets.h"

/// The hydrogen-energy expert: a bus stop of the future and a bus that runs short of fuel, water split into hydrogen in
/// a tank, a bus charged and started, a city's fine dust cleared by hydrogen vehicles, a fuel-cell stack that lights a
/// bulb, a battery pack, a hydrogen drone's flight, a film, an O/X quiz and the licence.
namespace vq::app::c000300037 {

using namespace scenario;

enum class EScene {
    EG02_Chapter1_0,
    EG02_Chapter1_1,
    EG02_Chapter1_2,
    EG02_Chapter2_1,
    EG02_Chapter2_2,
    EG02_Chapter3_1,
    EG02_Chapter4_1,
    EG02_Chapter4_2,
    EG02_Chapter4_3,
    EG02_Chapter4_4,
    EG02_Chapter4_5,
    EG02_Chapter4_6,
    EG02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

// Chapter 2_1: the tank and the electrolysis.

/// The hydrogen tank blinks between two looks every 21 frames until the pupil selects it.
class c000300037_TankActive : public UiPanel, public IUnitOrder {
public:
    Ref<Button> button;
    String GotoGroupKey;
    Ref<Node> tank1;
    Ref<Node> tank2;
    Shared<Material> tankMaterial1;
    Shared<Material> tankMaterial2;
    bool clickAct = false;
    Ref<Canvas> _canvas;
    int count = 0;
    bool effect1 = false;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300037_TankActive.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300037_TankActive.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300037_TankActive.ReOrder3"); }
    void OnClick();

private:
    void start() override;
    void update() override;
    void setLook(const Shared<Material>& material);

    VQ_EXPOSE(c000300037_TankActive, button, GotoGroupKey, tank1, tank2, tankMaterial1, tankMaterial2, OnClick)
};

/// Inside the tank: the battery is offered, wired to the water, which splits into hydrogen and oxygen (+50); after the
/// quiz the catalyst joins in. The time limit ends the game once, without points.
class c000300037_GameHTank : public UiGamePanel, public IGameTimer {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Node> BatteryButtonObject;
    Ref<Button> BatteryButton;
    Ref<Node> BatteryObject;
    Ref<Node> BatteryLine;
    Ref<Node> H2O;
    Ref<Node> Catalyst;
    Ref<AudioSource> audioSource1;
    Ref<AudioSource> audioSource2;
    Ref<AudioSource> audioSource3;
    Shared<AudioClip> ment1;
    Shared<AudioClip> ment2;
    Shared<AudioClip> ment3;
    Shared<AudioClip> ment4;
    Shared<AudioClip> ment5;
    Shared<AudioClip> effect1;
    Shared<AudioClip> effect2;
    Shared<AudioClip> effect3;
    Ref<Button> batteryButton;
    Ref<Animator> batteryObjectAnimator;
    Ref<Animator> batteryLineAnimator;
    Ref<Animator> h2oAnimator;
    Ref<Animator> catalystAnimator;
    bool stopped = false;  ///< the game has ended, by the battery's stage or by the time limit

    void OnClickBatteryButton();
    void ReOrder1() override;
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }
    void StopGame();

private:
    void wake() override;
    void start() override;
    Routine PlayGameStep1();
    Routine PlayGameStep2();
    Routine PlayGameStep3();

    Ref<GameTimer> timer;
    bool taken = false;

    VQ_EXPOSE(c000300037_GameHTank, GotoGroupKey1, GotoGroupKey2, BatteryButtonObject, BatteryButton, BatteryObject,
              BatteryLine, H2O, Catalyst, audioSource1, audioSource2, audioSource3, ment1, ment2, ment3, ment4, ment5,
              effect1, effect2, effect3, batteryButton, OnClickBatteryButton)
};

// Chapter 2_2: charging the bus.

/// Five frames of charging a hydrogen bus: the oxygen button, then the ignition (+50). The time limit ends the game
/// once, as an ignition without points would, and moves the frames on to the ignition's step first.
class c000300037_BusChargeProcess : public UiGamePanel, public IGameTimer {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Image> UIframe1;
    Ref<Image> UIframe2;
    Ref<Image> UIframe3;
    Ref<Image> UIframe4;
    Ref<Image> UIframe5;
    Ref<Image> O2;
    Ref<Button> O2Button;
    Ref<Image> IgnitionButton;
    Ref<Image> HCarInfo;
    int StepNum = 0;
    bool stopped = false;

    void BusChargeStep(int num);
    void ReOrder1() override;
    void OnO2Button();
    void OnIgnitionButton();
    void StopGame();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    Routine O2ButtonEffect();

    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300037_BusChargeProcess, GotoGroupKey1, GotoGroupKey2, UIframe1, UIframe2, UIframe3, UIframe4,
              UIframe5, O2, O2Button, IgnitionButton, HCarInfo, OnO2Button, OnIgnitionButton)
};

// Chapter 3_1: the city's air.

/// Six vehicles in a dusty city: each hydrogen one picked lowers the fine-dust level a step and thins the cloud; the
/// third clears the air (+100). Wrong picks only sound.
class c000300037_CitySet : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<Node> H_Ship;
    Ref<Node> H_Vehicle;
    Ref<Node> H_Plane;
    Ref<Node> Bad_Ship;
    Ref<Node> Bad_Vehicle;
    Ref<Node> Bad_Plane;
    Ref<Node> World_dust;
    Ref<Image> ImagePM01;
    Ref<Image> ImagePM02;
    Ref<Image> ImagePM03;
    Ref<Image> ImagePM04;
    Ref<AudioSource> SoundObject1;
    Ref<AudioSource> SoundObject2;
    Shared<AudioClip> audioClip1;
    Shared<AudioClip> audioClip2;
    Shared<AudioClip> audioClip3;
    Shared<AudioClip> audioClip4;
    Shared<AudioClip> audioClip5;
    Shared<Material> DustMaterial1;
    Shared<Material> DustMaterial2;
    Shared<Material> DustMaterial3;
    List<Ref<Button>> goList;
    int StepNumber = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300037_CitySet.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300037_CitySet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300037_CitySet.ReOrder3"); }
    void OnSelectedObject(Ref<Node> go);
    void NextStep();
    void ChangeMaterial(const Shared<Material>& material);
    void ActiveAllButtons(bool b);
    void StopGame();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

private:
    void start() override;
    Routine RightProcess();
    Routine WrongProcess();

    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300037_CitySet, GotoGroupKey, H_Ship, H_Vehicle, H_Plane, Bad_Ship, Bad_Vehicle, Bad_Plane,
              World_dust, ImagePM01, ImagePM02, ImagePM03, ImagePM04, SoundObject1, SoundObject2, audioClip1,
              audioClip2, audioClip3, audioClip4, audioClip5, DustMaterial1, DustMaterial2, DustMaterial3, StepNumber,
              OnSelectedObject)
};

/// Hangs its node 1.7 units before the left UI camera, facing it, wherever the view turns.
class c000300037_PMInfo : public Component {
private:
    void start() override;

    VQ_EXPOSE(c000300037_PMInfo)
};

// Chapter 4_2: the fuel cell.

/// Four hydrogen cells picked build the stack, which shows its ion flow (+50); then the bulb grows in and, picked,
/// lights up (+50). The time limit ends the game once.
class c000300037_FuelSet : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    float HitObjectTimeLimit = 2.5f;
    List<Ref<Node>> HCell;
    Ref<Node> Cells;
    Ref<Node> Anion_Cation;
    Ref<Node> BulbSelect;
    Ref<Node> BulbLight;
    Vec3 BulbSelectOrgScale;
    Ref<Animator> cellAnimator;
    Ref<Animator> anion_cationAnimator;
    Ref<Node> CurrentHitObject;
    float hitTime = 0;
    int step = 0;
    int score = 0;
    bool stopped = false;

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300037_FuelSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300037_FuelSet.ReOrder3"); }
    void OnSelectedCellObject(Ref<Node> go);
    void OnSelectedBulbObject();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

private:
    void start() override;
    void ActiveHCell(bool b);
    void Step1Finished();
    void Step2Finished();
    void StopGame();
    void bulbSelectable(bool b);
    Routine BulbScaleUp();
    Routine BulbScaleDown();

    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300037_FuelSet, GotoGroupKey1, GotoGroupKey2, HitObjectTimeLimit, HCell, Cells, Anion_Cation,
              BulbSelect, BulbLight, step, score, OnSelectedCellObject, OnSelectedBulbObject)
};

// Chapter 4_3: the battery pack and the sun.

/// A battery pack in three stages: the scenario cues each, the pupil clicks the first two (+50 each).
class c000300037_BatteryShake : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    String GotoGroupKey3;
    String GotoGroupKey4;
    Shared<AudioClip> clearAudio;
    Ref<Image> info;
    List<Ref<Image>> battery;
    Ref<Image> complete;
    int gameStep = 0;
    String shakeResult;
    bool shakeFlag = false;
    Ref<Button> batteryBtn0;
    Ref<Button> batteryBtn1;

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override;
    void ReOrder3() override {}
    void OnClick();
    /// The pack slides aside and the information shows; then the scenario goes on at the first key.
    Routine MovieBatteryUI();
    /// The last stage slides back over the others and the completion shows; then on at the fourth key.
    Routine MovieBackBatteryUI();

private:
    void start() override;
    void StepProcess(int stepNum);
    void showBattery(int shown);

    VQ_EXPOSE(c000300037_BatteryShake, GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, GotoGroupKey4, clearAudio, info,
              battery, complete, gameStep, shakeResult, OnClick)
};

/// The solar information board, whose button lets the scenario go on.
class c000300037_SolarInfo : public UiWorldPanel {
public:
    String GotoGroupKey1;

    void OnClickButton() { Main::instance().gotoGroup(GotoGroupKey1); }

private:
    VQ_EXPOSE(c000300037_SolarInfo, GotoGroupKey1, OnClickButton)
};

// Chapter 4_4: the drone.

/// The hydrogen button sets the robot filling the drone; the start button, shown on the scenario's cue, sends the
/// drone off (+50). Each works once.
class c000300037_Hydrogen : public UiGamePanel {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Node> Robot;
    Ref<Node> H_Drone;
    Ref<Image> info;
    Ref<Button> StartButton;
    Ref<Button> HButton;

    void OnClickHButton();
    void OnClickStartButton();
    void ReOrder1() override;

private:
    void start() override;
    void RobotAnimation();
    void DroneAnimation();

    VQ_EXPOSE(c000300037_Hydrogen, GotoGroupKey1, GotoGroupKey2, Robot, H_Drone, info, StartButton, HButton,
              OnClickHButton, OnClickStartButton)
};

// Chapter 5_1: the card that the closing chapter may also place.

/// A licence card that only stamps itself: OK shows the picture the scene gave it, either button the stamp.
class c000300037_UiLicense : public UiWorldPanel {
public:
    Ref<Node> trButtons;
    Ref<Image> imgPicture;
    Ref<Image> imgComplete;
    List<Shared<Texture>> sprAvatars;
    Ref<AudioSource> audioCongr;

    void OnClickOk();
    void OnClickCancel();

private:
    Routine ShowComplete();

    VQ_EXPOSE(c000300037_UiLicense, trButtons, imgPicture, imgComplete, sprAvatars, audioCongr, OnClickOk,
              OnClickCancel)
};

// The chapter frames.

/// The welcome, with the boarding of the bus before the board.
class c000300037_SceneFrame_EG02_1_1 : public WelcomeChapterFrame {
public:
    Ref<UIOneButton> OnBoad;
    Ref<Node> Bus;
    Ref<UiAvatarInfo> AvatarInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_1_1, OnBoad, Bus, AvatarInfo)
};

class c000300037_SceneFrame_EG02_1_2 : public ChapterFrame {
public:
    Ref<Node> SphereMovie;
    Ref<Node> Bus;
    Ref<UiPanel> UIFuelInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_1_2, SphereMovie, Bus, UIFuelInfo)
};

class c000300037_SceneFrame_EG02_2_1 : public ChapterFrame {
public:
    Ref<UIQuizSimple> UiSelectCatalyst;
    Ref<Node> Charger;
    Ref<Node> pipeEff;
    Ref<Node> TankInner;
    Ref<c000300037_TankActive> TankFrame;
    Ref<Node> UiProductSuccess;
    Ref<c000300037_GameHTank> HGameTank;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_2_1, UiSelectCatalyst, Charger, pipeEff, TankInner, TankFrame,
              UiProductSuccess, HGameTank)
};

class c000300037_SceneFrame_EG02_2_2 : public ChapterFrame {
public:
    Ref<c000300037_BusChargeProcess> BusChargeProcess;
    Ref<Node> QuizBGM;
    Ref<Node> UiProductSuccess;
    Ref<Node> Bus;
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<UIQuizSimple> QuizUI;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_2_2, BusChargeProcess, QuizBGM, UiProductSuccess, Bus, Org01, Quiz01, QuizUI)
};

class c000300037_SceneFrame_EG02_3_1 : public ChapterFrame {
public:
    Ref<Node> QuizBGM;
    Ref<Node> CityBGM;
    Ref<UiWorldPanel> UiSuccess;
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<Node> Quiz02;
    Ref<UIQuizSimple> QuizUI;
    Ref<UiPanel> UiPMInfo;
    Ref<c000300037_CitySet> CitySet;
    Ref<Node> Bad_Ship;
    Ref<Node> Bad_Vehicle;
    Ref<Node> Bad_Plane;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_3_1, QuizBGM, CityBGM, UiSuccess, Org01, Quiz01, Quiz02, QuizUI, UiPMInfo,
              CitySet, Bad_Ship, Bad_Vehicle, Bad_Plane)
};

class c000300037_SceneFrame_EG02_4_1 : public ChapterFrame {
public:
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<UiPanel> UIHydrogenDrone;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_4_1, Org01, Quiz01, UIHydrogenDrone)
};

class c000300037_SceneFrame_EG02_4_2 : public ChapterFrame {
public:
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<c000300037_FuelSet> FuelSet;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_4_2, Org01, Quiz01, FuelSet)
};

class c000300037_SceneFrame_EG02_4_3 : public ChapterFrame {
public:
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<UiPanel> UI00Info;
    Ref<UiWorldPanel> UIBatteryShake;
    Ref<UiWorldPanel> UISolarInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_4_3, Org01, Quiz01, UI00Info, UIBatteryShake, UISolarInfo)
};

class c000300037_SceneFrame_EG02_4_4 : public ChapterFrame {
public:
    Ref<c000300037_Hydrogen> Hydrogen;
    Ref<Node> Org01;
    Ref<Node> Quiz01;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_4_4, Hydrogen, Org01, Quiz01)
};

class c000300037_SceneFrame_EG02_4_5 : public SceneFrame {
public:
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_4_5)
};

class c000300037_SceneFrame_EG02_4_6 : public ChapterFrame {
public:
    Ref<Node> QuizBGM;
    Ref<Node> Org01;
    Ref<Node> Quiz01;
    Ref<UIQuizOX_button> UIOXQuiz;
    Ref<Node> QuizClear;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300037_SceneFrame_EG02_4_6, QuizBGM, Org01, Quiz01, UIOXQuiz, QuizClear)
};

}  // namespace vq::app::c000300037
