/*
 * Drives hands-on heat experiments: a ball gripped by tongs, rods laid in slots, strips of two
 * metals, and an iron. Touch input drags a clicked node over a plane, and trigger contacts turn
 * into gripping, snapping into place or heating. The fire reaches objects through Func_Heating and
 * Func_HeatExit; a shared countdown then leads to reddening and growth or bending, and leaving the
 * fire starts the cooling. The quiz managers enable the fire's collider only while their slots are
 * filled. A solved stage opens a door through the volume change object, and a wrong answer sends
 * the pieces back.
 */
#include "lessons/m22/m222001064/experiments.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/media/audio_source.h"
#include "engine/motion/ease.h"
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

// An unset collider gives an empty reference just as a node without the component does, so callers
// need a single test for both.
template <class T>
Ref<T> contractOn(const Ref<Collider>& collider) {
    return collider ? collider->node().get<T>() : Ref<T>();
}

/// Under a new parent, where it stands now.
void moveUnder(Node& node, const Ref<Node>& parent) {
    // World position and rotation are read before attaching and written back after it, so the node
    // stays put whatever attaching does to them. Scale is not restored.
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
    // Adds up frame time until it exceeds heatingTime, then runs the callback once. isHeatExit is
    // looked at in each pass and consumed here: leaving the fire ends the count without the
    // callback. Each class that starts a count also lowers the flag first, so an old exit cannot
    // end a new one.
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
    // The main camera stands in when none is set; with neither, a default ray is returned.
    const Ref<Camera> camera = playerCamera ? playerCamera : Camera::main();
    return camera ? camera->screenRay(Input::mousePosition()) : Ray();
}

void Frax_TouchControl::update() {
    if (Input::mouseDown(0)) {
        // The node hit by the press decides what follows. One that handles clicks names the node
        // to drag, which may be none; one tagged Darimi becomes the target for turning and
        // zooming; another hit clears the drag target. A ray that hits nothing leaves everything
        // as it was.
        if (const RayHit hit = Physics::raycast(pressRay(), float(distanceOfRay))) {
            if (const Ref<Frax_IObjectEvent> target = hit.node->get<Frax_IObjectEvent>()) {
                clickOBJ = target->Func_Click();
            } else if (hit.node->tag() == "Darimi") {
                darimi = hit.node;
            } else {
                clickOBJ = {};
            }
        }
        // These colliders are off for as long as the press lasts, whether or not it hit something,
        // and come back on release.
        Func_StickPhaseCorOnOff(false);
    }
    touchList = Input::touches();
    // One finger turns the remembered node, two or more resize it. Release does not forget the
    // node, so a later gesture need not begin on it.
    if (darimi && touchList.size() == 1) {
        Func_Rotation(darimi);
    } else if (darimi && touchList.size() >= 2) {
        Func_Zoom(darimi);
    }
    // The list is filled only for the calls above; at other times Func_Rotation and Func_Zoom find
    // it empty and return.
    touchList.clear();
    // Release is handled before the dragging below, so the node is not moved once more in that
    // frame.
    if (Input::mouseUp(0)) {
        clickOBJ = {};
        if (tongs) tongs->Func_TongsUp();
        Func_StickPhaseCorOnOff(true);
        return;
    }
    // Dragging also rests while volumeChange blocks clicks, which the routines that send rods and
    // strips back make use of.
    if (!Input::mouseHeld(0) || !clickOBJ || (volumeChange && !volumeChange->isClickEnable)) return;
    // Only the drag plane counts: the dragged object and what it passes over never stop the ray.
    for (const RayHit& hit : Physics::raycastAll(pressRay(), float(distanceOfRay))) {
        if (hit.node->tag() != "TouchPanal") continue;
        RayHitPos = hit.point;
        clickOBJ->setPosition(hit.point);
        return;
    }
}

void Frax_TouchControl::Func_Rotation(Ref<Node> obj) {
    if (!obj || touchList.empty()) return;
    // The angle is the finger's horizontal movement since the last frame, negated and scaled,
    // about the node's own up direction.
    obj->setRotation(Quat::angleAxis(-rotateSpeed * touchList[0].delta.x, obj->up()) * obj->rotation());
}

void Frax_TouchControl::Func_Zoom(Ref<Node> obj) {
    if (!obj || touchList.size() < 2) return;
    const Touch& first = touchList[0];
    const Touch& second = touchList[1];
    // Taking each finger's delta away gives the gap of the frame before. Fingers that part make
    // the difference negative, and the factor -0.1 turns it into growth: from 200 to 300 with dt
    // 0.02 the target scale rises by 0.2, held between 0.3 and 1.
    const float before = distance(first.position - first.delta, second.position - second.delta);
    const float now = distance(first.position, second.position);
    const float dt = Time::delta();
    const float target = std::clamp(obj->localScale().x + (before - now) * dt * -0.1f, 0.3f, 1.0f);
    // All three axes head for the target derived from x, but only the share dt * zoomSpeed of the
    // way is covered in a frame, so the size eases toward it.
    obj->setLocalScale(lerp(obj->localScale(), Vec3(target, target, target), dt * zoomSpeed));
}

void Frax_TouchControl::Func_StickPhaseCorOnOff(bool on) {
    for (const Ref<Collider>& collider : sticDoorCols) {
        if (collider) collider->setEnabled(on);
    }
}

// ---- portal ----

Ref<Node> Frax_InteractPotal::Func_Click() {
    // Both paths return nothing, so the portal itself is not dragged.
    if (!volumeChange || !volumeChange->isPotalClick) return {};
    if (timerManager) timerManager->Func_StartHintTimer();
    sounds()->EffectPlayOneShot("kira1");
    // Lowered before the stage advances; further clicks do nothing until the flag is raised again.
    volumeChange->isPotalClick = false;
    volumeChange->Func_NextStage();
    return {};
}

// ---- reset ----

void Frax_ResetObj::wake() {
    startPos = node().position();
    startRot = node().euler();
    startScale = node().localScale();
    // The start point is also given to place, from which onEnable reads it back as a world
    // position, so it stays right when the surroundings have moved.
    place.keep(node(), startPos);
    localRot = node().localEuler();
}

void Frax_ResetObj::onEnable() {
    // Each enabling returns the node to its recorded pose. The rotation is restored in local
    // terms, so startRot is read afresh at the end, as the world angles may have changed with the
    // parent.
    startPos = place.world();
    node().setPosition(startPos);
    node().setLocalEuler(localRot);
    node().setLocalScale(startScale);
    startRot = node().euler();
}

// ---- campfire ----

void Frax_Fire::onTriggerEnter(Ref<Collider> other) {
    const Ref<Frax_IHeating> heated = contractOn<Frax_IHeating>(other);
    // Contacts without the heating contract pass unnoticed: no sound and no event.
    if (!heated) return;
    sounds()->EffectLoop("Campfire");
    heated->Func_Heating();
}

