/*
 * Runs the hints that draw the eye: the hand plays the trigger of its mode, while the blink, the
 * growth and the sprite cycle advance with time.
 */
#include "frameworks/marker_kit/buttons/attention.h"

namespace vq::app::marker_kit {

void C_HandMotionGuide::Play() {
    const String& trigger = Mode == C_HandMotionMode::FourDirection ? FourDirectionTrigger
                            : Mode == C_HandMotionMode::Horizontal  ? HorizontalTrigger
                                                                    : VerticalTrigger;
    if (!trigger.empty()) Animator->setTrigger(trigger);
}

void C_HandMotionGuide::OnClick() {
    if (node().childCount() > 0) hide(node().child(0)->children());
    node().hide();
}

void TweenActive_O::ClearTo(bool active) {
    is_active = active;
    delta_time = 0;
    Target->setActive(active);
}

void TweenActive_O::update() {
    if (IsStopped) return;
    delta_time += Time::delta();
    if (Duration <= delta_time) ClearTo(!is_active);
}

void ImageScaleAnim::update() {
    const Vec3 goal = Vec3::one * scaleValue;
    if (node().localScale() == goal) return;
    const Vec3 scale = lerp(node().localScale(), goal, scaleSpeed);
    // Easing alone would only approach the goal. From 0 towards 1 at 0.27, the thirteenth frame
    // reaches 0.983 and snaps to 1.
    node().setLocalScale(scale.x >= scaleValue - 0.02f ? goal : scale);
}

Routine W_SwapGuideImg_2017Tresk::swapImages() {
    while (!SwapImages.empty()) {
        // The wait comes first, so three sprites appear in the order 1, 2, 0.
        co_await seconds(1.5f);
        swapIndex = (swapIndex + 1) % SwapImages.size();
        ImageToSwap->setSprite(SwapImages[swapIndex]);
    }
}

}  // namespace vq::app::marker_kit
