/*
 * Starts clips as voices of the speaker, and moves the speaker on once a frame. The hooks register
 * themselves when these statics are built. Voices are shared with the speaker, so their fields are
 * touched under its mutex.
 */
#include "engine/media/audio_output.h"

#include <bit>

#include "engine/core/application.h"
#include "engine/core/frame_hook.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vq {
namespace {

void advanceVoices() {
    for (const auto& voice : Speaker::voices())
        if (const std::string error = voice->sound->takeError(); !error.empty())
            logError("A sound cannot be played: {}", error);
    Speaker::advance(Time::unscaledDelta());
}

const FrameHook advanceHook(Stage::Input, advanceVoices);
const FrameHook closeHook(Stage::Shutdown, Speaker::close);

}  // namespace

bool AudioOutput::isAudible() {
    static bool tried = false;
    // The attempt is marked before it is made, so a missing card is warned about once and not
    // tried again. A headless run does not use up the attempt.
    if (!Application::isHeadless() && !std::exchange(tried, true) && !Speaker::open())
        logWarning("There is no sound card, so lessons play in silence");
    return Speaker::isOpen();
}

std::shared_ptr<Voice> AudioOutput::play(const AudioClip& clip, Voice voice) {
    // The result does not matter: without a card the voice is added all the same.
    isAudible();
    voice.sound = clip.sound();
    voice.length = clip.length();
    const auto playing = std::make_shared<Voice>(std::move(voice));
    Speaker::add(playing);
    return playing;
}

void AudioOutput::stop(Voice& voice) {
    const std::lock_guard lock(Speaker::mutex());
    voice.ended = true;
}

List<float> AudioOutput::samples(const Voices& voices, int count, int channel) {
    return Speaker::recent(voices, count, channel);
}

List<float> AudioOutput::spectrum(const Voices& voices, int bands, SpectrumWindow window) {
    if (bands <= 0 || !std::has_single_bit(unsigned(bands))) throw Fault("A spectrum's size must be a power of two");
    // A transform of real samples gives half as many bands: 512 bands take 1024 samples.
    return spectrumOf(Speaker::recent(voices, bands * 2, 0), window);
}

}  // namespace vq
