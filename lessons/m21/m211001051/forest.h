#pragma once

#include "lessons/m21/m211001051/content.h"

namespace vq::app::m211001051 {

class Frax_Step1ForestManager;
class Frax_OldBow;

/// The flat picture of a shot: the arrow flies to the chosen target or falls short of it, by the table of distance
/// and pull.
class Frax_2DArrowShotEvent : public Component {
public:
    enum class TARGET { M25, M50, M75, M100 };
    enum class POWER { P25, P50, P75, P100 };

    Ref<Image> arrow;
    Ref<Node> arrowPos;
    List<Ref<Node>> effectTarget, effectNoTarget;
    List<Ref<Node>> arrowNo25TargetPos, arrowNo50TargetPos, arrowNo75TargetPos, arrowNo100TargetPos;
    List<Ref<Node>> arrowTargetPos;
    Ref<Node> arrowSponge;
    float time = 0.4f;
    float jump = 0.01f;
    Ref<Node> instance;
    TARGET targetEnum = TARGET::M25;
    int powerEnum = 0;  ///< a `POWER`, or 4 for the full draw

    void Func_2DArrowShot();
    void Func_Reset();
    void Func_ArrowMoveJump(Ref<Node> pos, Ref<Node> effect, float seconds);
    void Func_ArrowMove(Ref<Node> pos1, Ref<Node> pos2, Ref<Node> effect, float seconds);

private:
    void stick(Ref<Node> effect);

    VQ_EXPOSE(Frax_2DArrowShotEvent, arrow, arrowPos, effectTarget, effectNoTarget, arrowNo25TargetPos,
              arrowNo50TargetPos, arrowNo75TargetPos, arrowNo100TargetPos, arrowTargetPos, arrowSponge, time, jump,
              targetEnum, powerEnum, Func_2DArrowShot, Func_Reset)
};

/// The glowing mark of where the force acts, which glides along the string to the chosen stage.
class Frax_Apointofaction : public Component {
public:
    Ref<Node> startPos;
    Ref<Image> aPointofAction, aPointofAction2;
    List<Ref<Image>> objectAPointofAction;
    List<Ref<Node>> realImgPos;
    List<Shared<Texture>> glowImg;
    bool isAnimPlay = false;
    int animIndex = 0, animIndex2 = 0;

    void Func_PointMove(int index);
    void Func_APointofAction(int index);
    void Func_APointofAction2(int index);

private:
    Routine glowLoop(int index, bool second);
    RoutineHandle coruntine, coruntine2;

    VQ_EXPOSE(Frax_Apointofaction, startPos, aPointofAction, aPointofAction2, objectAPointofAction, realImgPos, glowImg,
              isAnimPlay, Func_PointMove)
};

/// The pull gauge's controller: its stage colliders and the force arrows that follow the drawn string.
class Frax_BowGaugeCtrl : public Component {
public:
    Ref<Slider> gauge;
    Ref<Animator> nowAnim;
    Ref<Node> ElasticArrowGroup;
    Ref<SkinnedMeshRenderer> outRender, elasticRender;
    List<Ref<Collider>> gaugeCol;
    List<Ref<Node>> gaugePosGroup, resetBtnPos;
    List<Ref<Button>> resetBtn;

    /// Both force arrows grow from nothing to `num` over a second.
    void Func_ElasticArrowMolph(float num);
    void Func_Gauge();
    void Func_GaugePos(int index);

    VQ_EXPOSE(Frax_BowGaugeCtrl, gauge, nowAnim, ElasticArrowGroup, outRender, elasticRender, gaugeCol, gaugePosGroup,
              resetBtnPos, resetBtn, Func_ElasticArrowMolph, Func_Gauge, Func_GaugePos)
};

/// One stage of the pull gauge: choosing it draws the bow that far and, 2.5 s later, shoots.
class Frax_BowMaxGauge : public Component {
public:
    enum class GAUGE_STAGE { TWENTY, FORTY, SIXTY, EIGHTY, HUNDRED };

