#pragma once

#include "frameworks/virtual_lab/lab_basics.h"

namespace vq::app::virtual_lab {

class VRInteractive;

/// The lab's one sound source: effects play over whatever sounds, and one narration at a time is its own clip.
class AudioManagery : public UniqueComponent<AudioManagery, labSingleton> {
public:
    void PlayOneShot(Shared<AudioClip> clip) { audi->playOneShot(clip); }
    void PlayTTS(Shared<AudioClip> tts);
    void StopTTS();
    /// Whether the narration plays; effects do not count.
    bool GetIsPlaying() const;

    /// The narration's skip button, which the narration conditions show and bind; may be empty.
    Ref<VRInteractive> skipButton;

private:
    void wake() override;

    Ref<AudioSource> audi;
    Shared<AudioClip> narration_;
    double narrationEnds_ = 0;  ///< on the real-time clock

    VQ_EXPOSE(AudioManagery, skipButton, PlayOneShot, PlayTTS, StopTTS, GetIsPlaying)
};

/// Hands an effect or a narration to the lab's sound manager.
class AudioPlayer : public Component {
public:
    Shared<AudioClip> clip;
    String comment;

    void PlayClip();
    void PlayTTS() { AudioManagery::Instance()->PlayTTS(clip); }

private:
    VQ_EXPOSE(AudioPlayer, clip, comment, PlayClip, PlayTTS)
};

/// Plays a narration and raises `onTTSEnd` after its length and `onActionEnd` 1.25 s later, even if it was cut off.
class TTSPlayer : public Component {
public:
    Shared<AudioClip> tts;
    String comment;
    Events onTTSEnd, onActionEnd;

    void PlayTTS();

private:
    Routine ends(float length);

    VQ_EXPOSE(TTSPlayer, tts, comment, onTTSEnd, onActionEnd, PlayTTS)
};

}  // namespace vq::app::virtual_lab