void Frax_Fire::onTriggerExit(Ref<Collider> other) {
    const Ref<Frax_IHeating> heated = contractOn<Frax_IHeating>(other);
    if (!heated) return;
    heated->Func_HeatExit();
    sounds()->EffectStop();
    // Remembered on exit, so that Func_TimeOutFire can cool this object once more later.
    eventCol = other;
}

void Frax_Fire::Func_TimeOutFire() {
    // What last left a fire of a stage played before lies hidden with that stage, and was cooled as it was hidden.
    if (!eventCol || !eventCol->node().activeInHierarchy()) return;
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
    // One ball at a time: while one is held, others are ignored. The tag matters too, because the
    // clear routine changes it to Untagged, and a ball resting on the rod can then no longer be
    // gripped.
    if (grapBall || !other || other->node().tag() != "Ball") return;
    Node& ball = other->node();
    if (glapMoveObj) glapMoveObj->setLocalEuler(Vec3(0, 0, 34.5f));
    if (glapTarget) {
        // The ball is put on the grip point before it is attached, because moveUnder keeps the
        // place it finds.
        ball.setPosition(glapTarget->position());
        moveUnder(ball, glapTarget);
    }
    grapBall = &ball;
    if (const Ref<Frax_Outline> outline = ball.get<Frax_Outline>()) outline->setEnabled(false);
    // Kinematic while held, so that gravity and collisions do not pull it out of the tongs.
    setKinematic(ball, true);
    if (const Ref<Frax_MorningStar> star = ball.get<Frax_MorningStar>()) {
        // Read when the ball cools, where it selects heldScale instead of freeScale.
        star->grabTriger = true;
        star->Func_GrabMornig(true);
    }
    showIf(caveBot, false);
}

void Frax_Tongs::update() {
    if (grapBall && glapTarget) grapBall->setPosition(glapTarget->position());
}

void Frax_Tongs::Func_TongsUp() {
    // Runs on each release of the press, so an empty grip has to return at once.
    if (!grapBall) return;
    if (glapMoveObj) {
        // The tween is ended before the angle is set, or its next step would overwrite the reset.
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
    // Cleared last, since the steps above still work on the held ball.
    grapBall = {};
}

// ---- ring stage clear ----

void Frax_MoringStarTuto::start() {
    // Entry 0 is the place of the normal picture, entry 1 that of the heated one. They are
    // recorded before Func_invoke, which puts both pictures back there.
    startPos = {nomalMoringstarTexTuer ? nomalMoringstarTexTuer->position() : Vec3(),
                heatMoringstarTexture ? heatMoringstarTexture->position() : Vec3()};
    Func_invoke();
}

void Frax_MoringStarTuto::showText(int shown) {
    // The text at the given index is shown and the others are hidden; an index outside the list
    // hides them all.
    for (int i = 0; i < tutoText.size(); ++i) {
        if (tutoText[i]) tutoText[i]->setActive(i == shown);
    }
}

void Frax_MoringStarTuto::Func_LabelOnOff(bool on) {
    for (const Ref<Node>& each : label) {
        if (each) each->setActive(on);
    }
}

// Goes in three beats: the two pictures move to their event places for a second, a second row of
// nodes grows for a second, and then the labels appear.
Routine Frax_MoringStarTuto::coHeated() {
    showText(1);
    if (heatMoringstarTexture && eventMoveHeat) tween::move(*heatMoringstarTexture, eventMoveHeat->position(), 1);
    if (nomalMoringstarTexTuer && evevtMoveNomal) tween::move(*nomalMoringstarTexTuer, evevtMoveNomal->position(), 1);
    co_await seconds(1);
    // The loop ends with the shorter list, so each growing node has a recorded place to head for.
    for (int i = 0; i < a.size() && i < startPos.size(); ++i) {
        if (!a[i]) continue;
        tween::scale(*a[i], growScale, 1);
        tween::move(*a[i], startPos[i], 1);
    }
    co_await seconds(1);
    Func_LabelOnOff(true);
}

// Undoes coHeated in reverse order: the labels go first, then the grown nodes shrink to nothing,
// and last the pictures return to their recorded places.
Routine Frax_MoringStarTuto::coNormal() {
    showText(0);
    Func_LabelOnOff(false);
    co_await seconds(1);
    for (const Ref<Node>& each : a) {
        if (each) tween::scale(*each, 0, 1);
    }
    co_await seconds(1);
    if (startPos.size() < 2) co_return;
    if (heatMoringstarTexture) tween::move(*heatMoringstarTexture, startPos[1], 1);
    if (nomalMoringstarTexTuer) tween::move(*nomalMoringstarTexTuer, startPos[0], 1);
}

Routine Frax_MoringStarTuto::coReset() {
    co_await seconds(4);
    Func_invoke();
}

// Jumps to the opening state without animation. Each tween is ended before its node is set,
// otherwise it would go on writing over the new value.
void Frax_MoringStarTuto::Func_invoke() {
    showText(0);
    Func_LabelOnOff(false);
    for (const Ref<Node>& each : a) {
        if (!each) continue;
        tween::kill(*each);
        each->setLocalScale(Vec3());
    }
    if (startPos.size() < 2) return;
    if (heatMoringstarTexture) {
        tween::kill(*heatMoringstarTexture);
        heatMoringstarTexture->setPosition(startPos[1]);
    }
    if (nomalMoringstarTexTuer) {
        tween::kill(*nomalMoringstarTexTuer);
        nomalMoringstarTexTuer->setPosition(startPos[0]);
    }
}

Routine Frax_MoringStarQuizManager::Co_StageClear() {
    co_await seconds(2);
    if (volumeChange) {
        volumeChange->Func_OpenDoor(0);
        volumeChange->Func_StartGuide_MoringStar();
    }
    if (a && b) {
        moveUnder(*a, b);
        // The Ball tag is what the tongs look for, so the node can be gripped from here on.
        a->setTag("Ball");
    }
}

// ---- ball ----

void Frax_MorningStar::wake() {
    startPos = node().position();
    start.keep(node(), startPos);
    // Without materials of its own for the tongs and for the table, the ball keeps the one it has in both.
    if (redMaterial.empty()) {
        if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>()) {
            if (const Shared<Material> material = renderer->material()) redMaterial = {material, material};
        }
    }
    // One colour is added per material, even for an unset one, so that both lists keep the same
    // indices.
    for (const Shared<Material>& material : redMaterial) whites.add(material ? material->color() : Color(1, 1, 1, 1));
}

void Frax_MorningStar::onDisable() {
    // The clear routine leaves the ball Untagged; the tongs would refuse it when the stage is
    // played again.
    node().setTag("Ball");
    clearTriger = false;
    whiten();
}

void Frax_MorningStar::whiten() {
    tween::kill(node());
    colour(0, 0);
}

