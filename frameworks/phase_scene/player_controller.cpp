/*
 * Each physics step turns the wind node to the joystick's angle, eases the boat's rotation toward
 * it and moves the boat along its own forward direction. The trigger callbacks hold the boat where
 * it met an "Island".
 */
#include "frameworks/phase_scene/player_controller.h"

namespace vq::app::phase_scene {

void PlayerController::onEnable() {
    runningTime = 0;
    node().setLocalPosition({0, 0.2578f, 0});
    node().setLocalRotation(Quat::identity);
}

void PlayerController::physicsStep() {
    const float step = Time::delta();
    runningTime += step;
    Wind->setLocalEuler({0, joystick->angle(), 0});
    const Quat vane(0, 0, Wind->localRotation().y, _WindPol_transform->localRotation().w);
    _WindPol_transform->setLocalRotation(vane.normalized());

    // The step is the blend factor: at 0.02 s the boat makes 2% of the remaining turn, so it slows
    // as it nears the wind.
    const Vec3 heading = lerp(node().localRotation(), Wind->localRotation(), step).eulerAngles();
    node().setLocalEuler(heading.withX(5 * std::sin(runningTime)));
    node().translate(node().forward() * MoveSpeed * step, Space::World);
}

void PlayerController::onTriggerEnter(Ref<Collider> other) {
    if (other->node().tag() != "Island") return;
    Pos = node().localPosition();
    popup->show();
}

void PlayerController::onTriggerStay(Ref<Collider> other) {
    // physicsStep keeps pushing the boat forward, so it is put back for as long as the contact
    // lasts.
    if (other->node().tag() == "Island") node().setLocalPosition(Pos);
}

void PlayerController::onTriggerExit(Ref<Collider> other) {
    if (other->node().tag() == "Target") popup->show();
}

}  // namespace vq::app::phase_scene
