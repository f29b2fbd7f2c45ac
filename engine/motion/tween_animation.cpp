/*
 * Builds a tween from the component's fields when it is first needed and keeps it after
 * completion, so that it can be played again. Whatever needs the tween goes through `current`,
 * which makes a new one once the old is gone.
 */
#include "engine/motion/tween_animation.h"

#include "engine/motion/tweens.h"

namespace vq {

Tween TweenAnimation::create() {
    switch (kind) {
        case Kind::Move: return tween::move(node(), to, duration);
        case Kind::MoveLocal: return tween::moveLocal(node(), to, duration);
        case Kind::Rotate: return tween::rotate(node(), to, duration, Turn::Beyond360);
        case Kind::RotateLocal: return tween::rotateLocal(node(), to, duration, Turn::Beyond360);
        case Kind::Scale: return tween::scale(node(), to, duration);
        case Kind::Color: return tween::color(node(), toColor, duration);
        case Kind::Fade: return tween::fade(node(), to.x, duration);
        case Kind::Fill: return tween::fill(node(), to.x, duration);
        case Kind::Path: return tween::pathLocal(node(), points, duration, PathShape::Smooth);
    }
    return {};
}

Tween TweenAnimation::current() {
    if (tween_) return tween_;
    tween_ = create().delay(delay).ease(ease).loops(loops, loop).relative(relative).keep().pause();
    return tween_.onLoop({this, [this] { onLoop(); }}).onComplete({this, [this] { onComplete(); }});
}

void TweenAnimation::start() {
    // A tween that exists by now was already played or paused by someone, and that choice stands.
    if (playOnStart && !tween_) play();
}

void TweenAnimation::play() { current().play(); }

void TweenAnimation::rewind() {
    // The order matters: a killed tween ignores a rewind, so the start value must be written
    // first. The new tween then reads the fields afresh.
    tween_.rewind();
    tween_.kill();
    current();
}

void TweenAnimation::restart() {
    rewind();
    play();
}

void TweenAnimation::playNext() {
    for (const Ref<TweenAnimation>& other : node().getAll<TweenAnimation>()) {
        if (!other->tween_.isPlaying() && !other->tween_.isComplete()) return other->play();
    }
}

}  // namespace vq
