/*
 * Detects a tap on a collider and waits out half a video for a lesson.
 */
#include "frameworks/cabbage_white/observation.h"

namespace vq::app::cabbage_white {

bool isModelTapped() {
    return Input::mouseDown() && Physics::raycast(Camera::main()->touchRay(Input::mousePosition()));
}

Task<> watchFirstHalf(Ref<phase_scene::PelzoScene> scene, Ref<VideoPlayer> player) {
    player->prepare();  // its length is 0 until then
    while (!player->isPrepared() && player->error().empty()) co_await scene->WaitForUpdate();
    co_await scene->WaitForSeconds(static_cast<float>(player->length()) / 2);
}

}  // namespace vq::app::cabbage_white
