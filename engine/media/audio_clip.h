#pragma once

#include <functional>
#include <memory>

#include "engine/media/synth.h"
#include "engine/scene/asset.h"

namespace vq {

class LazySound;

/// A sound: its file if there is one, else the first of `text`, `music`, `tone` and `effect` that is given, else a
/// click. Its samples are made when somebody first hears or reads them, and kept while they are heard and, after
/// that, while the sounds heard last have room.
class AudioClip : public Asset {
public:
    ~AudioClip() override;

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

    /// For the engine. The samples stay in memory while the result is held, and a while after.
    std::shared_ptr<LazySound> sound() const;
    /// Samples of clips that nobody hears at present, kept for their next play, as the most that they may take.
    static constexpr size_t keptBytes = 16 << 20;
    /// What those take now.
    static size_t bytesKept();

    const char* acceptedExtensions() const override { return ".ogg .mp3 .wav .m4a .flac"; }

private:
    MediaSource source() const;
    std::function<Sound()> recipe() const;

    mutable float length_ = 0;         ///< 0: the natural one
    mutable bool isMeasured_ = false;  ///< `length_` is that of a file
    std::shared_ptr<const std::string> bytes_;
    /// What the samples are made from; those kept are let go when it changes.
    struct Recipe {
        String text;
        SoundEffect effect;
        Music music;
        float tone;
        List<float> harmonics, chord;
        float loudness, decay, seconds;
        const void* bytes;
        bool hasFile;
        bool operator==(const Recipe&) const = default;
    };
    Recipe recipeNow() const;
    friend struct HeardLately;

    std::shared_ptr<LazySound> ownSamples_;
    mutable std::weak_ptr<LazySound> inUse_;
    mutable std::shared_ptr<LazySound> kept_;  ///< the samples last made, while the clips heard lately have room
    mutable Recipe keptRecipe_{};

    VQ_EXPOSE(AudioClip, text, effect, music, tone, harmonics, chord, loudness, decay, length, setLength)
};

}  // namespace vq
