/*
 * Runs animals through looping or one-shot sequences of animation and movement. In the
 * AnimalMotion classes, ChangeState fires an animator trigger and usually starts a routine that
 * calls ChangeState again once the named animation has played long enough, so a sequence is a
 * chain of routines handing over to one another. Per-frame or physics steps read the same state
 * member and move the node only while it holds the walking state. A walk can therefore end by
 * animation time, by arrival, or by whichever comes first, depending on the class.
 */
#include "lessons/e13/e132001034/animal_motions.h"

namespace vq::app::e132001034 {

void AnimalMotion::onEnable() {
    // Waits left from an earlier showing would otherwise go on calling ChangeState beside the new
    // chain.
    stopAllRoutines();
    // Must come before begin(), whose first ChangeState already uses the animator.
    anim = node().getInChildren<Animator>(Inactive::Include);
    begin();
}

// The name check matters right after a trigger: while the animator is still in the previous state,
// that state's elapsed time must not count for the new one.
bool AnimalMotion::completed(const String& name, float threshold) {
    const AnimatorState current = anim->state();
    return current.isName(name) && current.normalizedTime >= threshold;
}

// If the animator never reaches `name`, this keeps waiting and the chain stops there.
Routine AnimalMotion::waitState(String name, float threshold, int next) {
    while (!completed(name, threshold)) co_await nextFrame();
    ChangeState(next);
}

// Moves along the direction the node faces after turning, not straight at `target`, so the path
// curves until the two line up. `turnTarget` affects only how fast it turns.
bool AnimalMotion::steer(Vec3 target, float speed, float rotSpeed, float minRotSpeed, float maxRotSpeed,
                         float allowDistance, float dt, Vec3 turnTarget) {
    const Vec3 at = node().localPosition();
    activeRot = Quat::lookRotation(target - at, Vec3::up);
    // The turn quickens as the turn target nears. With rotSpeed 1 and limits 1 and 5, a distance
    // of 0.5 gives 2, and 0.1 gives 10, held to 5; over 0.02 s that blends 0.04 or 0.1 of the way.
    const float turn = clamp(rotSpeed / distance(at, turnTarget), minRotSpeed, maxRotSpeed) * dt;
    node().setLocalRotation(lerp(node().localRotation(), activeRot, clamp01(turn)));
    node().setLocalPosition(at + node().localRotation() * Vec3::forward * speed * dt);
    return distance(node().localPosition(), target) < allowDistance;
}

// The camel.

void CamelMove::ChangeState(int st) {
    state = st;
    switch (st) {
        case START:
            node().setLocalPosition(firstPos->localPosition());
            anim->setTrigger("Start");
            moveState = FIRST;
            run(waitState("Start", 1, WALK));
            break;
        case WALK:
            node().setLocalPosition(firstPos->localPosition());
            anim->setTrigger("Walk");
            moveState = FIRST;
            run(waitState("Walk", 1, FIRST_MOVE));
            break;
        case FIRST_MOVE:
            anim->setTrigger("FirstMove");
            run(waitState("FirstMove", 1, SECOND_MOVE));
            break;
        // SECOND_MOVE lands here and starts no wait, so the camel idles until it is enabled again.
        default: anim->setTrigger("Idle"); break;
    }
}

// Walks in two legs, switching target from secondPos to thirdPos on the first arrival; the second
// arrival leaves WALK without waiting for the animation.
void CamelMove::physicsStep() {
    if (state != WALK) return;
    const float dt = Time::physicsStep();
    // Gains 5 units per second: with Speed 0.5 and a 0.02 s step, about five steps to full speed.
    // A last step that overshoots is cut back to Speed on the next.
    aSpeed = aSpeed < Speed ? aSpeed + 5 * dt : Speed;
    const Vec3 target = (moveState == FIRST ? secondPos : thirdPos)->localPosition();
    if (!steer(target, aSpeed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance, dt, target)) return;
    if (moveState == FIRST) {
        moveState = SECOND;
    } else {
        ChangeState(FIRST_MOVE);
    }
}

// The fox.

void FoxMove::ChangeState(int) {
    node().setLocalPosition(firstPos->localPosition());
    anim->setTrigger("Take 001");
    state = 0;
    moveState = 0;
    run(restartNextFrame());
}

// The cycle that has just completed is still the current state: the wait begins a frame later.
Routine FoxMove::restartNextFrame() {
    co_await nextFrame();
    co_await waitState("Take 001", 1, 0);
}

void FoxAnimation::ChangeState(int st) {
    state = st;
    if (st == FIRST_MOVE) {
        anim->setTrigger("FirstMove");
        run(waitState("FirstMove", 1, IDLE));
    } else {
        anim->setTrigger("Idle");
    }
}

// The beetle.

void BeetleMove::begin() {
    // An empty list is allowed here and leaves activeSpot null.
    activeSpot = spot.empty() ? Ref<Node>() : spot[0];
    ChangeState(IDLE);
}

void BeetleMove::ChangeState(int st) {
    state = st;
    if (st == IDLE) {
        anim->setTrigger("Idle");
        run(waitState("Idle", 1, BREATH));
    } else if (st == BREATH) {
        anim->setTrigger("Breath");
        run(waitState("Breath", 1, IDLE));
    }
}

void BeetleMove::update() {
    if (state == IDLE && completed("Idle", 3)) ChangeState(BREATH);
}

// The lizards.

void LizardMove::begin() {
    aSpeed = 0;
    activeSpot = spot.empty() ? Ref<Node>() : spot[0];
    ChangeState(breath2);
    // ChangeState does not record breath2 itself, so it is set here; a leftover RightWalk would
    // let physicsStep move the lizard during the breath.
    state = breath2;
    node().setLocalPosition(firstPos->localPosition());
    node().setLocalRotation(firstPos->localRotation());
}

void LizardMove::ChangeState(int st) {
    switch (st) {
        case breath2:
            node().setLocalPosition(firstPos->localPosition());
            anim->setTrigger("breath2");
            run(waitState("breath2", 1, RightWalk));
            break;
        case RightWalk:
            node().setLocalPosition(firstPos->localPosition());
            anim->setTrigger("RightWalk");
            state = RightWalk;
            moveState = 0;
            // Leaves the walk after 56% of its cycle. The next state places the lizard on
            // secondPos, covering whatever distance is left.
            run(waitState("RightWalk", 0.56f, breath_fix));
            break;
        case breath_fix:
            node().setLocalPosition(secondPos->localPosition());
            anim->setTrigger("breath_fix");
            state = breath_fix;
            run(waitState("breath_fix", 1, legs));
            break;
        case legs:
            node().setLocalPosition(secondPos->localPosition());
            anim->setTrigger("legs");
            // `state` stays breath_fix during legs, and the two alternate until the object is
            // enabled again.
            run(waitState("legs", 1, breath_fix));
            break;
        default: break;
    }
}

void LizardMove::physicsStep() {
    if (state != RightWalk || moveState != 0) return;
    const float dt = Time::physicsStep();
    aSpeed = aSpeed < Speed ? aSpeed + 5 * dt : Speed;
    const Vec3 target = secondPos->localPosition();
    // Arrival only stops the movement; the walk animation plays on until its own wait brings in
    // breath_fix.
    if (steer(target, aSpeed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance, dt, target)) state = breath_fix;
}

void LizardMove2::begin() {
    aSpeed = 0;
    ChangeState(Idle);
    state = Idle;
    node().setLocalPosition(firstPos);
    // Both points are read from `spot`, which must hold at least two nodes.
    firstPos = spot[0]->localPosition();
    secondPos = spot[1]->localPosition();
}

void LizardMove2::ChangeState(int st) {
    state = st;
    if (st == Idle) {
        node().setLocalPosition(firstPos);
        anim->setTrigger("Idle");
        run(waitState("Idle", 1, Walk));
    } else if (st == Walk) {
        logInfo("걷기 모드 돌입");
        anim->setTrigger("Walk");
        moveState = 0;
        // The return is a jump, not a glide: when Walk has played once, Idle puts the node back on
        // firstPos.
        run(waitState("Walk", 1, Idle));
    }
}

void LizardMove2::physicsStep() {
    if (state != Walk || moveState != 0) return;
    aSpeed = aSpeed < Speed ? aSpeed + 0.3f * Time::physicsStep() : Speed;
    logInfo("첫번째 이동");
    activeRot = Quat::lookRotation((secondPos - firstPos).normalized(), Vec3::up);
    node().setLocalRotation(activeRot);
    // Covers a fraction of the remaining distance, so the glide slows near the end and needs
    // allowDistance to finish. At aSpeed 0.5 and a delta of 0.02, a step covers 1% of what is
    // left.
    node().setLocalPosition(lerp(node().localPosition(), secondPos, aSpeed * Time::delta()));
    if (distance(node().localPosition(), secondPos) < allowDistance) {
        logInfo("도착");
        // Walk2 has no animation of its own; it just makes the check at the top stop further
        // movement.
        state = Walk2;
    }
}

// The scorpion.

void ScolpionMove::begin() {
    ChangeState(BREATH);
    node().setLocalPosition(spot[0]->localPosition());
}

void ScolpionMove::ChangeState(int st) {
    state = st;
    switch (st) {
        case BREATH:
            anim->setTrigger("breath");
            run(waitState("breath", 1, WALK));
            break;
        // Starts no wait: update() ends this state on arrival.
        case WALK:
            node().setLocalPosition(spot[0]->localPosition());
            anim->setTrigger("walk");
            break;
        case BREATH2:
            node().setLocalPosition(spot[1]->localPosition());
            anim->setTrigger("breath2");
            run(waitState("breath2", 1, IDLE));
            break;
        default: {
            // The second draw happens only if the first is not 0. If 0, 1 and 2 are equally
            // likely, right comes up 1/3 + 2/3 × 2/3 = 7/9 of the time.
            const bool right = Random::range(0, 3) == 0 || Random::range(0, 3) != 2;
            anim->setTrigger(right ? "right" : "left");
            run(waitState(right ? "right" : "left", 1, IDLE));
            break;
        }
    }
}

void ScolpionMove::update() {
    if (state != WALK) return;
    const Vec3 target = spot[1]->localPosition();
    // An assigned activeSpot changes the turning rate only; the scorpion still heads for spot[1].
    const Vec3 turnTarget = activeSpot ? activeSpot->localPosition() : target;
    if (steer(target, Speed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance, Time::delta(), turnTarget)) {
        ChangeState(BREATH2);
    }
}

// The tortoise.

void TortoiseAnimation::begin() {
    torState = IDLE1;
    ChangeState(IDLE1);
}

void TortoiseAnimation::ChangeState(int tor) {
    // Scene events can pass any number, so WALK and unknown values are dropped without disturbing
    // the current motion.
    if (tor != IDLE1 && tor != IDLE2) return;
    torState = tor;
    const String name = tor == IDLE1 ? "Idle1" : "Idle2";
    run(waitState(name, 1, tor == IDLE1 ? IDLE2 : IDLE1));
    anim->setTrigger(name);
}

// Numbers count from 0 while the effects count from 1; other values do nothing.
void TortoiseParticle::ParticleStart(int num) {
    if (num == 0) torParticle_01->play();
    if (num == 1) torParticle_02->play();
}

// A wanderer.

void MoveTest::begin() {
    activeSpot = spot[0];
    ChangeState(IDLE);
    run(watch("Breath", IDLE));
}

// WALK and BREATH only fire their trigger, so the caller must arrange what follows. Only the idle
// branch starts its own watch.
void MoveTest::ChangeState(int st) {
    state = st;
    if (st == WALK) return anim->setTrigger("Walk");
    if (st == BREATH) return anim->setTrigger("Breath");
    const int first = Random::range(0, 3);
    // With 0, 1 and 2 equally likely, Idle gets 1/3 + 2/3 × 1/3 = 5/9, Right and Left 2/9 each.
    const int turn = first == 0 ? 0 : Random::range(0, 3);
    const char* name = turn == 1 ? "Right" : turn == 2 ? "Left" : "Idle";
    anim->setTrigger(name);
    run(watch(name, BREATH));
}

// A pass of `name` leads to `next`; the breath after an idle or a turn leads on to the walk.
Routine MoveTest::watch(String name, int next) {
    while (!completed(name, 1)) co_await nextFrame();
    ChangeState(next);
    if (next == BREATH) run(watch("Breath", WALK));
}

void MoveTest::update() {
    if (state == IDLE && completed("Idle", 3)) ChangeState(BREATH);
    if (state != WALK) return;
    const Vec3 target = activeSpot->localPosition();
    if (steer(target, Speed, rotSpeed, minRotSpeed, maxRotSpeed, allowDistance, Time::delta(), target)) {
        ChangeState(BREATH);
        // The breath after a walk leads back to IDLE, unlike the one watch() starts, which leads
        // to WALK.
        run(watch("Breath", IDLE));
    }
}

}  // namespace vq::app::e132001034
