/*
 * The source is polled each late update, so a clip without text hides the box even while it
 * sounds.
 */
#include "frameworks/marker_kit/sound/narration_caption.h"

namespace vq::app::marker_kit {

void NarrationCaption::lateUpdate() {
    const auto clip = Source->clip();
    const bool speaking = clip && !clip->text.empty() && Source->isPlaying();
    Box->setActive(speaking);
    if (speaking) Label->setText(clip->text);
}

}  // namespace vq::app::marker_kit
