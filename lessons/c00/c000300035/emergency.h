#pragma once

#include "frameworks/scenario/widgets.h"

/// The emergency-medicine agent: a code-orange alert, a medical kit sent by drone to an accident found on a satellite
/// map, a CCTV scan and the first aid of three injured people, then a heart-attack patient's status check, the pipes of
/// a blood vessel, a remote stent operation, and the licence.
namespace vq::app::c000300035 {

using namespace scenario;

enum class EScene {
    HC02_Chapter1_0,
    HC02_Chapter1_1,
    HC02_Chapter2_1,
    HC02_Chapter2_2,
    HC02_Chapter2_3,
    HC02_Chapter3_1,
    HC02_Chapter3_2,
    HC02_Chapter3_3,
    HC02_Chapter4_1,
    HC02_Chapter4_2,
    HC02_Chapter4_3,
    HC02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The medical kit's panel: its button wakes on the script's first cue and takes one press.
class c000300035_HC02_2_2_Medicalkit : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Button> KitButton;

    void ReOrder1() override;
    void OnClick();

private:
    VQ_EXPOSE(c000300035_HC02_2_2_Medicalkit, GotoGroupKey, KitButton, OnClick)
};

/// The drone that carries the kit: highlighted while it waits, it takes off at its press (+50).
class c000300035_HC02_2_2_DroneFly : public Component, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Button> button;
    Ref<Animator> DroneAnimator;
    Ref<ScannerObject> DroneEffect;

    void OnClick();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300035_HC02_2_2_DroneFly.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300035_HC02_2_2_DroneFly.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300035_HC02_2_2_DroneFly.ReOrder3"); }

private:
    void start() override;

    VQ_EXPOSE(c000300035_HC02_2_2_DroneFly, GotoGroupKey, button, DroneAnimator, DroneEffect, OnClick)
};

/// The satellite map: its button shows three pictures in turn, closer and closer to the accident.
class c000300035_HC02_2_2_Map : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Node> MapButtonObject;
    Ref<Image> DroneUI1;
    Ref<Image> DroneUI2;
    Ref<Image> DroneUI3;
    Ref<Button> MapButton;

    void OnClick() { run(ChangeUI()); }
    Routine ChangeUI();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300035_HC02_2_2_Map.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300035_HC02_2_2_Map.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300035_HC02_2_2_Map.ReOrder3"); }

private:
    void start() override;

    VQ_EXPOSE(c000300035_HC02_2_2_Map, GotoGroupKey, MapButtonObject, DroneUI1, DroneUI2, DroneUI3, OnClick)
};

/// The accident site on the map: its button opens the drone's view; the script gives its 50 afterwards.
class c000300035_HC02_2_2_Accidentmap : public UiWorldPanel, public IUnitOrder {
public:
    Ref<Node> VideoObject;
    Ref<Node> ButtonObject;
    Ref<Button> MapButton;
    String GotoGroupKey;

    void OnClick();
    void InitOrder() override;
    void ReOrder1() override { lesson().AddMissionScore(50); }
    void ReOrder2() override { notImplemented("c000300035_HC02_2_2_Accidentmap.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300035_HC02_2_2_Accidentmap.ReOrder3"); }

private:
    void start() override;
    static Main& lesson() { return Main::instance(); }

    VQ_EXPOSE(c000300035_HC02_2_2_Accidentmap, VideoObject, ButtonObject, MapButton, GotoGroupKey, OnClick)
};

/// Three CCTV cameras scanned in turn: each scan blinks its view and shows who is hurt; the third gives 50.
class c000300035_HC02_3_1_CCTV : public UiGamePanel {
public:
    String GotoGroupKey1;
    Ref<Node> ScanButton1, ScanButton2, ScanButton3;
    Ref<Node> ScanResult1, ScanResult2, ScanResult3;
    Ref<Node> Pic1_on, Pic1_off, Pic2_on, Pic2_off, Pic3_on, Pic3_off;

    void ReOrder1() override;
    void OnClickScane1() { run(ScaneStep(1)); }
    void OnClickScane2() { run(ScaneStep(2)); }
    void OnClickScane3() { run(ScaneStep(3)); }

private:
    Routine ScaneStep(int camera);

    VQ_EXPOSE(c000300035_HC02_3_1_CCTV, GotoGroupKey1, ScanButton1, ScanButton2, ScanButton3, ScanResult1, ScanResult2,
              ScanResult3, Pic1_on, Pic1_off, Pic2_on, Pic2_off, Pic3_on, Pic3_off, OnClickScane1, OnClickScane2,
              OnClickScane3)
};

