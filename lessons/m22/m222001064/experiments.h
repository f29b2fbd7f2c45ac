#pragma once

#include "engine/media/audio_source.h"
#include "engine/physics/handlers.h"
#include "engine/ui/image.h"
#include "lessons/m22/m222001064/heat.h"

namespace vq::app::m222001064 {

/// What a press on the object drags: its answer follows the finger while the press lasts, none drags nothing.
class Frax_IObjectEvent {
public:
    virtual Ref<Node> Func_Click() = 0;

protected:
    ~Frax_IObjectEvent() = default;
};

/// The portal to the next stage: a press passes it once a stage, starting the clock, and drags nothing.
class Frax_InteractPotal : public Component, public Frax_IObjectEvent {
public:
    Ref<Frax_VolumeChange> volumeChange;
    Ref<Frax_EventTimerManager> timerManager;

    Ref<Node> Func_Click() override;

private:
    VQ_EXPOSE(Frax_InteractPotal, volumeChange, timerManager, Func_Click)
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
    /// The iron, once a press has hit something tagged "Darimi": from then on one finger turns it and two zoom it.
    Ref<Node> darimi;
    float rotateSpeed = 0.3f;  ///< degrees a pixel
    float zoomSpeed = 5;
    List<Touch> touchList;

    void Func_StickPhaseCorOnOff(bool on);
    /// Turns the object about its own up axis by the first finger's move across the screen.
    void Func_Rotation(Ref<Node> obj);
    /// Spreading two fingers enlarges the object and pinching shrinks it, within 0.3 and 1.
    void Func_Zoom(Ref<Node> obj);

private:
    void update() override;
    Ray pressRay() const;

    VQ_EXPOSE(Frax_TouchControl, playerCamera, distanceOfRay, volumeChange, tongs, sticDoorCols, RayHitPos, rotateSpeed,
              zoomSpeed, Func_StickPhaseCorOnOff)
};

/// A place on the laboratory's table, kept in the frame of what holds the object, so that it follows the table
/// wherever the card is laid next.
struct TablePlace {
    Ref<Node> frame;
    Vec3 local;

    void keep(const Node& node, Vec3 world) {
        frame = node.parent();
        local = frame ? frame->toLocalPoint(world) : world;
    }
    Vec3 world() const { return frame ? frame->toWorldPoint(local) : local; }
};

/// Puts its object back where it woke on the table each time it is switched on.
class Frax_ResetObj : public Component {
public:
    Vec3 startPos, startRot, startScale;  ///< in the world, as the table last stood when it was put back

    /// Where it woke, on the table as it stands now.
    Vec3 Place() const { return place.world(); }

private:
    void wake() override;
    void onEnable() override;

    TablePlace place;
    Vec3 localRot;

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

/// The ring stage's explanation: pictures of a normal and of a heated ball, side by side. The heated button slides them
/// apart, grows the ring's answer in each place and shows the labels; the normal button takes it back.
class Frax_MoringStarTuto : public Component {
public:
    Ref<Node> heatMoringstarTexture, nomalMoringstarTexTuer;
    List<Ref<Node>> a;  ///< grow in the pictures' places
    Ref<Node> evevtMoveNomal, eventMoveHeat;
    List<Ref<Node>> label, tutoText;
    float growScale = 0.35f;

    void Func_SetMoringStarTuto_0() { run(coNormal()); }
    void Func_SetMoringStarTuto_1() { run(coHeated()); }
    /// Back to the normal picture once the explanation has gone (4 s later).
    /// Puts the explanation back 4 s later; one already put away (closed before its reset) is put back at once.
    void Func_Reset() { node().activeInHierarchy() ? void(run(coReset())) : Func_invoke(); }
    void Func_invoke();
    void Func_LabelOnOff(bool on);

private:
    void start() override;
    Routine coNormal();
    Routine coHeated();
    Routine coReset();
    void showText(int shown);

    List<Vec3> startPos;

