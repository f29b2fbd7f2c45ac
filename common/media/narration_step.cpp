/*
 * Waits by asking the source once a frame whether it still plays.
 */
#include "common/media/narration_step.h"

namespace vq::app {

Routine playUntilSilent(Ref<AudioSource> source, Shared<AudioClip> clip) {
    co_await nextFrame();
    source->setClip(clip);
    source->play();
    while (source->isPlaying()) co_await nextFrame();
}

}  // namespace vq::app
