#pragma once

#include "frameworks/scenario/widgets.h"

/// The connected-roads expert: how vehicles, road-side detectors and the traffic centre talk, an ambulance given way
/// to, a traffic-situation game, three road services and the licence at the end.
namespace vq::app::c000300032 {

using namespace scenario;

enum class EScene {
    LF01_Chapter1_0,
    LF01_Chapter1_1,
    LF01_Chapter2_1,
    LF01_Chapter3_1,
    LF01_Chapter3_2,  ///< a path with no scene: the second half of chapter 3 runs in LF01_3_1
    LF01_Chapter4_1,
    LF01_Chapter4_2,
    LF01_Chapter4_3,
    LF01_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The closed information panel whose one button opens it and plays its explanation (+50).
class c000300032_CITS_info : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Node> CloseSet;
    Ref<Button> ButtonCITS;
    Ref<Node> OpenSet;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clip;

    void ReOrder1() override;
    void OnClickButton();

private:
    void start() override;
    Routine GameStep1();

    VQ_EXPOSE(c000300032_CITS_info, GotoGroupKey, CloseSet, ButtonCITS, OpenSet, AudioObject1, clip, OnClickButton)
};

/// The detector's camera lens, then seven vehicles to select before they and the ambulance drive off.
class c000300032_CITS_LF01_3_1 : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<Node> CITS_After_Group1;
    Ref<Node> CameraLens;
    List<Ref<Node>> CarAni;
    List<Ref<Node>> CarObjects;
    Ref<Node> AmbulanceAniObject;
    Ref<Node> AmbulanceObject;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clips;
    int CarScore = 0;

    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300032_CITS_LF01_3_1.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300032_CITS_LF01_3_1.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }
    void OnClickCamera();
    void OnClickCar(int i);
    void StopGame();
    void ActiveCarsButton(bool b);
    void ActiveCarButton(int i, bool b);
    void ActiveCarsEffect(bool b);
    void ActiveCarEffect(int i, bool b);
    void ActiveAni1(int i, const String& trigger);
    void CheckSelectAllCars();

private:
    void start() override;
    Routine RunCars();

    Ref<Animator> CITS_ani;
    Ref<Animator> AmbulanceAni;
    Ref<ScannerObject> CameraEff;
    Ref<Button> CameraButton;
    Ref<scenario::GameTimer> GameTimer;
    bool running = false;

    VQ_EXPOSE(c000300032_CITS_LF01_3_1, GotoGroupKey1, GotoGroupKey2, CITS_After_Group1, CameraLens, CarAni, CarObjects,
              AmbulanceAniObject, AmbulanceObject, AudioObject1, clips, OnClickCamera, OnClickCar)
};

/// Four buttons pressed in a fixed order of ten steps within 30 s, a hint picture for each step; one retry.
class c000300032_TrafficSituation_LF01_3_1 : public UiGamePanel {
public:
    String GotoGroupKey1;
    Ref<Text> TimeText;
    /// The plate that the countdown stands on, shown only while the countdown is.
    Ref<Node> TimeBadge;
    Ref<Node> Map1;
    Ref<Node> Map2;
    Ref<Node> Map3;
    Ref<Node> Hint;
    List<Shared<Texture>> HintSpr;
    Ref<Button> Button1;
    Ref<Button> Button2;
    Ref<Button> Button3;
    Ref<Button> Button4;
    Ref<AudioSource> AudioObject1;
    List<Shared<AudioClip>> clips;
    List<int> resultStep = {3, 2, 1, 0, 1, 3, 2, 1, 0, 3};
    int Retry = 0;
    int StepStep = 0;
    double TimeCount = 30;
    bool GameStart = false;

    void ReOrder1() override;
    void OnClick(int i);
    void GameOver();
    void init();
    void ActiveButton(bool b);
    void ExitGame();

private:
    void start() override;
    void update() override;
    Routine RetryGame();
    Routine GameWin();
    float play(int clip);
    void showTime(bool shown);

    Ref<Image> HintImage;

    VQ_EXPOSE(c000300032_TrafficSituation_LF01_3_1, GotoGroupKey1, TimeText, TimeBadge, Map1, Map2, Map3, Hint, HintSpr,
              Button1, Button2, Button3, Button4, AudioObject1, clips, resultStep, OnClick)
};

/// Three service buttons, opened one after the other; each press shows its film (+50).
class c000300032_Service_movie : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    String GotoGroupKey3;
    Ref<Node> button1Object;
    Ref<Node> button2Object;
    Ref<Node> button3Object;
    Ref<Node> VideoObject1;
    Ref<Node> VideoObject2;
    Ref<Node> VideoObject3;
    List<Shared<Texture>> normalSpr;
    List<Shared<Texture>> onSpr;

    void InitOrder() override {}
    void ReOrder1() override { open(0); }
    void ReOrder2() override { open(1); }
    void ReOrder3() override { open(2); }
    void OnClick(int i);
    void EndReached(Ref<VideoPlayer> vp);

private:
    void start() override;
    void open(int which);

    Ref<Button> button1;
    Ref<Button> button2;
    Ref<Button> button3;

    VQ_EXPOSE(c000300032_Service_movie, GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, button1Object, button2Object,
              button3Object, VideoObject1, VideoObject2, VideoObject3, normalSpr, onSpr, OnClick)
};

// Chapter frames.

class c000300032_SceneFrame_LF01_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300032_CITS_info> CITS_info;
    Ref<UIOneButton> CITS_simul;
    Ref<Node> CITS_Set;
    Ref<Node> QuizBGM;
    Ref<Node> EmergencyBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300032_SceneFrame_LF01_2_1, OrgTrans, QuizTrans, CITS_info, CITS_simul, CITS_Set, QuizBGM,
              EmergencyBGM, Quiz)
};

class c000300032_SceneFrame_LF01_3_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300032_CITS_LF01_3_1> CITS_set;
    Ref<UIOneButton> CITS_send;
    Ref<UiWorldPanel> EmergencyDetector;
    Ref<UiGamePanel> TrafficSituation;
    Ref<Node> CITSClear;
    Ref<Node> QuizBGM;
    Ref<Node> QuizClear;
    Ref<Node> EmergencyBGM;
    Ref<UIQuizOX_button> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300032_SceneFrame_LF01_3_1, OrgTrans, QuizTrans, CITS_set, CITS_send, EmergencyDetector,
              TrafficSituation, CITSClear, QuizBGM, QuizClear, EmergencyBGM, Quiz)
};

class c000300032_SceneFrame_LF01_4_1 : public ChapterFrame {
public:
    Ref<Node> VideoObject1;
    Ref<Node> VideoObject2;
    Ref<Node> VideoObject3;
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300032_Service_movie> Service_movie;
    Ref<UIOneButton> CITS_simul;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300032_SceneFrame_LF01_4_1, VideoObject1, VideoObject2, VideoObject3, OrgTrans, QuizTrans,
              Service_movie, CITS_simul)
};

class c000300032_SceneFrame_LF01_4_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> MissionClear;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300032_SceneFrame_LF01_4_3, OrgTrans, QuizTrans, MissionClear, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300032
