#pragma once

#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::cabbage_white {

/// Whether the pointer went down on any collider in this frame.
bool isModelTapped();

/// Waits half the video's length; like every wait of the scene, it ends with the phase.
Task<> watchFirstHalf(Ref<phase_scene::PelzoScene> scene, Ref<VideoPlayer> player);

}  // namespace vq::app::cabbage_white
