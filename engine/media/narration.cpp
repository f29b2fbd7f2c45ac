/*
 * Estimates how long a text takes to read, and speaks it so that it fits a given time. `speak`
 * synthesises at a usual pace, corrects the pace by how much of the time was filled, and then
 * resamples the result between two stretches of silence. eSpeak keeps its state for the whole
 * process, so one instance is made at the first call and a mutex lets one caller in at a time.
 */
#include "engine/media/narration.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <mutex>

#include "engine/media/shared_library.h"

namespace vq {
namespace {

constexpr float leadIn = 0.1f, leadOut = 0.2f;                        // seconds of silence
constexpr int usualPace = 165, slowestPace = 130, fastestPace = 440;  // words a minute

/// By the first byte of a character in UTF-8.
float secondsFor(unsigned char first) {
    if (first >= 0xea && first <= 0xed) return 0.17f;  // a Hangul syllable
    if (first >= 0xc0) return 0.2f;
    // The later bytes of a character add nothing, so each character counts once.
    if (first >= 0x80) return 0;
    if (std::isdigit(first)) return 0.25f;
    if (std::isalpha(first)) return 0.1f;
    if (first == '.' || first == '!' || first == '?') return 0.3f;
    if (first == ',' || first == '\n') return 0.15f;
    return first == ' ' ? 0.03f : 0;
}

class Espeak {
public:
    Espeak() {
        // Gives the sample rate, or a negative number on failure. The option makes eSpeak return
        // its errors instead of ending the process.
        rate_ = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate_ <= 0 || espeak_SetVoiceByName("ko+f3") != EE_OK) throw MediaError("eSpeak NG has no Korean voice");
        espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* event) {
            auto& spoken = *static_cast<std::vector<int16_t>*>(event->user_data);
            // eSpeak passes null samples when it has finished.
            if (samples) spoken.insert(spoken.end(), samples, samples + count);
            return 0;
        });
    }

    int rate() const { return rate_; }

    std::vector<int16_t> say(const std::string& text, int pace) {
        std::vector<int16_t> spoken;
        espeak_SetParameter(espeakRATE, pace, 0);
        // The size includes the closing zero. In synchronous mode this returns after the callback
        // has had every sample, so `spoken` is complete and its address no longer needed.
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &spoken);
        return spoken;
    }

private:
    SharedLibrary library{"libespeak-ng.so.1"};
    VQ_IMPORT(espeak_Initialize);
    VQ_IMPORT(espeak_SetParameter);
    VQ_IMPORT(espeak_SetSynthCallback);
    VQ_IMPORT(espeak_SetVoiceByName);
    VQ_IMPORT(espeak_Synth);
    int rate_ = 0;
};

}  // namespace

float narrationLength(std::string_view text) {
    // A Hangul syllable, a blank, a digit and a full stop take 0.17 + 0.03 + 0.25 + 0.3 s, which
    // makes 1.05 s with the silence.
    float seconds = leadIn + leadOut;
    for (const char byte : text) seconds += secondsFor(static_cast<unsigned char>(byte));
    return seconds;
}

Sound speak(const std::string& text, float seconds) {
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    static Espeak espeak;

    // The samples that speech may fill. The lower limit avoids a division by zero when `seconds`
    // barely covers the silence.
    const double room = std::max(seconds - leadIn - leadOut, 0.01f) * espeak.rate();
    int pace = usualPace;
    std::vector<int16_t> spoken = espeak.say(text, pace);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double filled = double(spoken.size()) / room;
        if (filled > 0.9 && filled < 1.02) break;
        // Speech that fills 1.5 times the room raises a pace of 165 to 252; the extra 2% leans
        // towards ending early.
        pace = std::clamp(int(pace * filled * 1.02), slowestPace, fastestPace);
        spoken = espeak.say(text, pace);
    }

    // What still overruns is squeezed, which raises the voice a little but loses no word.
    const double step = double(espeak.rate()) / Sound::rate * std::max(double(spoken.size()) / room, 1.0);
    Sound sound{.samples = std::vector<int16_t>(size_t(seconds * Sound::rate))};
    double at = 0;
    // Stops one sample short of the end, because each step also reads the next sample.
    for (auto i = size_t(leadIn * Sound::rate); i < sound.samples.size() && at + 1 < spoken.size(); ++i, at += step) {
        const auto before = size_t(at);
        // Blends two neighbours: at 2.25, between 100 and 200, the result is 125.
        sound.samples[i] = int16_t(spoken[before] + (spoken[before + 1] - spoken[before]) * (at - double(before)));
    }
    return sound;
}

}  // namespace vq