    VQ_EXPOSE(Frax_MoringStarTuto, heatMoringstarTexture, nomalMoringstarTexTuer, a, evevtMoveNomal, eventMoveHeat,
              label, tutoText, growScale, Func_SetMoringStarTuto_0, Func_SetMoringStarTuto_1, Func_Reset, Func_invoke,
              Func_LabelOnOff)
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
    /// Its materials in the tongs and on the table; each reddens in the fire.
    List<Shared<Material>> redMaterial;
    /// Burnt wood, that a wooden ball takes in the fire.
    Shared<Material> treeButnMat;
    Ref<Node> treeSomke;
    bool isWaitSec = true;
    Vec3 startPos;  ///< in the world, as the table last stood when the ball went back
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
    /// Every material to `to` over the given time, at once for 0; without `to` back to its own colour.
    void colour(float seconds, const Color* to = nullptr);
    void stopRoutines();

    RoutineHandle coIncrease, coHeatingStart, coHeatingCancel, coStartCleartStage;
    List<Color> whites;  ///< each material's own colour, to which it cools
    TablePlace start;

    VQ_EXPOSE(Frax_MorningStar, volumeChange, heatingTime, moringStarQuizManager, timerManager, altarCover,
              altarCoverMovePos, grabObj, grabObj_2, thisType, clearTriger, rodCheckNum, changeTime, redMaterial,
              treeButnMat, treeSomke, heatOver, coldScale, heldScale, grownScale, freeScale, Func_Heating,
              Func_HeatExit, Func_GrabMornig, Func_BiMetalStart, Func_Red, Func_Increase)
};

}  // namespace vq::app::m222001064

namespace vq::app::m222001064 {

class Frax_SticTriger;
class Frax_SticQuizManager;
class Frax_Stic;

/// Makes its object follow a press. A rod picked up out of its slot turns over and goes back to the table.
class Frax_InteractionMove : public Component, public Frax_IObjectEvent {
public:
    bool isStic = false;  ///< the object is a rod
    Ref<Frax_Stic> thisSticScript;

    Ref<Node> Func_Click() override;

private:
    void wake() override;

    VQ_EXPOSE(Frax_InteractionMove, isStic, thisSticScript)
};

/// A metal rod of the rod quiz. Heated alone it shows nothing: the quiz's checker heats the rods together.
class Frax_Stic : public Frax_Interaction, public Frax_IHeating {
public:
    enum class SticType { Auminum, Bras, Iron };
    Ref<Frax_SticTriger> sticTriger;  ///< the slot it lies in, none out of the slots
    SticType thisType = SticType::Auminum;
    /// Its own material: it reddens in the fire and whitens back to the metal's own colour.
    Shared<Material> redMaterial;
    Ref<Frax_SticQuizManager> quiz;
    Vec3 startPos;  ///< in the world, as the table last stood when the rod went back
    /// Where it goes back after a wrong answer.
    Ref<Node> sticResetPos;
    /// Which of the quiz's return points it goes to when it is taken out of a slot.
    int resetPosNum = 0;
    bool overTriger = false;

    /// Where it lies when out of the slots: `startPos` on the table as it stands now.
    void setStart(Vec3 world) {
        startPos = world;
        start.keep(node(), world);
    }
    Vec3 Start() {
        startPos = start.world();
        return startPos;
    }
    /// The metal's own colour, to which it whitens.
    Color White() const { return restColor; }

    /// Over 1 s to the quiz's return point `jumpNum`, out of reach of the finger on the way.
    void Func_ResetTirgerStic(int jumpNum);
    /// At once where it lay, white, at its resting size and ready to be picked up: a stage shown again starts so.
    void Func_resetStic();
    /// Back to the metal's own colour over the given time, at once for 0.
    void Func_Cool(float seconds);
    void Func_Heating() override;
    void Func_HeatExit() override;
    void Func_Red();
    void Func_Increase();
    void Func_Start() {}

private:
    void wake() override;
    void onEnable() override { resetSoon(); }
    void resetSoon() { resetStic = run(coResetSoon()); }
    Routine coResetSoon();
    Routine Co_ResetStic(int jumpNum);
    Routine coIncreaseRun();

