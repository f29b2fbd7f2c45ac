#pragma once

#include "engine/engine.h"

namespace vq::app {

/// Plays one of its voices on its node's audio source.
class AudioManager : public Component {
public:
    enum class EAUDIO_VOICE { eAUDIO_VOICE_01, eAUDIO_VOICE_02 };

    List<Shared<AudioClip>> audioClipsVoice;

    void PlayVoice(EAUDIO_VOICE audioClip);

private:
    VQ_EXPOSE(AudioManager, audioClipsVoice, PlayVoice)
};

/// Has no behaviour; scenes may carry it.
class videoPlayer : public Component {
    VQ_EXPOSE(videoPlayer)
};

}  // namespace vq::app