// Without a target, each material goes to its own remembered colour, or to white if none was kept.
// A duration of 0 sets the colour at once. The running tween is ended in either case, so two never
// compete for one material.
void Frax_MorningStar::colour(float seconds, const Color* to) {
    for (int i = 0; i < redMaterial.size(); ++i) {
        const Shared<Material>& material = redMaterial[i];
        if (!material) continue;
        tween::kill(material);
        const Color target = to ? *to : i < whites.size() ? whites[i] : Color(1, 1, 1, 1);
        if (seconds > 0) {
            tween::color(material, target, seconds);
        } else {
            material->setColor(target);
        }
    }
}

void Frax_MorningStar::Func_Heating() {
    isHeatExit = false;
    // The ball is back in the fire while a cool-down is still held. That routine has to end before
    // the new count begins, or it would whiten and shrink a ball that is being heated.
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
    // Glass keeps its colour in the fire; the other kinds redden over two seconds.
    if (thisType == MoriningStartType::Glass) return;
    const Color red(1, 0, 0, 1);
    // The target is copied while colour runs, so the address of a local is enough even though the
    // tweens go on afterwards.
    colour(2, &red);
}

void Frax_MorningStar::Func_Increase() {
    coIncrease.stop();
    coIncrease = run(coIncreaseRun());
}

Routine Frax_MorningStar::coIncreaseRun() {
    // This wait comes on top of the one in Co_CheckHeating: with a heatingTime of 2, reddening
    // starts after about 2 seconds and growth after about 4.
    co_await seconds(heatingTime);
    // Steal swells and spreads the jaws with it, Tree changes its material and smokes, and other
    // kinds pass through unchanged.
    if (thisType == MoriningStartType::Steal) {
        tween::scale(node(), grownScale, changeTime);
        if (grabObj) tween::rotateLocal(*grabObj, Vec3(0, 0, 38.5f), changeTime);
        if (grabObj_2) tween::rotateLocal(*grabObj_2, Vec3(0, 0, -10), changeTime);
    } else if (thisType == MoriningStartType::Tree) {
        if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>(); renderer && treeButnMat) {
            renderer->setMaterial(treeButnMat);
        }
        showIf(treeSomke, true);
    }
    co_await realSeconds(changeTime);
    // Success counts only after the growth has had its full time. clearTriger lets the rod check
    // accept the ball, and heatOver keeps that flag standing when the ball then leaves the fire.
    if (thisType == MoriningStartType::Steal) {
        heatOver = true;
        clearTriger = true;
    }
}

// Leaving the fire freezes the ball as it is: the count, the growth and the colour change stop,
// and coHeatCancel brings it back to its cold state later.
void Frax_MorningStar::Func_HeatExit() {
    isHeatExit = true;
    coHeatingCancel.stop();
    coHeatingCancel = run(coHeatCancel());
    for (const Shared<Material>& material : redMaterial) {
        if (material) tween::kill(material);
    }
    tween::kill(node());
    if (coIncrease) {
        coIncrease.stop();
        coHeatingStart.stop();
    }
}

Routine Frax_MorningStar::coHeatCancel() {
    // A ball taken out before it was fully grown loses its success at once. A grown one keeps it
    // through the 15 seconds below, which is the time left to bring it to the rod.
    if (!heatOver) clearTriger = false;
    if (grabObj) tween::kill(*grabObj);
    if (grabObj_2) tween::kill(*grabObj_2);
    coIncrease.stop();
    coHeatingStart.stop();
    co_await seconds(15);
    clearTriger = false;
    colour(changeTime);
    if (thisType == MoriningStartType::Steal) {
        if (grabObj) tween::rotateLocal(*grabObj, Vec3(0, 0, 34.5f), changeTime);
        if (grabObj_2) tween::rotateLocal(*grabObj_2, Vec3(), changeTime);
        // The ball may be in the tongs or lying free when it cools, and each case has its own
        // size.
        tween::scale(node(), grabTriger ? heldScale : freeScale, changeTime);
    } else if (thisType == MoriningStartType::Tree) {
        showIf(treeSomke, false);
    }
}

void Frax_MorningStar::Func_GrabMornig(bool isGrab) {
    // Entry 0 is worn in the tongs and entry 1 after release. If the entry is absent, the ball
    // keeps the material it has.
    const int entry = isGrab ? 0 : 1;
    if (entry >= redMaterial.size() || !redMaterial[entry]) return;
    if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>()) renderer->setMaterial(redMaterial[entry]);
}

// Ends tweens on the ball itself and its three heat routines. Colour tweens run on the materials
// and are not touched here.
void Frax_MorningStar::stopRoutines() {
    tween::kill(node());
    coIncrease.stop();
    coHeatingStart.stop();
    coHeatingCancel.stop();
}

