#pragma once

#include "engine/engine.h"

namespace vq::app::message_bus {

/// A joystick on its background image. Bind the `up` event of its EventTrigger to `LeverPosiReturn`.
class Frax_Joystic : public Component {
public:
    Ref<Image> joystickKnobImage;
    Ref<Image> bgImage;
    int joystickHandleDistance = 4;  // the knob travels this fraction of the background's size
    /// The traffic lessons' pads: the input is (2x + 1, 2y - 1) of the point over the pad's size, which spans -1..1
    /// when the pad's pivot is its lower right corner. Otherwise three times the point, from a centred pivot.
    bool fromLowerRightPivot = false;

    bool IsControlled() const { return isControlled; }
    Vec3 InputVector() const { return inputVector; }

    void ClickPointer(Shared<PointerEvent> data) { PointerMove(data); }
    void OnDragDelegate(Shared<PointerEvent> data) { PointerMove(data); }
    void LeverPosiReturn();

protected:
    /// Every frame while it is steered, or every physics step when `stepsWithPhysics`, with a length of at most 1.
    virtual void JoystickEvent(Vec3 /*_inputVector*/) {}
    virtual bool stepsWithPhysics() const { return false; }

private:
    void start() override;
    void update() override;
    void physicsStep() override;
    void onDisable() override;
    void PointerMove(Shared<PointerEvent> ped);

    bool isControlled = false;
    Ref<EventTrigger> myEventTrigger;
    Vec3 inputVector, unNormalizedInput, leverinitialVector;

    VQ_EXPOSE(Frax_Joystic, joystickKnobImage, bgImage, joystickHandleDistance, fromLowerRightPivot, IsControlled,
              LeverPosiReturn)
};

/// Turns a view by up to a degree a frame.
class Frax_Rotate : public Frax_Joystic {
public:
    /// Raised at each turn of a traffic lesson's joystick: the pupil is there.
    static inline PerLesson<bool> playerActivity;

    Ref<Node> target;  // the main camera when it is not set
    /// The traffic lessons' way: heading and pitch in the target's local angles, within the limits below, and each
    /// turn reported in `playerActivity`. Otherwise the world angles, unbounded.
    bool turnsWithinLimits = false;
    bool isVerticalAngleLimit = false;
    float verticalMinimumAngle = -180, verticalMaximumAngle = 180;  ///< degrees
    bool isHorizontalAngleLimit = false;
    float horizontalMinimumAngle = -180, horizontalMaximumAngle = 180;  ///< degrees
    bool horiszontalLocalRotate = true;                                 ///< otherwise the heading turns in world angles
    /// Degrees a second for a full input, turned at every physics step. 0: the input itself in degrees, every frame.
    float joystickSensitivity = 0;

private:
    void JoystickEvent(Vec3 _inputVector) override;
    bool stepsWithPhysics() const override { return joystickSensitivity > 0; }

    VQ_EXPOSE(Frax_Rotate, target, turnsWithinLimits, isVerticalAngleLimit, verticalMinimumAngle, verticalMaximumAngle,
              isHorizontalAngleLimit, horizontalMinimumAngle, horizontalMaximumAngle, horiszontalLocalRotate,
              joystickSensitivity)
};

}  // namespace vq::app::message_bus
