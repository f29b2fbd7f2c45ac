#pragma once

#include "frameworks/message_bus/joystick.h"
#include "lessons/m21/m211001051/content.h"

namespace vq::app::m211001051 {

/// Pulses some interface images three times each time it is switched on, to draw the eye to them.
class Frax_ImgBlinking : public Component {
public:
    List<Ref<Image>> blinkingIMG;
    bool _isTutorial = false;
    Vec2 sizeDeltaValue = Vec2(2250, 2250);
    Vec2 originalValue = Vec2(1500, 1500);

private:
    void onEnable() override;
    Routine coBlink();
    void resizeAll(Vec2 to);

    VQ_EXPOSE(Frax_ImgBlinking, blinkingIMG, _isTutorial, sizeDeltaValue, originalValue)
};

/// A blinking hand over a scene object, inviting the pupil to choose it: it stands where the object is seen.
class Frax_ClickInducing : public Component {
public:
    Ref<Node> target;
    Ref<Node> handImage;      ///< on an interface canvas
    List<Ref<Node>> hand;     ///< the two pictures, shown in turn
    float changeTime = 0.5f;  ///< real seconds of each picture
    Ref<Camera> mainCamera;
    bool isEnable = false;

private:
    void wake() override { mainCamera = Camera::main(); }
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    Routine alternate();

    RoutineHandle coSecondsClick;

    VQ_EXPOSE(Frax_ClickInducing, target, handImage, hand, changeTime)
};

/// An on-screen stick that turns the view: sideways turns it about the vertical, up and down tilts it.
class Frax_JoysticEvent : public message_bus::Frax_Joystic {
public:
    Ref<Node> target;  ///< the main camera when the scene names none
    float speed = 3;   ///< degrees a second at full input

protected:
    void JoystickEvent(Vec3 _inputVector) override;

    VQ_EXPOSE(Frax_JoysticEvent, target, speed)
};

}  // namespace vq::app::m211001051
