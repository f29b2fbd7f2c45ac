/*
 * Moves a factor by unscaled frame time and hands it, clamped, to onUpdate(), where each kind
 * blends `from` and `to` onto its node. begin() rewinds and enables a tweener; update() then steps
 * it until a Once run disables itself.
 */
#include "engine/ui/legacy_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace vq {

// Keeps the factor, so a turn midway goes on from there.
void LegacyTweener::play(bool forward) {
    forward_ = forward;
    setEnabled(true);
}

void LegacyTweener::restart(float seconds) {
    duration = seconds;
    delay = factor_ = waited_ = 0;
    style = TweenerStyle::Once;
    play(true);
}

void LegacyTweener::resetToBeginning() {
    waited_ = 0;
    factor_ = forward_ ? 0 : 1;
    sample(factor_, false);
}

void LegacyTweener::sample(float factor, bool isFinished) { onUpdate(std::clamp(factor, 0.0f, 1.0f), isFinished); }

void LegacyTweener::update() {
    waited_ += Time::unscaledDelta();
    if (waited_ < delay) return;
    const float step = duration > 0 ? Time::unscaledDelta() / duration : 1;
    factor_ += forward_ ? step : -step;
    const bool atEnd = forward_ ? factor_ >= 1 : factor_ <= 0;
    // Keeps the overshoot: 1.1 becomes 0.1, and in reverse -0.1 becomes 0.9.
    if (atEnd && style == TweenerStyle::Loop) factor_ -= std::floor(factor_);
    if (atEnd && style == TweenerStyle::PingPong) forward_ = !forward_;
    factor_ = std::clamp(factor_, 0.0f, 1.0f);

    const bool finished = atEnd && style == TweenerStyle::Once;
    sample(factor_, finished);
    if (!finished) return;
    waited_ = 0;
    // Disabled before the listeners hear of it, so that one of them can start it again.
    setEnabled(false);
    onFinished.raise();
}

float AlphaTweener::value() {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    return group ? group->alpha() : 1;
}

// Adds the group that value() reads as 1 while it is missing.
void AlphaTweener::setValue(float alpha) {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    (group ? group : node().add<CanvasGroup>())->setAlpha(alpha);
}

float FillTweener::value() {
    const Ref<Image> image = node().get<Image>();
    return image ? image->fillAmount() : 0;
}

void FillTweener::setValue(float amount) {
    if (const Ref<Image> image = node().get<Image>()) image->setFillAmount(amount);
}

}  // namespace vq