/// The first aid: a fracture, a bleeding and a burn in turn, each treated by its right tools from the kit (50, 50,
/// 40; a wrong tool costs 10). It ends on its own after a stretch without a tool.
class c000300035_HC02_3_2_MedicalSet : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1;
    Ref<Node> Medicalkit;
    Ref<Node> MedicalObjects;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    List<Shared<AudioClip>> clips;  ///< nine: opening, instruction, three patients, right and wrong on each source
    Ref<Node> Patient_Burn, Patient_Blood, Patient_Break;
    Ref<Node> Popup_Burn, Popup_Blood, Popup_Break;
    int GameStepNumber = 0;
    int BreakScore = 0, BloodScore = 0, BurnScore = 0;
    Ref<Animator> Patient_BurnAni, Patient_BloodAni, Patient_BreakAni;
    Ref<ScannerObject> MedicalkitEffect;
    Ref<Button> medicalkitButton;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300035_HC02_3_2_MedicalSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300035_HC02_3_2_MedicalSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300035_HC02_3_2_MedicalSet.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }
    void OnClickMedicalkitButton();
    void OnClickMedicalObject(String name);
    void MedicalObjectsActive(bool b);
    void MedicalObjectActive(const String& objectName, bool b);
    void ShowMedicalObjects(bool b);
    void StopGame();

private:
    void start() override;
    void CheckMedicalObject(int step, const String& name);
    Routine GameStep1();
    Routine NextPatient(int step);
    Routine GameStep4();
    Routine say(int clip, float extra);

    Ref<GameTimer> timer;
    bool usable = true;  // false without all nine clips

    VQ_EXPOSE(c000300035_HC02_3_2_MedicalSet, GotoGroupKey1, Medicalkit, MedicalObjects, AudioObject1, AudioObject2,
              clips, Patient_Burn, Patient_Blood, Patient_Break, Popup_Burn, Popup_Blood, Popup_Break, GameStepNumber,
              BreakScore, BloodScore, BurnScore, OnClickMedicalkitButton, OnClickMedicalObject)
};

/// The patient's status: its button shows the state after the check and lets the script go on.
class c000300035_HC02_4_1_StatusCheck : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Node> buttonObject;
    Ref<Image> image1;
    Ref<Image> image2;
    Ref<Button> button;

    void ReOrder1() override;
    void OnClick();

private:
    void start() override;

    VQ_EXPOSE(c000300035_HC02_4_1_StatusCheck, GotoGroupKey, buttonObject, image1, image2, OnClick)
};

/// The myocardial-infarction alert: from its cue its information shows and its alert blinks.
class c000300035_HC02_4_1_01Myocardial : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Image> imageAlert;
    Ref<Image> imageInfo;
    bool GlassesOnFlag = false;

    void ReOrder1() override;

private:
    Routine GlassesOn();

    VQ_EXPOSE(c000300035_HC02_4_1_01Myocardial, GotoGroupKey, imageAlert, imageInfo, GlassesOnFlag)
};

/// The panel of the joined vessel: it hangs 1.5 in front of the eyes and lets go of that when hidden.
class c000300035_HC02_4_2_Connect : public UiGamePanel {
private:
    void start() override;
    void onDisable() override { destroyComponent(); }

    VQ_EXPOSE(c000300035_HC02_4_2_Connect)
};

/// The pipes of a blood vessel, placed in order on the targets that their guides show (30 each, a wrong target -10).
/// It stops after the eighth pipe or a stretch without a press.
class c000300035_HC02_PipeSet : public Component, public IUnitOrder, public IGameTimer {
public:
    static constexpr int pipes = 8;

    String GotoGroupKey;
    Ref<Node> GuideSet;
    Ref<Node> CompleteSet;
    Ref<Node> TargetSet;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Shared<AudioClip> RightMentClip, WrongMentClip;
    Shared<AudioClip> RightClip, WrongClip;
    int RightScore = 30;
    int WrongScore = -10;
    List<Ref<Node>> GuideList, CompleteList, TargetList;
    int pipeScore = 0;

    void InitPipe();
    static List<Ref<Node>> SetPipes(Ref<Node> set, const List<Ref<Node>>& list);
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300035_HC02_PipeSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300035_HC02_PipeSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300035_HC02_PipeSet.ReOrder3"); }
    void StartGame();
    void OnNextGuidePipe(int num);
    void OnClick(int num);
    void CheckClickPipe(int num);
    void StopGame();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

private:
    void start() override { InitPipe(); }
    void setTargets(bool b);

    Ref<GameTimer> timer;
    bool usable = false;  // each set has its eight pipes
    bool stopped = false;

    VQ_EXPOSE(c000300035_HC02_PipeSet, GotoGroupKey, GuideSet, CompleteSet, TargetSet, AudioObject1, AudioObject2,
              RightMentClip, WrongMentClip, RightClip, WrongClip, RightScore, WrongScore, pipeScore, OnClick)
};

