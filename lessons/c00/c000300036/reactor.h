#pragma once

#include "frameworks/scenario/pipe_set.h"

/// The small-reactor engineer: a reactor and a small reactor on an information board, a uranium chain reaction, an
/// overheating alarm and the heat pipe that cools it, a nuclear battery under water, the protective suit, a battle
/// against UFO fighters, and the licence.
namespace vq::app::c000300036 {

using namespace scenario;

enum class EScene {
    EG01_Chapter1_0,
    EG01_Chapter1_1,
    EG01_Chapter2_1,
    EG01_Chapter2_2,
    EG01_Chapter3_1,
    EG01_Chapter3_2,
    EG01_Chapter3_3,
    EG01_Chapter4_1,
    EG01_Chapter4_2,
    EG01_Chapter4_3,
    EG01_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// The chain reaction: a ball fired at a nucleus bursts it into a new set of particles, some of which can be fired at
/// in turn. After four hits, or at the time limit, the game stops once; three seconds later the script goes on.
/// What a ball still in flight spawns after that stays disabled, though the hit still scores.
class c000300036_UIGame_Uranium : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;  ///< the hit sound
    Ref<AudioSource> AudioObject2;  ///< the first hit's narration
    Ref<Node> FirstUrianiumSet;
    Ref<Node> FirstUrianiumBall_A;
    Ref<Node> FirstUrianiumBall_B;  ///< what the first nucleus bursts into
    Ref<Node> FirstUrianiumBall_C;  ///< what every other target bursts into
    Ref<Node> Shootball;            ///< the launcher; its first child flies
    Ref<Node> ObjectExplosion;
    int hitScore = 0;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300036_UIGame_Uranium.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300036_UIGame_Uranium.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300036_UIGame_Uranium.ReOrder3"); }
    void OnShow();
    void GameStart();
    void Select(Ref<Node> targetObject);
    void OnShootBall(Ref<Node> targetObject);
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }

private:
    void start() override;
    void update() override;
    void initShootBall();
    void ShotObject(Ref<Node> target);
    void OnExplosion(Ref<Node> target);
    void CreateChildObject(Ref<Node> target);
    void StopGame();
    Routine RoutineWaitDesc(float time);
    void AllClear();

    List<Ref<Button>> urianiumButtonList;
    Ref<Button> firstUrianiumButton;
    Ref<Node> targetObject;
    Ref<Node> ShootballInner;
    Ref<Particles> particleObject;
    bool firstMentFlag = true;
    bool fireBall = false;
    bool stopped = false;
    int ballLife = 30;  ///< frames of a flight
    int ballLifeCount = 30;
    float zz = 0;
    Ref<GameTimer> timer;

    VQ_EXPOSE(c000300036_UIGame_Uranium, GotoGroupKey, arm, AudioObject1, AudioObject2, FirstUrianiumSet,
              FirstUrianiumBall_A, FirstUrianiumBall_B, FirstUrianiumBall_C, Shootball, ObjectExplosion, hitScore,
              Select)
};

/// Under water: the battery button starts the robot that fits the battery, the drone button the drone; each ends with
/// 20 points and a jump.
class c000300036_Aquarium : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    String GotoGroupKey2;
    String GotoGroupKey3;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> AudioObject1;
    Ref<AudioSource> AudioObject2;
    Ref<Animator> DroneAnimator;
    Ref<Node> DroneEff;
    Ref<Animator> RobotAnimator;

    void InitOrder() override { run(RobotSequence()); }
    void ReOrder1() override { run(DroneSequence()); }
    void ReOrder2() override { notImplemented("c000300036_Aquarium.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300036_Aquarium.ReOrder3"); }
    void OnClickBattaryUI() { InitOrder(); }
    void OnClickDroneUI() {}

private:
    void start() override;
    Routine RobotSequence();
    Routine DroneSequence();
    Routine playWhole(String key);

    VQ_EXPOSE(c000300036_Aquarium, GotoGroupKey1, GotoGroupKey2, GotoGroupKey3, arm, AudioObject1, AudioObject2,
              DroneAnimator, DroneEff, RobotAnimator, OnClickBattaryUI, OnClickDroneUI)
};

/// The protective suit: selectable, with its scan on, from its cue until the first selection.
class c000300036_Suit : public Component, public IUnitOrder {
public:
    String GotoGroupKey;

    void OnClick();
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300036_Suit.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300036_Suit.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300036_Suit.ReOrder3"); }

private:
    void start() override;

    Ref<ScannerObject> scannerObject;
    Ref<Object3DButton> button;

    VQ_EXPOSE(c000300036_Suit, GotoGroupKey, OnClick)
};

/// One UFO fighter: hittable a second after it shows; hit, it shrinks away and goes with its burst.
class c000300036_UFO_Fighter : public Component {
public:
    float time = 0;

    void OnDamage(Ref<Particles> effect);
    bool IsActive() const { return isActive; }

private:
    void start() override;
    void update() override;

