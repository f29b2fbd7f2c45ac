#pragma once

#include "frameworks/scenario/widgets.h"

/// The blockchain agent: a chain of transaction blocks built from a shuffled heap, hacked and repaired, a shopping
/// app's falsified block found among four, the suspect of a supply-chain fraud chased through three city scenes, and
/// the licence.
namespace vq::app::c000300040 {

using namespace scenario;

enum class EScene {
    DM01_Chapter1_0,
    DM01_Chapter1_1,
    DM01_Chapter2_1,
    DM01_Chapter2_2,
    DM01_Chapter2_3,
    DM01_Chapter2_4,
    DM01_Chapter3_1,
    DM01_Chapter3_2,
    DM01_Chapter5_1,
    SelectMode
};

/// The value with the path of its scene.
SceneRef scene(EScene value);

/// Reorders a list in place by as many random pair swaps as it has elements, and gives it back.
struct Sorting {
    template <class T>
    static List<T>& ShuffleList(List<T>& list) {
        for (int pass = 0; pass < list.size(); ++pass) {
            const int a = Random::range(0, list.size());
            const int b = Random::range(0, list.size());
            std::swap(list[a], list[b]);
        }
        return list;
    }
};

/// The chain-building game: the pupil's block B starts it, then nine suitable blocks picked from a shuffled heap link
/// the chain (150). Unsuitable picks cost nothing; the one time limit covers the whole game.
class c000300040_BlockChain01_Set : public Component, public IUnitOrder, public IGameTimer {
public:
    static constexpr int toWin = 9;

    String GotoGroupKey1;
    Ref<Node> BlockChainInfo;
    Ref<Node> StartBlock;
    List<Ref<Node>> Blocks;
    Ref<Node> BlockLObject;
    Ref<Node> BlockKObject;
    Ref<Node> Chain;
    Ref<AudioSource> AudioObject1;
    Ref<AudioResourceManager> Arm;
    int Step = 0;
    int Score = 0;
    List<Ref<Node>> TotalBlocks;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300040_BlockChain01_Set.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300040_BlockChain01_Set.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300040_BlockChain01_Set.ReOrder3"); }
    void OnClickBlockB();
    void OnClickMainBlocks(int i);
    void OnClickWrongBlocks();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override;
    void StopGame();
    void SetMainBlocks();
    void SetGroupBlocks(const Ref<Node>& blocks);
    void SetAllBlockButton(bool b);
    Routine ShowBlocks(bool b);

private:
    void start() override;
    Routine SelectBlockB();
    Routine RightBlock(int i);
    Routine WrongBlock();
    Routine ChainLink();
    Routine say(String key);

    Ref<Animator> StartBlockAnimator;
    Ref<Button> StartBlockButton;
    Ref<ScannerObject> StartBlockEff;
    List<Ref<Node>> BlockLs, BlockKs;
    Ref<GameTimer> timer;
    bool ended = false;        // won or stopped: nothing scores or links again
    bool startPicked = false;  // block B was picked among the suitable blocks

    VQ_EXPOSE(c000300040_BlockChain01_Set, GotoGroupKey1, BlockChainInfo, StartBlock, Blocks, BlockLObject,
              BlockKObject, Chain, AudioObject1, Arm, Step, Score, OnClickBlockB, OnClickMainBlocks, OnClickWrongBlocks)
};

/// The hacking and repair game: five blocks of the chain shot by laser against a 20 s countdown (a second try after
/// the first time-out, repairing after the second), then the five repaired in any order until the chain relinks.
class c000300040_BlockChain02_Set : public Component, public IUnitOrder {
public:
    static constexpr int blocks = 5;

    String GotoGroupKey1;
    List<Ref<Node>> HackBlocks;
    List<Ref<Node>> RepairAniBlocks;
    Ref<Node> Chain;
    Ref<Node> timeTextObject;
    Ref<AudioSource> AudioObject1;
    Ref<AudioResourceManager> Arm;
    List<Ref<Node>> Laser;
    int step = 1;
    int hackScore = 0;
    int repairScore = 0;
    int Retry = 0;
    float timeMax = 20;
    float timeCount = 0;
    bool timeFlag = false;

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300040_BlockChain02_Set.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300040_BlockChain02_Set.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300040_BlockChain02_Set.ReOrder3"); }
    void OnClickHackBlock(int i);
    void SetHackButton(bool b);

private:
    void start() override;
    void update() override;
    Routine RightHackBlock(int i);
    Routine ShowLaser(int i);
    Routine SetRepairAllHackBlock();
    Routine RightRepairBlock(int i);
    Routine RepairAllBlock();
    Routine HackGameFail();
    Routine PassGame();
    Routine say(String key, float extra = 0);
    void trigger(int i, const char* name);

