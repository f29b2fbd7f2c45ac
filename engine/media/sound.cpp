/*
 * Turns sound files into interleaved 16-bit samples, writes samples back out as WAV, and computes
 * the spectrum of a block of samples. Decoding pulls packets from a `MediaInput` through a
 * `Decoder` and a `Resampler`, which appends to the sound being built. The spectrum path shares
 * plans between calls: a block is weighted by its window, transformed in the plan's buffers, then
 * reduced to magnitudes.
 */
#include "engine/media/sound.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/media/media_input.h"

namespace vq {
namespace {

// The stream belongs to `input`, so the reference must not outlive it.
const AVStream& soundOf(const MediaInput& input) {
    const AVStream* stream = input.stream(AVMEDIA_TYPE_AUDIO);
    if (!stream) throw MediaError("The file holds no sound");
    return *stream;
}

}  // namespace

double Sound::measure(const MediaSource& file) {
    const MediaInput input(file);
    return input.length(soundOf(input));
}

Sound Sound::decode(const MediaSource& file) {
    MediaInput input(file);
    const AVStream& stream = soundOf(input);
    // Mono stays mono; any other layout, such as six channels, comes out as two.
    Sound sound{.channels = stream.codecpar->ch_layout.nb_channels == 1 ? 1 : 2};
    Decoder decoder(stream);
    Resampler resampler(sound.channels);
    // The loop makes one last pass with a null packet, which tells the decoder to hand over the
    // frames it still holds. Without it the end of the sound would be lost.
    for (bool more = true; more;) {
        const Owned<AVPacket> packet = input.read();
        more = packet != nullptr;
        if (more && packet->stream_index != stream.index) continue;
        decoder.send(packet.get());
        while (const Owned<AVFrame> frame = decoder.receive()) resampler.append(*frame, sound.samples);
        // Checked after each packet, so an overlong file stops early instead of filling memory: an
        // hour in stereo is already about 635 MB.
        if (sound.length() > 3600) throw MediaError("The sound is longer than an hour");
    }
    return sound;
}

std::string Sound::encodeWav() const {
    const auto number = [](size_t value, int size) {
        std::string bytes;
        // Lowest byte first, as WAV wants: 44100 is 0xAC44 and becomes 44 AC.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    const size_t dataSize = samples.size() * 2, frameSize = size_t(channels) * 2;
    std::string file = "RIFF" + number(36 + dataSize, 4) + "WAVEfmt " + number(16, 4) + number(1, 2) +
                       number(channels, 2) + number(rate, 4) + number(rate * frameSize, 4) + number(frameSize, 2) +
                       number(16, 2) + "data" + number(dataSize, 4);
    return file.append(reinterpret_cast<const char*>(samples.data()), dataSize);
}

namespace {

/// A transform of one size with its window and buffers. Planning a transform costs more than running it, and a
/// spectrum is asked for at every frame.
struct SpectrumPlan {
    Owned<AVTXContext> context;
    av_tx_fn transform = nullptr;
    std::vector<double> weights[2];  ///< by window, made when first asked for
    std::vector<AVComplexFloat> input, output;
};

SpectrumPlan& planOf(int size) {
    // One set per thread, so the buffers need no lock. Map entries do not move, so a returned
    // reference survives later sizes being added.
    thread_local std::map<int, SpectrumPlan> plans;
    SpectrumPlan& plan = plans[size];
    if (!plan.context) {
        AVTXContext* context = nullptr;
        const float scale = 1;
        checked(ff().av_tx_init(&context, &plan.transform, AV_TX_FLOAT_FFT, 0, size, &scale, AV_TX_UNALIGNED));
        plan.context.reset(context);
        plan.input.resize(size);
        plan.output.resize(size);
    }
    return plan;
}

const std::vector<double>& weightsOf(SpectrumPlan& plan, int size, SpectrumWindow window) {
    std::vector<double>& weights = plan.weights[window == SpectrumWindow::Hamming ? 0 : 1];
    if (weights.empty()) {
        weights.resize(size);
        for (int i = 0; i < size; ++i) {
            // Dividing by `size`, not `size - 1`, makes the window periodic: for size 4 the
            // Hamming weights are 0.08, 0.54, 1, 0.54.
            const double angle = 2 * std::numbers::pi * i / size;
            weights[i] = window == SpectrumWindow::Hamming
                             ? 0.54 - 0.46 * std::cos(angle)
                             : 0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) -
                                   0.01168 * std::cos(3 * angle);
        }
    }
    return weights;
}

}  // namespace

std::vector<float> spectrumOf(const std::vector<float>& samples, SpectrumWindow window) {
    const int size = int(samples.size());
    SpectrumPlan& plan = planOf(size);
    const std::vector<double>& weights = weightsOf(plan, size, window);
    std::vector<AVComplexFloat>& input = plan.input;
    const std::vector<AVComplexFloat>& output = plan.output;
    for (int i = 0; i < size; ++i) input[i] = {.re = float(samples[i] * weights[i]), .im = 0};
    plan.transform(plan.context.get(), plan.output.data(), input.data(), sizeof(AVComplexFloat));

    std::vector<float> bands(size / 2);
    // Real input gives a mirrored upper half, so the lower half is enough. At size 512 bands lie
    // 86.1 Hz apart, and 2000 Hz peaks at band 23.
    for (size_t i = 0; i < bands.size(); ++i) bands[i] = std::hypot(output[i].re, output[i].im) * 2 / float(size);
    return bands;
}

}  // namespace vq
