#include "engine/media/microphone.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/frame_hook.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/media/speaker.h"

namespace vq {
namespace {

struct Recording {
    std::shared_ptr<LazySound> sound;
    SDL_AudioDeviceID device = 0;
    size_t filled = 0;
};

const Setting microphoneFile("microphone_file", "", "A sound file that the microphone hears in its place.");

Recording recording;
std::shared_ptr<LazySound> simulatedInput;
Shared<AudioClip> fileInput;  ///< of `fileInputPath`
String fileInputPath;

// The simulated input of a test, else that of the setting.
std::shared_ptr<LazySound> standIn() {
    if (simulatedInput) return simulatedInput;
    const String& path = microphoneFile.text();
    if (path.empty() || !Files::exists(path)) return nullptr;
    // Read and decoded only when the path changes, as this function is called again for each batch
    // of samples.
    if (path != fileInputPath) {
        const Bytes bytes = Files::readBytes(path);
        fileInput = AudioClip::fromBytes(std::string(bytes.begin(), bytes.end()));
        fileInputPath = path;
    }
    return fileInput->sound();
}

bool hasSoundSystem() { return !Application::isHeadless() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }

std::vector<int16_t> newlyHeard() {
    std::vector<int16_t> heard;
    if (recording.device) {
        // SDL counts bytes, two to a sample. The second resize keeps only what was really
        // delivered.
        heard.resize(SDL_GetQueuedAudioSize(recording.device) / 2);
        heard.resize(SDL_DequeueAudio(recording.device, heard.data(), Uint32(heard.size() * 2)) / 2);
    } else if (const std::shared_ptr<LazySound> input = standIn(); input && input->get().frames() > 0) {
        const Sound& sound = input->get();
        heard.resize(size_t(std::lround(Time::unscaledDelta() * Sound::rate)));
        // Takes the first channel only and starts over at the end: with 100 stereo frames,
        // position 150 is frame 50, which is sample 100.
        for (size_t i = 0; i < heard.size(); ++i)
            heard[i] = sound.samples[(recording.filled + i) % size_t(sound.frames()) * sound.channels];
    }
    return heard;
}

void record() {
    if (!recording.sound) return;
    const std::vector<int16_t> heard = newlyHeard();
    std::vector<int16_t>& samples = recording.sound->get().samples;
    // The last batch is cut to what still fits.
    const size_t count = std::min(heard.size(), samples.size() - recording.filled);
    {
        const std::lock_guard lock(Speaker::mutex());
        std::copy_n(heard.data(), count, samples.data() + recording.filled);
    }
    recording.filled += count;
    // `samples` must not be used after this, since `end` lets go of the sound.
    if (recording.filled == samples.size()) Microphone::end();
}

const FrameHook recordHook(Stage::Input, record);
const FrameHook endRecordingHook(Stage::Shutdown, Microphone::end);

}  // namespace

List<String> Microphone::devices() {
    List<String> names;
    if (simulatedInput) {
        names.add("Simulated microphone");
    } else if (standIn()) {
        names.add("Sound file");
    } else if (hasSoundSystem()) {
        for (int i = 0, count = SDL_GetNumAudioDevices(true); i < count; ++i)
            if (const char* name = SDL_GetAudioDeviceName(i, true)) names.add(name);
    }
    return names;
}

Shared<AudioClip> Microphone::start(int seconds, const String& device) {
    end();
    // Asking for the devices also starts SDL's audio, which opening one below depends on.
    if (seconds <= 0 || devices().empty()) return {};
    if (!standIn()) {
        SDL_AudioSpec format{};
        format.freq = Sound::rate;
        format.format = AUDIO_S16SYS;
        format.channels = 1;
        format.samples = 1024;
        // The 0 allows no change of format, so SDL converts to mono 16-bit if the device differs.
        // Without a callback in `format`, SDL queues what it hears for `newlyHeard` to collect.
        recording.device = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), true, &format, nullptr, 0);
        if (!recording.device) return {};
        // SDL opens devices paused.
        SDL_PauseAudioDevice(recording.device, 0);
    }
    const Shared<AudioClip> clip = AudioClip::fromSamples({});
    recording.sound = clip->sound();
    // At most an hour, so 5000 seconds become 3600.
    recording.sound->get().samples.resize(size_t(std::min(seconds, 3600)) * Sound::rate);
    return clip;
}

void Microphone::end() {
    if (recording.device) SDL_CloseAudioDevice(recording.device);
    recording = {};
}

bool Microphone::isRecording() { return recording.sound != nullptr; }
int Microphone::position() { return int(recording.filled); }

List<float> Microphone::recent(int count) {
    List<float> samples;
    samples.resize(std::max(count, 0));
    if (!recording.sound) return samples;
    const std::lock_guard lock(Speaker::mutex());
    const std::vector<int16_t>& heard = recording.sound->get().samples;
    const size_t first = recording.filled > size_t(count) ? recording.filled - size_t(count) : 0;
    // Puts the samples at the end of the list: with 3 recorded and 5 asked for, two zeros come
    // first. With 10 recorded, `first` is 5 and the offset 0.
    const size_t offset = size_t(count) - (recording.filled - first);
    for (size_t i = first; i < recording.filled; ++i) samples[int(offset + i - first)] = heard[i] / 32768.0f;
    return samples;
}
void Microphone::simulate(Shared<AudioClip> heard) { simulatedInput = heard ? heard->sound() : nullptr; }

}  // namespace vq
