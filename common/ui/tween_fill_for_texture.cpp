/*
 * Starts a fill tween at the node's present value; a duration of zero or less samples the end here
 * and disables the tweener.
 */
#include "common/ui/tween_fill_for_texture.h"

namespace vq::app {

Ref<FillTweener> TweenFillForTexture::Begin(Node& go, float duration, float fill) {
    const Ref<FillTweener> tweener = begin<FillTweener>(go, duration);
    tweener->from = tweener->value();
    tweener->to = fill;
    if (duration <= 0) {
        tweener->sample(1, true);
        tweener->setEnabled(false);
    }
    return tweener;
}

}  // namespace vq::app
