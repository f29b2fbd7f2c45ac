#pragma once

#include "engine/core/value.h"
#include "engine/motion/ease.h"
#include "engine/scene/asset.h"

namespace vq {

/// Keys and events over time, for an `Animator`, a `ClipPlayer` or a `Director`. It names its targets, so one clip can
/// serve many nodes. Usually written in place; docs/engine/motion.md has the forms.
class AnimationClip : public Asset {
public:
    float length = -1;  ///< seconds; not given: up to the last time written, or 1 if no time is
    bool loop = false;
    Ease ease = Ease::Linear;  ///< from each key to the next
    Value keys;                ///< path: values spread evenly, or {time: value}
    Value events;              ///< time: calls
    Value active;              ///< node: the times at which it is shown and hidden, in turn
    Value sounds;              ///< time: an audio clip's name

    /// Seconds.
    float duration() const;

    VQ_EXPOSE(AnimationClip, length, loop, ease, keys, events, active, sounds)
};

using Timeline = AnimationClip;

}  // namespace vq
