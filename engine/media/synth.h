#pragma once

#include "engine/media/sound.h"

namespace vq {

// clang-format off
enum class SoundEffect {
    None, Click, Select, Pop, Open, Close, Correct, Wrong, Complete, Fanfare, Chime, Coin, Magic, Drop, Hit, Step,
    Swish, Shutter, Tick, Beep, Alarm, Bell, Bubble, Splash, Boom, Thunder, Animal,
    Birds, Wind, Rain, Water, Fire, Engine,
};
// clang-format on

enum class Music { None, Calm, Bright, Playful, Mystery, Tense, Traditional };

/// Natural lengths in seconds.
float lengthOf(SoundEffect effect);
float lengthOf(Music music);

/// Repeats or cuts the sound to fill `seconds`. What rings past the end of music comes in at its start, so it loops.
Sound synthesise(SoundEffect effect, float seconds);
Sound synthesise(Music music, float seconds);
/// A sine wave.
Sound synthesiseTone(float hertz, float seconds);

/// What makes one tone sound unlike another of the same pitch.
struct ToneShape {
    std::vector<float> harmonics;  ///< the strength of the 2nd, 3rd… partial against the 1st
    std::vector<float> chord;      ///< further pitches sounding with it, in hertz, with the same partials
    float loudness = 1;            ///< 1 is as loud as a plain tone
    float decay = 0;               ///< how fast it dies away: the loudness falls by e in 1/decay seconds
};
/// A tone with partials, other pitches and a fading, at most as loud as a plain tone times its loudness.
Sound synthesiseTone(float hertz, float seconds, const ToneShape& shape);

}  // namespace vq
