#include "lessons/m22/m222001064/experiments.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "frameworks/program_kit/sound_manager.h"

namespace vq::app::m222001064 {

using program_kit::Frax_SoundManager;

namespace {

Ref<Frax_SoundManager> sounds() { return Frax_SoundManager::Instance(); }

void showIf(const Ref<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

template <class T>
Ref<T> contractOn(const Ref<Collider>& collider) {
    return collider ? collider->node().get<T>() : Ref<T>();
}

/// Under a new parent, where it stands now.
void moveUnder(Node& node, const Ref<Node>& parent) {
    const Vec3 position = node.position();
    const Quat rotation = node.rotation();
    node.attachTo(parent);
    node.setPosition(position);
    node.setRotation(rotation);
}

void setKinematic(Node& node, bool kinematic) {
    if (const Ref<RigidBody> body = node.get<RigidBody>()) body->isKinematic = kinematic;
}

}  // namespace

// ---- heating ----

Routine Frax_Interaction::Co_CheckHeating(Callback<> afterHeatingTimeMethod) {
    float elapsed = 0;
    while (elapsed <= heatingTime) {
        elapsed += Time::delta();
        if (isHeatExit) {
            isHeatExit = false;
            co_return;
        }
        co_await endOfFrame();
    }
    if (afterHeatingTimeMethod) afterHeatingTimeMethod();
}

// ---- touch ----

Ray Frax_TouchControl::pressRay() const {
    const Ref<Camera> camera = playerCamera ? playerCamera : Camera::main();
    return camera ? camera->screenRay(Input::mousePosition()) : Ray();
}

void Frax_TouchControl::update() {
    if (Input::mouseDown(0)) {
        if (const RayHit hit = Physics::raycast(pressRay(), float(distanceOfRay))) {
            if (const Ref<Frax_IObjectEvent> target = hit.node->get<Frax_IObjectEvent>()) {
                clickOBJ = target->Func_Click();
            } else {
                clickOBJ = {};
            }
        }
        Func_StickPhaseCorOnOff(false);
    }
    if (Input::mouseUp(0)) {
        clickOBJ = {};
        if (tongs) tongs->Func_TongsUp();
        Func_StickPhaseCorOnOff(true);
        return;
    }
    if (!Input::mouseHeld(0) || !clickOBJ || (volumeChange && !volumeChange->isClickEnable)) return;
    // Only the drag plane counts: the dragged object and what it passes over never stop the ray.
    for (const RayHit& hit : Physics::raycastAll(pressRay(), float(distanceOfRay))) {
        if (hit.node->tag() != "TouchPanal") continue;
        RayHitPos = hit.point;
        clickOBJ->setPosition(hit.point);
        return;
    }
}

void Frax_TouchControl::Func_StickPhaseCorOnOff(bool on) {
    for (const Ref<Collider>& collider : sticDoorCols) {
        if (collider) collider->setEnabled(on);
    }
}

// ---- reset ----

void Frax_ResetObj::wake() {
    startPos = node().position();
    startRot = node().euler();
    startScale = node().localScale();
}

void Frax_ResetObj::onEnable() {
    node().setPosition(startPos);
    node().setEuler(startRot);
    node().setLocalScale(startScale);
}

// ---- campfire ----

void Frax_Fire::onTriggerEnter(Ref<Collider> other) {
    const Ref<Frax_IHeating> heated = contractOn<Frax_IHeating>(other);
    if (!heated) return;
    sounds()->EffectLoop("Campfire");
    heated->Func_Heating();
}

void Frax_Fire::onTriggerExit(Ref<Collider> other) {
    const Ref<Frax_IHeating> heated = contractOn<Frax_IHeating>(other);
    if (!heated) return;
    heated->Func_HeatExit();
    sounds()->EffectStop();
    eventCol = other;
}

void Frax_Fire::Func_TimeOutFire() {
    const Ref<Frax_IHeating> heated = contractOn<Frax_IHeating>(eventCol);
    if (!heated) return;
    heated->Func_HeatExit();
    sounds()->EffectStop();
}

void Frax_Fire::abs() {
    if (const Ref<Frax_SoundManager> manager = Frax_SoundManager::Instance()) manager->EffectStop();
}

// ---- tongs ----

void Frax_Tongs::onTriggerEnter(Ref<Collider> other) {
    if (grapBall || !other || other->node().tag() != "Ball") return;
    Node& ball = other->node();
    if (glapMoveObj) glapMoveObj->setLocalEuler(Vec3(0, 0, 34.5f));
    if (glapTarget) {
        ball.setPosition(glapTarget->position());
        moveUnder(ball, glapTarget);
    }
    grapBall = &ball;
    if (const Ref<Frax_Outline> outline = ball.get<Frax_Outline>()) outline->setEnabled(false);
    setKinematic(ball, true);
    if (const Ref<Frax_MorningStar> star = ball.get<Frax_MorningStar>()) {
        star->grabTriger = true;
        star->Func_GrabMornig(true);
    }
    showIf(caveBot, false);
}

void Frax_Tongs::update() {
    if (grapBall && glapTarget) grapBall->setPosition(glapTarget->position());
}

void Frax_Tongs::Func_TongsUp() {
    if (!grapBall) return;
    if (glapMoveObj) {
        tween::kill(*glapMoveObj);
        glapMoveObj->setLocalEuler(Vec3());
    }
    if (glapMoveObj_2) glapMoveObj_2->setLocalEuler(Vec3());
    const Ref<Frax_MorningStar> star = grapBall->get<Frax_MorningStar>();
    if (star) star->grabTriger = false;
    setKinematic(*grapBall, false);
    if (freeParentObj) moveUnder(*grapBall, freeParentObj);
    if (star) star->Func_GrabMornig(false);
    showIf(caveBot, true);
    grapBall = {};
}

// ---- ring stage clear ----

Routine Frax_MoringStarQuizManager::Co_StageClear() {
    co_await seconds(2);
    if (volumeChange) {
        volumeChange->Func_OpenDoor(0);
        volumeChange->Func_StartGuide_MoringStar();
    }
    if (a && b) {
        moveUnder(*a, b);
        a->setTag("Ball");
    }
}

// ---- ball ----

void Frax_MorningStar::wake() {
    startPos = node().position();
    if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>()) {
        if (const Shared<Material> material = renderer->material()) coldColor = material->color();
    }
}

void Frax_MorningStar::onDisable() {
    node().setTag("Ball");
    clearTriger = false;
    whiten();
}

void Frax_MorningStar::whiten() {
    tween::kill(node());
    if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>()) {
        if (const Shared<Material> material = renderer->material()) material->setColor(coldColor);
    }
}

