/*
 * Blinks a renderer, an image or, in OutlineBlink, an alpha value, through timed routines that
 * update starts. isRunning keeps update from starting a second cycle over a running one, and
 * whether it is cleared at the end decides if the blink can repeat.
 */
#include "frameworks/stage_menu/blink_effect.h"

namespace vq::app::stage_menu {

void BlinkEffect::wake() {
    blinkRenderer = node().get<Renderer>();
    if (blinkRenderer) originalColor = blinkRenderer->material()->color();
    image = node().get<Image>();
    if (image) imageColor = image->color;
}

void BlinkEffect::onEnable() {
    // A cycle that was cut short never reaches spend, so the flag has to be cleared here.
    isRunning = false;
    count = 0;
    if (pinkHighlight) blinkStart = false;
}

void BlinkEffect::update() {
    if (isRunning || !(blinkStart || blinkContiuous || blinkTwiceWhenShown)) return;
    // A maxCycles of 0 or less sets no limit.
    if (maxCycles > 0 && count >= maxCycles) return;
    if (blinkRenderer) run(BlinkColor());
    if (image) run(BlinkImageColor());
}

Routine BlinkEffect::BlinkColor() {
    isRunning = true;
    const Color pink(1, 0.5f, 0.5f, 0.8f);
    for (int i = 0; i < blinks; ++i) {
        const Color first = pinkFromClear ? pink.withAlpha(0) : pink, second = pinkFromClear ? pink : pink.withAlpha(0);
        blinkRenderer->material()->setColor(pinkHighlight ? first : originalColor.withAlpha(rendererAlpha));
        co_await seconds(step);
        // A pink highlight ends on its second colour; StopBlink brings originalColor back.
        blinkRenderer->material()->setColor(pinkHighlight ? second : originalColor);
        co_await seconds(step);
    }
    spend();
}

Routine BlinkEffect::BlinkImageColor() {
    isRunning = true;
    for (int i = 0; i < blinks; ++i) {
        image->color = pinkHighlight ? image->color.withAlpha(image->color.a - 0.5f) : imageColor.withAlpha(imageAlpha);
        co_await seconds(step);
        image->color = imageColor;
        co_await seconds(step);
    }
    spend();
}

// A cycle shown once per enabling stays spent until the next.
void BlinkEffect::spend() {
    ++count;
    // With several blinks and neither blinkContiuous nor blinkStart set, the flag stays up, and
    // update starts nothing more until onEnable or StopBlink clears it.
    if (blinks == 1 || blinkContiuous || blinkStart) isRunning = false;
}

void BlinkEffect::StopBlink() {
    isRunning = false;
    stopAllRoutines();
    if (blinkRenderer) blinkRenderer->material()->setColor(originalColor);
    if (image) image->color = imageColor;
}

void BlinkEffect::BlinkReset() {
    if (image) image->color = imageColor;
}

void OutlineBlink::wake() { alpha(0); }

void OutlineBlink::update() {
    if (!isRunning && (blinkContiuous || blinkTwiceWhenShown)) run(flash());
}

Routine OutlineBlink::flash() {
    isRunning = true;
    for (int i = 0; i < 2; ++i) {
        alpha(1);
        co_await seconds(0.5f);
        alpha(0);
        co_await seconds(0.5f);
    }
    if (blinkContiuous) isRunning = false;
}

void OutlineBlink::StopBlink() {
    stopAllRoutines();
    // The requests are cleared as well, or update would start the flash again on the next frame.
    isRunning = blinkContiuous = blinkTwiceWhenShown = false;
    alpha(0);
}

}  // namespace vq::app::stage_menu
