#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/media/media_source.h"

namespace vq {

/// Samples in memory, channels interleaved.
struct Sound {
    static constexpr int rate = 44100;

    int channels = 1;  ///< 1 or 2
    std::vector<int16_t> samples{};

    int64_t frames() const { return int64_t(samples.size()) / channels; }
    double length() const { return double(frames()) / rate; }

    /// Reads a sound file's length in seconds from its header. Throws `MediaError`.
    static double measure(const MediaSource& file);
    /// Throws `MediaError`.
    static Sound decode(const MediaSource& file);
    /// A 16-bit PCM WAV file.
    std::string encodeWav() const;
};

enum class SpectrumWindow { Hamming, BlackmanHarris };

/// Magnitudes of `samples.size() / 2` equal bands from 0 Hz to half the rate. The size must be a power of two.
std::vector<float> spectrumOf(const std::vector<float>& samples, SpectrumWindow window);

}  // namespace vq
