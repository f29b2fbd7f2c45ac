/*
 * Computes effects, music and test tones as 16-bit samples, with no recordings. An effect or tune
 * is looked up as notes, which a `Tape` of its natural length adds up as floats; `filling` then
 * repeats or cuts the tape to the length asked for. The tape is a ring, so what a note rings past
 * the end is heard at the start, which is what makes music and ambient effects loop.
 * `synthesiseTone` does without the tape and computes each sample from its time.
 */
#include "engine/media/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace vq {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

enum class Timbre {
    Pluck,  ///< struck, and dying away
    Pad,    ///< swelling and fading
    Burst,  ///< noise below the pitch, dying away
    Gust,   ///< noise below the pitch, swelling and fading
};
using enum Timbre;

/// Notes of one timbre, one after another. Pitches are MIDI numbers (69 is 440 Hz).
struct Phrase {
    Timbre timbre;
    std::vector<float> pitches;
    float ring;       ///< seconds that a note sounds
    // At 0 all notes start together, as a chord.
    float pace = 0;   ///< seconds from note to note
    // Spread evenly over the ring; below zero the note falls.
    float glide = 0;  ///< semitones that a note moves

    // The last note's start plus its ring: `Select` lasts 0.07 * 1 + 0.2 = 0.27 s. Needs at least
    // one pitch, as `size() - 1` would wrap round.
    float length() const { return pace * float(pitches.size() - 1) + ring; }
};

// The values stand in the order of the fields: timbre, pitches, ring, pace, glide. A pace shorter
// than the ring makes notes overlap, a longer one leaves silence between them.
Phrase phraseOf(SoundEffect effect) {
    using enum SoundEffect;
    switch (effect) {
        // `None` shares the click, so it is not silent.
        case None:
        case Click: return {Pluck, {84}, 0.1f};
        case Select: return {Pluck, {79, 86}, 0.2f, 0.07f};
        // One note that climbs 19 semitones, from 67 to 86, within its 0.14 s.
        case Pop: return {Pluck, {67}, 0.14f, 0, 19};
        case Open: return {Pluck, {72, 76, 79}, 0.25f, 0.06f};
        case Close: return {Pluck, {79, 76, 72}, 0.25f, 0.06f};
        case Correct: return {Pluck, {76, 79, 84}, 0.7f, 0.14f};
        case Wrong: return {Pluck, {58, 54}, 0.45f, 0.2f, -1};
        case Complete: return {Pluck, {72, 76, 79, 84, 88}, 0.9f, 0.12f};
        case Fanfare: return {Pluck, {67, 72, 76, 79, 76, 79, 84}, 1.1f, 0.16f};
        case Chime: return {Pluck, {81, 88}, 0.9f, 0.1f};
        case Coin: return {Pluck, {83, 88}, 0.35f, 0.08f};
        case Magic: return {Pluck, {84, 86, 88, 91, 93, 96, 98, 100}, 0.6f, 0.06f};
        case Drop: return {Pluck, {69}, 0.25f, 0, -19};
        case Hit: return {Burst, {78}, 0.2f, 0, -24};
        case Step: return {Burst, {62, 59}, 0.15f, 0.45f};
        case Swish: return {Gust, {80}, 0.4f, 0, 24};
        case Shutter: return {Burst, {108, 100}, 0.08f, 0.09f};
        case Tick: return {Pluck, {96}, 0.05f};
        case Beep: return {Pad, {81}, 0.25f};
        case Alarm: return {Pad, {81, 76, 81, 76}, 0.4f, 0.35f};
        case Bell: return {Pluck, {76, 72}, 1.5f, 0.5f};
        case Bubble: return {Pluck, {70, 77, 73, 80, 75}, 0.12f, 0.16f, 12};
        case Splash: return {Burst, {100, 94}, 0.6f, 0.12f, -12};
        case Boom: return {Burst, {58}, 1.4f, 0, -24};
        case Thunder: return {Burst, {64, 52, 48}, 2, 0.35f, -12};
        case Animal: return {Pad, {62, 60}, 0.45f, 0.5f, -5};
        case Birds: return {Pad, {98, 100, 98, 103, 101, 96}, 0.12f, 0.3f, 5};
        // From here on the effects are ambient, and each has a pace shorter than its ring, so that
        // one note swells while the one before it fades, across the loop's seam as well.
        case Wind: return {Gust, {62, 68, 60}, 3, 1.5f, 6};
        case Rain: return {Gust, {104, 105, 104, 103}, 2, 1};
        case Water: return {Gust, {82, 88, 84, 90, 86}, 1.6f, 0.8f, -4};
        case Fire: return {Burst, {70, 96, 66, 74, 100, 68, 92, 72}, 0.6f, 0.23f};
        case Engine: return {Pad, {43, 43, 43, 43}, 1, 0.5f};
    }
    return {};
}

