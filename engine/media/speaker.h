#pragma once

#include <array>
#include <functional>
#include <future>
#include <mutex>
#include <span>
#include <utility>

#include "engine/media/sound.h"

namespace vq {

/// Samples that are made on another thread, and not before somebody wants to hear them.
class LazySound {
public:
    /// `make` must not touch the scene. If it throws, the sound is empty and `error` says why.
    explicit LazySound(std::function<Sound()> make) : make_(std::move(make)) {}
    explicit LazySound(Sound sound) : sound_(std::move(sound)), ready_(true) {}

    void startMaking();
    /// Waits for the samples. Changing them needs `Speaker::mutex`.
    Sound& get();
    /// Null until they are made. For any thread.
    const Sound* peek() const { return ready_ ? &sound_ : nullptr; }
    /// Gives the reason for a failure, once.
    std::string takeError() { return ready_ ? std::exchange(error_, {}) : ""; }

private:
    std::function<Sound()> make_;
    Sound sound_;
    std::string error_;
    std::atomic<bool> ready_ = false;
    std::future<void> making_;
};

/// One sound being played. Its fields are guarded by `Speaker::mutex`.
struct Voice {
    std::shared_ptr<LazySound> sound{};
    double length = 0;    ///< seconds
    double position = 0;  ///< seconds; below zero while it is delayed
    float pitch = 1;
    std::array<float, 2> gains{1, 1};  ///< left, right
    bool loop = false;
    bool paused = false;
    bool ended = false;
    float highPass = 0;  ///< cutoff in hertz of a filter that thins out what lies below it; 0 lets all through
    std::array<float, 2> highPassIn{}, highPassOut{};  ///< the filter's last input and output, by channel

    bool isSounding() const { return !paused && !ended; }
    void advance(double seconds);
    /// What it plays, before gain, `offset` seconds from now.
    float sample(const Sound& samples, double offset, int channel) const;
    /// `sample` through the high-pass filter, whose last input and output on that channel it is given and updates.
    float filtered(float sample, float& lastIn, float& lastOut) const;
};

/// The sound card. While it is open its thread mixes and advances the voices; otherwise the frame advances them.
struct Speaker {
    /// False if there is no sound card.
    static bool open();
    static void close();
    static bool isOpen();

    static std::mutex& mutex();
    /// Plays it until it has ended.
    static void add(std::shared_ptr<Voice> voice);
    /// Call once a frame.
    static void advance(double seconds);
    static std::vector<std::shared_ptr<Voice>> voices();

    /// Fills `stereo` with the next samples of all voices, and advances them.
    static void mix(std::span<float> stereo);
    /// The last `count` samples that these voices gave on one channel.
    static std::vector<float> recent(const std::vector<std::shared_ptr<Voice>>& voices, int count, int channel);
};

}  // namespace vq
