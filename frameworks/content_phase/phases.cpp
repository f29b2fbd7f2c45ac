/*
 * Records how the objects of a phase stand and puts them back when the phase is loaded. A phase
 * passes both steps on to the objects in its list, and each object holds a single record, which a
 * later save overwrites. A full load moves the player first and the objects afterwards.
 */
#include "frameworks/content_phase/phases.h"

namespace vq::app::content_phase {

void Frax_PhaseObject::Func_SavePhase() {
    if (!myTransform) myTransform = &node();
    // Loading must read the record in the same space, so it tests the same setting. The scale is
    // local in both cases.
    const bool local = ContentCopy::current().recordsLocally;
    contentPhaseAttribute = {.activeSelf = myTransform->active(),
                             .position = local ? myTransform->localPosition() : myTransform->position(),
                             .rotation = local ? myTransform->localRotation() : myTransform->rotation(),
                             .scale = myTransform->localScale()};
    recorded_ = true;
    phaseSaveEvent();
}

void Frax_PhaseObject::Func_LoadPhase() {
    if (!myTransform) myTransform = &node();
    if (recorded_) {
        const ContentPhaseAttribute& record = contentPhaseAttribute;
        myTransform->setActive(record.activeSelf);
        if (ContentCopy::current().recordsLocally) {
            myTransform->setLocalPosition(record.position);
            myTransform->setLocalRotation(record.rotation);
        } else {
            myTransform->setPosition(record.position);
            myTransform->setRotation(record.rotation);
        }
        myTransform->setLocalScale(record.scale);
    }
    // Raised even when nothing was recorded, so listeners hear of each load.
    phaseLoadEvent();
}

void Frax_PhaseNavMeshObject::wake() {
    Frax_PhaseObject::wake();
    if (!navMeshAgent) navMeshAgent = node().get<NavAgent>();
}

void Frax_PhaseNavMeshObject::Func_LoadPhase() {
    // The pursuit ends first, or its next physics step would send the agent off again from the
    // restored place.
    coPathBlocking.stop();
    Frax_PhaseObject::Func_LoadPhase();
}

void Frax_PhaseNavMeshObject::Func_NavMeshStop() {
    if (navMeshAgent) navMeshAgent->isStopped = true;
}

void Frax_PhaseNavMeshObject::Func_NavMeshPath(Ref<Node> _target) {
    if (navMeshAgent) navMeshAgent->isStopped = false;
    coPathBlocking.stop();
    navMeshAgent->setDestination(_target->position());
}

void Frax_PhaseNavMeshObject::Func_NavMeshPathBlocking(Ref<Node> _target) {
    if (navMeshAgent) navMeshAgent->isStopped = false;
    coPathBlocking.stop();
    coPathBlocking = run(Co_PathBlocking(_target));
}

Routine Frax_PhaseNavMeshObject::Co_PathBlocking(Ref<Node> target) {
    while (true) {
        co_await nextPhysicsStep();
        const Vec3 goal = target->position();
        // Only x and y come from the target; z is one unit ahead of the object itself. An object
        // at z 5 with its target at (2, 0, 9) heads for (2, 0, 6), so it keeps level sideways
        // while it moves on along z. This repeats until the handle is stopped.
        navMeshAgent->setDestination(Vec3(goal.x, goal.y, node().position().z + 1));
    }
}

void Frax_ContentPhase::Func_SavePhaseObjectAttribute() {
    for (const Ref<Frax_PhaseObject>& each : contentPhaseObjectList) {
        if (each) each->Func_SavePhase();
    }
}

void Frax_ContentPhase::Func_OnPhaseObjectLoadEvent() {
    for (const Ref<Frax_PhaseObject>& each : contentPhaseObjectList) {
        if (each) each->Func_LoadPhase();
    }
}

Routine Frax_ContentPhase::Co_LoadPhase() {
    const bool byTag = ContentCopy::current().playerByTag;
    // Where the player is found by name, a separate "FollowTarget" node is turned to the start
    // direction as well.
    if (!byTag) {
        if (const Ref<Node> follow = findNode("FollowTarget")) follow->setRotation(contentStartPoint->rotation());
    }
    if (const Ref<Node> player = byTag ? findTagged("Player") : findNode("Player")) {
        if (const Ref<Animator> animator = player->getInChildren<Animator>()) animator->setTrigger("BicycleIdle");
        player->setPosition(contentStartPoint->position());
        player->setRotation(contentStartPoint->rotation());
    }
    co_await nextPhysicsStep();
    Func_OnPhaseObjectLoadEvent();
}

}  // namespace vq::app::content_phase
