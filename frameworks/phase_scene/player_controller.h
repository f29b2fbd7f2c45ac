#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// A sailing boat that turns slowly into the wind, which the joystick sets. An "Island" holds it.
class PlayerController : public Component, public TriggerHandler {
public:
    Ref<Joystick> joystick;
    float MoveSpeed = 0;  ///< units a second
    Ref<Node> popup;      ///< shown on landing, and on leaving the "Target" area
    Ref<Node> Wind;
    Ref<Node> _WindPol_transform;  ///< the vane

private:
    void onEnable() override;
    void physicsStep() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerStay(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    float runningTime = 0;
    Vec3 Pos;  // where it landed

    VQ_EXPOSE(PlayerController, joystick, MoveSpeed, popup, Wind, _WindPol_transform)
};

}  // namespace vq::app::phase_scene