    Ref<Frax_Apointofaction> aPointOfAction;
    Ref<Frax_BowGaugeCtrl> gaugeCtrl;
    Ref<Frax_Step1ForestManager> step1Manager;
    Ref<Frax_2DArrowShotEvent> arrowEvent;
    Ref<Frax_AudioSystem> audiosystem;
    float myFloat = 0.2f;  ///< the stage's draw, a share of the full draw
    GAUGE_STAGE gauge_stage = GAUGE_STAGE::TWENTY;

    void Func_GaugeStage();
    void Func_ColCtrl(bool check);
    void Func_GaugeUpAndDown(bool isStage, bool isMax, float value, float max);

    VQ_EXPOSE(Frax_BowMaxGauge, aPointOfAction, gaugeCtrl, step1Manager, arrowEvent, audiosystem, myFloat, gauge_stage,
              Func_GaugeStage, Func_ColCtrl)
};

/// A target of the forest: choosing it tells the step, the bow and the picture how far it stands.
class Interact_Target : public InteractOBJ {
public:
    enum class TARGET { Target_25M, Target_50M, Target_100M };

    Ref<Frax_Step1ForestManager> step1Manager;
    TARGET target = TARGET::Target_25M;

    void Func_Enter() override;

    VQ_EXPOSE(Interact_Target, step1Manager, target)
};

/// The arrow's flight: it turns along its path until it lands, and rests a while before it goes back to the bow.
class Frax_OldArrow : public Component, public TriggerHandler {
public:
    Ref<Frax_OldBow> bow;
    Ref<Particles> particle;
    float waitTime = 2;
    float flightLimit = 10;  ///< seconds after which a flight that touched nothing ends as on the ground
    bool isEnd = true;

    void Func_FollowGravity();
    void Func_ResetArrow();

private:
    void wake() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void land(bool onTarget);
    Routine coRotateGravity();
    Routine coRest();

    Ref<RigidBody> rg;
    Ref<TrailRenderer> trail;
    RoutineHandle rotating_, resting_;

    VQ_EXPOSE(Frax_OldArrow, bow, particle, waitTime, flightLimit, isEnd, Func_FollowGravity, Func_ResetArrow)
};

/// The bow that launches the arrow at the product of the target's and the pull's speeds.
class Frax_OldBow : public Component {
public:
    Ref<Frax_AudioSystem> audiosystem;
    Ref<Node> player;
    Ref<SkinnedMeshRenderer> bowMesh;
    Ref<Node> arrow;
    float arrowSpeed = 20;
    Ref<LineRenderer> line;
    Ref<Node> arrowFirstTr, arrowLineStart, arrowLineEnd;
    Ref<Node> afterShotPlayerPos;
    float afterMoveTime = 1;
    Ref<Frax_OldArrow> arrowCompo;
    int clickNum = 0;
    float speedValue = 20;
    bool isShoot = false;

    void Func_ShotArrowMethod();
    void Func_ShotArrow();
    void Func_ResetEvent(bool _isFirst);
    void Func_AfterShotPlayerMove();

    VQ_EXPOSE(Frax_OldBow, audiosystem, player, bowMesh, arrow, arrowSpeed, line, arrowFirstTr, arrowLineStart,
              arrowLineEnd, afterShotPlayerPos, afterMoveTime, arrowCompo, clickNum, speedValue, isShoot,
              Func_ShotArrowMethod, Func_ShotArrow, Func_ResetEvent, Func_AfterShotPlayerMove)
};

/// Where an arrow lands: a copy of it stays there.
class Frax_HitMarker : public Component, public TriggerHandler {
public:
    Ref<Node> instance;

protected:
    /// Sticks the arrow, leaves a copy and shows it after `delay` seconds (at once for 0).
    void mark(Ref<Collider> other, bool stick, float depth, float delay);

    VQ_EXPOSE(Frax_HitMarker)
};

class Frax_HitGround : public Frax_HitMarker {
public:
    float yPosition = 0;

private:
    void onTriggerEnter(Ref<Collider> other) override { mark(other, false, 0, 0); }

