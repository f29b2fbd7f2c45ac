#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Fills the image of its node from `from` to `to`. Gaze buttons of the legacy toolkit are known by it.
class TweenFillForTexture : public FillTweener {
public:
    /// Runs the toolkit's own fill tweener on `go`, from the present fill. Without a duration it ends at once.
    static Ref<FillTweener> Begin(Node& go, float duration, float fill);

private:
    VQ_EXPOSE(TweenFillForTexture)
};

}  // namespace vq::app
