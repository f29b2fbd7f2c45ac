/*
 * Checks generated sounds by their sample values and the mixer by its output, without a sound
 * card. Tones, speech, effects and music are judged by their peak in a window of time. The mixer
 * tests call `Speaker::mix` themselves, so the test's thread stands where the audio thread would.
 * Nothing here calls `Speaker::advance`, so voices stay in the shared list between tests, and a
 * test has to leave its own ended or they sound in the next one.
 */
#include "engine/media/sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/media/narration.h"
#include "engine/media/shared_library.h"
#include "engine/media/speaker.h"
#include "engine/media/synth.h"

namespace vq {
namespace {

// The window is in seconds and is cut at the sound's end; an empty window gives 0. It takes one
// sample for one frame, so it fits mono sounds.
int peakOf(const Sound& sound, double from, double to) {
    int peak = 0;
    for (auto i = size_t(from * Sound::rate); i < std::min(size_t(to * Sound::rate), sound.samples.size()); ++i)
        peak = std::max(peak, std::abs(sound.samples[i]));
    return peak;
}

TEST(Sound, SurvivesAWavFileAndRejectsJunk) {
    const Sound tone = synthesiseTone(440, 0.5f);
    const MediaSource file{.bytes = std::make_shared<std::string>(tone.encodeWav())};
    EXPECT_DOUBLE_EQ(Sound::measure(file), 0.5);
    EXPECT_EQ(Sound::decode(file).samples, tone.samples);
    EXPECT_THROW(Sound::measure({.bytes = std::make_shared<std::string>("no sound at all")}), MediaError);
}

TEST(Sound, AShapedToneKeepsItsPitchAndShowsItsTimbreLoudnessAndFading) {
    const Sound plain = synthesiseTone(440, 0.5f);
    const Sound rich = synthesiseTone(440, 1.5f, {.harmonics = {0.5f, 0.33f}});
    const Sound soft = synthesiseTone(440, 0.5f, {.loudness = 0.3f});
    const Sound struck = synthesiseTone(440, 0.5f, {.decay = 8});
    const Sound chord = synthesiseTone(262, 0.5f, {.chord = {330, 392}, .loudness = 1.5f});
    // The same period, another shape.
    EXPECT_NEAR(rich.samples[Sound::rate + 400], rich.samples[400], 2);  // 440 whole cycles later
    EXPECT_GT(std::abs(rich.samples[400] - plain.samples[400]), 500);    // past the first few milliseconds of rise
    EXPECT_NEAR(peakOf(soft, 0, 0.5), peakOf(plain, 0, 0.5) * 0.3, 200);
    // At 0.4 s a decay of 8 has left exp(-3.2), about 0.04 of the start.
    EXPECT_LT(peakOf(struck, 0.4, 0.5), peakOf(struck, 0, 0.1) / 10);
    // Three pitches share 16384 * 1.5, so each reaches 8192 and their sum stays within 24576.
    EXPECT_GT(peakOf(chord, 0, 0.5), peakOf(plain, 0, 0.5));
    EXPECT_LT(peakOf(chord, 0, 0.5), 32000);  // louder, and still unclipped
}

TEST(Sound, SpeechFillsItsCountedLengthAndEndsInTime) {
    for (const char* text : {"안녕하세요.", "용수철저울에 추를 매달면 용수철이 늘어납니다. 눈금을 읽어 볼까요?",
                             "1919년 3월 1일, 전국에서 만세 운동이 일어났습니다."}) {
        const float length = narrationLength(text);
        const Sound speech = speak(text, length);
        EXPECT_NEAR(speech.length(), length, 1e-3);
        EXPECT_GT(peakOf(speech, (length - 0.2) * 0.75, length), 2000) << text;
        EXPECT_EQ(peakOf(speech, length - 0.15, length), 0) << text;
    }
}

TEST(Sound, EveryStandInIsAudibleAndUnclipped) {
    std::vector<Sound> sounds;
    // Starts past `None` and relies on `Engine` and `Traditional` being the last of their enums;
    // one added behind them would not be tested.
    for (int i = 1; i <= int(SoundEffect::Engine); ++i)
        sounds.push_back(synthesise(SoundEffect(i), lengthOf(SoundEffect(i))));
    for (int i = 1; i <= int(Music::Traditional); ++i) sounds.push_back(synthesise(Music(i), lengthOf(Music(i))));
    for (const Sound& sound : sounds) {
        const int peak = peakOf(sound, 0, sound.length());
        EXPECT_TRUE(peak > 2500 && peak < 32000) << "sound " << &sound - sounds.data() << " peaks at " << peak;
    }
}

TEST(Speaker, AddsVoicesByTheirGainsAndEndsThem) {
    const auto steady = std::make_shared<LazySound>(Sound{.samples = std::vector<int16_t>(100, 8192)});
    const double length = 100.0 / Sound::rate;
    const auto once = std::make_shared<Voice>(Voice{.sound = steady, .length = length, .gains = {1, 0}});
    const auto looped =
        std::make_shared<Voice>(Voice{.sound = steady, .length = length, .gains = {2, 1}, .loop = true});
    Speaker::add(once);
    Speaker::add(looped);

    std::vector<float> stereo(2 * 300);
    Speaker::mix(stereo);
    // 8192 is 0.25 of full scale: left gets 0.25 * 1 + 0.25 * 2, right 0.25 * 0 + 0.25 * 1. By
    // frame 250 the first voice is over and the loop alone gives 0.5.
    EXPECT_EQ(stereo[2 * 50], 0.75f);
    EXPECT_EQ(stereo[2 * 50 + 1], 0.25f);
    EXPECT_EQ(stereo[2 * 250], 0.5f);
    EXPECT_TRUE(once->ended);
    EXPECT_FALSE(looped->ended);
    looped->ended = true;
}

/// A high-pass voice holds a low hum back to a tenth and lets most of a high whistle through.
TEST(Speaker, AHighPassVoiceThinsLowSoundsAndKeepsHighOnes) {
    const auto loudness = [](float pitch, float cutoff) {
        const Sound tone = synthesiseTone(pitch, 0.2f);
        const auto voice = std::make_shared<Voice>(
            Voice{.sound = std::make_shared<LazySound>(Sound(tone)), .length = 0.2, .highPass = cutoff});
        Speaker::add(voice);
        std::vector<float> stereo(2 * 4000);
        Speaker::mix(stereo);
        voice->ended = true;
        double sum = 0;
        // Skips the first 1000 frames, in which the filter settles, and sums the left channel
        // alone.
        for (size_t i = 2 * 1000; i < stereo.size(); i += 2) sum += double(stereo[i]) * stereo[i];
        return std::sqrt(sum);
    };
    // An ideal one-pole filter at 3000 Hz leaves about 0.03 of 100 Hz and 0.94 of 8000 Hz.
    EXPECT_LT(loudness(100, 3000), 0.1 * loudness(100, 0));
    EXPECT_GT(loudness(8000, 3000), 0.6 * loudness(8000, 0));
}

}  // namespace
}  // namespace vq
