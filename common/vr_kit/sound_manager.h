#pragma once

#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app::VR_Common_by_quib {

/// Plays the narration and the effects.
class SoundManager : public SingletonBase<SoundManager> {
public:
    Ref<AudioSource> _narrationAudioSource, _fxAudioSource;
    List<Ref<AudioSource>> _gardenBalsamSourceArray;
    List<Ref<Particles>> _particleSystemArray;  ///< one for each of those sources

    void PlayNarration(Shared<AudioClip> clip) { _narrationAudioSource->playClip(clip); }
    void StopNarration();
    void PlayFX(Shared<AudioClip> clip, bool loop = false, float volume = 1);
    void StopFX() { _fxAudioSource->stop(); }
    void AllStop();
    /// Each source sounds when its particles burst.
    void PlayGardenBalsam(Shared<AudioClip> clip, bool loop);

private:
    VQ_EXPOSE(SoundManager, _narrationAudioSource, _fxAudioSource, _gardenBalsamSourceArray, _particleSystemArray,
              PlayNarration, StopNarration, StopFX, AllStop)
};

}  // namespace vq::app::VR_Common_by_quib
