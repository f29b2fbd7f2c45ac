#pragma once

#include "engine/physics/handlers.h"
#include "lessons/m22/m222001064/heat.h"

namespace vq::app::m222001064 {

/// What a press on the object drags: its answer follows the finger while the press lasts, none drags nothing.
class Frax_IObjectEvent {
public:
    virtual Ref<Node> Func_Click() = 0;

protected:
    ~Frax_IObjectEvent() = default;
};

/// An object that the campfire heats while it stands in the fire.
class Frax_IHeating {
public:
    virtual void Func_Heating() = 0;
    virtual void Func_HeatExit() = 0;

protected:
    ~Frax_IHeating() = default;
};

/// Shared by the heatable objects: the heat takes effect once it has stayed `heatingTime` without an exit.
class Frax_Interaction : public Component {
public:
    Ref<Frax_VolumeChange> volumeChange;
    float heatingTime = 3;
    bool isHeatExit = false;

    Routine Co_CheckHeating(Callback<> afterHeatingTimeMethod);
};

class Frax_Tongs;

/// The pupil's presses in the laboratory: a press takes what it hits, the object follows the finger across the drag
/// plane while the press lasts, and the end of the press lets the tongs go.
class Frax_TouchControl : public Component {
public:
    Ref<Camera> playerCamera;
    int distanceOfRay = 50;
    Ref<Frax_VolumeChange> volumeChange;
    Ref<Frax_Tongs> tongs;
    List<Ref<Collider>> sticDoorCols;
    Ref<Node> clickOBJ;
    Vec3 RayHitPos;

    void Func_StickPhaseCorOnOff(bool on);

private:
    void update() override;
    Ray pressRay() const;

    VQ_EXPOSE(Frax_TouchControl, playerCamera, distanceOfRay, volumeChange, tongs, sticDoorCols, RayHitPos,
              Func_StickPhaseCorOnOff)
};

/// Puts its object back where it woke each time it is switched on.
class Frax_ResetObj : public Component {
public:
    Vec3 startPos, startRot, startScale;

private:
    void wake() override;
    void onEnable() override;

    VQ_EXPOSE(Frax_ResetObj, startPos, startRot, startScale)
};

/// A campfire: whatever heatable enters its flames is heated, and cools once it leaves.
class Frax_Fire : public Component, public Frax_IObjectEvent, public TriggerHandler {
public:
    enum class MOVEVALUE { Move, DontMove };
    MOVEVALUE move = MOVEVALUE::Move;
    Ref<Collider> eventCol;

    Ref<Node> Func_Click() override { return move == MOVEVALUE::Move ? Ref<Node>(&node()) : Ref<Node>(); }
    void Func_TimeOutFire();
    void abs();

private:
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    void onDisable() override { abs(); }

    VQ_EXPOSE(Frax_Fire, move, Func_TimeOutFire, abs)
};

class Frax_MorningStar;

/// The tongs: they take one ball that they touch and hold it between their jaws until the press ends.
class Frax_Tongs : public Component, public Frax_IObjectEvent, public TriggerHandler {
public:
    Ref<Node> grapBall, freeParentObj, glapMoveObj, glapMoveObj_2, glapTarget, caveBot;

    Ref<Node> Func_Click() override { return Ref<Node>(&node()); }
    void Func_TongsUp();

private:
    void onTriggerEnter(Ref<Collider> other) override;
    /// A held ball is placed anew each frame, so that its body follows the jaws.
    void update() override;

    VQ_EXPOSE(Frax_Tongs, grapBall, freeParentObj, glapMoveObj, glapMoveObj_2, glapTarget, caveBot, Func_TongsUp)
};

/// The ring stage's clear: the altar has sunk with the ball, then the door opens.
class Frax_MoringStarQuizManager : public Component {
public:
    Ref<Frax_VolumeChange> volumeChange;
    Ref<Node> a, b;

    void Func_StageClear() { run(Co_StageClear()); }
    Routine Co_StageClear();

private:
    VQ_EXPOSE(Frax_MoringStarQuizManager, volumeChange, a, b, Func_StageClear)
};

/// A ball of steel, wood or glass. Heated, steel reddens and swells until it sticks in the ring; wood burns and
/// smokes; glass stays as it is. Out of the fire it keeps its heat 15 s.
class Frax_MorningStar : public Frax_Interaction, public Frax_IHeating, public TriggerHandler {
public:
    enum class MoriningStartType { Steal, Tree, Glass };
    bool grabTriger = false;
    Ref<Frax_MoringStarQuizManager> moringStarQuizManager;
    Ref<Frax_EventTimerManager> timerManager;
    Ref<Node> altarCover, altarCoverMovePos, grabObj, grabObj_2;
    MoriningStartType thisType = MoriningStartType::Steal;
    bool clearTriger = false;
    int rodCheckNum = 0;
    bool isOnce = false;
    float changeTime = 2;
    Color treeButnColor = Color(0.2f, 0.15f, 0.12f, 1);
    Ref<Node> treeSomke;
    bool isWaitSec = true;
    Vec3 startPos;
    bool _rodTriger = true;
    bool heatOver = false;
    /// Local scales: cold, held and grown in the tongs, and free.
    float coldScale = 0.2f, heldScale = 0.13f, grownScale = 0.17f, freeScale = 0.5f;

    void Func_Heating() override;
    void Func_HeatExit() override;
    void Func_GrabMornig(bool isGrab);
    void Func_BiMetalStart();
    void Func_Red();
    void Func_Increase();

private:
    void wake() override;
    void onDisable() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
    Routine coIncreaseRun();
    Routine coHeatCancel();
    Routine coClank();
    Routine coStartClearStage();
    void whiten();
    void stopRoutines();

    RoutineHandle coIncrease, coHeatingStart, coHeatingCancel, coStartCleartStage;
    Color coldColor = Color(1, 1, 1, 1);  ///< its own colour, to which it cools

    VQ_EXPOSE(Frax_MorningStar, volumeChange, heatingTime, moringStarQuizManager, timerManager, altarCover,
              altarCoverMovePos, grabObj, grabObj_2, thisType, clearTriger, rodCheckNum, changeTime, treeButnColor,
              treeSomke, heatOver, coldScale, heldScale, grownScale, freeScale, Func_Heating, Func_HeatExit,
              Func_GrabMornig, Func_BiMetalStart, Func_Red, Func_Increase)
};

}  // namespace vq::app::m222001064
