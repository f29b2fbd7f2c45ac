/*
 * Runs the archery step: choosing a target turns the bow and flies the camera in, choosing a gauge
 * stage draws the bow, and a timed routine releases the shot and puts the scene back. Each shot is
 * played twice, by a physical arrow and by a tweened arrow in a flat picture, both fed from the
 * same target and stage. The manager's distance flags, the stages' myFloat and the bow's
 * speedValue carry the choice from one phase to the next. Phases are chained by fixed waits and
 * tween callbacks, so their durations depend on each other.
 */
#include "lessons/m21/m211001051/forest.h"

#include "lessons/m21/m211001051/archery.h"
#include "lessons/m21/m211001051/elastic.h"
#include "lessons/m21/m211001051/gauges.h"

namespace vq::app::m211001051 {

using POWER = Frax_2DArrowShotEvent::POWER;
using TARGET = Frax_2DArrowShotEvent::TARGET;

// The flat picture.

void Frax_2DArrowShotEvent::Func_2DArrowShot() {
    // A draw hits when its number equals the target's or is one higher. With target 1, powers 1
    // and 2 hit, while power 3 takes the miss path paths[3] and flies for time * 7.
    const int t = int(targetEnum);
    const int p = powerEnum;
    if (p == t || p == t + 1) {
        float seconds = time;
        if (targetEnum == TARGET::M50 && (p == int(POWER::P50) || p == int(POWER::P75))) seconds = time * 4;
        if (t == 3 && p == 3) seconds = time * 6;
        if (t < arrowTargetPos.size() && t < effectTarget.size())
            Func_ArrowMoveJump(arrowTargetPos[t], effectTarget[t], seconds);
        // Leaves even when the lists are too short to move the arrow, so a hit can't fall through
        // to a miss path.
        return;
    }
    const List<Ref<Node>>* paths[] = {&arrowNo25TargetPos, &arrowNo50TargetPos, &arrowNo75TargetPos,
                                      &arrowNo100TargetPos};
    // Flight time of a miss, as a multiple of time and indexed by power: stronger draws fly
    // longer, up to 7 for the last two.
    const float factors[] = {3, 5, 7, 7};
    if (p < 0 || p > 3) return;  // the full draw has no miss path
    const List<Ref<Node>>& path = *paths[p];
    // A miss path needs two points: the one passed on the way and the one where the arrow ends.
    if (path.size() < 2 || p >= effectNoTarget.size()) return;
    Func_ArrowMove(path[0], path[1], effectNoTarget[p], time * factors[p]);
}

void Frax_2DArrowShotEvent::Func_Reset() {
    // The flying arrow itself goes back to its start; the copy left by stick() is a separate node
    // and stays in the picture.
    arrow->node().setPosition(arrowPos->position());
    arrow->node().setEuler(arrowPos->euler());
}

void Frax_2DArrowShotEvent::Func_ArrowMoveJump(Ref<Node> pos, Ref<Node> effect, float seconds) {
    const Ref<Node> flying = arrow->node();
    // Turn and jump share one duration and a linear ease, so the arrow reaches its final angle
    // just as it lands.
    tween::rotateLocal(flying, pos->localEuler(), seconds).ease(Ease::Linear);
    tween::jump(flying, pos->position(), jump, 1, seconds).ease(Ease::Linear).onComplete({this, [this, effect] {
                                                                                              stick(effect);
                                                                                          }});
}

void Frax_2DArrowShotEvent::Func_ArrowMove(Ref<Node> pos1, Ref<Node> pos2, Ref<Node> effect, float seconds) {
    const Ref<Node> flying = arrow->node();
    // Each leg takes half the time, and the second starts only from the first one's completion.
    // With seconds at 3 the arrow passes pos1 after 1.5 and sticks at pos2 after 3.
    const float half = seconds / 2;
    tween::rotateLocal(flying, pos1->localEuler(), half).ease(Ease::Linear);
    tween::move(flying, pos1->position(), half)
        .ease(Ease::Linear)
        .onComplete(
            {this, [this, flying, pos2, effect, half] {
                 tween::rotateLocal(flying, pos2->localEuler(), half).ease(Ease::Linear);
                 tween::move(flying, pos2->position(), half).ease(Ease::Linear).onComplete({this, [this, effect] {
                                                                                                stick(effect);
                                                                                            }});
             }});
}

void Frax_2DArrowShotEvent::stick(Ref<Node> effect) {
    const Ref<Node> flying = arrow->node();
    // Copies the arrow where it stopped, so that Func_Reset can take the original back for the
    // next shot. The effect is optional.
    instance = flying->clone(flying->position(), flying->rotation(), arrowSponge);
    instance->setLocalScale(Vec3::one);
    instance->show();
    if (effect) effect->show();
}

// The mark of the point of action.

void Frax_Apointofaction::Func_PointMove(int index) {
    if (index < 0 || index >= objectAPointofAction.size() || index >= realImgPos.size()) return;
    const Ref<Node> mark = objectAPointofAction[index]->node();
    // A move still running on the mark would go on pulling it after it is put back at the start,
    // so it is ended first.
    tween::kill(mark);
    mark->setPosition(startPos->position());
    tween::move(mark, realImgPos[index]->position(), 1).ease(Ease::Linear);
}

void Frax_Apointofaction::Func_APointofAction(int index) {
    // isAnimPlay acts as a stop flag: glowLoop runs while it is false. Both loops read the same
    // flag, so setting it to true ends both.
    isAnimPlay = false;
    coruntine = run(glowLoop(index, false));
}

void Frax_Apointofaction::Func_APointofAction2(int index) {
    isAnimPlay = false;
    coruntine2 = run(glowLoop(index, true));
}

Routine Frax_Apointofaction::glowLoop(int index, bool second) {
    // References bind to the members, not to copies: the frame counter keeps its place between
    // runs, and an index outside the list leaves the previously chosen image in use.
    Ref<Image>& mark = second ? aPointofAction2 : aPointofAction;
    int& frame = second ? animIndex2 : animIndex;
    if (index >= 0 && index < objectAPointofAction.size()) mark = objectAPointofAction[index];
    while (!isAnimPlay) {
        Func_PointMove(index);
        if (mark && frame < glowImg.size()) mark->setSprite(glowImg[frame]);
        // Cycles through frames 0 to 37, which at 0.02 s a step is a round of about 0.76 s. With
        // fewer sprites the last one stays up until the counter wraps.
        frame = frame >= 37 ? 0 : frame + 1;
        co_await realSeconds(0.02f);
    }
}

// The pull gauge.

void Frax_BowGaugeCtrl::Func_ElasticArrowMolph(float num) {
    for (const Ref<SkinnedMeshRenderer>& render : {outRender, elasticRender}) {
        if (!render) continue;
        // Starts from zero each time, so the arrow shapes grow to the new strength instead of
        // continuing from the last draw. The callback tests the renderer again because the tween
        // may outlive it.
        render->setBlendShapeWeight(0, 0);
        tween::value(render, 0, num, 1, [render](float weight) {
            if (render) render->setBlendShapeWeight(0, weight);
        });
    }
}

void Frax_BowGaugeCtrl::Func_Gauge() {
    if (gauge) holdPush(nowAnim, gauge->normalizedValue());
}

void Frax_BowGaugeCtrl::Func_GaugePos(int index) {
    placeGauge(gauge ? Ref<Node>(&gauge->node()) : Ref<Node>(), gaugePosGroup, resetBtn, resetBtnPos, index);
}

void Frax_BowMaxGauge::Func_ColCtrl(bool check) {
    for (int i = 0; i < 5 && i < gaugeCtrl->gaugeCol.size(); ++i) gaugeCtrl->gaugeCol[i]->setEnabled(check);
}

void Frax_BowMaxGauge::Func_GaugeUpAndDown(bool isStage, bool isMax, float value, float max) {
    if (gaugeCtrl->gauge) gaugeUpAndDown(*gaugeCtrl->gauge, node().get<Collider>(), isStage, isMax, value, max);
}

void Frax_BowMaxGauge::Func_GaugeStage() {
    // The stage number selects everything for this draw: the flat picture's power, the arrow's
    // place and the mark's goal. myFloat sets the strength: 0.37 bends the bow mesh to weight 37
    // and the force arrows to 18.5.
    const int stage = int(gauge_stage);
    Frax_Step1ForestManager& forest = *step1Manager;
    arrowEvent->powerEnum = stage;
    forest.gaugeGroup->hide();
    // arrowPos[0] is the undrawn place, so stage 0 pulls the arrow to arrowPos[1]. The force
    // arrows are first put back at arrowPos[0] to travel the full way within the same second.
    if (stage + 1 < forest.arrowPos.size()) {
        tween::move(forest.arrow, forest.arrowPos[stage + 1]->position(), 1);
        forest.ElasticArrowGroup->show();
        const Ref<Node> group = gaugeCtrl->ElasticArrowGroup;
        if (group) {
            group->setPosition(forest.arrowPos[0]->position());
            tween::move(group, forest.arrowPos[stage + 1]->position(), 1);
        }
    }
    if (const Ref<SkinnedMeshRenderer> mesh = forest.blendshape) {
        tween::value(mesh, mesh->blendShapeWeight(0), myFloat * 100, 1, [mesh](float weight) {
            if (mesh) mesh->setBlendShapeWeight(0, weight);
        });
    }
    gaugeCtrl->Func_ElasticArrowMolph(myFloat * 50);
    if (audiosystem) audiosystem->Func_PlaySound("ArrowPullBack");
    Func_ColCtrl(false);

    // The short targets take shorter draws.
    List<Ref<Frax_BowMaxGauge>>& stages = forest.gaugeFunc;
    // Set after the bow mesh and force arrows have taken their strength but before speedValue is
    // read, so the shorter draw changes the speed and not the visible bend. At 25 m, the stage at
    // index 1 drops to 0.17 and gives a speedValue of 17. coShot restores the defaults.
    if (forest._is25M) {
        const float shortDraws[] = {0.124f, 0.17f, 0.3f, 0.37f};
        for (int i = 0; i < 4 && i < stages.size(); ++i) stages[i]->myFloat = shortDraws[i];
    } else if (forest._is50M) {
        // At 50 m only the two strongest stages are shortened; the first two keep their values.
        if (stages.size() > 3) {
            stages[2]->myFloat = 0.43f;
            stages[3]->myFloat = 0.5f;
        }
    }
    if (forest.frax_bow) forest.frax_bow->speedValue = myFloat * 100;

    if (aPointOfAction) {
        if (aPointOfAction->aPointofAction) aPointOfAction->aPointofAction->node().show();
        aPointOfAction->Func_PointMove(stage);
    }
    if (const Ref<m211001051_Elastic> waiter = m211001051_Elastic::Inn()) {
        // The draw's tweens last 1 s, so the drawn bow is held for another 1.5 s before the shot
        // sequence begins.
        waiter->Set_Waiter(2.5f, {this, [manager = step1Manager] {
                                      if (manager) manager->Func_CamMove_andShot();
                                  }});
    }
    // The stage keeps its size: grown over the gauge it would take every later gaze, and each shot would repeat it.
    if (forest.tutorialUI.size() > 1) forest.tutorialUI[1]->hide();
}

// Targets.

void Interact_Target::Func_Enter() {
    Frax_Step1ForestManager& forest = *step1Manager;
    // All flags are cleared first because turnBow and Func_GaugeStage take the first one that is
    // set; a flag left from an earlier choice could win.
    forest._is25M = forest._is50M = forest._is100M = false;
    const Ref<Frax_2DArrowShotEvent> picture = forest.arrowManager;
    const Ref<Frax_OldBow> shooter = forest.frax_bow;
    // The distance goes to the flat picture as well as to the flags, so both shots aim at the same
    // target. arrowSpeed multiplies speedValue: at index 3, the 25 m target gives 37 * 2 = 74, the
    // 50 m target 50 * 1.5 = 75, and the 100 m target, with the default 0.68, 68 * 1 = 68.
    switch (target) {
        case TARGET::Target_25M:
            picture->targetEnum = Frax_2DArrowShotEvent::TARGET::M25;
            forest._is25M = true;
            shooter->arrowSpeed = 2;
            break;
        case TARGET::Target_50M:
            picture->targetEnum = Frax_2DArrowShotEvent::TARGET::M50;
            forest._is50M = true;
            shooter->arrowSpeed = 1.5f;
            break;
        case TARGET::Target_100M:
            picture->targetEnum = Frax_2DArrowShotEvent::TARGET::M100;
            forest._is100M = true;
            shooter->arrowSpeed = 1;
            break;
    }
    run(forest.Co_BowRotationCamMove());
}

// The 3D bow and arrow.

void Frax_OldArrow::wake() {
    rg = node().get<RigidBody>();
    trail = node().get<TrailRenderer>();
}

void Frax_OldArrow::Func_FollowGravity() {
    // Must be cleared before the routine starts, since its loop tests it first and would end at
    // once.
    isEnd = false;
    if (trail) trail->setEnabled(true);
    rotating_ = run(coRotateGravity());
}

Routine Frax_OldArrow::coRotateGravity() {
    float flown = 0;
    while (!isEnd) {
        // Turns the arrow's up axis along its flight. Near zero speed there is no usable
        // direction, so the last rotation is kept.
        if (rg && rg->velocity.length() > 0.001f) node().setRotation(Quat::fromTo(Vec3::up, rg->velocity.normalized()));
        co_await nextFrame();
        flown += Time::delta();
        // An arrow that touches nothing is landed here after flightLimit seconds; otherwise the
        // bow would never get it back.
        if (flown >= flightLimit && !isEnd) {
            logWarning("Arrow: no landing after {0} s of flight", flightLimit);
            land(false);
        }
    }
}

void Frax_OldArrow::onTriggerEnter(Ref<Collider> other) {
    // One flight lands once: further contacts are ignored, as are those of an arrow that
    // Func_ResetArrow has put to rest.
    if (isEnd) return;
    const String& tag = other->node().tag();
    if (tag == "GOALOBJECT") {
        logInfo("타겟에 적중");
        if (const Ref<m211001051_Elastic> waiter = m211001051_Elastic::Inn()) {
            // By the time this runs, land() has frozen the arrow, so the particles play at the
            // point of impact.
            waiter->Set_Waiter(0.01f, {this, [this] {
                                           if (!particle) return;
                                           particle->node().setPosition(node().position());
                                           particle->play();
                                       }});
        }
        land(true);
    } else if (tag == "GROUND" || tag == "Wall") {
        // Contact with other tags leaves the arrow flying.
        logInfo("땅에 적중");
        land(false);
    }
}

void Frax_OldArrow::land(bool) {
    // Ends coRotateGravity at its next check. Hit and miss land alike: the body is frozen in place
    // and coRest takes over.
    isEnd = true;
    if (rg) {
        rg->isKinematic = true;
        rg->velocity = Vec3::zero;
    }
    resting_ = run(coRest());
}

Routine Frax_OldArrow::coRest() {
    co_await realSeconds(waitTime);
    // Switched on again by Func_ShotArrow at the next shot.
    setEnabled(false);
    if (trail) trail->clear();
    if (bow) bow->Func_ResetEvent(false);
}

void Frax_OldArrow::Func_ResetArrow() {
    // Stops the flight from outside: the flag makes later contacts ignored, and the handle ends
    // the turning without waiting for its next check.
    isEnd = true;
    rotating_.stop();
    if (rg) {
        rg->isKinematic = true;
        rg->velocity = Vec3::zero;
    }
    if (trail) {
        trail->setEnabled(false);
        trail->clear();
    }
}

void Frax_OldBow::Func_ShotArrowMethod() {
    logInfo("활 쏘기");
    isShoot = true;
    if (line && line->pointCount() >= 2) {
        // The line's points are in world or local space depending on its setting, so the nock is
        // converted to match. Both points are then put on it, which shrinks the drawn line to
        // nothing.
        const Vec3 nock =
            line->worldSpace ? arrowLineStart->position() : line->node().toLocalPoint(arrowLineStart->position());
        line->setPoint(0, nock);
        line->setPoint(1, nock);
    }
    Func_ShotArrow();
    if (bowMesh) {
        const Ref<SkinnedMeshRenderer> mesh = bowMesh;
        // The elastic ease swings past zero before settling, so the bow quivers after the release.
        tween::value(mesh, mesh->blendShapeWeight(0), 0, 0.5f, [mesh](float weight) {
            if (mesh) mesh->setBlendShapeWeight(0, weight);
        }).ease(Ease::OutElastic);
    }
}

void Frax_OldBow::Func_ShotArrow() {
    if (audiosystem) audiosystem->Func_PlaySound("ShootBow");
    const Ref<RigidBody> body = arrow->get<RigidBody>();
    // The body was left kinematic by the last landing or reset; it has to be freed for physics to
    // carry the arrow.
    body->isKinematic = false;
    // Aims from the arrow towards arrowLineEnd. speedValue must already hold the chosen stage's
    // draw, which Func_GaugeStage writes before scheduling the shot.
    body->velocity = (arrowLineEnd->position() - arrow->position()).normalized() * arrowSpeed * speedValue;
    arrowCompo->setEnabled(true);
    arrowCompo->Func_FollowGravity();
}

void Frax_OldBow::Func_ResetEvent(bool) {
    logInfo("활 초기화_올드보우");
    clickNum = 0;
    isShoot = false;
    // The arrow is stopped and its trail switched off before it moves; otherwise the jump back to
    // the bow would draw a streak.
    arrowCompo->Func_ResetArrow();
    arrow->setPosition(arrowFirstTr->position());
    arrow->setLocalEuler(arrowFirstTr->localEuler());
}

void Frax_OldBow::Func_AfterShotPlayerMove() {
    tween::move(player, afterShotPlayerPos->position(), afterMoveTime);
    tween::rotate(player, afterShotPlayerPos->euler(), afterMoveTime);
}

void Frax_HitMarker::mark(Ref<Collider> other, bool stick, float depth, float delay) {
    const Ref<Node> hit = other->node();
    if (hit->tag() != "Arrow") return;
    if (const Ref<TrailRenderer> trail = hit->get<TrailRenderer>()) trail->setEnabled(false);
    // The depth is set before the copy is made, so the copy takes the corrected position. Only z
    // changes, in the space of the arrow's parent.
    if (stick) {
        const Vec3 at = hit->localPosition();
        hit->setLocalPosition(Vec3(at.x, at.y, depth));
    }
    const Ref<Frax_Step1ForestManager> forest = Frax_Step1ForestManager::Inn();
    if (!forest || !forest->InstanceArrow) return;
    // The real arrow returns to the bow after its rest, so this copy is what remains in the
    // target.
    instance = forest->InstanceArrow->clone(hit->position(), hit->rotation(), node());
    const Ref<Node> copy = instance;
    if (delay <= 0) {
        copy->show();
    } else {
        copy->hide();
        after(delay, {this, [copy] {
                          if (copy) copy->show();
                      }});
    }
}

// Step 1.

void Frax_Step1ForestManager::start() {
    isTutorial = true;
    run(coExplain());
    // The trigger handlers tell arrows, goals and ground apart by these tags, so they must be set
    // before the first shot.
    for (const Ref<Node>& each : TagArrow) each->setTag("Arrow");
    for (const Ref<Node>& each : TagGoalObject) each->setTag("GOALOBJECT");
    for (const Ref<Node>& each : TagGround) each->setTag("GROUND");
}

Routine Frax_Step1ForestManager::coExplain() {
    // The waits time the first two page changes, at 3.65 s and about 7.57 s. The later ones come
    // from the callbacks handed to the voices.
    audiosystem->Func_PlayVoice("Step1_1");
    co_await realSeconds(3.65f);
    Func_Step1UI();
    co_await realSeconds(3.918f);
    Func_Step1UI();
}

void Frax_Step1ForestManager::Func_Step1UI() {
    // Each call advances one page, whoever makes it. Once the last case has run, further calls do
    // nothing.
    const int step = explainIndex++;
    // A page outside the list gives an empty reference, so a scene with fewer pages skips the swap
    // and still reaches the end.
    const auto page = [this](int i) { return i < explainUI.size() ? explainUI[i] : Ref<Node>(); };
    const auto swap = [&](int from, int to) {
        if (const Ref<Node> old = page(from)) old->hide();
        if (const Ref<Node> next = page(to)) next->show();
    };
    const Callback<> again{this, [this] { Func_Step1UI(); }};
    switch (step) {
        case 0: swap(0, 1); break;
        case 1:
            audiosystem->Func_PlayVoice("Step1_2", again);
            swap(1, 2);
            break;
        case 2:
            audiosystem->Func_PlayVoice("Step1_3", again);
            swap(2, 3);
            break;
        case 3:
            for (const Ref<Node>& each : notice) each->show();
            bow->show();
            targetGroup->show();
            explainBG->hide();
            if (const Ref<Node> last = page(3)) last->hide();
            if (!tutorialUI.empty()) tutorialUI[0]->setActive(isTutorial);
            break;
        default: break;
    }
}

void Frax_Step1ForestManager::turnBow(bool forShot) {
    struct Turn {
        bool chosen;
        Vec3 choice, shot;
        int zone;
    };
    // Choice and shot share the same heading; the shot only adds a tilt about x, -10 degrees for
    // the two nearer targets and -15 for the farthest.
    const Turn turns[] = {{_is25M, {0, 182, 0}, {-10, 182, 0}, 0},
                          {_is50M, {0, -155.843f, 0}, {-10, -155.843f, 0}, 1},
                          {_is100M, {0, 159.814f, 0}, {-15, 159.814f, 0}, 2}};
    for (const Turn& turn : turns) {
        if (!turn.chosen) continue;
        tween::rotateLocal(bow, forShot ? turn.shot : turn.choice, 1).ease(Ease::Linear);
        // Only the chosen target's collider is switched on; coShot switches them all off after the
        // shot.
        if (turn.zone < arrowTargetCol.size()) arrowTargetCol[turn.zone]->setEnabled(true);
        return;
    }
}

Routine Frax_Step1ForestManager::Co_BowRotationCamMove() {
    turnBow(false);
    if (!tutorialUI.empty()) tutorialUI[0]->hide();
    // No other target can be chosen from here until coShot switches the colliders back on. The
    // targets stay visible.
    Func_TargetOnOff(false);
    // The bow's turn takes 1 s, so it has finished before the camera starts to move.
    co_await realSeconds(1.5f);
    Func_BowCamMove(camPos[0]);
    guideUI->show();
    if (isTutorial) {
        if (const Ref<m211001051_Elastic> waiter = m211001051_Elastic::Inn()) {
            waiter->Set_Waiter(1, {this, [this] {
                                       if (tutorialUI.size() > 1) tutorialUI[1]->show();
                                   }});
        }
    }
}

void Frax_Step1ForestManager::Func_BowCamMove(Ref<Node> _pos) {
    if (bowCol) bowCol->setEnabled(false);
    tween::move(playerCamParent, _pos->position(), 2).ease(Ease::Linear);
    // The gauge appears only when the camera has arrived, so no stage can be chosen on the way.
    tween::rotateLocal(playerCamParent, _pos->euler(), 2).ease(Ease::Linear).onComplete({this, [this] {
                                                                                             gaugeGroup->show();
                                                                                         }});
}

void Frax_Step1ForestManager::Func_TargetOnOff(bool isOn) {
    for (const Ref<Node>& each : target) {
        if (const Ref<Collider> collider = each->get<Collider>()) collider->setEnabled(isOn);
    }
}

void Frax_Step1ForestManager::Func_CamMove_andShot() {
    arrowSimulator->show();
    outPower->setLocalScale(Vec3::zero);
    elastic->setLocalScale(Vec3::zero);
    gaugeGroup->hide();
    ElasticArrowGroup->hide();
    if (aPointOfAction) aPointOfAction->node().hide();
    // The tilt takes 1 s and coShot waits 2 s, so the bow is at its shooting angle when the arrow
    // leaves. The distance flags must still be set here.
    turnBow(true);
    run(coShot());
}

Routine Frax_Step1ForestManager::coShot() {
    co_await realSeconds(2);
    // Both shots start together. The 4.5 s that follow leave time to watch them before the camera
    // returns.
    frax_bow->Func_ShotArrowMethod();
    arrowManager->Func_2DArrowShot();
    co_await realSeconds(4.5f);
    tween::moveLocal(playerCamParent, Vec3::zero, 1).ease(Ease::Linear);
    tween::rotateLocal(playerCamParent, Vec3::zero, 1).ease(Ease::Linear);
    co_await realSeconds(1);
    tween::rotateLocal(bow, Vec3(0, -180, 0), 0.1f).ease(Ease::Linear);
    // The summary opened while the arrow flew put the targets away: its button stays away too, over the summary's pages
    // and beside the choice that follows them.
    if (!targetGroup || targetGroup->active()) tutorialAfterButton->node().show();
    // Done while the picture is being put away, so the next shot opens with the arrow at its
    // start.
    arrowManager->Func_Reset();
    arrowSimulator->hide();
    for (const Ref<Node>& each : target) each->show();
    Func_TargetOnOff(true);
    // Only the first shot has the voice and the tutorial hints; clearing the flag keeps them from
    // returning in later rounds.
    if (isTutorial) {
        audiosystem->Func_PlayVoice("Step1_4");
        isTutorial = false;
    }
    for (const Ref<Collider>& each : arrowTargetCol) each->setEnabled(false);
    for (const Ref<Collider>& each : gaugeCol) each->setEnabled(true);
    // Undoes the shorter draws that Func_GaugeStage wrote for 25 m and 50 m, so the next target
    // doesn't inherit them.
    const float defaults[] = {0.2f, 0.37f, 0.55f, 0.68f};
    for (int i = 0; i < 4 && i < gaugeFunc.size(); ++i) gaugeFunc[i]->myFloat = defaults[i];
}

void Frax_Step1ForestManager::Button_Tip() {
    arrowSimParent->hide();
    bow->hide();
    gaugeGroup->hide();
    // Also tells a coShot still running not to bring the button back, since it checks whether this
    // group is active.
    targetGroup->hide();
    if (aPointOfAction) aPointOfAction->node().hide();
    tutorialAfterButton->node().hide();
    tween::moveLocal(playerCamParent, Vec3::zero, 2).ease(Ease::Linear);
    tween::rotateLocal(playerCamParent, Vec3::zero, 2)
        .ease(Ease::Linear)
        .onComplete({this, [] {
                         // When step 2's manager is present the step changes in place; otherwise
                         // step 1 is marked as done and step 2 is loaded.
                         if (const Ref<m211001051_ElasticUIManager> step2 = m211001051_ElasticUIManager::Inn()) {
                             step2->Func_Step2Scene();
                         } else {
                             Frax_ProgramManager::Instance()->isOnestepClear = true;
                             loadStep(2);
                         }
                     }});
}

void Frax_Step1ForestManager::Func_Arrangement(bool _right) {
    if (Arrangement.size() < 2) return;
    if (_right) {
        arrangementRight->hide();
        arrangementLeft->show();
        Arrangement[1]->show();
        Arrangement[0]->hide();
        // Appears once the second page has been opened and stays when the user turns back.
        nextSceneBtn->show();
    } else {
        arrangementLeft->hide();
        arrangementRight->show();
        Arrangement[0]->show();
        Arrangement[1]->hide();
    }
}

void Frax_Step1ForestManager::Func_Step1Scene() { changeStep(*this, audiosystem, 1, true); }
void Frax_Step1ForestManager::Func_Step2Scene() { changeStep(*this, audiosystem, 2, false); }

void Frax_Step1ForestManager::Func_Exit() { run(coExit()); }

Routine Frax_Step1ForestManager::coExit() {
    // Waits for the stereo view to be switched off before leaving, so the main screen isn't
    // reached in the middle of the change.
    co_await program_kit::switchStereo(false);
    co_await realSeconds(0.5f);
    // Leaves as the content's exit does, so that the next launch starts with a fresh program manager and package.
    Frax_ProgramManager::Func_QuitToMain();
}

}  // namespace vq::app::m211001051
