#pragma once

#include "engine/scene/asset.h"

namespace vq {

/// Named levels of -80 (silent) to 0 dB, and the groups of sources that they turn down.
class AudioMixer : public Asset {
public:
    /// For each group, the levels that its sound passes through.
    Map<String, List<String>> groups;

    /// Decibels; 0 until it is set.
    float level(const String& name) const;
    void setLevel(const String& name, float decibels);
    /// Moves the whole mixer to silence, or back, in so many unscaled seconds.
    void fadeOut(float seconds) { fadeTo(0, seconds); }
    void fadeIn(float seconds) { fadeTo(1, seconds); }

    /// 0 to 1: what a group's sources are multiplied by now.
    float gain(const String& group) const;

private:
    void fadeTo(float target, float seconds);
    float fade() const;

    Map<String, float> levels_;
    float fadeFrom_ = 1, fadeTarget_ = 1;
    double fadeStart_ = 0, fadeEnd_ = 0;

    VQ_EXPOSE(AudioMixer, groups)
};

}  // namespace vq