void Frax_MorningStar::Func_Heating() {
    isHeatExit = false;
    if (coHeatingCancel) {
        if (grabObj) tween::kill(*grabObj);
        if (grabObj_2) tween::kill(*grabObj_2);
        tween::kill(node());
        coHeatingCancel.stop();
    }
    coHeatingStart = run(Co_CheckHeating([this] { Func_BiMetalStart(); }));
}

void Frax_MorningStar::Func_BiMetalStart() {
    Func_Red();
    Func_Increase();
}

void Frax_MorningStar::Func_Red() {
    if (thisType == MoriningStartType::Glass) return;
    tween::color(node(), Color(1, 0, 0, 1), 2);
}

void Frax_MorningStar::Func_Increase() {
    coIncrease.stop();
    coIncrease = run(coIncreaseRun());
}

Routine Frax_MorningStar::coIncreaseRun() {
    co_await seconds(heatingTime);
    if (thisType == MoriningStartType::Steal) {
        tween::scale(node(), grownScale, changeTime);
        if (grabObj) tween::rotateLocal(*grabObj, Vec3(0, 0, 38.5f), changeTime);
        if (grabObj_2) tween::rotateLocal(*grabObj_2, Vec3(0, 0, -10), changeTime);
    } else if (thisType == MoriningStartType::Tree) {
        tween::color(node(), treeButnColor, 0.5f);
        showIf(treeSomke, true);
    }
    co_await realSeconds(changeTime);
    if (thisType == MoriningStartType::Steal) {
        heatOver = true;
        clearTriger = true;
    }
}

