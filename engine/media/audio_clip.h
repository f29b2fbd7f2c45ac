#pragma once

#include <functional>
#include <memory>

#include "engine/media/synth.h"
#include "engine/scene/asset.h"

namespace vq {

class LazySound;

/// A sound: its file if there is one, else the first of `text`, `music`, `tone` and `effect` that is given, else a
/// click. Its samples are made only while somebody hears or reads them.
class AudioClip : public Asset {
public:
    String text;  ///< narration, spoken in Korean
    SoundEffect effect = SoundEffect::None;
    Music music = Music::None;
    float tone = 0;  ///< hertz
    /// How a tone sounds; see `ToneShape`. Left alone, it is a plain sine wave.
    List<float> harmonics, chord;
    float loudness = 1;
    float decay = 0;

    /// A clip of these samples (-1 to 1, channels interleaved, at `Sound::rate`).
    static Shared<AudioClip> fromSamples(const List<float>& samples, int channels = 1);
    /// A clip of a sound file's bytes. If they are broken it logs an error when first used, and has no length.
    static Shared<AudioClip> fromBytes(std::string bytes);

    /// Seconds. Decodes and synthesises nothing.
    float length() const;
    /// Sets a stand-in's length: speech is fitted to it, other sounds repeat.
    void setLength(float seconds);

    int channels() const;
    /// -1 to 1, channels interleaved, at `Sound::rate`.
    List<float> samples() const;
    /// The bytes of a 16-bit PCM WAV file.
    std::string encodeWav() const;

    /// For the engine. The samples stay in memory while the result is held.
    std::shared_ptr<LazySound> sound() const;

    const char* acceptedExtensions() const override { return ".ogg .mp3 .wav .m4a .flac"; }

private:
    MediaSource source() const;
    std::function<Sound()> recipe() const;

    mutable float length_ = 0;         ///< 0: the natural one
    mutable bool isMeasured_ = false;  ///< `length_` is that of a file
    std::shared_ptr<const std::string> bytes_;
    std::shared_ptr<LazySound> ownSamples_;
    mutable std::weak_ptr<LazySound> inUse_;

    VQ_EXPOSE(AudioClip, text, effect, music, tone, harmonics, chord, loudness, decay, length, setLength)
};

}  // namespace vq
