#pragma once

#include "engine/engine.h"

namespace vq::app::stage_menu {

/// Draws the eye to its object: dims the renderer's material and the image on the same object and back, in steps,
/// while a switch says so. A cycle is one blink or two.
class BlinkEffect : public Component {
public:
    int blinks = 2;                    ///< in a cycle: 1 or 2
    bool blinkStart = false;           ///< cycles follow one another while on
    bool blinkContiuous = false;       ///< the same, for two-blink cycles
    bool blinkTwiceWhenShown = false;  ///< one cycle after each enabling, unless another switch is on
    float rendererAlpha = 0.1f;        ///< of the dimmed material
    float imageAlpha = 0.5f;           ///< of the dimmed image
    float step = 0.5f;                 ///< scaled seconds dimmed, then as many bright
    /// The renderer flashes pink and ends clear, the image dims by half; enabling clears `blinkStart`.
    bool pinkHighlight = false;
    int maxCycles = 0;  ///< cycles after each enabling, counting the renderer's and the image's apart; 0: no bound
    bool pinkFromClear = false;  ///< with `pinkHighlight`, the renderer turns clear first and then pink

    bool isRunning = false;
    int count = 0;  ///< cycles ended since the last enabling

    /// Ends a cycle at once and puts the colours back. A switch still on starts a new cycle in the next frame.
    void StopBlink();
    /// The image's colour as it was when the component woke; the cycle, if any, goes on.
    void BlinkReset();

protected:
    void onEnable() override;

private:
    void wake() override;
    void update() override;
    Routine BlinkColor();
    Routine BlinkImageColor();
    void spend();

    Ref<Renderer> blinkRenderer;
    Color originalColor;
    Ref<Image> image;
    Color imageColor;

    VQ_EXPOSE(BlinkEffect, blinks, blinkStart, blinkContiuous, blinkTwiceWhenShown, rendererAlpha, imageAlpha, step,
              pinkHighlight, maxCycles, pinkFromClear, isRunning, count, StopBlink, BlinkReset)
};

/// A pink blink of two cycles after each enabling, once its switch `blinkTwiceWhenShown` is turned on again.
class BlinkEffect1 : public BlinkEffect {
public:
    BlinkEffect1() {
        blinks = 1;
        pinkHighlight = true;
        pinkFromClear = true;
        maxCycles = 2;
    }

private:
    void onEnable() override {
        BlinkEffect::onEnable();
        blinkTwiceWhenShown = false;
    }

    VQ_EXPOSE(BlinkEffect1)
};

/// Flashes a UI outline on and off, two flashes a cycle, while a switch says so; hidden otherwise.
class OutlineBlink : public Component {
public:
    bool blinkContiuous = false;       ///< cycles follow one another while on
    bool blinkTwiceWhenShown = false;  ///< one cycle after each enabling
    bool isRunning = false;
    Ref<UiOutline> outline;

    /// Hides the outline and turns both switches off.
    void StopBlink();

private:
    void wake() override;
    void onEnable() override { isRunning = false; }
    void update() override;
    Routine flash();
    void alpha(float value) { outline->color = outline->color.withAlpha(value); }

    VQ_EXPOSE(OutlineBlink, blinkContiuous, blinkTwiceWhenShown, isRunning, outline, StopBlink)
};

}  // namespace vq::app::stage_menu