    VQ_EXPOSE(Frax_HitGround, yPosition)
};

class Frax_HitTarget : public Frax_HitMarker {
public:
    float zPosition = 0;  ///< the local depth at which an arrow sticks

private:
    void onTriggerEnter(Ref<Collider> other) override { mark(other, true, zPosition, 2); }

    VQ_EXPOSE(Frax_HitTarget, zPosition)
};

/// Step 1: the explanation, the target and pull choices, the shot, the summary pages and the step buttons.
class Frax_Step1ForestManager : public Component {
public:
    Ref<Frax_AudioSystem> audiosystem;
    List<Ref<Frax_BowMaxGauge>> gaugeFunc;
    Ref<Frax_2DArrowShotEvent> arrowManager;
    Ref<Node> playerCamParent;
    Ref<Node> explainBG;
    List<Ref<Node>> explainUI;
    int explainIndex = 0;
    Ref<Node> gaugeGroup;
    List<Ref<Collider>> gaugeCol;
    Ref<Node> ElasticArrowGroup, outPower, elastic;
    Ref<Frax_OldBow> frax_bow;
    Ref<Node> bow;
    Ref<SkinnedMeshRenderer> blendshape;
    Ref<Node> arrow;
    Ref<Collider> bowCol;
    List<Ref<Node>> arrowPos;
    Ref<Image> aPointOfAction;
    bool isTutorial = true;
    List<Ref<Node>> tutorialUI;
    Ref<Node> guideUI;
    Ref<Button> tutorialAfterButton;
    Ref<Node> targetGroup;
    List<Ref<Node>> target;
    List<Ref<Collider>> arrowTargetCol;
    Ref<Node> InstanceArrow;
    List<Ref<Node>> camPos;
    bool _is25M = false, _is50M = false, _is100M = false;
    List<Ref<Node>> notice;
    Ref<Node> arrangementLeft, arrangementRight;
    List<Ref<Node>> Arrangement;
    Ref<Node> nextSceneBtn;
    Ref<Node> arrowSimulator, arrowSimParent;
    List<Ref<Node>> TagArrow, TagGoalObject, TagGround;

    static Ref<Frax_Step1ForestManager> Inn() { return cachedInstance(*inn); }

    void Func_Step1UI();
    Routine Co_BowRotationCamMove();
    void Func_BowCamMove(Ref<Node> _pos);
    void Func_TargetOnOff(bool isOn);
    void Func_CamMove_andShot();
    void Button_Tip();
    void Func_Arrangement(bool _right);
    void Func_Step1Scene();
    void Func_Step2Scene();
    void Func_Exit();

private:
    static inline PerLesson<Ref<Frax_Step1ForestManager>> inn;
    void start() override;
    Routine coExplain();
    Routine coShot();
    Routine coExit();
    /// The bow's turn for the chosen target, and that target's hit zone on; nothing without a choice.
    void turnBow(bool forShot);

    VQ_EXPOSE(Frax_Step1ForestManager, audiosystem, gaugeFunc, arrowManager, playerCamParent, explainBG, explainUI,
              explainIndex, gaugeGroup, gaugeCol, ElasticArrowGroup, outPower, elastic, frax_bow, bow, blendshape,
              arrow, bowCol, arrowPos, aPointOfAction, isTutorial, tutorialUI, guideUI, tutorialAfterButton,
              targetGroup, target, arrowTargetCol, InstanceArrow, camPos, _is25M, _is50M, _is100M, notice,
              arrangementLeft, arrangementRight, Arrangement, nextSceneBtn, arrowSimulator, arrowSimParent, TagArrow,
              TagGoalObject, TagGround, Func_Step1UI, Func_TargetOnOff, Func_CamMove_andShot, Button_Tip,
              Func_Arrangement, Func_Step1Scene, Func_Step2Scene, Func_Exit)
};

}  // namespace vq::app::m211001051
