#pragma once

#include "frameworks/scenario/widgets.h"

/// The space-communication expert: a broken link, three planets linked in order, a satellite picked, debris shot
/// with a laser, three spots found on Mount Olympus, and the licence at the end.
namespace vq::app::c000300031 {

using namespace scenario;

enum class EScene {
    SP02_Chapter1_0,
    SP02_Chapter1_1,
    SP02_Chapter2_1,
    SP02_Chapter2_2,
    SP02_Chapter3_1,
    SP02_Chapter4_1,
    SP02_Chapter4_2,
    SP02_Chapter4_3,
    SP02_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// Three planets to link in the order 0, 1, 2; each link shows its laser, signal and popup.
class c000300031_SolarSystem : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    List<Ref<Node>> Planets;
    List<Ref<Node>> Wifi;
    List<Ref<Node>> Laser;
    List<Ref<Node>> Popup;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300031_SolarSystem.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300031_SolarSystem.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300031_SolarSystem.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { GameEnd(); }
    void OnClick(int i);
    void AllButtonActive(bool b);
    void OnLaser(Ref<Node> laser, bool b);
    void GameEnd();
    /// The laser's length scale: a hundred times the seconds over which its particles are drawn out.
    float laserLength() const;

private:
    void start() override;
    void update() override;
    Routine Right(int i);
    Routine Wrong();
    Routine say(String clip, float extra = 0);
    void cursor(bool shown);

    List<Ref<Button>> PlanetButton;
    List<Ref<Node>> PlanetEff;
    Ref<Particles> laserParticleRenderer;
    bool isLaser = false;
    Ref<Node> CurrentLaser;
    Ref<scenario::GameTimer> GameTimer;
    int step = 0;

    VQ_EXPOSE(c000300031_SolarSystem, GotoGroupKey, arm, AudioObject1, Planets, Wifi, Laser, Popup, OnClick)
};

/// Six satellites around a turning Earth; number 1 fits.
class c000300031_EarthSystem : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<Button> Satelite01;
    Ref<Button> Satelite02;
    Ref<Button> Satelite03;
    Ref<Button> Satelite04;
    Ref<Button> Satelite05;
    Ref<Button> Satelite06;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<Node> RotationInfo;
    Ref<Node> RotationArrow;
    Ref<Button> ArrowButton;
    float AccValue = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300031_EarthSystem.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300031_EarthSystem.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300031_EarthSystem.ReOrder3"); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;
    void OnClickSatelite(int i);
    void OnClickArrow();
    void AllButtonsActive(bool b);

private:
    void start() override;
    void update() override;
    Routine Right();
    Routine Wrong();
    Routine say(String clip);

    Ref<Node> earthTrans;
    Ref<scenario::GameTimer> GameTimer;

    VQ_EXPOSE(c000300031_EarthSystem, GotoGroupKey, Satelite01, Satelite02, Satelite03, Satelite04, Satelite05,
              Satelite06, arm, AudioObject1, RotationInfo, RotationArrow, ArrowButton, OnClickSatelite, OnClickArrow)
};

/// One button that moves the lesson on.
class c000300031_ConnectButton : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<Button> button;
    Ref<Node> ButtonObject;
    bool enabledFlag = true;

    void OnClick();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300031_ConnectButton.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300031_ConnectButton.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300031_ConnectButton.ReOrder3"); }

private:
    void start() override;

    VQ_EXPOSE(c000300031_ConnectButton, GotoGroupKey, button, ButtonObject, enabledFlag, OnClick)
};

class c000300031_GarbageGameSet;

/// One piece of debris: it flies for 750 frames, can be shot from its 61st, and shrinks away when hit.
class c000300031_GarbageScript : public Component {
public:
    float scale = 1;
    bool onDestroy = false;
    bool onStart = false;
    Ref<Animator> ani;
    Ref<Button> button;
    Vec3 scaleV3;
    Ref<c000300031_GarbageGameSet> garbageGameSet;
    int damageRangeTime = 750;
    int damageRangeCount = 0;

    void OnGarbageStart(int i, Ref<c000300031_GarbageGameSet> garbageGame);
    void OnGarbageDestroy();

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(c000300031_GarbageScript, damageRangeTime)
};

