/*
 * Turns the pointer's place on a pad into an input vector and feeds it to JoystickEvent for as
 * long as the pad is held. Pointer events only store the vector; the frame or physics step passes
 * it on, so a finger held still keeps steering. Frax_Rotate turns its target with that input.
 */
#include "frameworks/message_bus/joystick.h"

namespace vq::app::message_bus {

void Frax_Joystic::start() {
    leverinitialVector = joystickKnobImage->node().localPosition();
    myEventTrigger = node().getOrAdd<EventTrigger>();
    myEventTrigger->drag += {this, &Frax_Joystic::PointerMove};
    myEventTrigger->down += {this, &Frax_Joystic::PointerMove};
}

void Frax_Joystic::update() {
    if (isControlled && !stepsWithPhysics()) JoystickEvent(inputVector);
}

void Frax_Joystic::physicsStep() {
    if (isControlled && stepsWithPhysics()) JoystickEvent(inputVector);
}

void Frax_Joystic::onDisable() {
    // The trigger is empty until start has run, and until then the knob's resting place is not
    // known either.
    if (myEventTrigger && joystickKnobImage) LeverPosiReturn();
}

void Frax_Joystic::PointerMove(Shared<PointerEvent> ped) {
    isControlled = true;
    UiRect& background = bgImage->uiRect();
    const TouchedPoints touched(ped->onScreen);
    const std::optional<Vec2> local = background.screenToLocal(ped->position, ped->pressCamera());
    // A point that cannot be mapped onto the pad leaves the last input in force.
    if (!local) return;
    const Vec2 size = background.rect().size();
    const Vec2 share = *local / size;
    // On a centred pad 300 wide, a point 75 to the right has a share of 0.25 and gives 0.75; from
    // 100 on the input is full.
    unNormalizedInput = fromLowerRightPivot ? Vec3(2 * share.x + 1, 2 * share.y - 1, 0) : Vec3(share * 3);
    inputVector = clampLength(unNormalizedInput, 1);
    // With a distance of 4, full input moves the knob 75 on a pad of 300.
    joystickKnobImage->uiRect().setAnchoredPosition(inputVector.xy() * size / joystickHandleDistance);
}

void Frax_Joystic::LeverPosiReturn() {
    isControlled = false;
    joystickKnobImage->node().setLocalPosition(leverinitialVector);
}

namespace {

// Angles above 180 count as negative: within -30 to 30, 350 becomes -10 and stays, where the raw
// value would be cut to 30.
float limited(float angle, float low, float top) { return std::clamp(angle > 180 ? angle - 360 : angle, low, top); }

}  // namespace

void Frax_Rotate::JoystickEvent(Vec3 _inputVector) {
    if (!target) target = Camera::main()->node();
    // At a sensitivity of 30 and a step of 0.02 s, full input turns 0.6 degrees a step.
    if (joystickSensitivity > 0) _inputVector *= Time::physicsStep() * joystickSensitivity;
    if (!turnsWithinLimits) return target->setEuler(target->euler() + Vec3(-_inputVector.y, _inputVector.x, 0));
    *playerActivity = true;
    Vec3 local = target->localEuler();
    if (horiszontalLocalRotate) {
        target->setLocalEuler(Vec3(local.x, local.y + _inputVector.x, local.z));
    } else {
        target->setEuler(Vec3(local.x, target->euler().y + _inputVector.x, local.z));
    }
    // Read again because turning the heading in world angles can change all the local ones.
    local = target->localEuler();
    target->setLocalEuler(Vec3(local.x - _inputVector.y, local.y, local.z));
    local = target->localEuler();
    if (isVerticalAngleLimit) local.x = limited(local.x, verticalMinimumAngle, verticalMaximumAngle);
    if (isHorizontalAngleLimit) local.y = limited(local.y, horizontalMinimumAngle, horizontalMaximumAngle);
    if (isVerticalAngleLimit || isHorizontalAngleLimit) target->setLocalEuler(local);
}

}  // namespace vq::app::message_bus
