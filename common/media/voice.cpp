/*
 * Uses the enum value as a list index and ignores one without a clip.
 */
#include "common/media/voice.h"

namespace vq::app {

void AudioManager::PlayVoice(EAUDIO_VOICE audioClip) {
    const int index = static_cast<int>(audioClip);
    if (audioClipsVoice.hasIndex(index)) node().get<AudioSource>()->playClip(audioClipsVoice[index]);
}

}  // namespace vq::app
