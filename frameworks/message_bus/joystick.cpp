#include "frameworks/message_bus/joystick.h"

namespace vq::app::message_bus {

void Frax_Joystic::start() {
    leverinitialVector = joystickKnobImage->node().localPosition();
    myEventTrigger = node().getOrAdd<EventTrigger>();
    myEventTrigger->drag += {this, &Frax_Joystic::PointerMove};
    myEventTrigger->down += {this, &Frax_Joystic::PointerMove};
}

void Frax_Joystic::update() {
    if (isControlled) JoystickEvent(inputVector);
}

void Frax_Joystic::onDisable() {
    if (myEventTrigger && joystickKnobImage) LeverPosiReturn();
}

void Frax_Joystic::PointerMove(Shared<PointerEvent> ped) {
    isControlled = true;
    UiRect& background = bgImage->uiRect();
    const std::optional<Vec2> local = background.screenToLocal(ped->position, ped->pressCamera());
    if (!local) return;
    const Vec2 size = background.rect().size();
    unNormalizedInput = *local / size * 3;
    inputVector = clampLength(unNormalizedInput, 1);
    joystickKnobImage->uiRect().setAnchoredPosition(inputVector.xy() * size / joystickHandleDistance);
}

void Frax_Joystic::LeverPosiReturn() {
    isControlled = false;
    joystickKnobImage->node().setLocalPosition(leverinitialVector);
}

void Frax_Rotate::JoystickEvent(Vec3 _inputVector) {
    if (!target) target = Camera::main()->node();
    target->setEuler(target->euler() + Vec3(-_inputVector.y, _inputVector.x, 0));
}

}  // namespace vq::app::message_bus