    RoutineHandle coIncrease, coHeatingStart, resetStic;
    Color restColor = Color(1, 1, 1, 1);
    TablePlace start;

    VQ_EXPOSE(Frax_Stic, thisType, redMaterial, quiz, sticResetPos, resetPosNum, Func_ResetTirgerStic, Func_resetStic,
              Func_Heating, Func_HeatExit, Func_Red, Func_Increase, Func_Start)
};

/// A rod slot: it holds the first rod that enters and knows whether it is the metal it expects.
class Frax_SticTriger : public Component, public TriggerHandler {
public:
    Frax_Stic::SticType thisType = Frax_Stic::SticType::Auminum;
    Frax_Stic::SticType otherType = Frax_Stic::SticType::Auminum;  ///< the metal of the rod that entered last
    Ref<Node> stickPos;
    bool isOver = false, rightCheck = false, dalkacTriger = true;
    Ref<Frax_Stic> overObj;

    void Func_ExitStic();
    /// The rod in the slot lies at the given point.
    void Func_MagnaticStick(Ref<Node> targetTr);

private:
    void onEnable() override;
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_SticTriger, thisType, stickPos, isOver, rightCheck, Func_ExitStic)
};

/// The heated part of the rod quiz: once the campfire has stood at the rods 3 s they redden, then each grows by its
/// place in the arrangement drawn, and the manager judges the slots.
class Frax_SticQuizChecker : public Frax_Interaction, public Frax_IHeating {
public:
    Ref<Frax_SticQuizManager> quiz;
    /// The rods; their count is that of an arrangement.
    List<Ref<Node>> stics;
    /// Each arrangement's first rod grows the most, its last the least.
    List<float> grownLength = {2.61f, 2.48f, 2.4f};
    float restLength = 2.2f, restDepth = 3.5f, grownDepth = 5;
    float changeTime = 2;
    bool clearTriger = false;

    /// The ways the rods may lie on the table, each child the place of a rod in the order of the metals; one is
    /// drawn each time the quiz is shown.
    List<Ref<Node>> sticsFreeSetArr;
    /// The rods of the arrangement drawn, in its order.
    List<Ref<Node>> randomArr;
    int freeSetRandomRange = 0;
    /// What reddens in the fire: the rods' own materials unless the scene names others.
    List<Shared<Material>> redMaterial;

    void Func_Heating() override;
    void Func_HeatExit() override;
    void Func_RandomSet();
    /// After 3 s of heat: the rods redden and grow, unless the heat has gone.
    void Func_Start();
    void Func_Red();
    void Func_Increase();
    void Func_sticColOnOff(bool isOn);

private:
    void start() override;
    void onEnable() override;
    Routine Co_Increase();
    Routine Co_HeatCancel();
    Routine coRandomSoon();
    void killTweens();

    RoutineHandle coIncrease, coHeatingStart, coHeatingCancel, randomSoon;
    List<Color> whites;  ///< each of `redMaterial`'s own colours

    VQ_EXPOSE(Frax_SticQuizChecker, volumeChange, heatingTime, quiz, stics, grownLength, restLength, restDepth,
              grownDepth, changeTime, sticsFreeSetArr, freeSetRandomRange, redMaterial, Func_Heating, Func_HeatExit,
              Func_RandomSet, Func_Start, Func_Red, Func_Increase, Func_sticColOnOff)
};

/// The rod quiz's judgement: every rod in the slot of its own metal opens the door; otherwise an error sounds and the
/// rods and the campfire go back.
class Frax_SticQuizManager : public Component {
public:
    Ref<Frax_VolumeChange> volumeChange;
    List<Ref<Frax_SticTriger>> sticTrigers;
    /// The rods, ready to be picked up again after a reset; the first gives the resting size.
    List<Ref<Node>> stics;
    /// Where each rod of the arrangement judged first jumps after a wrong answer.
    List<Ref<Node>> jumpPos;
    Ref<Collider> fireCol;
    Vec3 resetFireFos;  ///< the campfire's place, in the world as the table last stood
    /// Where rods taken out of a slot go, by their `resetPosNum`.
    List<Ref<Node>> sticsResettPos;
    bool rightTriger = false;
    Vec3 resetScale = Vec3(2.2f, 1, 3.5f);
    Ref<AudioSource> errorSound;
    bool isOnce = false;