/// Five pieces of debris start at shuffled times; each shot earns 30.
class c000300031_GarbageGameSet : public Component, public IUnitOrder {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    List<Ref<Node>> Garbages;
    List<Ref<Node>> GarbagesEff;
    Ref<Node> Laser;
    bool isStart = false;
    float gameTime = 0;
    int GarbagesCount = 0;

    void InitOrder() override { isStart = true; }
    void ReOrder1() override { notImplemented("c000300031_GarbageGameSet.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300031_GarbageGameSet.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300031_GarbageGameSet.ReOrder3"); }
    void OnClick(int num);
    void DamageGarbage() { ++GarbagesCount; }
    void AllButtonActive(bool b);
    void GameEnd();

private:
    void start() override;
    void update() override;
    Routine OnLaser(int i);
    Routine OnEff(int i, Ref<Node> trans);

    List<Ref<Animator>> garAnimator;
    List<Ref<Button>> garButton;
    List<float> startTime;
    List<Ref<c000300031_GarbageScript>> garbageScript;

    VQ_EXPOSE(c000300031_GarbageGameSet, GotoGroupKey, arm, AudioObject1, AudioObject2, Garbages, GarbagesEff, Laser,
              OnClick)
};

/// Mount Olympus: a slide show, then a timed search for three hidden spots.
class c000300031_MtOlympus : public UiGamePanel {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Ref<Node> MtOlympus;
    Ref<Node> MtOlympus_old;
    List<Ref<Image>> images;
    Ref<Node> pic01;
    Ref<Node> pic02;
    Ref<Node> pic03;
    Ref<Text> timeText;
    Ref<Node> CenterTrans;
    Ref<Node> RightTrans;
    float timeLimit = 15;

    void ReOrder1() override { run(step02()); }
    void OnClick(int i);
    void GameStart();
    void GameEnd();

private:
    void start() override;
    void update() override;
    Routine step01();
    Routine step02();

    Ref<Button> picButton1;
    Ref<Button> picButton2;
    Ref<Button> picButton3;
    Ref<Image> picImage1;
    Ref<Image> picImage2;
    Ref<Image> picImage3;
    float timeCount = 0;
    bool isGame = false;
    int score = 0;

    VQ_EXPOSE(c000300031_MtOlympus, GotoGroupKey1, GotoGroupKey2, arm, AudioObject1, AudioObject2, MtOlympus,
              MtOlympus_old, images, pic01, pic02, pic03, timeText, CenterTrans, RightTrans, timeLimit, OnClick)
};

// Chapter frames.

class c000300031_SceneFrame_SP02_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> ImageTrans;
    Ref<UiWorldPanel> CommLowPic;
    Ref<UIChangeImage> CommError;
    Ref<Comm_info> CommInfo;
    Ref<Comm_Buttons> CommButtons;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_2_1, OrgTrans, ImageTrans, CommLowPic, CommError, CommInfo, CommButtons)
};

class c000300031_SceneFrame_SP02_2_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<UiWorldPanel> GameInfo;
    Ref<c000300031_SolarSystem> PlanetGame;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_2_2, OrgTrans, QuizTrans, GameInfo, PlanetGame, QuizBGM, Quiz)
};

class c000300031_SceneFrame_SP02_3_1 : public ChapterFrame {
public:
    Ref<c000300031_EarthSystem> EarthSystem;
    Ref<c000300031_ConnectButton> Connect;
    Ref<c000300031_GarbageGameSet> GarbageGame;
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> MClear;
    Ref<Node> QClear;
    Ref<Node> QuizBGM;
    Ref<UIQuizOX> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_3_1, EarthSystem, Connect, GarbageGame, OrgTrans, QuizTrans, MClear, QClear,
              QuizBGM, Quiz)
};

class c000300031_SceneFrame_SP02_4_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> BackTrans;
    Ref<Node> QuizTrans;
    Ref<c000300031_MtOlympus> MtOlympus;
    Ref<Node> MClear;
    Ref<Node> MTHolo;
    Ref<UiWorldPanel> Message;
    Ref<UIOneButton> MessageButton;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300031_SceneFrame_SP02_4_1, OrgTrans, BackTrans, QuizTrans, MtOlympus, MClear, MTHolo, Message,
              MessageButton, QuizBGM, Quiz)
};

}  // namespace vq::app::c000300031
