#pragma once

#include "engine/engine.h"

namespace vq::app::vr_interaction {

/// Plays the clip once from a world point, whatever becomes of the caller. An empty clip plays nothing.
void playClipAt(Shared<AudioClip> clip, Vec3 point);

}  // namespace vq::app::vr_interaction