    void Func_RightCheck(List<Ref<Node>> rods);
    void Func_EndEvent(List<Ref<Node>> rods);
    /// A restarted stage: shortly after, every slot is empty and every rod can be picked up.
    void Func_sticOVerReset();
    void Func_a();
    void Func_dalkat();

private:
    void start() override;
    void update() override;
    Routine Co_RightEvent();
    Routine Co_WrongEvent(List<Ref<Node>> rods);
    Routine coOverReset();

    TablePlace firePlace;
    RoutineHandle overReset;

    VQ_EXPOSE(Frax_SticQuizManager, volumeChange, sticTrigers, stics, jumpPos, fireCol, sticsResettPos, errorSound,
              Func_sticOVerReset, Func_a, Func_dalkat)
};

/// A button that shows a rod once: pressed, it takes its pressed look and the rod appears.
class Frax_SticBtn : public Component {
public:
    Ref<Node> stic;
    List<Shared<Texture>> swapBtnImg;  ///< the second is the pressed look
    Ref<Image> targetImg;
    bool isOn = false;

    void Func_OnOffStic();

private:
    VQ_EXPOSE(Frax_SticBtn, stic, swapBtnImg, targetImg, isOn, Func_OnOffStic)
};

/// Lays each of its rods at its own return point.
class Frax_SticTrManager : public Component {
public:
    List<Ref<Node>> sticTr, resetSticTr;

    void Func_ResetSticTr();

private:
    VQ_EXPOSE(Frax_SticTrManager, sticTr, resetSticTr, Func_ResetSticTr)
};

/// Timed sounds of an animated object: the intro's, or the outro's door and fanfare.
class Frax_AnimSound : public Component {
public:
    bool isIntro = false;
    Ref<AudioSource> awSound;
    bool endTriger = false;

private:
    void start() override { run(coCue()); }
    Routine coCue();

    VQ_EXPOSE(Frax_AnimSound, isIntro, awSound, endTriger)
};

// ---- bimetal ----

enum class BIMETAL_STIC { None, Iron, Brass, Aluminium };

class Frax_BimetalManager;
class Frax_BiMetal;

/// A loose metal strip of the bimetal stage.
class Frax_BimetalStic : public Component, public Frax_IObjectEvent {
public:
    Ref<Frax_BimetalManager> bimetalManager;
    BIMETAL_STIC value_Stic = BIMETAL_STIC::Iron;
    Vec3 firstPos;  ///< in the world, as the table last stood when the strip went back

    Ref<Node> Func_Click() override { return Ref<Node>(&node()); }
    void Func_JumpFirstPos();
    void Func_ResetPos(bool isRelease);

private:
    void wake() override {
        firstPos = node().position();
        first.keep(node(), firstPos);
    }

    TablePlace first;

    VQ_EXPOSE(Frax_BimetalStic, bimetalManager, value_Stic, Func_JumpFirstPos, Func_ResetPos)
};

/// One of the two slots in which a bimetal strip is put together.
class Frax_BimetalTiger : public Component, public TriggerHandler {
public:
    Ref<Frax_BimetalManager> bimetalCheck;
    Ref<Node> checkTemp;
    bool isUp = true;

private:
    void onTriggerEnter(Ref<Collider> other) override;

    VQ_EXPOSE(Frax_BimetalTiger, bimetalCheck, checkTemp, isUp)
};

/// A zone round a rod slot or a strip slot: the rod of its rod slot that leaves it is noted in the log; a strip that
/// the pupil drags out of it goes back to the table and leaves its slot empty.
class Frax_SticExitCheck : public Component, public TriggerHandler {
public:
    Ref<Frax_SticTriger> stickTiger;
    Ref<Frax_BimetalTiger> bimetalTriger;

private:
    void onTriggerExit(Ref<Collider> other) override;
    Routine Co_ResetPos(Ref<Frax_BimetalStic> strip);