void Frax_MorningStar::Func_HeatExit() {
    isHeatExit = true;
    coHeatingCancel.stop();
    coHeatingCancel = run(coHeatCancel());
    tween::kill(node());
    if (coIncrease) {
        coIncrease.stop();
        coHeatingStart.stop();
    }
}

Routine Frax_MorningStar::coHeatCancel() {
    if (!heatOver) clearTriger = false;
    if (grabObj) tween::kill(*grabObj);
    if (grabObj_2) tween::kill(*grabObj_2);
    coIncrease.stop();
    coHeatingStart.stop();
    co_await seconds(15);
    clearTriger = false;
    tween::color(node(), coldColor, changeTime);
    if (thisType == MoriningStartType::Steal) {
        if (grabObj) tween::rotateLocal(*grabObj, Vec3(0, 0, 34.5f), changeTime);
        if (grabObj_2) tween::rotateLocal(*grabObj_2, Vec3(), changeTime);
        tween::scale(node(), grabTriger ? heldScale : freeScale, changeTime);
    } else if (thisType == MoriningStartType::Tree) {
        showIf(treeSomke, false);
    }
}

void Frax_MorningStar::Func_GrabMornig(bool) {}

void Frax_MorningStar::stopRoutines() {
    tween::kill(node());
    coIncrease.stop();
    coHeatingStart.stop();
    coHeatingCancel.stop();
}

void Frax_MorningStar::onTriggerEnter(Ref<Collider> other) {
    if (!other) return;
    const String tag = other->node().tag();
    if (tag == "Rod" && isWaitSec && !clearTriger) {
        sounds()->EffectPlayOneShot("Iron");
        run(coClank());
    }
    if (clearTriger && !isOnce && tag == "RodCheck") coStartCleartStage = run(coStartClearStage());
    if (tag == "Bottom") {
        heatOver = false;
        node().setTag("Ball");
        clearTriger = false;
        node().setPosition(startPos);
        setKinematic(node(), true);
        whiten();
        if (thisType == MoriningStartType::Tree) showIf(treeSomke, false);
        if (thisType == MoriningStartType::Steal) {
            stopRoutines();
            node().setLocalScale(Vec3(coldScale, coldScale, coldScale));
            for (const Ref<Node>& jaw : {grabObj, grabObj_2}) {
                if (!jaw) continue;
                tween::kill(*jaw);
                jaw->setLocalEuler(Vec3());
            }
            node().setPosition(startPos);
        }
    }
}

void Frax_MorningStar::onTriggerExit(Ref<Collider> other) {
    if (!other || other->node().tag() != "RodCheck" || !clearTriger || !coStartCleartStage) return;
    _rodTriger = false;
    isOnce = false;
    coStartCleartStage.stop();
    rodCheckNum = 0;
}

Routine Frax_MorningStar::coClank() {
    isWaitSec = false;
    co_await realSeconds(1);
    isWaitSec = true;
}

Routine Frax_MorningStar::coStartClearStage() {
    isOnce = true;
    _rodTriger = true;
    sounds()->EffectPlayOneShot("DalKak");
    while (_rodTriger) {
        if (rodCheckNum >= 1) _rodTriger = false;
        node().setTag("Untagged");
        setKinematic(node(), true);
        co_await seconds(1);
        ++rodCheckNum;
    }
    if (rodCheckNum < 1 || !timerManager || !timerManager->timerTriger) co_return;
    timerManager->Func_StopTimer();
    stopRoutines();
    if (altarCover) {
        moveUnder(node(), altarCover);
        sounds()->EffectPlayOneShot("AltarDown");
        if (altarCoverMovePos) tween::move(*altarCover, altarCoverMovePos->position(), 2);
    }
    if (moringStarQuizManager) moringStarQuizManager->run(moringStarQuizManager->Co_StageClear());
    co_await seconds(2);
    clearTriger = false;
    co_await seconds(2);
}

}  // namespace vq::app::m222001064
