#pragma once

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace vq {

/// A tween of its own node, set in scene text: `TweenAnimation: {kind: scale, to: 1.2, loops: -1, loop: yoyo}`.
/// A node may have several.
class TweenAnimation : public Component {
public:
    enum class Kind { Move, MoveLocal, Rotate, RotateLocal, Scale, Color, Fade, Fill, Path };

    Kind kind = Kind::MoveLocal;
    Vec3 to;            ///< a fade and a fill take its x
    Color toColor;      ///< for a colour
    List<Vec3> points;  ///< for a path, in the parent's space
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< -1: for ever
    Loop loop = Loop::Restart;
    bool relative = false;
    bool playOnStart = true;
    Event<> onLoop, onComplete;

    void play();
    void pause() { current().pause(); }
    /// Back to the start value, paused. A changed duration or end value counts from here on.
    void rewind();
    void restart();
    /// Plays the first of the node's tween animations that is neither playing nor complete.
    void playNext();

    VQ_EXPOSE(TweenAnimation, kind, to, toColor, points, duration, delay, ease, loops, loop, relative, playOnStart,
              onLoop, onComplete, play, pause, rewind, restart, playNext)

private:
    void start() override;
    void onDestroy() override { tween_.kill(); }
    Tween create();
    Tween current();

    Tween tween_;
};

}  // namespace vq
