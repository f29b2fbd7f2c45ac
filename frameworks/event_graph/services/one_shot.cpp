/*
 * Plays a clip at a point in space through a temporary node, which is destroyed after the clip's
 * length, so callers have nothing to clean up.
 */
#include "frameworks/event_graph/services/one_shot.h"

namespace vq::app::event_graph {

void playOnceAt(Shared<AudioClip> clip, Vec3 position) {
    if (!clip) return;
    const Ref<Node> speaker = Node::create("OneShot");
    speaker->setPosition(position);
    const Ref<AudioSource> source = speaker->add<AudioSource>();
    source->spatialBlend = 1;
    source->playClip(clip);
    speaker->destroyAfter(clip->length());
}

}  // namespace vq::app::event_graph
