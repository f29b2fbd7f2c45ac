/*
 * While the glow is on, each update writes a blend of two colours to the graphic; stopping puts
 * back the colour that `wake` read.
 */
#include "frameworks/state_lesson/ui_glow.h"

#include "frameworks/state_lesson/object_touch.h"

namespace vq::app::state_lesson {

void UiGlow::wake() { originColor = graphic()->color; }

void UiGlow::update() {
    if (isGlowEffect) pulse();
}

void UiGlow::pulse() { graphic()->color = lerp(dimColor, peakColor, glowPulse()); }

void UiGlow::StopGlow() {
    isGlowEffect = false;
    // Empty until `wake` has run; a stop before that leaves the colour alone.
    if (originColor) graphic()->color = *originColor;
}

void ImgPoint::RunGlow() {
    UiGlow::RunGlow();
    logInfo("RunGlow : {0}", graphic()->color);
}

void ImgPoint::pulse() {
    if (logsEveryPulse) logInfo("RunGlow : {0}", graphic()->color);
    UiGlow::pulse();
}

}  // namespace vq::app::state_lesson