void Frax_MorningStar::onTriggerEnter(Ref<Collider> other) {
    if (!other) return;
    const String tag = other->node().tag();
    // A ball that is not ready clanks against the rod, at most once a second: coClank keeps
    // isWaitSec down for that long.
    if (tag == "Rod" && isWaitSec && !clearTriger) {
        sounds()->EffectPlayOneShot("Iron");
        run(coClank());
    }
    // isOnce admits a single check, until onTriggerExit lowers it again.
    if (clearTriger && !isOnce && tag == "RodCheck") coStartCleartStage = run(coStartClearStage());
    if (tag == "Bottom") {
        // A ball that reaches the bottom goes back to its recorded place, read anew because that
        // place may have moved. It is kinematic there, so it rests instead of falling again.
        startPos = start.world();
        heatOver = false;
        node().setTag("Ball");
        clearTriger = false;
        node().setPosition(startPos);
        setKinematic(node(), true);
        whiten();
        if (thisType == MoriningStartType::Tree) showIf(treeSomke, false);
        if (thisType == MoriningStartType::Steal) {
            // Heat routines may still be pending for this kind; left running, they would grow or
            // shrink the ball after the reset.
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

// Leaving the check zone ends the check and sets its count to 0, so the next entry has to last the
// whole time again. Exits of a ball that is not ready are ignored.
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
    // The loop is passed twice. The first pass finds the count at 0 and raises it to 1 after a
    // second; the second lowers _rodTriger, waits another second and raises it to 2. The ball
    // therefore has to stay about two seconds, since leaving the zone stops this routine.
    while (_rodTriger) {
        if (rodCheckNum >= 1) _rodTriger = false;
        node().setTag("Untagged");
        setKinematic(node(), true);
        co_await seconds(1);
        ++rodCheckNum;
    }
    // The stage is won only while the timer still runs. It is stopped first, so that time does not
    // run out during the finish.
    if (rodCheckNum < 1 || !timerManager || !timerManager->timerTriger) co_return;
    timerManager->Func_StopTimer();
    // The cool-down can no longer shrink the ball once it rests on the cover.
    stopRoutines();
    if (altarCover) {
        // Attached before the cover moves, so that the ball travels with it.
        moveUnder(node(), altarCover);
        sounds()->EffectPlayOneShot("AltarDown");
        if (altarCoverMovePos) tween::move(*altarCover, altarCoverMovePos->position(), 2);
    }
    // Started through the manager, which makes it the manager's routine and not one of the ball's.
    if (moringStarQuizManager) moringStarQuizManager->run(moringStarQuizManager->Co_StageClear());
    co_await seconds(2);
    clearTriger = false;
    co_await seconds(2);
}

}  // namespace vq::app::m222001064

namespace vq::app::m222001064 {

namespace {

// Shared by the rods and the strips; the ball uses a pure red of its own.
const Color heatRed(1, 0.25f, 0.15f, 1);

}  // namespace

// ---- rods ----

void Frax_InteractionMove::wake() {
    if (!thisSticScript) thisSticScript = node().get<Frax_Stic>();
    if (thisSticScript) isStic = true;
}

Ref<Node> Frax_InteractionMove::Func_Click() {
    // A node that is not a rod is returned unchanged, ready to be dragged.
    if (!isStic || !thisSticScript) return Ref<Node>(&node());
    node().setLocalEuler(Vec3(0, 0, 180));
    // A rod taken out of its slot goes back to the table on its own, and the slot is free again: the finger does
    // not hold it on the way.
    if (const Ref<Frax_SticTriger> slot = thisSticScript->sticTriger) {
        slot->Func_ExitStic();
        thisSticScript->sticTriger = {};
        return {};
    }
    return Ref<Node>(&node());
}

void Frax_Stic::wake() {
    setStart(node().position());
    if (!redMaterial) {
        if (const Ref<MeshRenderer> renderer = node().get<MeshRenderer>()) redMaterial = renderer->material();
    }
    // Taken while the rod is still cold, because Func_Cool returns the material to this colour.
    if (redMaterial) restColor = redMaterial->color();
}

void Frax_Stic::Func_Cool(float seconds) {
    if (!redMaterial) return;
    tween::kill(redMaterial);
    if (seconds > 0) {
        tween::color(redMaterial, restColor, seconds);
    } else {
        redMaterial->setColor(restColor);
    }
}

Routine Frax_Stic::coResetSoon() {
    co_await seconds(0.1f);
    Func_resetStic();
}

void Frax_Stic::Func_resetStic() {
    tween::kill(node());
    node().setPosition(Start());
    node().setLocalEuler(Vec3());
    // The quiz records the size of its first rod; the fixed size serves a rod without a quiz.
    node().setLocalScale(quiz ? quiz->resetScale : Vec3(2.2f, 1, 3.5f));
    logInfo("색상 초기화");
    Func_Cool(0);
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
}

void Frax_Stic::Func_Heating() {
    isHeatExit = false;
    // The count ends in an empty callback: reddening and growth are run for the whole set by
    // Frax_SticQuizChecker.
    coHeatingStart = run(Co_CheckHeating([] {}));
}

void Frax_Stic::Func_HeatExit() {
    overTriger = false;
    sounds()->EffectStop();
}

void Frax_Stic::Func_Red() {
    logInfo("빨갛게 물들이기");
    if (redMaterial) tween::color(redMaterial, heatRed, 2);
}

void Frax_Stic::Func_Increase() { coIncrease = run(coIncreaseRun()); }

Routine Frax_Stic::coIncreaseRun() { co_await realSeconds(2); }

void Frax_Stic::Func_ResetTirgerStic(int jumpNum) {
    // A return already under way is replaced, so two never move the same rod.
    resetStic.stop();
    resetStic = run(Co_ResetStic(jumpNum));
}

Routine Frax_Stic::Co_ResetStic(int jumpNum) {
    const Ref<Collider> collider = node().get<Collider>();
    // With its collider off, the rod sets off no slot on its one-second way back.
    if (collider) collider->setEnabled(false);
    tween::kill(node());
    // jumpNum selects one of the quiz's return points together with its rotation. An index out of
    // range or an unset point falls back to the rod's start place and zero rotation.
    Vec3 to = Start(), euler;
    if (quiz && jumpNum >= 0 && jumpNum < quiz->sticsResettPos.size() && quiz->sticsResettPos[jumpNum]) {
        const Node& point = *quiz->sticsResettPos[jumpNum];
        to = point.position();
        euler = point.euler();
    }
    tween::move(node(), to, 1).ease(Ease::Linear);
    tween::rotate(node(), euler, 1).ease(Ease::Linear);
    co_await seconds(1);
    if (collider) collider->setEnabled(true);
}

void Frax_SticTriger::onTriggerEnter(Ref<Collider> other) {
    if (!other || other->node().tag() != "Stic" || isOver) return;
    const Ref<Frax_Stic> rod = other->node().get<Frax_Stic>();
    if (!rod) return;
    // The click sounds once per filling; emptying the slot or resetting the quiz arms it again.
    if (dalkacTriger) {
        sounds()->EffectPlayOneShot("DalKak");
        dalkacTriger = false;
    }
    otherType = rod->thisType;
    // The rod lies in this slot only: a rod dropped on a full slot is not taken, and picking it up leaves this one.
    rod->sticTriger = this;
    overObj = rod;
    Func_MagnaticStick(stickPos);
    isOver = true;
    // The verdict is stored on entry and read by Func_RightCheck after the heating.
    rightCheck = thisType == otherType;
}

void Frax_SticTriger::onEnable() {
    // Slot and rod point at each other. The rod's side is cleared only if it still names this
    // slot, as another one may hold the rod by now.
    if (overObj && overObj->sticTriger == this) overObj->sticTriger = {};
    overObj = {};
}

void Frax_SticTriger::Func_MagnaticStick(Ref<Node> targetTr) {
    if (!overObj || !targetTr) return;
    overObj->node().setPosition(targetTr->position());
    overObj->node().setRotation(targetTr->rotation());
}

void Frax_SticTriger::Func_ExitStic() {
    if (!overObj) return;
    // The rod is sent home before overObj is emptied, because it is reached through it. The rod's
    // own link to the slot is cleared by the caller.
    overObj->Func_ResetTirgerStic(overObj->resetPosNum);
    logInfo("막대 나감2");
    isOver = false;
    if (const Ref<Collider> collider = node().get<Collider>()) collider->setEnabled(true);
    overObj = {};
    dalkacTriger = true;
    rightCheck = false;
}

void Frax_SticQuizChecker::onEnable() {
    randomSoon.stop();
    randomSoon = run(coRandomSoon());
}

Routine Frax_SticQuizChecker::coRandomSoon() {
    co_await seconds(0.01f);
    Func_RandomSet();
}

void Frax_SticQuizChecker::Func_RandomSet() {
    if (sticsFreeSetArr.empty()) return;
    for (const Ref<Node>& set : sticsFreeSetArr) {
        if (set) set->setActive(false);
    }
    freeSetRandomRange = Random::range(0, int(sticsFreeSetArr.size()));
    const Ref<Node>& set = sticsFreeSetArr[freeSetRandomRange];
    if (!set) return;
    // The rods are the same in every arrangement; each arrangement lays them elsewhere on the table, and a rod goes
    // back to its place in the arrangement drawn.
    randomArr = List<Ref<Node>>();
    // Rod i takes the place of child i in the arrangement drawn, and the shorter list ends the
    // loop. randomArr collects the rods laid out, so heating and growth later apply to these.
    for (int i = 0; i < stics.size() && i < set->childCount(); ++i) {
        if (!stics[i]) continue;
        randomArr.add(stics[i]);
        const Ref<Node> place = set->child(i);
        stics[i]->setPosition(place->position());
        if (const Ref<Frax_Stic> rod = stics[i]->get<Frax_Stic>()) {
            rod->setStart(place->position());
            rod->sticResetPos = place;
            if (quiz) {
                // The place is also looked up among the quiz's return points, giving the index
                // that Co_ResetStic uses; if it is not listed, the previous index stays.
                if (const int at = quiz->sticsResettPos.indexOf(place); at >= 0) rod->resetPosNum = at;
            }
        }
    }
    set->setActive(true);
}

// endTriger goes up once the cues are over: after about 12 seconds for the intro (3, 2 and 7) and
// about 4 otherwise.
Routine Frax_AnimSound::coCue() {
    const Ref<Frax_SoundManager> manager = Frax_SoundManager::Instance();
    if (isIntro) {
        co_await seconds(3);
        if (awSound) awSound->play();
        co_await seconds(2);
        if (manager) manager->EffectPlayOneShot("boyon1");
        co_await seconds(7);
        if (awSound) awSound->stop();
    } else {
        if (manager) manager->EffectPlayOneShot("OuttroDoorOpen");
        co_await seconds(4);
        if (manager) manager->EffectPlayOneShot("success-fanfare-trumpets");
    }
    endTriger = true;
}

void Frax_SticQuizChecker::start() {
    if (redMaterial.empty()) {
        for (const Ref<Node>& rod : stics) {
            if (!rod) continue;
            // Each rod finds its material in its own wake, so this reads something useful only
            // once the rods have woken.
            if (const Ref<Frax_Stic> metal = rod->get<Frax_Stic>(); metal && metal->redMaterial) {
                redMaterial.add(metal->redMaterial);
            }
        }
    }
    for (const Shared<Material>& material : redMaterial) whites.add(material ? material->color() : Color(1, 1, 1, 1));
}

void Frax_SticQuizChecker::killTweens() {
    // The campfire leaves the rods as a wrong answer sends it back: the rods' own way back goes on.
    if (quiz && quiz->isOnce) return;
    for (int i = 0; i < stics.size() && i < randomArr.size(); ++i) {
        if (randomArr[i]) tween::kill(*randomArr[i]);
    }
}

void Frax_SticQuizChecker::Func_sticColOnOff(bool isOn) {
    for (const Ref<Node>& rod : randomArr) {
        if (!rod) continue;
        if (const Ref<Collider> collider = rod->get<Collider>()) collider->setEnabled(isOn);
    }
}

void Frax_SticQuizChecker::Func_Heating() {
    isHeatExit = false;
    // The fire is back before the rods were done cooling. The pending cool-down is dropped, or it
    // would shrink them again during the new heating.
    if (coHeatingCancel) {
        killTweens();
        logInfo("재가열");
        coHeatingCancel.stop();
    }
    coHeatingStart = run(Co_CheckHeating([this] { Func_Start(); }));
}

void Frax_SticQuizChecker::Func_Start() {
    clearTriger = true;
    if (isHeatExit) return;
    Func_Red();
    Func_Increase();
}

void Frax_SticQuizChecker::Func_Red() {
    logInfo("빨갛게 물들이기");
    for (const Shared<Material>& material : redMaterial) {
        if (!material) continue;
        tween::kill(material);
        tween::color(material, heatRed, 2);
    }
}

void Frax_SticQuizChecker::Func_Increase() {
    logInfo("0601 확인");
    coIncrease = run(Co_Increase());
}

Routine Frax_SticQuizChecker::Co_Increase() {
    // The rods cannot be picked up while they grow; Func_HeatExit gives them their colliders back.
    Func_sticColOnOff(false);
    co_await seconds(heatingTime);
    logInfo("0601 확인2");
    // Lengths are matched by position, so grownLength has to follow the order of randomArr. Only x
    // and z change, and z is the same for each rod.
    for (int i = 0; i < randomArr.size() && i < grownLength.size(); ++i) {
        if (!randomArr[i]) continue;
        tween::scaleX(*randomArr[i], grownLength[i], changeTime);
        tween::scaleZ(*randomArr[i], grownDepth, changeTime);
    }
    logInfo("End");
    co_await seconds(changeTime + 1);
    // Judged a second after the growth has ended. Func_HeatExit lowers clearTriger, so a fire
    // taken away in between leaves the answer unjudged.
    if (clearTriger && quiz) quiz->Func_RightCheck(randomArr);
}

void Frax_SticQuizChecker::Func_HeatExit() {
    isHeatExit = true;
    clearTriger = false;
    Func_sticColOnOff(true);
    sounds()->EffectStop();
    if (coIncrease) {
        coIncrease.stop();
        coHeatingStart.stop();
    }
    if (coHeatingCancel) {
        killTweens();
        coHeatingCancel.stop();
    }
    // An earlier cool-down has been stopped above, so a quick series of exits leaves one running,
    // counted from the last exit.
    coHeatingCancel = run(Co_HeatCancel());
}

Routine Frax_SticQuizChecker::Co_HeatCancel() {
    killTweens();
    co_await seconds(3);
    logInfo("식히기 시작");
    for (int i = 0; i < stics.size() && i < randomArr.size(); ++i) {
        if (!randomArr[i]) continue;
        tween::scaleX(*randomArr[i], restLength, changeTime);
        tween::scaleZ(*randomArr[i], restDepth, changeTime);
    }
    for (int i = 0; i < redMaterial.size(); ++i) {
        if (!redMaterial[i]) continue;
        tween::kill(redMaterial[i]);
        // Colours are matched by index, and white stands in where none was remembered.
        tween::color(redMaterial[i], i < whites.size() ? whites[i] : Color(1, 1, 1, 1), changeTime);
    }
}

// Kept in the laboratory's own frame: the laboratory moves with the marker after this.
void Frax_SticQuizManager::start() {
    // Read before the rods grow: Co_WrongEvent scales each rod back to this one size.
    if (!stics.empty() && stics[0]) resetScale = stics[0]->localScale();
    if (fireCol) {
        resetFireFos = fireCol->node().position();
        firePlace.keep(fireCol->node(), resetFireFos);
    }
}

void Frax_SticQuizManager::update() {
    if (Input::keyDown(Key::Space)) sounds()->EffectPlayOneShot("Error");
    if (!fireCol) return;
    // The fire takes effect only while each slot is filled, and an empty slot list counts as not
    // full. The collider is written only when the answer changes.
    bool full = !sticTrigers.empty();
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        if (!slot || !slot->isOver) {
            full = false;
            break;
        }
    }
    if (fireCol->enabled() != full) fireCol->setEnabled(full);
}

void Frax_SticQuizManager::Func_RightCheck(List<Ref<Node>> rods) {
    rightTriger = true;
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        // One unset, empty or mismatched slot makes the whole answer wrong.
        if (!slot || !slot->rightCheck) {
            rightTriger = false;
            break;
        }
    }
    Func_EndEvent(std::move(rods));
}