/// The remote stent operation: the blood flow is checked through the catheter, then the stent opens the vessel and
/// the fat deposit goes.
class c000300035_HC02_4_3_RemoteOp : public UiGamePanel {
public:
    String GotoGroupKey1, GotoGroupKey2;
    Ref<Node> bloodObject;
    Ref<Image> bloodImage1;
    Shared<Texture> bloodSprite1, bloodSprite2;
    Ref<Node> PipeLine;
    Ref<Node> SmallStantObject;
    Ref<Image> stantImage1;
    Shared<Texture> stantSprite1, stantSprite2;
    Ref<Node> BigStant;
    Ref<Node> Fat;
    Ref<Button> bloodButton;
    Ref<Button> stantButton;
    bool bloodOnFlag = false;
    bool standOnFlag = false;

    void ReOrder1() override;
    void ReOrder2() override;
    void OnBloodClick();
    void OnStantClick();

private:
    void start() override;
    Routine BloodActive();
    Routine StantActiveStep2();
    Routine BloodStep1();
    Routine BloodClearStep3();

    VQ_EXPOSE(c000300035_HC02_4_3_RemoteOp, GotoGroupKey1, GotoGroupKey2, bloodObject, bloodImage1, bloodSprite1,
              bloodSprite2, PipeLine, SmallStantObject, stantImage1, stantSprite1, stantSprite2, BigStant, Fat,
              OnBloodClick, OnStantClick)
};

// Chapter frames.

class c000300035_SceneFrame_HC02_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<UiWorldPanel> Artificial;
    Ref<UiWorldPanel> PatientInfo;
    Ref<UiWorldPanel> OrangeAlert;
    Ref<Node> OrangePopup;
    Ref<Node> EmergencyCurtain;
    Ref<Node> EmergencyVideo;
    Ref<SwitchImage> Agent;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_2_1, OrgTrans, QuizTrans, Artificial, PatientInfo, OrangeAlert, OrangePopup,
              EmergencyCurtain, EmergencyVideo, Agent)
};

class c000300035_SceneFrame_HC02_2_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300035_HC02_2_2_Medicalkit> Medicalkit;
    Ref<UiWorldPanel> MedicalInfo;
    Ref<Node> MedicalKitBox;
    Ref<c000300035_HC02_2_2_DroneFly> Drone;
    Ref<c000300035_HC02_2_2_Map> Map;
    Ref<Node> VideoObject;
    Ref<c000300035_HC02_2_2_Accidentmap> Accidentmap;
    Ref<UIQuizSimple> Quiz;
    Ref<Node> QuizBGM;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_2_2, OrgTrans, QuizTrans, Medicalkit, MedicalInfo, MedicalKitBox, Drone, Map,
              VideoObject, Accidentmap, Quiz, QuizBGM)
};

class c000300035_SceneFrame_HC02_3_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<SwitchImage> Agent;
    Ref<c000300035_HC02_3_1_CCTV> CCTV;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_3_1, OrgTrans, QuizTrans, Agent, CCTV)
};

class c000300035_SceneFrame_HC02_3_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300035_HC02_3_2_MedicalSet> MedicalSet;
    Ref<Node> Complete;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_3_2, OrgTrans, QuizTrans, MedicalSet, Complete)
};

class c000300035_SceneFrame_HC02_3_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<SwitchImage> Agent;
    Ref<UIQuizOX> Quiz;
    Ref<Node> QuizObject;
    Ref<Node> QuizClear;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_3_3, OrgTrans, QuizTrans, Agent, Quiz, QuizObject, QuizClear)
};

class c000300035_SceneFrame_HC02_4_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> OrangePopup;
    Ref<Node> EmergencyCurtain;
    Ref<c000300035_HC02_4_1_StatusCheck> StatusCheck;
    Ref<SwitchImage> Doctor;
    Ref<c000300035_HC02_4_1_01Myocardial> Myocardial;
    Ref<UiWorldPanel> Stant;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_4_1, OrgTrans, QuizTrans, OrangePopup, EmergencyCurtain, StatusCheck, Doctor,
              Myocardial, Stant)
};

class c000300035_SceneFrame_HC02_4_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300035_HC02_PipeSet> PipeSet;
    Ref<c000300035_HC02_4_2_Connect> Connect;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_4_2, OrgTrans, QuizTrans, PipeSet, Connect)
};

class c000300035_SceneFrame_HC02_4_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300035_HC02_4_3_RemoteOp> RemoteOp;
    Ref<Node> MissionClear;
    Ref<SwitchImage> Doctor;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300035_SceneFrame_HC02_4_3, OrgTrans, QuizTrans, RemoteOp, MissionClear, Doctor, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300035