    List<Ref<Animator>> HackBlockAnimatorList;
    List<Ref<Button>> HackBlockButtonList;
    Ref<Text> timeText;
    bool usable = false;  // the three lists have a block, a repair and a laser for each of the five

    VQ_EXPOSE(c000300040_BlockChain02_Set, GotoGroupKey1, HackBlocks, RepairAniBlocks, Chain, timeTextObject,
              AudioObject1, Arm, Laser, step, hackScore, repairScore, Retry, timeCount, timeFlag, OnClickHackBlock)
};

/// The shopping app's blockchain: four blocks inspected in their windows; A, B and D are genuine, C was falsified and
/// turns red when found (50).
class c000300040_ChainUI_DM01_3_1 : public UiWorldPanel, public IUnitOrder {
public:
    String GotoGroupKey1;
    Ref<AudioSource> AudioObject1;
    Ref<AudioResourceManager> Arm;
    Ref<Node> A_Objrect, B_Objrect, C_Objrect, D_Objrect;
    Shared<Texture> ASprite_normal, ASprite_on, BSprite_normal, BSprite_on, CSprite_normal, CSprite_on, CSprite_red,
        DSprite_normal, DSprite_on;
    Ref<Button> CBtn1, CBtn2;
    Ref<Node> A_UI, B_UI, C_UI, D_UI;
    Ref<Image> C_UI_image1, C_UI_image2;
    Ref<Node> Base_UI;

    void OnClickObjectA() { run(SelectObject(0)); }
    void OnClickObjectB() { run(SelectObject(1)); }
    void OnClickObjectC() { run(SelectObject(2)); }
    void OnClickObjectD() { run(SelectObject(3)); }
    void OnClickA(bool b) { b ? RightSelect() : WrongSelect(); }
    void OnClickB(bool b) { b ? RightSelect() : WrongSelect(); }
    void OnClickC(bool b);
    void OnClickD(bool b) { b ? RightSelect() : WrongSelect(); }
    void ObjectSpriteOff();
    void ObjectButtonOn(bool b);
    void CloseAllUI();
    void InitOrder() override {}
    void ReOrder1() override { notImplemented("c000300040_ChainUI_DM01_3_1.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300040_ChainUI_DM01_3_1.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300040_ChainUI_DM01_3_1.ReOrder3"); }

private:
    void start() override;
    Routine SelectObject(int block);
    void RightSelect();
    void WrongSelect();
    Routine RightSelectC();

    Ref<Button> buttons[4];
    Ref<Image> images[4];
    bool found = false;

    VQ_EXPOSE(c000300040_ChainUI_DM01_3_1, GotoGroupKey1, AudioObject1, Arm, A_Objrect, B_Objrect, C_Objrect, D_Objrect,
              ASprite_normal, ASprite_on, BSprite_normal, BSprite_on, CSprite_normal, CSprite_on, CSprite_red,
              DSprite_normal, DSprite_on, CBtn1, CBtn2, A_UI, B_UI, C_UI, D_UI, C_UI_image1, C_UI_image2, Base_UI,
              OnClickObjectA, OnClickObjectB, OnClickObjectC, OnClickObjectD, OnClickA, OnClickB, OnClickC, OnClickD)
};

/// A city scene of the chase where the suspect shows itself and the pupil marks the spot; it ends at the spot's press
/// or at its time limit, once. The two scenes differ in their first narration.
class c000300040_City_DM01_3_2 : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1;
    Ref<AudioSource> AudioObject1;
    Ref<AudioResourceManager> Arm;
    Ref<Node> Suspect;
    Ref<Button> PointButton;
    String firstLine = "DM01_3-2-5_용의자입니다";

    void InitOrder() override;
    void ReOrder1() override { notImplemented("c000300040_City_DM01_3_2.ReOrder1"); }
    void ReOrder2() override { notImplemented("c000300040_City_DM01_3_2.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300040_City_DM01_3_2.ReOrder3"); }
    void OnClickCityPoint() { StopGame(); }
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }
    void StopGame();

private:
    void start() override;
    Routine SuspectShow();

    Ref<GameTimer> timer;
    bool ended = false;

    VQ_EXPOSE(c000300040_City_DM01_3_2, GotoGroupKey1, AudioObject1, Arm, Suspect, PointButton, firstLine,
              OnClickCityPoint)
};