void Frax_SticQuizManager::Func_EndEvent(List<Ref<Node>> rods) {
    // Raised before either event starts, because sending the fire home in Co_WrongEvent can cause
    // the heat exit that asks for this flag.
    isOnce = true;
    logInfo("오다다답");
    if (rightTriger) {
        run(Co_RightEvent());
    } else {
        logInfo("오답 이펙트 사운드 재생");
        if (errorSound) errorSound->playOneShot(errorSound->clip());
        run(Co_WrongEvent(std::move(rods)));
    }
}

Routine Frax_SticQuizManager::Co_RightEvent() {
    if (volumeChange) volumeChange->Func_OpenDoor(1);
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        if (slot) slot->overObj = {};
    }
    co_await seconds(2);
}

Routine Frax_SticQuizManager::Co_WrongEvent(List<Ref<Node>> rods) {
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        if (!slot || !slot->overObj) continue;
        // The link is cleared on both sides before the rods move, so a later click drags a rod
        // instead of sending it out of a slot it has left.
        slot->overObj->sticTriger = {};
        slot->overObj = {};
    }
    if (volumeChange) volumeChange->isClickEnable = false;
    if (fireCol) {
        resetFireFos = firePlace.world();
        tween::move(fireCol->node(), resetFireFos, 1);
    }
    for (int i = 0; i < rods.size(); ++i) {
        if (!rods[i]) continue;
        if (const Ref<Frax_Stic> rod = rods[i]->get<Frax_Stic>()) rod->Func_HeatExit();
        tween::kill(*rods[i]);
        // This is the first leg: rod i goes to jump point i, and a rod without a point stays where
        // it is until the second leg.
        if (i < jumpPos.size() && jumpPos[i]) tween::move(*rods[i], jumpPos[i]->position(), 1).ease(Ease::Linear);
    }
    // Half a second longer than the moves above, so they are over before the fire's collider goes
    // off and the second leg replaces the tweens.
    co_await seconds(1.5f);
    if (fireCol) fireCol->setEnabled(false);
    for (const Ref<Node>& node : rods) {
        if (!node) continue;
        const Ref<Frax_Stic> rod = node->get<Frax_Stic>();
        tween::kill(*node);
        tween::scale(*node, resetScale, 1);
        // The rod's place in the drawn arrangement comes first, then its start place; a node that
        // is no rod stays where it is.
        const Vec3 to = rod && rod->sticResetPos ? rod->sticResetPos->position()
                        : rod                    ? rod->Start()
                                                 : node->position();
        tween::move(*node, to, 1);
        tween::rotate(*node, rod && rod->sticResetPos ? rod->sticResetPos->euler() : Vec3(), 1);
        if (rod) rod->Func_Cool(0);
    }
    co_await seconds(2);
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        if (!slot) continue;
        // The slots open again only after two seconds, when the one-second way back is over. Until
        // then isOver keeps them from catching a rod that passes through.
        slot->isOver = false;
        slot->dalkacTriger = true;
        slot->rightCheck = false;
    }
    for (const Ref<Node>& rod : stics) {
        if (!rod) continue;
        if (const Ref<Collider> collider = rod->get<Collider>()) collider->setEnabled(true);
    }
    if (volumeChange) volumeChange->isClickEnable = true;
    isOnce = false;
}

