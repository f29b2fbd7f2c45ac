/*
 * Blinks an outline by tweening the alpha of one fixed yellow, and returns it to clear and
 * disabled afterwards.
 */
#include "common/ui/outline_blink.h"

namespace vq::app {

namespace {

constexpr Color blinkYellow = Color::bytes(236, 226, 22);

}  // namespace

Tween Extensions::DOBlink(Ref<Outline> outline, float duration) {
    outline->setEnabled(true);
    logInfo("DOBlink");
    outline->color = blinkYellow.withAlpha(0);
    const auto fade = [&](float from, float to) {
        const auto apply = [outline](float alpha) { outline->color = blinkYellow.withAlpha(alpha); };
        return tween::value(outline, from, to, duration, apply).ease(Ease::OutQuart);
    };
    // Each pass ends at the alpha it began with, 0, so the endless repeats join without a jump.
    return tween::sequence().append(fade(0, 1)).append(fade(1, 0)).loops(Tween::forever, Loop::Yoyo);
}

void Extensions::DOBlinkKill(Ref<Outline> outline) {
    outline->color = blinkYellow.withAlpha(0);
    outline->setEnabled(false);
}

}  // namespace vq::app
