/*
 * Turns a clip's description into samples on demand, and keeps those of the clips heard last.
 * `sound` compares the inputs with those that the kept samples were made from, drops them if they
 * differ, and wraps what `recipe` returns in a new `LazySound`. `length` and `recipe` choose the
 * kind of sound in the same order, so a change to one needs the same change in the other. Clips
 * with samples of their own bypass all this.
 */
#include "engine/media/audio_clip.h"

#include <algorithm>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/media/narration.h"
#include "engine/media/shared_library.h"
#include "engine/media/speaker.h"

namespace vq {

/// Clips whose samples are kept, the one heard last first. A stand-in's music takes 50 to 70 ms to make, and a lesson
/// whose button plays it again would wait for that at each press. A clip may be let go on any thread.
struct HeardLately {
    static std::mutex& mutex() {
        static std::mutex guard;
        return guard;
    }

    // Plain pointers that own nothing: the destructor of `AudioClip` takes each clip out before
    // its memory goes.
    static std::vector<const AudioClip*>& clips() {
        static std::vector<const AudioClip*> kept;
        return kept;
    }

    // Needs `kept_` to be set. Samples not made yet are estimated from the length, as one channel:
    // 2 s count as 2 * `Sound::rate` * 2 bytes.
    static size_t bytesOf(const AudioClip& clip) {
        if (const Sound* made = clip.kept_->peek()) return made->samples.size() * sizeof(int16_t);
        return size_t(std::max(clip.keptRecipe_.seconds, 0.0f) * Sound::rate) * sizeof(int16_t);
    }

    static void forget(const AudioClip& clip) {
        const std::lock_guard lock(mutex());
        std::erase(clips(), &clip);
    }

    /// Puts it first, and lets go of the samples of those heard longest ago that do not fit.
    static void heard(const AudioClip& clip) {
        const std::lock_guard lock(mutex());
        std::vector<const AudioClip*>& kept = clips();
        std::erase(kept, &clip);
        kept.insert(kept.begin(), &clip);
        size_t bytes = 0;
        for (size_t index = 0; index < kept.size(); ++index) {
            bytes += bytesOf(*kept[index]);
            // The clip just heard stays even if it is too big by itself. With 10, 5 and 4 MiB the
            // sums are 10, 15 and 19, so the third goes, and all behind it.
            if (bytes <= AudioClip::keptBytes || index == 0) continue;
            // Only the clip's own share is let go. Whoever still holds the sound keeps its
            // samples.
            for (size_t later = index; later < kept.size(); ++later) kept[later]->kept_.reset();
            kept.resize(index);
            break;
        }
    }

    static size_t bytes() {
        const std::lock_guard lock(mutex());
        size_t total = 0;
        for (const AudioClip* clip : clips()) total += bytesOf(*clip);
        return total;
    }
};

AudioClip::~AudioClip() { HeardLately::forget(*this); }

size_t AudioClip::bytesKept() { return HeardLately::bytes(); }

Shared<AudioClip> AudioClip::fromSamples(const List<float>& samples, int channels) {
    Sound sound{.channels = std::clamp(channels, 1, 2)};
    // Clamped first, as a value beyond 1 would not fit 16 bits. The fraction is cut off: 0.5
    // becomes 16383.
    for (const float sample : samples) sound.samples.push_back(int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767));
    const Shared<AudioClip> clip = make<AudioClip>();
    clip->ownSamples_ = std::make_shared<LazySound>(std::move(sound));
    return clip;
}

Shared<AudioClip> AudioClip::fromBytes(std::string bytes) {
    const Shared<AudioClip> clip = make<AudioClip>();
    clip->bytes_ = std::make_shared<const std::string>(std::move(bytes));
    return clip;
}

MediaSource AudioClip::source() const {
    if (bytes_) return {.bytes = bytes_};
    if (hasFile()) return {.bytes = std::make_shared<const std::string>(vq::fromBytes(file()))};
    return {};
}

float AudioClip::length() const {
    if (ownSamples_) return float(ownSamples_->get().length());
    if (!isMeasured_) {
        if (const MediaSource bytes = source(); bytes.bytes) {
            // Set before the attempt, so that a broken file is logged once and has length 0 from
            // then on.
            isMeasured_ = true;
            length_ = 0;
            try {
                length_ = float(Sound::measure(bytes));
            } catch (const MediaError& failure) {
                logError("The sound \"{}\" cannot be read: {}", name(), String(failure.what()));
            }
        }
    }
    if (isMeasured_ || length_ > 0) return length_;
    if (!text.empty()) return narrationLength(text);
    if (music != Music::None) return lengthOf(music);
    return tone > 0 ? 1 : lengthOf(effect);
}

void AudioClip::setLength(float seconds) {
    // Zero or less brings back the natural length. Once a file has been measured, its own length
    // stands.
    if (!isMeasured_) length_ = std::min(seconds, 3600.0f);
}

std::function<Sound()> AudioClip::recipe() const {
    // Must come first: `length` also settles `isMeasured_`, which the choice below relies on.
    const float seconds = length();
    if (seconds <= 0) return [] { return Sound(); };
    // The functions capture copies, not the clip, so they can run after it has changed or gone.
    if (isMeasured_) return [bytes = source()] { return Sound::decode(bytes); };
    if (!text.empty()) return [text = std::string(text), seconds] { return speak(text, seconds); };
    if (music != Music::None) return [music = music, seconds] { return synthesise(music, seconds); };
    if (tone > 0 && (!harmonics.empty() || !chord.empty() || loudness != 1 || decay != 0)) {
        ToneShape shape{.harmonics = {harmonics.begin(), harmonics.end()},
                        .chord = {chord.begin(), chord.end()},
                        .loudness = loudness,
                        .decay = decay};
        return [tone = tone, seconds, shape] { return synthesiseTone(tone, seconds, shape); };
    }
    if (tone > 0) return [tone = tone, seconds] { return synthesiseTone(tone, seconds); };
    return [effect = effect, seconds] { return synthesise(effect, seconds); };
}

AudioClip::Recipe AudioClip::recipeNow() const {
    // The bytes are compared by address, which is enough as they never change after `fromBytes`.
    return {text, effect, music, tone, harmonics, chord, loudness, decay, length(), bytes_.get(), hasFile()};
}

std::shared_ptr<LazySound> AudioClip::sound() const {
    if (ownSamples_) return ownSamples_;
    Recipe recipe = recipeNow();
    if (kept_ && keptRecipe_ != recipe) {
        // Both go, or a sound still held elsewhere would be found again through `inUse_` with the
        // old samples.
        kept_.reset();
        inUse_.reset();
        HeardLately::forget(*this);
    }
    // A clip whose samples were let go while it plays gets the same sound back, not a second copy.
    std::shared_ptr<LazySound> sound = kept_ ? kept_ : inUse_.lock();
    if (!sound) inUse_ = sound = std::make_shared<LazySound>(this->recipe());
    kept_ = sound;
    keptRecipe_ = std::move(recipe);
    HeardLately::heard(*this);
    return sound;
}

int AudioClip::channels() const { return sound()->get().channels; }

List<float> AudioClip::samples() const {
    // Held by name, as the samples must outlive the whole loop.
    const std::shared_ptr<LazySound> held = sound();
    List<float> result;
    for (const int16_t sample : held->get().samples) result.add(float(sample) / 32768);
    return result;
}

std::string AudioClip::encodeWav() const { return sound()->get().encodeWav(); }

}  // namespace vq