void Frax_SticQuizManager::Func_sticOVerReset() {
    // A further call restarts the half-second wait instead of adding a second reset.
    overReset.stop();
    overReset = run(coOverReset());
}

Routine Frax_SticQuizManager::coOverReset() {
    co_await seconds(0.5f);
    Func_a();
}

// Empties the slots and makes the rods touchable again, but moves no rod itself.
void Frax_SticQuizManager::Func_a() {
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        if (!slot) continue;
        // A rod still in a slot lies on the table again: it no longer belongs to the slot.
        if (slot->overObj) slot->overObj->sticTriger = {};
        slot->overObj = {};
        slot->isOver = false;
        slot->rightCheck = false;
        slot->dalkacTriger = true;
    }
    for (const Ref<Node>& rod : stics) {
        if (!rod) continue;
        if (const Ref<Collider> collider = rod->get<Collider>()) collider->setEnabled(true);
    }
}

void Frax_SticQuizManager::Func_dalkat() {
    for (const Ref<Frax_SticTriger>& slot : sticTrigers) {
        if (slot) slot->dalkacTriger = true;
    }
}

void Frax_SticBtn::Func_OnOffStic() {
    // Acts once: after the first call isOn turns later ones away.
    if (isOn) return;
    if (targetImg && swapBtnImg.size() > 1) targetImg->setSprite(swapBtnImg[1]);
    if (stic) stic->setActive(true);
    isOn = true;
}

void Frax_SticTrManager::Func_ResetSticTr() {
    for (int i = 0; i < sticTr.size() && i < resetSticTr.size(); ++i) {
        if (sticTr[i] && resetSticTr[i]) sticTr[i]->setPosition(resetSticTr[i]->position());
    }
}

// ---- bimetal ----

void Frax_BimetalStic::Func_JumpFirstPos() {
    tween::kill(node());
    firstPos = first.world();
    tween::move(node(), firstPos, 1.5f);
}

// Puts the strip back without a glide. isRelease also takes its metal out of the manager's pair; a
// strip pushed out by another passes false, because the newcomer's Func_PutStic overwrites that
// entry anyway.
void Frax_BimetalStic::Func_ResetPos(bool isRelease) {
    tween::kill(node());
    firstPos = first.world();
    node().setPosition(firstPos);
    if (isRelease && bimetalManager) bimetalManager->Func_ResetPosStic(value_Stic);
}

