#pragma once

#include "engine/engine.h"

namespace vq::app::message_bus {

/// A joystick on its background image. Bind the `up` event of its EventTrigger to `LeverPosiReturn`.
class Frax_Joystic : public Component {
public:
    Ref<Image> joystickKnobImage;
    Ref<Image> bgImage;
    int joystickHandleDistance = 4;  // the knob travels this fraction of the background's size

    void ClickPointer(Shared<PointerEvent> data) { PointerMove(data); }
    void OnDragDelegate(Shared<PointerEvent> data) { PointerMove(data); }
    void LeverPosiReturn();

protected:
    /// Every frame while it is steered, with a length of at most 1.
    virtual void JoystickEvent(Vec3 /*_inputVector*/) {}

private:
    void start() override;
    void update() override;
    void onDisable() override;
    void PointerMove(Shared<PointerEvent> ped);

    bool isControlled = false;
    Ref<EventTrigger> myEventTrigger;
    Vec3 inputVector, unNormalizedInput, leverinitialVector;

    VQ_EXPOSE(Frax_Joystic, joystickKnobImage, bgImage, joystickHandleDistance, LeverPosiReturn)
};

/// Turns a view by up to a degree a frame.
class Frax_Rotate : public Frax_Joystic {
public:
    Ref<Node> target;  // the main camera when it is not set

private:
    void JoystickEvent(Vec3 _inputVector) override;

    VQ_EXPOSE(Frax_Rotate, target)
};

}  // namespace vq::app::message_bus
