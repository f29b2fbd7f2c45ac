/*
 * Moves the alpha linearly between two values over time, with current_ as the clock that Play()
 * rewinds and update() advances.
 */
#include "shell/catalogue/tween_canvas_alpha.h"

namespace vq::app::FimbLib {

void TweenCanvasAlpha::Play() {
    current_ = 0;
    setEnabled(true);
    Invalidate();
}

void TweenCanvasAlpha::PlayForward() {
    isReverse = false;
    Play();
}

void TweenCanvasAlpha::PlayReverse() {
    isReverse = true;
    Play();
}

void TweenCanvasAlpha::Invalidate() {
    const float first = isReverse ? to : from, last = isReverse ? from : to;
    // With from 0, to 1 and duration 2, current_ 0.5 gives 0.25, or 0.75 in reverse.
    Target()->setAlpha(first + (last - first) * current_ / duration);
}

void TweenCanvasAlpha::update() {
    current_ += ignoreTimeScale ? Time::unscaledDelta() : Time::delta();
    if (current_ >= duration) {
        // Once stops exactly at the duration, so the last Invalidate() applies the end value
        // without overshoot.
        current_ = playStyle == TweenStyle::Once ? duration : 0;
        if (playStyle == TweenStyle::PingPong) isReverse = !isReverse;
        if (playStyle == TweenStyle::Once) {
            setEnabled(false);
            onFinished();
        }
    }
    Invalidate();
}

}  // namespace vq::app::FimbLib
