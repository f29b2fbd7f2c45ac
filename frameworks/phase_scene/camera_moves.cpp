/*
 * Poses a message box at the camera rig on request, and turns the camera towards a target while a
 * timeline plays.
 */
#include "frameworks/phase_scene/camera_moves.h"

namespace vq::app::phase_scene {

void PelzoSceneScience28_CameraMove::SetTransform() {
    node().setPosition(CameraParent->position());
    node().setLocalEuler({Camera->localEuler().x, CameraParent->localEuler().y, 0});
}

void PelzoSceneScience05_CameraMove::update() {
    gyrocamera->setEnabled(!playable->isPlaying());
    if (!playable->isPlaying()) return;

    Node& camera = Camera::main()->node();
    Node& rig = *camera.parent();
    // At 50 frames a second this is 0.04, so the view turns 4% of the remaining way per frame,
    // while the position jumps to the target at once.
    const float share = 2 * Time::delta();
    const float pitch = lerp(camera.rotation(), target->rotation(), share).eulerAngles().x;
    const float yaw = lerp(rig.rotation(), target->rotation(), share).eulerAngles().y;
    rig.setPosition(target->position());
    // The rig takes the yaw and the camera below it the pitch, so no roll comes through.
    rig.setLocalEuler({0, yaw, 0});
    camera.setLocalEuler({pitch, 0, 0});
}

}  // namespace vq::app::phase_scene