void Frax_BimetalTiger::onTriggerEnter(Ref<Collider> other) {
    if (!other || other->node().tag() != "Bimetal") return;
    const Ref<Frax_BimetalStic> strip = other->node().get<Frax_BimetalStic>();
    if (!strip) return;
    // A slot holds one strip, so a newcomer sends the former one home. The same strip entering
    // again is not treated as an exchange.
    if (checkTemp && checkTemp != &other->node()) {
        if (const Ref<Frax_BimetalStic> before = checkTemp->get<Frax_BimetalStic>()) before->Func_ResetPos(false);
    }
    checkTemp = &other->node();
    strip->node().setPosition(node().position());
    sounds()->EffectPlayOneShot("DalKak");
    // Reported last, because filling the second slot makes the manager hide the pieces at once.
    if (bimetalCheck) bimetalCheck->Func_PutStic(isUp, strip->value_Stic);
}

void Frax_SticExitCheck::onTriggerExit(Ref<Collider> other) {
    if (!other || !bimetalTriger || bimetalTriger->checkTemp != &other->node()) return;
    const Ref<Frax_BimetalStic> strip = other->node().get<Frax_BimetalStic>();
    // Only a strip the pupil is dragging away: one hidden or snapped into the other slot stays where it is.
    const Ref<Frax_TouchControl> touch = findComponent<Frax_TouchControl>();
    if (!strip || !other->node().activeInHierarchy() || !touch || touch->clickOBJ != &other->node()) return;
    if (const Ref<Node> box = bimetalTriger->node().parent()) {
        for (const Ref<Frax_BimetalTiger>& slot : box->getAllInChildren<Frax_BimetalTiger>()) {
            // Another slot of the same box already holds the strip, so it has changed slots and
            // must not be sent home.
            if (slot != bimetalTriger && slot->checkTemp == &other->node()) return;
        }
    }
    run(Co_ResetPos(strip));
}

Routine Frax_SticExitCheck::Co_ResetPos(Ref<Frax_BimetalStic> strip) {
    const Ref<Frax_TouchControl> touch = findComponent<Frax_TouchControl>();
    const Ref<Frax_VolumeChange> flow = touch ? touch->volumeChange : Ref<Frax_VolumeChange>();
    // Clicks are blocked over the reset and the drag target is emptied, or touch input would pull
    // the strip straight back under the finger.
    if (flow) flow->isClickEnable = false;
    co_await nextFrame();
    if (touch) touch->clickOBJ = {};
    if (strip) strip->Func_ResetPos(true);
    co_await nextFrame();
    if (flow) flow->isClickEnable = true;
    if (bimetalTriger) bimetalTriger->checkTemp = {};
}

void Frax_BimetalManager::Func_ResetEventObj() {
    showIf(blackBox, true);
    sticArr = {BIMETAL_STIC::None, BIMETAL_STIC::None};
    for (const Ref<Node>& finished : sticCompletion) showIf(finished, false);
    for (const Ref<Node>& piece : sticPiece) {
        if (!piece) continue;
        // Switched off and on, so that whatever runs on enabling also runs for a piece that was
        // already active.
        piece->setActive(false);
        piece->setActive(true);
    }
}

void Frax_BimetalManager::update() {
    if (fireCol) {
        const bool full = Func_CheckAllPutStic();
        if (fireCol->enabled() != full) fireCol->setEnabled(full);
    }
}

void Frax_BimetalManager::Func_PutStic(bool isUp, BIMETAL_STIC sticKind) {
    // Entry 0 is the upper slot, entry 1 the lower, and both must exist. One metal cannot fill
    // both: iron moved from the upper slot to the lower leaves the upper at None.
    BIMETAL_STIC& mine = sticArr[isUp ? 0 : 1];
    BIMETAL_STIC& other = sticArr[isUp ? 1 : 0];
    if (other == sticKind) other = BIMETAL_STIC::None;
    mine = sticKind;
    if (Func_CheckAllPutStic()) Func_CheckStic();
}

void Frax_BimetalManager::Func_ResetPutStic(bool isUp) { sticArr[isUp ? 0 : 1] = BIMETAL_STIC::None; }

bool Frax_BimetalManager::Func_CheckAllPutStic() const {
    return sticArr.size() >= 2 && sticArr[0] != BIMETAL_STIC::None && sticArr[1] != BIMETAL_STIC::None;
}

void Frax_BimetalManager::Func_ResetPosStic(BIMETAL_STIC sticKind) {
    showIf(blackBox, true);
    for (BIMETAL_STIC& slot : sticArr) {
        if (slot == sticKind) slot = BIMETAL_STIC::None;
    }
}

namespace {

/// The finished strip of two metals: iron with brass 0, iron with aluminium 1, brass with aluminium 2.
int finishedOf(BIMETAL_STIC upper, BIMETAL_STIC lower) {
    // The order of the two does not matter, as the smaller value is taken first. Iron with brass
    // is 1 and 2 and gives 0; iron with aluminium is 1 and 3 and gives 1; a pair without iron
    // gives 2. None has to be ruled out beforehand.
    const int first = std::min(int(upper), int(lower)), second = std::max(int(upper), int(lower));
    return first == 1 ? second - 2 : 2;
}

}  // namespace

void Frax_BimetalManager::Func_CheckStic() {
    showIf(blackBox, false);
    logInfo("완성품 : " + String(enumName(sticArr[0])) + " , " + String(enumName(sticArr[1])));
    for (const Ref<Node>& piece : sticPiece) showIf(piece, false);
    // The metal with the smaller value belongs on top. Iron over brass shows the finished strip
    // upright with type 1; brass over iron shows the same strip turned by 180 degrees with type 0,
    // which Co_Bend ends as a wrong answer.
    const bool right = int(sticArr[0]) < int(sticArr[1]);
    const int index = finishedOf(sticArr[0], sticArr[1]);
    if (index < 0 || index >= sticCompletion.size() || !sticCompletion[index]) return;
    Node& finished = *sticCompletion[index];
    finished.setLocalEuler(right ? Vec3() : Vec3(180, 0, 0));
    finished.setActive(true);
    if (const Ref<Frax_BiMetal> strip = finished.get<Frax_BiMetal>()) {
        strip->Func_SetTypeNum(right ? 1 : 0);
        a = strip;
    }
}

