/*
 * Passes the breathing outline's mode, colour and width on to the base outline: the setters only
 * mark a change for the next update, while the breathing routine writes the width itself.
 */
#include "frameworks/content_phase/outline.h"

namespace vq::app::content_phase {

void BreathingOutline::onEnable() {
    Outline::onEnable();
    // Without this, enabling the object again could leave two routines changing the width.
    coBreathEffect.stop();
    coBreathEffect = run(Co_BreathEffect());
}

void BreathingOutline::update() {
    if (!std::exchange(needsUpdate, false)) return;
    color = outlineColor;
    throughWalls = outlineMode != Mode::OutlineVisible;
    width = outlineMode == Mode::SilhouetteOnly ? 0 : outlineWidth;
}

float BreathingOutline::wash() const {
    return outlineMode == Mode::OutlineAndSilhouette || outlineMode == Mode::SilhouetteOnly ? 0.5f : 0;
}

Routine BreathingOutline::Co_BreathEffect() {
    float w = breathMinimumValue;
    bool growing = true;
    while (true) {
        co_await endOfFrame();
        if (!breathEffect) continue;
        w += (growing ? 1 : -1) * breathEffectSpeed * Time::delta();
        outlineWidth = w;
        if (outlineMode != Mode::SilhouetteOnly) width = w;
        // The direction turns at either bound: from 2 to 6 at speed 4 takes about a second each
        // way.
        if ((growing && w >= breathMaximumValue) || (!growing && w <= breathMinimumValue)) growing = !growing;
    }
}

}  // namespace vq::app::content_phase
