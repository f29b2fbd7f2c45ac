/*
 * Carries out the viewer ride's manoeuvres as chains of timed steps. A step starts a turn lasting
 * some seconds and books the next step by name with callLater, shortly after the turn is due to
 * end. Turns add to the heading they find, so the steps rely on running in order; closing steps
 * then set an exact heading, but only while the ride is playing.
 */
#include "lessons/c00/c000300111/ride_vr.h"

namespace vq::app::c000300111 {

void Frax_BicycleVRObject::Func_RotateBicycle(float angle, float time, bool isClockwise, bool returnEnded) {
    coBicycleBehavior = run(Co_Rotate(angle, time, isClockwise, returnEnded));
}

// While the shared isMove flag is off, the turn is stopped and its handle emptied. The bicycle
// keeps the heading reached so far, and the rest of the turn is not made up later.
void Frax_BicycleVRObject::update() {
    if (*Frax_BicycleObject::isMove) return;
    coBicycleBehavior.stop();
    coBicycleBehavior = {};
}

// The sign of the angle is dropped; isClockwise alone picks the direction. The first pass adds no
// frame time, so the turn begins exactly at the start heading, and a time of 0 or less leaves the
// loop before the division.
Routine Frax_BicycleVRObject::Co_Rotate(float angle, float time, bool isClockwise, bool returnEnded) {
    const Vec3 start = node().localEuler();
    const Vec3 end = start + Vec3(0, isClockwise ? std::abs(angle) : -std::abs(angle), 0);
    float elapsed = 0;
    bool first = true;
    while (true) {
        if (!first) elapsed += Time::delta();
        first = false;
        if (time <= 0 || elapsed > time) break;
        node().setLocalEuler(lerp(start, end, elapsed / time));
        co_await endOfFrame();
    }
    node().setLocalEuler(end);
    // The way back is run with returnEnded false, so it happens once instead of swinging for ever.
    if (returnEnded) coBicycleBehavior = run(Co_Rotate(angle, time, !isClockwise, false));
}

void Frax_BicycleVRContent::showBoth(const Ref<Node>& a, const Ref<Node>& b) {
    if (a) a->show();
    if (b) b->show();
}

void Frax_BicycleVRContent::correct(Vec3 angles) {
    if (contentSystem->IsPlaying()) bicycleVRObject->node().setLocalEuler(angles);
}

// For side 1 the heading goes 0, 35, 0, -35 and back to 0: out of the line and into it again. The
// calls come 1.51 s apart, just over the 1.5 s of each turn.
void Frax_BicycleVRContent::phase1(float side) {
    side_ = side;
    startPosition = bicycleObject->node().position();
    turn(side * 35, 1.5f);
    callLater("phase1Second", 1.51f);
    callLater("phase1Second", 3.02f);
    callLater("phase1Fourth", 4.53f);
    callLater("Func_Phase1RotateEnd", 6.3f);
}

// Takes out what drift the four turns left: the heading becomes 0 and x returns to the value
// stored by phase1, while y and z keep the way ridden.
void Frax_BicycleVRContent::Func_Phase1RotateEnd() {
    if (!contentSystem->IsPlaying()) return;
    bicycleVRObject->node().setLocalEuler(Vec3());
    const Vec3 now = bicycleObject->node().position();
    bicycleObject->node().setPosition(Vec3(startPosition.x, now.y, now.z));
}

void Frax_BicycleVRContent::Func_Phase2RingTheBell() {
    bicycleObject->Func_ForwardMove();
    bicycleObject->Func_Bell();
    bellAudioObject->Func_PlayAudio();
    if (const Ref<Node> player = findNode("Player")) {
        if (const Ref<Animator> animator = player->getInChildren<Animator>()) animator->setTrigger("BicycleBell");
    }
}

// The turn back comes at 2 s, so the bicycle holds the 35 degrees for about half a second and
// moves aside.
void Frax_BicycleVRContent::Func_Phase2RightRotate() {
    turn(35, 1.5f);
    callLater("phase2Back", 2);
}

void Frax_BicycleVRContent::Func_Phase3LeftRotate() {
    turn(-90, 4.5f);
    callLater("Func_Phase3RotateEnd", 6.3f);
}

void Frax_BicycleVRContent::Func_Phase4LeftRotate() {
    bicycleObject->Func_ForwardMove();
    turn(-90, 7);
}

void Frax_BicycleVRContent::Func_Phase4RightRotate() {
    bicycleObject->Func_ForwardMove();
    callLater("Func_Phase4WaitRightRotate", 1.5f);
}

void Frax_BicycleVRContent::Func_Phase4WaitRightRotate() {
    turn(90, 3);
    callLater("Func_Phase4RightRotateEnd", 3.3f);
}

void Frax_BicycleVRContent::Func_Phase5RightMove() {
    turn(35, 1.5f);
    callLater("Func_Phase5LeftRotate", 1.51f);
}

void Frax_BicycleVRContent::Func_Phase5LeftRotate() {
    turn(-35, 1);
    callLater("Func_Phase5RotateEnd", 1.5f);
}

void Frax_BicycleVRContent::Func_Phase6CrosswalkMove() {
    turn(35, 1);
    callLater("Func_Phase6CrosswalkMove1", 1.8f);
}

void Frax_BicycleVRContent::Func_Phase6CrosswalkMove1() {
    bicycleObject->Func_Stand();
    *Frax_ContentSystem::playerInput = true;
    // From the 35 degrees of the step before, 125 to the left gives -90, the heading that
    // Func_Phase6CrosswalkMoveEnd sets 0.3 s after this turn's time.
    turn(-125, 2.5f);
    callLater("Func_Phase6CrosswalkMoveEnd", 2.8f);
    callLater("Func_Phase6ExplainActive", 3);
}

// Offers the opposite of the present state: a pupil who is off gets the popup with getting on, one
// who is on gets the one with getting off.
void Frax_BicycleVRContent::Func_Phase6CheckWaitCrosswalkPopup() {
    switch (bicycleObject->BicycleGetState()) {
        case Frax_BicycleObject::BICYCLE_GET_STATE::GetOff: return Func_Phase6PopupIncludeGetOnOption();
        case Frax_BicycleObject::BICYCLE_GET_STATE::GetOn: return Func_Phase6PopupIncludeGetOffOption();
        case Frax_BicycleObject::BICYCLE_GET_STATE::None: return;
    }
}

}  // namespace vq::app::c000300111