void Frax_BimetalManager::Func_WrongStic() {
    for (const Ref<Node>& piece : sticPiece) showIf(piece, true);
    if (fireCol) {
        if (const Ref<Frax_ResetObj> reset = fireCol->node().get<Frax_ResetObj>()) {
            tween::move(fireCol->node(), reset->Place(), 1.5f);
        }
    }
    if (a) a->Func_HeatExit();
    if (fireCol) {
        if (const Ref<Frax_Fire> fire = fireCol->node().get<Frax_Fire>()) fire->abs();
    }
    // Copies are needed because Func_ResetPos(true) below can write to sticArr while the pair is
    // still being compared.
    const BIMETAL_STIC upper = sticArr[0], lower = sticArr[1];
    // Every pair but iron over brass and brass over aluminium goes back: iron over aluminium too, whose bend was cut
    // short.
    const bool back = int(upper) > int(lower) || (upper == BIMETAL_STIC::Iron && lower == BIMETAL_STIC::Aluminium);
    if (back && upper != BIMETAL_STIC::None && lower != BIMETAL_STIC::None) {
        for (const Ref<Node>& piece : sticPiece) {
            const Ref<Frax_BimetalStic> strip = piece ? piece->get<Frax_BimetalStic>() : Ref<Frax_BimetalStic>();
            if (!strip) continue;
            // The two strips of the pair glide home, while the unused one is put there at once.
            if (strip->value_Stic == upper || strip->value_Stic == lower) {
                strip->Func_JumpFirstPos();
            } else {
                strip->Func_ResetPos(true);
            }
        }
        const int index = finishedOf(upper, lower);
        if (index >= 0 && index < sticCompletion.size()) showIf(sticCompletion[index], false);
        if (errorSound) errorSound->playOneShot(errorSound->clip());
    }
    sticArr = {BIMETAL_STIC::None, BIMETAL_STIC::None};
    run(Co_SetPutBox());
}

Routine Frax_BimetalManager::Co_SetPutBox() {
    showIf(putBox, false);
    co_await realSeconds(1);
    showIf(putBox, true);
}

void Frax_BiMetal::wake() {
    // Each half keeps its metal's own colour, to which the strip whitens.
    for (const Ref<MeshRenderer>& renderer : node().getAllInChildren<MeshRenderer>()) {
        if (const Shared<Material> material = renderer->material()) whites.add({material, material->color()});
    }
}

void Frax_BiMetal::onEnable() {
    logInfo("색상 초기화");
    whiten(0);
    // A finished strip is straight and unheated whenever it appears, whatever bend it was hidden
    // with.
    Func_SetWeight(0);
}

void Frax_BiMetal::onDisable() {
    logInfo("색상 초기화");
    whiten(0);
}

void Frax_BiMetal::colour(Color to, float seconds) {
    for (const auto& [material, white] : whites) {
        tween::kill(material);
        if (seconds <= 0) {
            material->setColor(to);
        } else {
            tween::color(material, to, seconds);
        }
    }
}

void Frax_BiMetal::whiten(float seconds) {
    for (const auto& [material, white] : whites) {
        tween::kill(material);
        // With no duration the colour is set directly, as enabling and disabling need it.
        if (seconds <= 0) {
            material->setColor(white);
        } else {
            tween::color(material, white, seconds);
        }
    }
}

void Frax_BiMetal::Func_SetWeight(float value) {
    weight = value;
    // The halves lift about the middle, up to 25 degrees each when fully bent.
    const float degrees = 25 * value / std::max(endValue, 1.0f);
    if (leftHalf) leftHalf->setLocalEuler(Vec3(0, 0, -degrees));
    if (rightHalf) rightHalf->setLocalEuler(Vec3(0, 0, degrees));
}

void Frax_BiMetal::Func_Heating() {
    isHeatExit = false;
    coHeatingCancel.stop();
    // This count is not kept in a handle, so isHeatExit is what ends it early.
    run(Co_CheckHeating([this] { Func_BiMetalStart(); }));
}

void Frax_BiMetal::Func_BiMetalStart() {
    logInfo("바이메탈 시작");
    Func_Red();
    coBend.stop();
    coBend = run(Co_Bend());
}

void Frax_BiMetal::Func_Bend() {
    coBend.stop();
    coBend = run(Co_Bend());
}

void Frax_BiMetal::Func_Red() {
    logInfo("빨갛게 물들이기");
    colour(heatRed, changeTime);
}

Routine Frax_BiMetal::Co_Bend() {
    // Bending goes on from the present weight, rounded down. At 40.7 with an endValue of 100 it
    // starts from 40 and stands at 70 after half of changeTime.
    const float from = std::floor(weight);
    float elapsed = 0;
    isBend = true;
    while (elapsed <= changeTime) {
        elapsed += Time::delta();
        Func_SetWeight(from + (endValue - from) * std::min(1.0f, elapsed / changeTime));
        if (!isBend) break;
        co_await endOfFrame();
    }
    // Type 1 bent to the end opens door 2 and sets stageClear, which Func_HeatExit respects from
    // then on.
    if (typeNum == 1 && isBend) {
        if (volumeChange) volumeChange->Func_OpenDoor(2);
        stageClear = true;
        logInfo("가이드 시작");
    } else if (bimetalManager) {
        logInfo("오답");
        bimetalManager->Func_WrongStic();
        Func_SetWeight(0);
    }
    co_await realSeconds(2);
}

void Frax_BiMetal::Func_HeatExit() {
    isHeatExit = true;
    logInfo("가열 취소");
    coHeatingCancel.stop();
    coHeatingCancel = run(Co_HeatCancel());
    // A solved strip is spared the instant whitening and returns to its colours through the
    // cool-down alone.
    if (stageClear) return;
    whiten(0);
    coBend.stop();
}

Routine Frax_BiMetal::Co_HeatCancel() {
    co_await seconds(3);
    logInfo("식히기 시작");
    const float from = std::floor(weight);
    float elapsed = 0;
    // isBend settles which routine owns the bend. Lowering it ends a bending still in progress; if
    // Co_Bend raises it again, this routine gives way in the loop below.
    isBend = false;
    while (elapsed <= changeTime) {
        elapsed += Time::delta();
        // Straightens evenly over changeTime: from 80, half the time leaves 40.
        Func_SetWeight(from * (1 - std::min(1.0f, elapsed / changeTime)));
        if (isBend) co_return;
        co_await endOfFrame();
    }
    if (!isBend) whiten(changeTime);
}

// ---- the iron ----

void Frax_DarimiAnim::Func_ResetMat() {
    // Full opacity at once, undoing the fade made by Co_DarimiAnim.
    for (const Shared<Material>& material : fadeMat) tween::fade(material, 1, 0);
}

void Frax_DarimiAnim::Func_AnimStart() {
    if (darimi) darimi->show();
    // A restart replaces the running sequence, so its texts and button do not arrive twice.
    darimiEventAnim.stop();
    darimiEventAnim = run(Co_DarimiAnim());
}

// After eight seconds the second text replaces the first and the materials begin a two-second
// fade. The next button follows at about eleven seconds, one second after the fade is over.
Routine Frax_DarimiAnim::Co_DarimiAnim() {
    co_await seconds(8);
    if (darimiText.size() > 0 && darimiText[0]) darimiText[0]->hide();
    if (darimiText.size() > 1 && darimiText[1]) darimiText[1]->show();
    if (animObj) animObj->show();
    for (const Shared<Material>& material : fadeMat) tween::fade(material, 0, 2);
    co_await seconds(3);
    if (nextBtn) nextBtn->show();
}

}  // namespace vq::app::m222001064