/// Whether an effect is a background whose end runs into its start.
bool isAmbient(SoundEffect effect) { return effect >= SoundEffect::Wind; }

/// Four bars of eight notes over a bass.
struct Tune {
    float pace;  ///< seconds from note to note
    // One MIDI number for each bar.
    std::array<float, 4> roots;
    std::array<float, 8> figure;  ///< semitones above the bar's root
};

Tune tuneOf(Music music) {
    switch (music) {
        case Music::None:
        // `None` plays as `Calm`, whose first bar is 60, 67, 72, 74, 79, 74, 72, 67.
        case Music::Calm: return {0.45f, {60, 57, 53, 55}, {0, 7, 12, 14, 19, 14, 12, 7}};
        case Music::Bright: return {0.26f, {60, 67, 65, 67}, {0, 4, 7, 12, 16, 12, 7, 4}};
        case Music::Playful: return {0.2f, {65, 70, 72, 65}, {0, 7, 4, 7, 9, 7, 4, 2}};
        case Music::Mystery: return {0.5f, {57, 53, 62, 64}, {0, 7, 15, 14, 7, 12, 3, 7}};
        case Music::Tense: return {0.19f, {52, 52, 53, 51}, {0, 0, 7, 0, 8, 0, 7, 3}};
        case Music::Traditional: return {0.4f, {62, 67, 62, 57}, {0, 5, 7, 10, 12, 10, 7, 5}};
    }
    return {};
}

/// A mono recording whose end joins its start.
class Tape {
public:
    // At least one sample, because `note` and `filling` take indices modulo the size.
    explicit Tape(float seconds) : samples_(std::max<size_t>(size_t(seconds * Sound::rate), 1)) {}

    // Adds to what is already on the tape, so phrases can be laid over each other. `start` is in
    // seconds and moves on by the pace after each note.
    void record(const Phrase& phrase, float start, float loudness) {
        for (const float pitch : phrase.pitches) {
            note(phrase, pitch, start, loudness);
            start += phrase.pace;
        }
    }

    // A tape of 1 s asked for 2.5 s is heard two and a half times. Sums beyond full scale are
    // clipped only here.
    Sound filling(float seconds) const {
        Sound sound{.samples = std::vector<int16_t>(size_t(seconds * Sound::rate))};
        for (size_t i = 0; i < sound.samples.size(); ++i)
            sound.samples[i] = int16_t(std::clamp(samples_[i % samples_.size()], -1.0f, 1.0f) * 32767);
        return sound;
    }

private:
    void note(const Phrase& phrase, float pitch, float start, float loudness) {
        const auto first = size_t(start * Sound::rate), count = size_t(phrase.ring * Sound::rate);
        const bool swells = phrase.timbre == Pad || phrase.timbre == Gust;
        const bool isNoise = phrase.timbre == Burst || phrase.timbre == Gust;
        // The factor for one sample: multiplied in `count` times it gives 2^(glide / 12), so a
        // glide of 12 ends at twice the frequency.
        const float bend = std::exp2(phrase.glide / 12 / float(count));
        // Radians per sample. Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives
        // 880 Hz.
        float step = fullTurn * 440 * std::exp2((pitch - 69) / 12) / Sound::rate;
        float phase = 0, filtered = 0;
        for (size_t i = 0; i < count; ++i, step *= bend) {
            // Falls from 1 towards 0 over the note.
            const float left = 1 - float(i) / float(count);
            // Rises over the first 4 ms, as a struck note that began at full strength would click.
            const float attack = std::min(float(i) / (0.004f * Sound::rate), 1.0f);
            // Swelling notes follow half a sine, zero at both ends. Struck ones fall with the
            // cube, so halfway through an eighth is left.
            const float envelope = swells ? std::sin(left * fullTurn / 2) : attack * left * left * left;
            float value = 0;
            if (isNoise) {
                // The low-pass filter's weight for new noise. At 1 the noise passes unchanged;
                // above 1 the filter would overshoot.
                const float share = std::min(step, 1.0f);
                filtered += share * (float(noise_()) / float(noise_.max()) * 2 - 1 - filtered);
                // The lower the pitch, the less of the noise gets through. Dividing by the root of
                // the share makes up for most of that, so low bursts stay about as loud as high
                // ones.
                value = filtered * 0.8f / std::sqrt(share);
            } else {
                // Adding up the phase lets the pitch glide without jumps, and wrapping it keeps
                // the float small enough to stay precise.
                phase = std::fmod(phase + step, fullTurn);
                // The second partial fades faster than the first, so a note grows duller as it
                // rings.
                value = std::sin(phase) + 0.3f * left * std::sin(2 * phase);
            }
            // The index wraps: the last note of `Wind` starts at 3 s on a tape of 4.5 s and rings
            // for 3 s, so its last 1.5 s are added to the start.
            samples_[(first + i) % samples_.size()] += value * envelope * loudness;
        }
    }

