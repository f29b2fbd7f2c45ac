#pragma once

#include "engine/engine.h"

namespace vq::app {

/// One frame later, plays the clip on the source and waits until the source falls silent, whatever silenced it. A
/// later clip on the same source replaces this one; this step then waits for that one.
Routine playUntilSilent(Ref<AudioSource> source, Shared<AudioClip> clip);

}  // namespace vq::app
