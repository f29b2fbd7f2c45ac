#pragma once

#include "engine/engine.h"

namespace vq::app::event_graph {

/// Plays a clip, if there is one, from an object of its own, so that hiding its cause does not cut it.
void playOnceAt(Shared<AudioClip> clip, Vec3 position);

}  // namespace vq::app::event_graph
