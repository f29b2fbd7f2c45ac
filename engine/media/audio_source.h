#pragma once

#include <array>

#include "engine/media/audio_clip.h"
#include "engine/media/audio_mixer.h"
#include "engine/scene/component.h"

namespace vq {

struct Voice;

/// Plays one clip, and any number of one-shots over it. It ignores the time scale. Disabling it stops it, and a
/// disabled one plays nothing.
/// Thins out what sounds below `cutoffFrequency` in the audio sources of its node, while it is enabled.
class AudioHighPassFilter : public Component {
public:
    float cutoffFrequency = 5000;  ///< hertz

    VQ_EXPOSE(AudioHighPassFilter, cutoffFrequency)
};

class AudioSource : public Component {
public:
    ~AudioSource() override;

    float volume = 1;  ///< 0 to 1
    float pitch = 1;   ///< speed and pitch together
    bool loop = false;
    bool mute = false;
    bool playOnWake = false;    ///< plays whenever it is enabled
    float spatialBlend = 0;     ///< 0: the same everywhere; 1: heard from its node
    float fullVolumeRange = 1;  ///< distance beyond which a spatial source grows fainter
    Shared<AudioMixer> mixer;
    String group;  ///< of the mixer

    Shared<AudioClip> clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void setClip(Shared<AudioClip> clip);

    /// From the start, or from a time set while it was stopped; after `pause`, from where it was.
    void play() { playDelayed(0); }
    /// It counts as playing meanwhile.
    void playDelayed(float seconds);
    /// Sets the clip and plays it from the start.
    void playClip(Shared<AudioClip> clip);
    /// Over whatever is playing, at `scale` times the volume. An empty clip plays nothing.
    void playOneShot(Shared<AudioClip> clip, float scale = 1);
    /// These three act on one-shots too.
    void stop();
    void pause() { setPaused(true); }
    void unpause() { setPaused(false); }

    /// True from `play` or `playOneShot` to the end, but not while paused.
    bool isPlaying() const;
    /// Seconds into the clip; 0 once it has ended or been stopped.
    float time() const;
    void setTime(float seconds);

    /// The last `count` samples that it gave.
    List<float> outputSamples(int count, int channel = 0);
    /// `bands` (a power of two) magnitudes from 0 Hz to half of `Sound::rate`.
    List<float> spectrum(int bands, SpectrumWindow window = SpectrumWindow::Hamming);
    /// Left and right, with volume, muting, mixer, place and the listener's volume.
    std::array<float, 2> gains();

    /// The clips that sound anywhere now, for tests.
    static List<Shared<AudioClip>> sounding();

protected:
    void onEnable() override;
    void onDisable() override { stop(); }
    void lateUpdate() override { updateVoices(); }

private:
    struct Playing {
        Shared<AudioClip> clip;
        std::shared_ptr<Voice> voice;
        float scale = 1;
        bool isOneShot = false;
    };

    void begin(Playing playing, double position);
    void stopClip();
    void setPaused(bool paused);
    void updateVoices();
    std::vector<std::shared_ptr<Voice>> voices();
    /// Null unless the clip is playing or paused. Needs `Speaker::mutex`.
    Voice* clipVoice() const;

    Shared<AudioClip> clip_;
    std::vector<Playing> playing_;
    float startTime_ = 0;

    VQ_EXPOSE(AudioSource, clip, setClip, volume, pitch, loop, mute, playOnWake, spatialBlend, fullVolumeRange, mixer,
              group, play, playClip, stop, pause, unpause)
};

}  // namespace vq
