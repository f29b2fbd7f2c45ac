/*
 * Mixes the playing voices into stereo floats for SDL, and keeps their time when no device is
 * open. With a device, SDL's audio thread calls `mix`, which reads, filters and advances each
 * sounding voice; without one, the frame's `Speaker::advance` moves them on. Ended voices leave
 * the list in `Speaker::advance` either way. `LazySound` makes samples on a thread of its own, and
 * `mix` passes over a voice until they are there.
 */
#include "engine/media/speaker.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vq {
namespace {

struct Output {
    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    SDL_AudioDeviceID device = 0;

    // Runs before the members are destroyed, so the callback has stopped by the time the mutex and
    // the voices go.
    ~Output() { Speaker::close(); }
};

Output& output() {
    static Output instance;
    return instance;
}

}  // namespace

void LazySound::startMaking() {
    if (ready_ || making_.valid()) return;
    // The task uses `this`. A future from `std::async` waits in its destructor, and `making_` is
    // the last member, so it is destroyed first and the others outlive the task.
    making_ = std::async(std::launch::async, [this] {
        try {
            sound_ = make_();
        } catch (const std::exception& failure) {
            error_ = failure.what();
        }
        // Set last: whoever sees it true may read the sound and the error without a lock.
        ready_ = true;
    });
}

Sound& LazySound::get() {
    startMaking();
    // A sound built from finished samples has no future to wait for.
    if (!ready_) making_.wait();
    return sound_;
}

void Voice::advance(double seconds) {
    if (paused || ended) return;
    // A delay runs in plain seconds; only the sound itself is sped up by `pitch`.
    position += position < 0 ? seconds : seconds * pitch;
    if (position < length) return;
    // A loop of length 0 ends, as `fmod` by 0 would make its position NaN.
    if (loop && length > 0)
        position = std::fmod(position, length);
    else
        ended = true;
}

float Voice::sample(const Sound& samples, double offset, int channel) const {
    double seconds = position + offset * pitch;
    if (loop && seconds >= length) seconds = std::fmod(seconds, length);
    const double at = seconds * Sound::rate;
    // Written as a negation so that NaN, too, gives silence.
    if (!(at >= 0 && at < double(samples.frames()))) return 0;
    const auto before = int64_t(at), after = std::min(before + 1, samples.frames() - 1);
    const int lane = std::min(channel, samples.channels - 1);
    const float from = samples.samples[before * samples.channels + lane];
    const float to = samples.samples[after * samples.channels + lane];
    return (from + (to - from) * float(at - double(before))) / 32768;
}

float Voice::filtered(float sample, float& lastIn, float& lastOut) const {
    if (highPass <= 0) return sample;
    // One pole: what changes faster than the cutoff passes, what changes slower dies away.
    const float rc = 1 / (2 * std::numbers::pi_v<float> * highPass);
    const float dt = 1.0f / float(Sound::rate);
    // A steady input adds nothing, so the output shrinks by this factor with each sample. It needs
    // the old `lastIn`, which is replaced afterwards.
    lastOut = rc / (rc + dt) * (lastOut + sample - lastIn);
    lastIn = sample;
    return lastOut;
}

bool Speaker::open() {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec format{};
    format.freq = Sound::rate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    format.callback = [](void*, Uint8* bytes, int size) {
        // SDL counts bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
        mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    output().device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (isOpen()) SDL_PauseAudioDevice(output().device, 0);
    return isOpen();
}

void Speaker::close() {
    // SDL waits here for a running callback, which may itself be waiting for `mutex()`, so never
    // call this with that lock held.
    if (isOpen()) SDL_CloseAudioDevice(std::exchange(output().device, 0));
}

bool Speaker::isOpen() { return output().device != 0; }

std::mutex& Speaker::mutex() { return output().mutex; }

void Speaker::add(std::shared_ptr<Voice> voice) {
    if (isOpen()) voice->sound->startMaking();
    const std::lock_guard lock(mutex());
    output().voices.push_back(std::move(voice));
}

void Speaker::advance(double seconds) {
    const auto before = voices();  // so that samples are freed outside the lock
    // A sound card that was unplugged calls for no more samples, but lessons still wait for their sounds to end.
    if (isOpen() && SDL_GetAudioDeviceStatus(output().device) == SDL_AUDIO_STOPPED) close();
    const std::lock_guard lock(mutex());
    // With a device open `mix` has already moved them; doing it here too would run time twice.
    if (!isOpen())
        for (const auto& voice : before) voice->advance(seconds);
    std::erase_if(output().voices, [](const auto& voice) { return voice->ended; });
}

std::vector<std::shared_ptr<Voice>> Speaker::voices() { return output().voices; }

void Speaker::mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const std::lock_guard lock(mutex());
    for (const auto& voice : output().voices) {
        const Sound* samples = voice->sound->peek();
        if (!samples || voice->paused || voice->ended) continue;
        for (size_t i = 0; i < stereo.size(); ++i) {
            const float sample = voice->sample(*samples, double(i / 2) / Sound::rate, int(i % 2));
            stereo[i] +=
                voice->gains[i % 2] * voice->filtered(sample, voice->highPassIn[i % 2], voice->highPassOut[i % 2]);
        }
        // Once for the whole block, since the loop above counts its offsets from one fixed
        // position.
        voice->advance(double(stereo.size() / 2) / Sound::rate);
    }
    // `clamp` lets NaN through, hence the test before it.
    for (float& sample : stereo) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
}

std::vector<float> Speaker::recent(const std::vector<std::shared_ptr<Voice>>& voices, int count, int channel) {
    std::vector<float> sum(size_t(std::max(count, 0)));
    for (const auto& voice : voices) {
        // May wait long for the samples, so it comes before the lock, which would hold up the
        // audio thread.
        const Sound& samples = voice->sound->get();
        const std::lock_guard lock(mutex());
        if (voice->paused || voice->ended) continue;
        float lastIn = 0, lastOut = 0;  // the filter as if it started with the window
        for (int i = 0; i < count; ++i) {
            // Offsets run from `-count` to -1 frames, so the window ends just before the present
            // position.
            const float sample = voice->sample(samples, double(i - count) / Sound::rate, channel != 0);
            sum[i] += voice->gains[channel != 0] * voice->filtered(sample, lastIn, lastOut);
        }
    }
    return sum;
}

}  // namespace vq
