#pragma once

#include "engine/media/audio_clip.h"
#include "engine/scene/component.h"

namespace vq {

/// The ears for sources with a `spatialBlend`. A scene needs none: the main camera then listens.
class AudioListener : public Component {
public:
    static inline float volume = 1;  ///< of everything that is heard

    /// The last `count` samples of all that sounds.
    static List<float> outputSamples(int count, int channel = 0);
    /// `bands` (a power of two) magnitudes from 0 Hz to half of `Sound::rate`.
    static List<float> spectrum(int bands, SpectrumWindow window = SpectrumWindow::Hamming);
    /// The listener enabled last, else the main camera; may be none.
    static Ref<Node> ears();

private:
    void onEnable() override;
    void onDisable() override;

    VQ_EXPOSE(AudioListener)
};

/// The device's voice.
struct Speech {
    /// Says a Korean text, cutting off the one before.
    static void say(const String& text);
    static bool isSpeaking();
};

}  // namespace vq