/// The last city scene: the suspect dodges between three hiding points, always by the middle one, until the pupil
/// shoots it (200) or the time runs out; it is caught either way.
class c000300040_City03_DM01_3_2 : public Component, public IUnitOrder, public IGameTimer {
public:
    String GotoGroupKey1;
    Ref<AudioSource> AudioObject1;
    Ref<AudioResourceManager> Arm;
    Ref<Node> Suspect;
    Ref<Node> pcube01, pcube02, pcube03;
    Ref<Node> CatchEff;
    Ref<Node> Shooting;
    Ref<Particles> shootPS;
    int direction = 0;
    int currentPosition = 2;
    bool suspectAct = true;
    bool isHit = false;

    void InitOrder() override;
    void ReOrder1() override { switchNode(Suspect, false); }
    void ReOrder2() override { notImplemented("c000300040_City03_DM01_3_2.ReOrder2"); }
    void ReOrder3() override { notImplemented("c000300040_City03_DM01_3_2.ReOrder3"); }
    void OnClickSuspect();
    void GameTimeStart(bool b) override;
    void GameTimerRest() override;
    void GameTimeEnd() override { StopGame(); }
    void StopGame();
    /// The next hiding point from the current one; none from an unknown one.
    Ref<Node> GetTargetCube();
    /// The pair of angles turned the short way round.
    static Vec2 CalRot(float s, float e);
    /// The aim from the shooter's point at the object, as Euler angles.
    static Vec3 GetShootAngle(const Ref<Node>& target);

private:
    void start() override;
    Routine SuspectShow();
    Routine SuspectAct();
    Routine LerpTransform(Ref<Node> object, Ref<Node> from, Ref<Node> to, float time);
    Routine CatchSuspect();

    Ref<Node> targetCube;
    Ref<Animator> suspectAni;
    Ref<Button> suspectButton;
    Ref<GameTimer> timer;
    bool ended = false;

    VQ_EXPOSE(c000300040_City03_DM01_3_2, GotoGroupKey1, AudioObject1, Arm, Suspect, pcube01, pcube02, pcube03,
              CatchEff, Shooting, shootPS, currentPosition, suspectAct, isHit, OnClickSuspect)
};

// Chapter frames.

class c000300040_SceneFrame_DM01_2_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Comm_info> BlockChain_info;
    Ref<UiWorldPanel> TradeInfo;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300040_SceneFrame_DM01_2_1, OrgTrans, QuizTrans, BlockChain_info, TradeInfo)
};

class c000300040_SceneFrame_DM01_2_2 : public ChapterFrame {
public:
    Ref<Node> ChainClear;
    Ref<c000300040_BlockChain01_Set> BlockChainSet;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300040_SceneFrame_DM01_2_2, ChainClear, BlockChainSet)
};

class c000300040_SceneFrame_DM01_2_3 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> EmergencyCurtain;
    Ref<UiWorldPanel> TradeStyle1;
    Ref<UiWorldPanel> TradeStyle2;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300040_SceneFrame_DM01_2_3, OrgTrans, QuizTrans, EmergencyCurtain, TradeStyle1, TradeStyle2)
};

class c000300040_SceneFrame_DM01_2_4 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<Node> ChainClear;
    Ref<c000300040_BlockChain02_Set> BlockChainSet;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300040_SceneFrame_DM01_2_4, OrgTrans, QuizTrans, ChainClear, BlockChainSet, QuizBGM, Quiz)
};

class c000300040_SceneFrame_DM01_3_1 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> PopUITrans;
    Ref<Node> PopUITrans2;
    Ref<c000300040_ChainUI_DM01_3_1> ChainUI;
    Ref<UiWorldPanel> MartAppInfo01;
    Ref<UiWorldPanel> MartAppInfo_C;
    Ref<UiWorldPanel> BlockChainOpen;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300040_SceneFrame_DM01_3_1, OrgTrans, PopUITrans, PopUITrans2, ChainUI, MartAppInfo01, MartAppInfo_C,
              BlockChainOpen)
};

class c000300040_SceneFrame_DM01_3_2 : public ChapterFrame {
public:
    Ref<Node> OrgTrans;
    Ref<Node> QuizTrans;
    Ref<c000300040_City_DM01_3_2> City01;
    Ref<c000300040_City_DM01_3_2> City02;
    Ref<c000300040_City03_DM01_3_2> City03;
    Ref<Node> QuizBGM;
    Ref<UIQuizSimple> Quiz;
    Ref<Node> MissionClear;

    void ScenarioData() override;

private:
    VQ_EXPOSE(c000300040_SceneFrame_DM01_3_2, OrgTrans, QuizTrans, City01, City02, City03, QuizBGM, Quiz, MissionClear)
};

}  // namespace vq::app::c000300040
