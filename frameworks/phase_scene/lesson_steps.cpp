/*
 * Small helpers that phases use to drive timelines, films and the camera. The end handlers are
 * bound to the phase as their owner and test whether it is current when the event comes, not when
 * they are registered.
 */
#include "frameworks/phase_scene/lesson_steps.h"

namespace vq::app::phase_scene {

void placeCameraWithoutAr(Vec3 position, Vec3 euler) {
    if (PelzoBase::EnableAR) return;
    Camera::main()->node().setPosition(position);
    Camera::main()->node().setEuler(euler);
}

float lengthOf(Ref<Director> director) { return static_cast<float>(director->duration()); }

void playFrom(Ref<Director> director, double seconds) {
    director->setTime(seconds);
    director->play();
}

void holdAtStart(Ref<Director> director) {
    // Playing, pausing and then evaluating applies the pose of time 0 while the timeline stays
    // paused rather than stopped.
    playFrom(director, 0);
    director->pause();
    director->evaluate();
}

void onEndWhileCurrent(Ref<Director> director, Ref<Phase> phase, Callback<> action) {
    // Adds a handler on each call, so register once per phase, not at every activation.
    director->ended += Callback<>(Owner(&*phase), [phase, action] {
        if (phase->isCurrent()) action();
    });
}

void onEndWhileCurrent(Ref<VideoPlayer> player, Ref<Phase> phase, Callback<> action) {
    player->ended += Callback<Ref<VideoPlayer>>(Owner(&*phase), [phase, action] {
        if (phase->isCurrent()) action();
    });
}

void TimelineSlider::lateUpdate() {
    if (director->isDone()) return;
    const Ref<Slider> slider = node().get<Slider>();
    // Five seconds into a timeline of 20 put a slider with maximum 1 at 0.25.
    slider->setValueSilently(slider->maxValue() * static_cast<float>(director->time()) / lengthOf(director));
}

}  // namespace vq::app::phase_scene
