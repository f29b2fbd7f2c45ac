#pragma once

#include "frameworks/scenario/widgets.h"

/// The personal-health agent: a customer's health check, four vital signs read from a smart watch, the words of a
/// health record picked from the air, a run, calorie glasses, a lighter meal, the health-record app, and the licence.
namespace vq::app::c000300034 {

using namespace scenario;

enum class EScene {
    HC01_Chapter1_0,
    HC01_Chapter1_1,
    HC01_Chapter2_1,
    HC01_Chapter2_2,
    HC01_Chapter2_3,
    HC01_Chapter3_1,
    HC01_Chapter3_2,
    HC01_Chapter4_1,
    HC01_Chapter4_2,
    HC01_Chapter4_3,
    HC01_Chapter4_4,
    HC01_Chapter4_5,
    HC01_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The health-check card: a signal, then the selection, then the script goes on. It acts on its first press only.
class c000300034_HealthCheck : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Image> image0;
    Ref<Image> image1;
    Ref<Image> image2;
    Ref<AudioSource> AudioS;
    Shared<AudioClip> Signal;
    Shared<AudioClip> Select;
    bool pressed = false;

    void OnClick();

private:
    Routine ChangeImage();

    VQ_EXPOSE(c000300034_HealthCheck, GotoGroupKey, image0, image1, image2, AudioS, Signal, Select, OnClick)
};

/// The customer's card: it speaks, then its button takes one press.
class c000300034_CliengInfo : public UIOneButton {
public:
    Ref<AudioSource> AudioS;
    Shared<AudioClip> Voice;
    Shared<AudioClip> Click;
    float voiceTime = 0;

    void OnClickCard();

private:
    void start() override;
    Routine Progress();

    VQ_EXPOSE(c000300034_CliengInfo, AudioS, Voice, Click, OnClickCard)
};

/// The customer's data record: its button wakes on the script's first cue.
class c000300034_ClientInfo : public UIOneButton {
public:
    void ReOrder1() override { InitOrder(); }

private:
    VQ_EXPOSE(c000300034_ClientInfo)
};

/// The four vital signs: each row's button plays the figure's move, blinks the watch and records the sign (+40); then
/// the send button. The time limit counts from the last press.
class c000300034_HealthInfo : public UiGamePanel, public IUnitOrder, public IGameTimer {
public:
    List<String> GotoGroupKey;  ///< after signs 1 to 4, then after the send or the time-out
    List<Ref<Button>> button;
    List<Ref<Image>> buttonImage;
    List<Ref<Image>> infoImage;
    List<Ref<Image>> watchImage;  ///< twelve pictures: 4, 2, 2 and 4 for the four signs
    Ref<Node> watchIcons;
    Ref<Node> man;
    Ref<Button> sendButton;
    int healthStep = 0;

