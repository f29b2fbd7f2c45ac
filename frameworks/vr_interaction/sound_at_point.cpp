/*
 * Plays a clip from a temporary node that removes itself once the sound has ended.
 */
#include "frameworks/vr_interaction/sound_at_point.h"

namespace vq::app::vr_interaction {

namespace {

Routine removeWhenSilent(Ref<AudioSource> source) {
    while (source->isPlaying()) co_await nextFrame();
    source->node().destroy();
}

}  // namespace

void playClipAt(Shared<AudioClip> clip, Vec3 point) {
    if (!clip) return;
    const Ref<Node> speaker = Node::create("Sound at a point");
    speaker->setPosition(point);
    const Ref<AudioSource> source = speaker->add<AudioSource>();
    source->spatialBlend = 1;
    source->playClip(clip);
    // The routine runs on the new source itself, so destroying the caller does not stop the
    // clean-up.
    source->run(removeWhenSilent(source));
}

}  // namespace vq::app::vr_interaction