    std::vector<float> samples_;
    // Seeded alike in each tape, so an effect comes out the same every time, while the notes on
    // one tape get different noise.
    std::minstd_rand noise_;
};

}  // namespace

float lengthOf(SoundEffect effect) {
    const Phrase phrase = phraseOf(effect);
    // An ambient effect leaves out the last note's ring, which wraps to the start: `Wind` is 1.5 *
    // 3 = 4.5 s. Other effects last until their last note has rung out.
    return isAmbient(effect) ? phrase.pace * float(phrase.pitches.size()) : phrase.length();
}

// Four bars of eight notes: `Calm` takes 0.45 * 32 = 14.4 s.
float lengthOf(Music music) { return tuneOf(music).pace * 32; }

Sound synthesise(SoundEffect effect, float seconds) {
    Tape tape(lengthOf(effect));
    tape.record(phraseOf(effect), 0, isAmbient(effect) ? 0.14f : 0.3f);
    return tape.filling(seconds);
}

Sound synthesise(Music music, float seconds) {
    const Tune tune = tuneOf(music);
    const float bar = tune.pace * 8;
    Tape tape(lengthOf(music));
    float start = 0;
    for (const float root : tune.roots) {
        // Each note rings for four paces, so up to four sound at once, and the tune's last note
        // runs three paces into its start.
        Phrase melody{Pluck, {}, tune.pace * 4, tune.pace};
        for (const float interval : tune.figure) melody.pitches.push_back(root + interval);
        tape.record(melody, start, 0.09f);
        // With no pace both bass notes sound together: for a root of 60 they are 48, an octave
        // below, and 55, a fifth above that. They ring a tenth of a bar into the next one.
        tape.record({Pad, {root - 12, root - 5}, bar * 1.1f}, start, 0.04f);
        start += bar;
    }
    return tape.filling(seconds);
}

Sound synthesiseTone(float hertz, float seconds) {
    Sound sound{.samples = std::vector<int16_t>(size_t(seconds * Sound::rate))};
    // Peaks at 16384, half of full scale, which is the level that a loudness of 1 refers to.
    for (size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = int16_t(16384 * std::sin(2 * std::numbers::pi * hertz * double(i) / Sound::rate));
    return sound;
}

Sound synthesiseTone(float hertz, float seconds, const ToneShape& shape) {
    std::vector<float> pitches{hertz};
    pitches.insert(pitches.end(), shape.chord.begin(), shape.chord.end());
    std::vector<float> partials{1};
    partials.insert(partials.end(), shape.harmonics.begin(), shape.harmonics.end());
    double total = 0;
    // The sum of the strengths, signs aside, is the most that the partials can reach together,
    // however their phases meet.
    for (const float strength : partials) total += std::abs(strength);
    total *= double(pitches.size());

    Sound sound{.samples = std::vector<int16_t>(size_t(seconds * Sound::rate))};
    // Shares the level among all pitches and partials. Even at the highest loudness, 1.9, the sum
    // stays within 31130, below the 16-bit limit.
    const double level = 16384 * std::clamp(shape.loudness, 0.0f, 1.9f) / std::max(total, 1e-9);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const double time = double(i) / Sound::rate;
        double value = 0;
        for (const float pitch : pitches) {
            // Partial `k` sounds at `k + 1` times the pitch, so the first is the pitch itself.
            for (size_t k = 0; k < partials.size(); ++k)
                value += partials[k] * std::sin(2 * std::numbers::pi * pitch * double(k + 1) * time);
        }
        // A few milliseconds of rise, so that a fading tone starts without a click.
        const double envelope = std::min(1.0, time / 0.004) * std::exp(-double(shape.decay) * time);
        // A negative decay makes the envelope grow past 1; the clamp then keeps the value within
        // 16 bits.
        sound.samples[i] = int16_t(std::clamp(value * level * envelope, -32767.0, 32767.0));
    }
    return sound;
}

}  // namespace vq
