#include "engine/media/audio_clip.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/media/narration.h"
#include "engine/media/shared_library.h"
#include "engine/media/speaker.h"

namespace vq {

Shared<AudioClip> AudioClip::fromSamples(const List<float>& samples, int channels) {
    Sound sound{.channels = std::clamp(channels, 1, 2)};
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
    if (!isMeasured_) length_ = std::min(seconds, 3600.0f);
}

std::function<Sound()> AudioClip::recipe() const {
    const float seconds = length();
    if (seconds <= 0) return [] { return Sound(); };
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

std::shared_ptr<LazySound> AudioClip::sound() const {
    std::shared_ptr<LazySound> sound = ownSamples_ ? ownSamples_ : inUse_.lock();
    if (!sound) inUse_ = sound = std::make_shared<LazySound>(recipe());
    return sound;
}

int AudioClip::channels() const { return sound()->get().channels; }

List<float> AudioClip::samples() const {
    const std::shared_ptr<LazySound> held = sound();
    List<float> result;
    for (const int16_t sample : held->get().samples) result.add(float(sample) / 32768);
    return result;
}

std::string AudioClip::encodeWav() const { return sound()->get().encodeWav(); }

}  // namespace vq
