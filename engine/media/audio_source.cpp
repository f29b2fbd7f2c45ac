/*
 * Plays a clip and its one-shots as voices listed in `playing_`. Each start goes through `begin`,
 * and `updateVoices` then hands volume, pitch, looping and filter to the voices every frame.
 * Stopping marks a voice as ended. The speaker shares the voices, so their changing fields are
 * read and written under `Speaker::mutex`.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <set>

#include "engine/media/audio_listener.h"
#include "engine/media/audio_output.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

/// Those that have ever played. Never destroyed, as sources may outlive other statics.
std::set<const AudioSource*>& usedSources = *new std::set<const AudioSource*>;

}  // namespace

AudioSource::~AudioSource() { usedSources.erase(this); }

void AudioSource::onEnable() {
    if (playOnWake) play();
}

void AudioSource::setClip(Shared<AudioClip> clip) {
    if (clip == clip_) return;
    stopClip();
    clip_ = clip;
}

void AudioSource::playDelayed(float seconds) {
    // Read before `stopClip`, which sets it to zero and ends the paused voice.
    float from = startTime_;
    {
        const std::lock_guard lock(Speaker::mutex());
        if (const Voice* voice = clipVoice(); voice && voice->paused) from = float(voice->position);
    }
    stopClip();
    // A negative position is time still to wait: a delay of 2 s starts at -2. A voice paused at
    // -1.5 thus waits out its remaining 1.5 s.
    begin({.clip = clip_, .voice = {}}, seconds > 0 ? -seconds : from);
}

void AudioSource::playClip(Shared<AudioClip> clip) {
    stopClip();
    clip_ = clip;
    play();
}

void AudioSource::playOneShot(Shared<AudioClip> clip, float scale) {
    begin({.clip = clip, .voice = {}, .scale = scale, .isOneShot = true}, 0);
}

void AudioSource::begin(Playing playing, double position) {
    if (!playing.clip || !isLive()) return;
    // Silent at first, since the speaker may reach the voice before `updateVoices` has worked out
    // its gains.
    playing.voice = AudioOutput::play(*playing.clip, {.position = position, .gains = {0, 0}});
    playing_.push_back(playing);
    usedSources.insert(this);
    updateVoices();
}

void AudioSource::stopClip() {
    startTime_ = 0;
    const std::lock_guard lock(Speaker::mutex());
    // The entry stays in `playing_` until `updateVoices` clears it out.
    if (Voice* voice = clipVoice()) voice->ended = true;
}

void AudioSource::stop() {
    startTime_ = 0;
    for (const Playing& playing : playing_) AudioOutput::stop(*playing.voice);
    playing_.clear();
}

void AudioSource::setPaused(bool paused) {
    const std::lock_guard lock(Speaker::mutex());
    for (const Playing& playing : playing_) playing.voice->paused = paused;
}

Voice* AudioSource::clipVoice() const {
    // At most one voice fits, as `playDelayed` ends the old one before it begins another.
    for (const Playing& playing : playing_)
        if (!playing.isOneShot && !playing.voice->ended) return playing.voice.get();
    return nullptr;
}

bool AudioSource::isPlaying() const {
    const std::lock_guard lock(Speaker::mutex());
    return std::ranges::any_of(playing_, [](const Playing& playing) { return playing.voice->isSounding(); });
}

float AudioSource::time() const {
    const std::lock_guard lock(Speaker::mutex());
    const Voice* voice = clipVoice();
    // A voice still waiting out its delay has a negative position, and reads as 0.
    return voice ? float(std::max(voice->position, 0.0)) : startTime_;
}

void AudioSource::setTime(float seconds) {
    // Done before locking, as `length` may have to read a file while others wait for the mutex.
    seconds = seconds > 0 && clip_ ? std::min(seconds, clip_->length()) : 0;
    const std::lock_guard lock(Speaker::mutex());
    if (Voice* voice = clipVoice())
        voice->position = seconds;
    else
        startTime_ = seconds;
}

std::array<float, 2> AudioSource::gains() {
    float gain = mute ? 0 : std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume;
    if (mixer) gain *= mixer->gain(group);
    const Ref<Node> ears = spatialBlend > 0 ? AudioListener::ears() : Ref<Node>();
    if (!ears) return {gain, gain};

    const Vec3 offset = node().position() - ears->position();
    // The lower bound avoids dividing by zero when the source sits at the ears.
    const float distance = std::max(offset.length(), 1e-3f), blend = std::min(spatialBlend, 1.0f);
    const float toTheRight = blend * 0.7f * dot(offset, ears->right()) / distance;
    gain *= std::lerp(1.0f, std::min(fullVolumeRange / distance, 1.0f), blend);
    // The nearer side is never raised above `gain`. Fully spatial, with range 1, a source 2 to the
    // right has `toTheRight` 0.7 and its gain halved: left gets 0.5 * 0.3 = 0.15, right 0.5.
    return {gain * std::min(1 - toTheRight, 1.0f), gain * std::min(1 + toTheRight, 1.0f)};
}

void AudioSource::updateVoices() {
    if (playing_.empty()) return;
    // Worked out before the lock, which then covers only the voices.
    const auto [left, right] = gains();
    const Ref<AudioHighPassFilter> filter = node().get<AudioHighPassFilter>();
    const std::lock_guard lock(Speaker::mutex());
    std::erase_if(playing_, [](const Playing& playing) { return playing.voice->ended; });
    for (const Playing& playing : playing_) {
        playing.voice->gains = {left * playing.scale, right * playing.scale};
        // Zero and negative pitches both become 0, so no voice is asked to run backwards.
        playing.voice->pitch = pitch > 0 ? pitch : 0;
        playing.voice->loop = loop && !playing.isOneShot;
        playing.voice->highPass = filter && filter->enabled() ? std::max(filter->cutoffFrequency, 0.0f) : 0;
    }
}

std::vector<std::shared_ptr<Voice>> AudioSource::voices() {
    // Drops ended voices first and gives the rest their present gains.
    updateVoices();
    AudioOutput::Voices voices;
    for (const Playing& playing : playing_) voices.push_back(playing.voice);
    return voices;
}

List<float> AudioSource::outputSamples(int count, int channel) {
    return AudioOutput::samples(voices(), count, channel);
}

List<float> AudioSource::spectrum(int bands, SpectrumWindow window) {
    return AudioOutput::spectrum(voices(), bands, window);
}

List<Shared<AudioClip>> AudioSource::sounding() {
    List<Shared<AudioClip>> clips;
    const std::lock_guard lock(Speaker::mutex());
    for (const AudioSource* source : usedSources)
        for (const Playing& playing : source->playing_)
            if (playing.voice->isSounding()) clips.add(playing.clip);
    return clips;
}

}  // namespace vq
