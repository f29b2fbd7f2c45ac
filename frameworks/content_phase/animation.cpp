#include "frameworks/content_phase/animation.h"

namespace vq::app::content_phase {

void Frax_ValueRunEvent::begin(float start, float end, float time) {
    startValue = start;
    endValue = end;
    duration() = time;
    begin();
}

Routine Frax_ValueRunEvent::Co_Run(float start, float end, float time) {
    float elapsed = 0;
    const float difference = end - start;
    while (true) {
        // A run of no length is at its end at once.
        setValue(time > 0 ? start + difference * std::min(elapsed / time, 1.0f) : end);
        const float now = value();
        const bool done = end < start ? now <= end : end > start ? now >= end : true;
        if (done) {
            setValue(end);
            endedEvent();
            co_return;
        }
        co_await endOfFrame();
        elapsed += Time::delta();
    }
}

void Frax_AnimationObject::wake() {
    Frax_ContentObject::wake();
    if (animator) return;
    animator = node().getInChildren<Animator>();
    if (!animator) logInfo("{0}: no animator on the object or below it", node().path());
}

void Frax_AnimationObject::onEnable() {
    Frax_ContentObject::onEnable();
    if (playOnAwake && animator) animator->setTrigger(playOnAwakeTrigger);
}

void Frax_AnimationRandomTimePlay::Func_RanomdPlay() {
    if (!animator) animator = node().get<Animator>();
    if (!animator) return;
    animator->playAt(stateName, Random::range(0.0f, 1.0f), layer);
    if (animationRandomSpeed.randomSpeed)
        animator->speed = Random::range(animationRandomSpeed.minimumSpeed, animationRandomSpeed.maximumSpeed);
}

}  // namespace vq::app::content_phase
