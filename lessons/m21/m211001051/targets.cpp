/*
 * Seats pooled targets, replaces burst balloons, turns a gravity arrow and handles two trigger
 * probes. Frax_SetTarget keeps useNumList and useTarget as parallel lists: place appends to both,
 * and Func_ReturnTarget removes the same index from both before the object goes back to the pool.
 * The 3D arrow reports its angle to the archery when it is enabled and after a drag, and the
 * confirm asks for a judgement only while the arrow is active.
 */
#include "lessons/m21/m211001051/targets.h"

#include <cmath>

namespace vq::app::m211001051 {

// The seats.

void Frax_SetTarget::start() { fillSeats(); }

void Frax_SetTarget::fillSeats() {
    for (int i = 0; i < maxNum; ++i) {
        if (targetKind == TARGETKIND::Basketball) {
            Func_SetTarget(i);
        } else {
            Func_SetTargetRandom();
        }
    }
}

void Frax_SetTarget::Func_SetTarget(int _num) {
    if (useNumList.contains(_num)) return;
    place(_num);
}

void Frax_SetTarget::Func_SetTargetRandom() {
    const int seats = int(posList.size());
    // A full list must stop here, because the draw below repeats until it hits a free seat and
    // would never end.
    if (int(useNumList.size()) >= seats) {
        logWarning("Every seat is taken: no new target");
        return;
    }
    int seat = 0;
    if (!useNumList.empty()) {
        do {
            seat = Random::range(0, seats);
        } while (useNumList.contains(seat));
    }
    place(seat);
}

void Frax_SetTarget::place(int seat) {
    if (!objectPool || seat < 0 || seat >= int(posList.size())) {
        logWarning("No seat {0} for a target", seat);
        return;
    }
    useNumList.add(seat);
    const Ref<Node> object = objectPool->Func_GetObject(Ref<Node>());
    if (!object) return;
    const Ref<Frax_Target> target = object->get<Frax_Target>();
    // A null target is appended too, so that the entry lines up with the seat added above.
    useTarget.add(target);
    if (target) target->seatNum = seat;
    const Ref<Node>& stand = posList[seat];
    if (stand) {
        object->setPosition(stand->position());
        object->setRotation(stand->rotation());
    }
    object->show();
}

// A seat that isn't in use leaves both lists alone, but the object still goes to the pool.
void Frax_SetTarget::Func_ReturnTarget(int _num, Ref<Node> _obj) {
    const int index = useNumList.indexOf(_num);
    if (index >= 0) {
        useNumList.removeAt(index);
        if (useTarget.hasIndex(index)) useTarget.removeAt(index);
    }
    if (objectPool) objectPool->Func_ReturnObject(_obj);
}

void Frax_SetTarget::Func_Reset() {
    while (!useTarget.empty()) {
        const Ref<Frax_Target> target = useTarget.first();
        // An empty entry has no seatNum to return, so the first entry of both lists is dropped
        // directly.
        if (!target) {
            useTarget.removeAt(0);
            if (!useNumList.empty()) useNumList.removeAt(0);
            continue;
        }
        Func_ReturnTarget(target->seatNum, Ref<Node>(&target->node()));
    }
    useNumList.clear();
    goalNum = 0;
    fillSeats();
}

void Frax_SetTarget::Func_Goal() {
    // With maxNum 3, the first two goals only count; the third refills whichever of seats 0 to 2
    // are free and starts the count again.
    if (++goalNum < maxNum) return;
    for (int i = 0; i < maxNum; ++i) Func_SetTarget(i);
    goalNum = 0;
}

// The balloon.

void Frax_Balloon::Func_Burst() {
    logInfo("풍선 터짐: 자리 {0}", seatNum);
    Frax_SoundManager::Instance()->EffectPlayOneShot("Modify_Burst_Ballon");
    if (goalEffect) {
        goalEffect->setPosition(node().position());
        goalEffect->show();
    }
    if (!setTarget) return;
    const Ref<Frax_SetTarget> seats = setTarget;
    // Returning comes first: with all seats taken, the random draw would otherwise find none free
    // and only log. The freed seat can be drawn again.
    seats->Func_ReturnTarget(seatNum, Ref<Node>(&node()));
    seats->Func_SetTargetRandom();
}

// The arrows.

void Frax_GravityArrow::onEnable() {
    const int k = Random::range(0, 12);
    node().setLocalRotation(node().localRotation() * Quat::euler(Vec3(0, 0, k * rotateValue)));
}

void Frax_GravityArrow3D::start() { mainCamera = Camera::main(); }

void Frax_GravityArrow3D::onEnable() {
    if (!middle) return;
    const float angle = float(Random::range(0, 9) * limit);
    middle->setLocalRotation(Quat::euler(Vec3(90, 0, angle)));
    if (arrowGravityPos) node().setPosition(arrowGravityPos->position());
    if (archery) archery->Func_SetArrowRotateNum(angle);
}

float Frax_GravityArrow3D::snapAngle(float worldZ, int limit) {
    const int z = int(worldZ);
    if (limit <= 0) return float(z);
    // With limit 15, 52.9 is cut to 52, r is 7, which is not above 7.5, and the result is 45; 53
    // gives r 8 and goes up to 60.
    const int r = z % limit;
    return float(r > limit / 2.0f ? z + limit - r : z - r);
}

void Frax_GravityArrow3D::update() {
    if (!middle) return;
    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera) return;
    if (Input::mouseHeld(0)) {
        dragging_ = true;
        const Vec2 pointer = Input::mousePosition();
        const float far = mainCamera->farClip;
        const Vec3 world = mainCamera->screenToWorld(Vec3(pointer.x, pointer.y, far));
        const Vec3 from = mainCamera->node().position();
        hit = Physics::raycast(Ray(from, world), far, LayerMask::named("Target"));
        if (hit) {
            const Vec3 d = hit.point - middle->position();
            middle->setLocalRotation(Quat::euler(Vec3(90, 0, std::atan2(d.y, d.z) * 57.29578f)));
        }
        return;
    }
    // Only the first frame after a release passes, so one drag snaps, reports and sounds once.
    if (!dragging_) return;
    dragging_ = false;
    const float snapped = snapAngle(middle->euler().z, limit);
    middle->setLocalRotation(Quat::euler(Vec3(90, 0, snapped)));
    if (archery) archery->Func_SetArrowRotateNum(snapped);
    Frax_SoundManager::Instance()->EffectPlayOneShot("GravityArrowRot");
}

// The confirm and the probes.

void Frax_GravitySellect::Func_ClickEvent() {
    // Judges once, while the arrow is out.
    if (!archery || !archery->gravityArrow || !archery->gravityArrow->activeInHierarchy()) return;
    archery->Func_AnswerCheck();
}

void Frax_Distance::onTriggerEnter(Ref<Collider> other) {
    if (!other || other->node().tag() != "Ground" || !Player) return;
    // Straight-line distance at the moment of contact, height included; a later ground contact
    // overwrites it.
    distance = (node().position() - Player->position()).length();
    logInfo("distance : {0}", distance);
}

void Frax_Cube::onTriggerEnter(Ref<Collider> other) {
    if (other && other->node().tag() == "Cube") {
        // Nothing is done with it.
    }
}

}  // namespace vq::app::m211001051
