/*
 * Adds up a group's levels in decibels and multiplies the result by a fade of the whole mixer. The
 * fade is worked out from the clock when asked for, so nothing has to step it.
 */
#include "engine/media/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace vq {

constexpr float silentDecibels = -80;

float AudioMixer::level(const String& name) const { return levels_.valueOr(name, 0); }

void AudioMixer::setLevel(const String& name, float decibels) {
    levels_.set(name, std::clamp(decibels, silentDecibels, 0.0f));
}

float AudioMixer::gain(const String& group) const {
    float decibels = 0;
    // Adding decibels multiplies gains: -20 and -20 give -40, a gain of 0.01.
    for (const String& name : groups.valueOr(group)) decibels += level(name);
    return decibels <= silentDecibels ? 0 : fade() * std::pow(10.0f, decibels / 20);
}

void AudioMixer::fadeTo(float target, float seconds) {
    // Read before the fields change, so that a fade begun halfway through another starts at 0.5
    // without a jump.
    fadeFrom_ = fade();
    fadeTarget_ = target;
    fadeStart_ = Time::unscaledNow();
    fadeEnd_ = fadeStart_ + seconds;
}

float AudioMixer::fade() const {
    // Also catches fades of no length, which would divide by zero below.
    if (Time::unscaledNow() >= fadeEnd_) return fadeTarget_;
    return std::lerp(fadeFrom_, fadeTarget_, float((Time::unscaledNow() - fadeStart_) / (fadeEnd_ - fadeStart_)));
}

}  // namespace vq