    VQ_EXPOSE(Frax_SticExitCheck, bimetalTriger)
};

/// The bimetal stage: two strips in the slots make a finished strip, upside down when put the wrong way round.
class Frax_BimetalManager : public Component {
public:
    Ref<Node> blackBox;
    List<Ref<Node>> sticPiece, sticCompletion;
    List<BIMETAL_STIC> sticArr = {BIMETAL_STIC::None, BIMETAL_STIC::None};
    Ref<Node> putBox;
    Ref<AudioSource> errorSound;
    Ref<Collider> fireCol;
    Ref<Frax_BiMetal> a;

    void Func_PutStic(bool isUp, BIMETAL_STIC sticKind);
    void Func_ResetPutStic(bool isUp);
    bool Func_CheckAllPutStic() const;
    void Func_CheckStic();
    void Func_WrongStic();
    void Func_ResetEventObj();
    void Func_ResetPosStic(BIMETAL_STIC sticKind);

private:
    void onEnable() override { Func_ResetEventObj(); }
    void update() override;
    Routine Co_SetPutBox();

    VQ_EXPOSE(Frax_BimetalManager, blackBox, sticPiece, sticCompletion, putBox, errorSound, fireCol, a, Func_PutStic,
              Func_ResetPutStic, Func_CheckAllPutStic, Func_CheckStic, Func_WrongStic, Func_ResetEventObj,
              Func_ResetPosStic)
};

/// A finished bimetal strip: 3 s in the fire, it reddens and bends; put together the right way round, it opens the
/// door. Out of the fire it straightens 3 s later.
class Frax_BiMetal : public Frax_Interaction, public Frax_IHeating {
public:
    Ref<Frax_BimetalManager> bimetalManager;
    /// The two halves that lift as the strip bends.
    Ref<Node> leftHalf, rightHalf;
    float changeTime = 2;
    bool stageClear = false, isBend = false;
    float endValue = 100;
    float weight = 0;  ///< the bend, 0 straight
    int typeNum = 0;

    void Func_Heating() override;
    void Func_HeatExit() override;
    void Func_BiMetalStart();
    void Func_Red();
    /// Bends without reddening.
    void Func_Bend();
    void Func_SetTypeNum(int num) { typeNum = num; }
    void Func_SetWeight(float value);

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    Routine Co_Bend();
    Routine Co_HeatCancel();
    void colour(Color to, float seconds);
    /// Back to each half's own colour.
    void whiten(float seconds);

    List<std::pair<Shared<Material>, Color>> whites;

    RoutineHandle coBend, coHeatingCancel;

    VQ_EXPOSE(Frax_BiMetal, volumeChange, heatingTime, bimetalManager, leftHalf, rightHalf, changeTime, stageClear,
              endValue, weight, typeNum, Func_Heating, Func_HeatExit, Func_BiMetalStart, Func_Red, Func_Bend,
              Func_SetTypeNum)
};

/// A short presentation round the iron: shown with its first caption, after 8 s the second caption and the inside
/// come and the iron's shell fades away over 2 s, and 3 s later the button that leads on.
class Frax_DarimiAnim : public Component {
public:
    Ref<Node> darimi;
    List<Shared<Material>> fadeMat;
    List<Ref<Node>> darimiText;
    Ref<Node> nextBtn;
    Ref<Node> animObj;
    RoutineHandle darimiEventAnim;

    void Func_AnimStart();
    /// The shell whole again.
    void Func_ResetMat();

private:
    void start() override { Func_ResetMat(); }
    Routine Co_DarimiAnim();

    VQ_EXPOSE(Frax_DarimiAnim, darimi, fadeMat, darimiText, nextBtn, animObj, Func_AnimStart, Func_ResetMat)
};

}  // namespace vq::app::m222001064
