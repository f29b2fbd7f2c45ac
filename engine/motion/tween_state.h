#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/vector.h"
#include "engine/motion/tween.h"

namespace vq {

/// What a tween changes.
class TweenAction {
public:
    virtual ~TweenAction() = default;
    /// Reads the start value, and returns the length of the way.
    virtual float begin(bool relative) = 0;
    /// `share` is 0 at the start and 1 at the end. Overshoot and incremental loops go beyond.
    virtual void apply(float share) = 0;
    /// Of a change of a node's local scale, once begun: the scale it began at and the one it runs to.
    virtual std::optional<std::array<Vec3, 2>> scaleSpan() const { return {}; }
};

/// What `tween::kill(target)` and its like compare, and whether it still exists.
struct TweenTarget {
    const void* identity = nullptr;
    std::function<bool()> exists;
};

struct TweenState {
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    TweenTarget target;
    std::unique_ptr<TweenAction> action;  // none for a timer or a sequence
    std::vector<Part> parts;              // by start
    float lastPartStart = 0;

    int id = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool relative = false, speedBased = false, kept = false;
    Callback<> onStart, onUpdate, onLoop, onKill;
    std::vector<Callback<>> onComplete;  // in the order given

    double elapsed = 0;  // delay included
    int loopsDone = 0;
    int jumps = 0;  // counts restarts, rewinds and kills, by which a callback ends the update that called it
    bool begun = false, entered = false, paused = false, completed = false, killed = false, nested = false;
};

/// Starts a tween.
Tween startTween(TweenTarget target, float seconds, std::unique_ptr<TweenAction> action);
/// The living tweens, oldest first.
std::vector<std::shared_ptr<TweenState>> activeTweens();
void updateTweens(float seconds);

}  // namespace vq
