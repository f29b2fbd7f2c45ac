/*
 * Decides where the scene is heard from, and speaks texts. Enabled listeners stand in the order in
 * which they were enabled, so the last is the ears. Speech has a single voice that belongs to no
 * source.
 */
#include "engine/media/audio_listener.h"

#include "engine/media/audio_output.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace vq {
namespace {

std::vector<Ref<AudioListener>> enabledListeners;
std::shared_ptr<Voice> speakingVoice;

}  // namespace

List<float> AudioListener::outputSamples(int count, int channel) {
    return AudioOutput::samples(Speaker::voices(), count, channel);
}

List<float> AudioListener::spectrum(int bands, SpectrumWindow window) {
    return AudioOutput::spectrum(Speaker::voices(), bands, window);
}

Ref<Node> AudioListener::ears() {
    if (!enabledListeners.empty() && enabledListeners.back()) return &enabledListeners.back()->node();
    if (const Ref<Camera> camera = Camera::main()) return &camera->node();
    return {};
}

void AudioListener::onEnable() { enabledListeners.push_back(this); }

void AudioListener::onDisable() {
    // Also sweeps out references that have become empty.
    std::erase_if(enabledListeners, [&](Ref<AudioListener> listener) { return !listener || &*listener == this; });
}

void Speech::say(const String& text) {
    const Shared<AudioClip> clip = make<AudioClip>();
    clip->text = text;
    if (speakingVoice) AudioOutput::stop(*speakingVoice);
    // The volume is read once, here, so a later change does not reach a text being spoken. An
    // empty text only silences the last one.
    speakingVoice =
        text.empty() ? nullptr : AudioOutput::play(*clip, {.gains = {AudioListener::volume, AudioListener::volume}});
}

bool Speech::isSpeaking() {
    const std::lock_guard lock(Speaker::mutex());
    return speakingVoice && !speakingVoice->ended;
}

}  // namespace vq