    void OnClick(int num);
    void OnClickSend();
    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override;
    void ReOrder3() override { notImplemented("c000300034_HealthInfo.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    void SetUIPhase();
    void StopGame();
    Routine WatchEffectAndUpdateInfo(List<int> pictures, int row, float time);

    Ref<Animator> manAnimator;
    Ref<GameTimer> timer;
    bool sent = false;

    VQ_EXPOSE(c000300034_HealthInfo, GotoGroupKey, button, buttonImage, infoImage, watchImage, watchIcons, man,
              sendButton, healthStep, OnClick, OnClickSend)
};

/// The words of a health record float in the air; the right ones (named "_o") are picked against the clock. One retry
/// after a short first attempt, at -50; +100 when the game ends.
class c000300034_TextGame : public Component, public IUnitOrder {
public:
    String GotoGroupKey;
    float HitObjectTimeLimit = 2.5f;
    float LimitScoreCount = 5;
    float LimitGameCount = 20;
    Ref<Node> GamePunchUI;
    Ref<Node> Punch;
    Ref<Node> TextObjectFrame;
    Ref<Text> TimeText;
    Ref<AudioSource> audioChanel1;
    Ref<AudioSource> audioChanel2;
    Shared<AudioClip> audioClip_clear;
    Shared<AudioClip> audioClip_right;
    Shared<AudioClip> audioClip_wrong;
    Shared<AudioClip> audioClip_right_Ment;
    Shared<AudioClip> audioClip_wrong_Ment;
    Shared<AudioClip> Ment1;
    Shared<AudioClip> Ment2;
    Ref<Node> GameEndImage;
    Ref<Node> RetryImage;
    Ref<Node> ResultImage;
    List<Ref<Node>> textObject;
    int RetryCount = 1;
    int GameScore = 0;
    bool pauseHitObject = false;
    float gameTime = 0;
    int gameStep = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300034_TextGame.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300034_TextGame.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300034_TextGame.ReOrder3"); }
    void OnSelectedObject(Ref<Node> go);
    void initGame(bool buttinUnlock, bool textClear);
    void UnlockTextButton(bool buttinUnlock);
    void initPunchAndUI();
    void CheckGameTime();

private:
    void start() override;
    void update() override;
    Routine InitTextObjectFrame();
    Routine GameEndAndCheck();
    Routine RightProcess();
    Routine WrongProcess();

    VQ_EXPOSE(c000300034_TextGame, GotoGroupKey, HitObjectTimeLimit, LimitScoreCount, LimitGameCount, GamePunchUI,
              Punch, TextObjectFrame, TimeText, audioChanel1, audioChanel2, audioClip_clear, audioClip_right,
              audioClip_wrong, audioClip_right_Ment, audioClip_wrong_Ment, Ment1, Ment2, GameEndImage, RetryImage,
              ResultImage, OnSelectedObject)
};

/// The plate of the words game's countdown: it shows only while its figure does, so that no empty plate stays before
/// and after the game.
class c000300034_Clock : public Component {
public:
    Ref<Text> time;

private:
    void update() override;

    VQ_EXPOSE(c000300034_Clock, time)
};

/// A card confirmed by its button: the button goes, the confirmed look shows, the script goes on. The health check
/// of the exercise and the status check of the glasses.
class c000300034_ConfirmCard : public UiGamePanel {
public:
    String GotoGroupKey;
    Ref<Node> imageOff;
    Ref<Node> imageOn;
    Ref<Node> btnOK;

    void OnClick();

private:
    VQ_EXPOSE(c000300034_ConfirmCard, GotoGroupKey, imageOff, imageOn, btnOK, OnClick)
};

/// Three runs, each started by its own button; a stop button after the third. Its time limit counts from the last run.
class c000300034_Running_HC01_4_02 : public UiWorldPanel, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, GotoGroupKey4;
    List<Ref<Node>> RunOn;   ///< the running looks of runs 1 to 3
    List<Ref<Node>> RunOff;  ///< the idle looks, each with the button of its run
    List<Ref<Image>> Progress;
    Ref<Node> ButtonObject;
    Ref<Node> Complete;
    Ref<AudioSource> audioSource2;
    List<Shared<AudioClip>> clips;  ///< before run 1, after runs 1, 2 and 3
    int GameStep = 0;

    void OnClick1() { press(0, GotoGroupKey1); }
    void OnClick2() { press(1, GotoGroupKey2); }
    void OnClick3() { press(2, GotoGroupKey3); }
    void OnStopClick();
    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override { notImplemented("c000300034_Running_HC01_4_02.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300034_Running_HC01_4_02.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    void press(int run, const String& key);
    void buttons(bool b);
    void showProgress(int stage);
    Routine SetProcess0();
    Routine SetProcess(int run);
    Routine GameComplete();

    List<Ref<Button>> button;
    Ref<GameTimer> timer;
    bool finished = false;

    VQ_EXPOSE(c000300034_Running_HC01_4_02, GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, GotoGroupKey4, RunOn, RunOff,
              Progress, ButtonObject, Complete, audioSource2, clips, GameStep, OnClick1, OnClick2, OnClick3,
              OnStopClick)
};

/// Smart glasses that blink between two looks before the eye until they are clicked or the time is up.
class c000300034_Glass_HC01_4_3 : public UiGamePanel, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<Node> Glasses;
    Shared<Material> GlassesMaterial1, GlassesMaterial2;
    Shared<Material> GlassesFrameMaterial1, GlassesFrameMaterial2;
    bool GlassesOnFlag = false;

    void OnClick() { StopGame(); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

private:
    void start() override;
    void StopGame();
    Routine GlassesOn();

    Ref<GameTimer> timer;
    bool stopped = false;

    VQ_EXPOSE(c000300034_Glass_HC01_4_3, GotoGroupKey, Glasses, GlassesMaterial1, GlassesMaterial2,
              GlassesFrameMaterial1, GlassesFrameMaterial2, GlassesOnFlag, OnClick)
};

/// The meal on the table: the salty food goes first, then a processed one that the script adds; the table of the
/// recommended meal at the end (+100).
class c000300034_FoodGame_HC01_4_4 : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1, GotoGroupKey2, GotoGroupKey3;
    List<Ref<Node>> FoodObject;
    List<Ref<Node>> FoodTableObject;
    List<Ref<Button>> FoodButton;
    Ref<AudioSource> audioSource1;
    Ref<AudioSource> audioSource2;
    Shared<AudioClip> right, wrong, wrongMent;
    int gameStep = 1;

    void OnClick(int reslut);
    void InitOrder() override;
    void ReOrder1() override;
    void ReOrder2() override;
    void ReOrder3() override { notImplemented("c000300034_FoodGame_HC01_4_4.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;

private:
    void start() override;
    void SetFood(int step);
    void SetFoodButton(bool b);
    void ShowFood(bool b);
    void ShowTableFood(bool b);
    Routine DestroyFood(int element, String key, bool stopTimer);
    Routine HamObject();
    Routine Finished();

    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300034_FoodGame_HC01_4_4, GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, FoodObject, FoodTableObject,
              FoodButton, audioSource1, audioSource2, right, wrong, wrongMent, gameStep, OnClick)
};

/// A two-answer question of the meal game: a wrong answer only sounds.
class c000300034_FoodSelect_HC01_4_4 : public UiWorldPanel, public IUnitOrder {
public:
    Ref<Button> button1;
    Ref<Button> button2;
    String GotoGroupKey;
    Shared<AudioClip> right, wrong;
    int rightNumber = 1;
    Ref<AudioSource> audioSource1;

    void OnClick(int num);
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300034_FoodSelect_HC01_4_4.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300034_FoodSelect_HC01_4_4.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300034_FoodSelect_HC01_4_4.ReOrder3"); }

private:
    void start() override;

    bool answered = false;

    VQ_EXPOSE(c000300034_FoodSelect_HC01_4_4, button1, button2, GotoGroupKey, right, wrong, rightNumber, audioSource1,
              OnClick)
};

// Chapter frames.

class c000300034_SceneFrame_HC01_2_1 : public ChapterFrame {
public:
    Ref<c000300034_HealthCheck> HealthCheck;
    Ref<c000300034_CliengInfo> CliengInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_2_1, HealthCheck, CliengInfo)
};

class c000300034_SceneFrame_HC01_2_2 : public ChapterFrame {
public:
    Ref<c000300034_HealthInfo> HealthInfo;

    void init() override;
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_2_2, HealthInfo)
};

class c000300034_SceneFrame_HC01_2_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void init() override;
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_2_3, OrgTrans, QuizTrans, QuizBGM, Quiz)
};

