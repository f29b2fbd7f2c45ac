#pragma once

#include "engine/media/audio_clip.h"
#include "engine/media/speaker.h"

namespace vq {

/// Joins the speaker to the engine's clips and frames.
struct AudioOutput {
    using Voices = std::vector<std::shared_ptr<Voice>>;

    /// Opens the sound card on the first call, unless the clock is virtual. False if nothing can be heard.
    static bool isAudible();
    /// Starts `voice` on the clip.
    static std::shared_ptr<Voice> play(const AudioClip& clip, Voice voice);
    static void stop(Voice& voice);

    static List<float> samples(const Voices& voices, int count, int channel);
    static List<float> spectrum(const Voices& voices, int bands, SpectrumWindow window);
};

}  // namespace vq