    bool isActive = true;
    Ref<Particles> effect;
    Ref<Collider> boxCollider;

    VQ_EXPOSE(c000300036_UFO_Fighter, time)
};

/// The battle: after the warning and the call, the fighters can be shot for 30 each. After six hits or 60 s the UFO
/// flies off upwards and the script goes on.
class c000300036_UFO : public Component, public IUnitOrder {
public:
    String GotoGroupKey1;
    Ref<Node> UFOSet;  ///< child 0 is the mother ship, the fighters follow
    Ref<Node> EffectSet;
    Ref<Node> Laser;
    Ref<AudioResourceManager> arm;
    Ref<AudioSource> audioObject1;
    Ref<AudioSource> audioObject2;
    float gameTimeLimit = 60;
    float hitScoreLimit = 6;
    float hitScore = 0;
    int gamePhase = 0;  ///< 0 playing, 1 flying off, 3 finished

    void OnClickUFO(int i);
    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300036_UFO.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300036_UFO.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300036_UFO.ReOrder3"); }

private:
    void start() override;
    void update() override;
    void EndGame();
    void enableFighters(bool on);
    Routine Opening();
    Routine LaserShot(Ref<Node> target);

    Ref<Particles> laserPS;
    List<Ref<Node>> ufoFighterList;
    List<Ref<Particles>> effectList;
    Ref<Node> targetObject;
    bool gameStartFlag = false;
    int effPoolCount = 0;
    float phaseTime = 0.5f;
    float gameTime = 0;
    Ref<Animator> ufoAnimator;

    VQ_EXPOSE(c000300036_UFO, GotoGroupKey1, UFOSet, EffectSet, Laser, arm, audioObject1, audioObject2, gameTimeLimit,
              hitScoreLimit, hitScore, gamePhase, OnClickUFO)
};

// Chapter frames.

class c000300036_SceneFrame_EG01_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, QuizTrans2, QuizTrans3;
    Ref<Node> NuclearReactor1, MicroNuclearReactor2;
    Ref<UiWorldPanel> PopInfo01, PopInfo02;
    Ref<Comm_info> NuclearReactorInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_2_1, OrgTrans, QuizTrans, QuizTrans2, QuizTrans3, NuclearReactor1,
              MicroNuclearReactor2, PopInfo01, PopInfo02, NuclearReactorInfo)
};

class c000300036_SceneFrame_EG01_2_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans;
    Ref<c000300036_UIGame_Uranium> Uranium;
    Ref<Node> GameClear, QClear, QuizBGM;
    Ref<UIQuizOX_button> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_2_2, OrgTrans, QuizTrans, Uranium, GameClear, QClear, QuizBGM, Quiz)
};

class c000300036_SceneFrame_EG01_3_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans;
    Ref<UiWorldPanel> Coll_Info;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_3_1, OrgTrans, QuizTrans, Coll_Info)
};

class c000300036_SceneFrame_EG01_3_2 : public ChapterFrame {
public:
    Ref<scenario::PipeSet> PipeSet;
    Ref<Node> MClear;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_3_2, PipeSet, MClear)
};

class c000300036_SceneFrame_EG01_3_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans, QuizBGM;
    Ref<UiWorldPanel> Cool_Info;
    Ref<Node> Micro_Nuclear;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_3_3, OrgTrans, QuizTrans, QuizBGM, Cool_Info, Micro_Nuclear, Quiz)
};

class c000300036_SceneFrame_EG01_4_1 : public ChapterFrame {
public:
    Ref<Node> NuclearBattery;
    Ref<UiWorldPanel> WaterDroneButton1, WaterDroneButton2;
    Ref<c000300036_Aquarium> Aquarium;
    Ref<Node> WaterBGM, AlretCurtainPanel;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_4_1, NuclearBattery, WaterDroneButton1, WaterDroneButton2, Aquarium, WaterBGM,
              AlretCurtainPanel)
};

class c000300036_SceneFrame_EG01_4_2 : public ChapterFrame {
public:
    Ref<UiWorldPanel> VideoObject;
    Ref<Node> OrgTrans, Quiz2Trans;
    Ref<c000300036_Suit> Suit;
    Ref<UiWorldPanel> SuitInfo;
    Ref<Node> Emergency;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_4_2, VideoObject, OrgTrans, Quiz2Trans, Suit, SuitInfo, Emergency)
};

class c000300036_SceneFrame_EG01_4_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans, QuizTrans;
    Ref<c000300036_UFO> UFOset;
    Ref<UiWorldPanel> SuitGlass;
    Ref<UIOneButton> flyBtn;
    Ref<Node> MClear, QuizBGM, GameBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300036_SceneFrame_EG01_4_3, OrgTrans, QuizTrans, UFOset, SuitGlass, flyBtn, MClear, QuizBGM, GameBGM,
              Quiz)
};

}  // namespace vq::app::c000300036