class c000300034_SceneFrame_HC01_3_1 : public ChapterFrame {
public:
    Ref<UiWorldPanel> HealthInfo;
    Ref<c000300034_ClientInfo> ClientInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_3_1, HealthInfo, ClientInfo)
};

class c000300034_SceneFrame_HC01_3_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> QuizBGM;
    Ref<c000300034_TextGame> TextGame;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_3_2, OrgTrans, QuizTrans, QuizBGM, TextGame, Quiz)
};

class c000300034_SceneFrame_HC01_4_1 : public ChapterFrame {
public:
    Ref<c000300034_ConfirmCard> HealthCheck;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_4_1, HealthCheck)
};

class c000300034_SceneFrame_HC01_4_2 : public ChapterFrame {
public:
    Ref<Node> RunningBGM;
    Ref<c000300034_Running_HC01_4_02> RunningUI;
    Ref<Node> Man;

    void init() override;
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_4_2, RunningBGM, RunningUI, Man)
};

class c000300034_SceneFrame_HC01_4_3 : public ChapterFrame {
public:
    Ref<c000300034_ConfirmCard> StatusCheck;
    Ref<c000300034_Glass_HC01_4_3> Glass;

    void init() override;
    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_4_3, StatusCheck, Glass)
};

class c000300034_SceneFrame_HC01_4_4 : public ChapterFrame {
public:
    Ref<c000300034_FoodGame_HC01_4_4> FoodGame;
    Ref<c000300034_FoodSelect_HC01_4_4> FoodSelect1;
    Ref<c000300034_FoodSelect_HC01_4_4> FoodSelect2;
    Ref<SwitchImage> Glass;
    Ref<Node> ImgComplete;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_4_4, FoodGame, FoodSelect1, FoodSelect2, Glass, ImgComplete)
};

class c000300034_SceneFrame_HC01_4_5 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<UiWorldPanel> InfoPHR;
    Ref<UIQuizSimple> HealthMap;
    Ref<UIQuizSimple> SaveApp;
    Ref<UiWorldPanel> AppComplete;
    Ref<Node> MissonClear;
    Ref<UIQuizOX_button> Quiz;
    Ref<Node> QuizClear;
    Ref<Node> QuizBGM;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300034_SceneFrame_HC01_4_5, OrgTrans, QuizTrans, InfoPHR, HealthMap, SaveApp, AppComplete,
              MissonClear, Quiz, QuizClear, QuizBGM)
};

}  // namespace vq::app::c000300034
