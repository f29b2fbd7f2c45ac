#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

using AudioSources = List<Ref<AudioSource>>;

/// Plays the clip on a free source of the pool, looking from `next` to the end and then from the start; when every
/// source plays, the one at `next` is taken over. `next` then points past the chosen source. Returns the chosen index,
/// or -1 for an empty pool or clip.
int playInPool(const AudioSources& pool, int& next, Shared<AudioClip> clip);
/// Stops every source of the pool and starts the round again from the first.
void stopPool(const AudioSources& pool, int& next);

}  // namespace vq::app::marker_kit
