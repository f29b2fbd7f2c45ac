#pragma once

#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// The catalogue's button sound and music. Either source may be missing.
class SoundManager : public SingletonBase<SoundManager> {
public:
    Ref<AudioSource> _effectAudioSource, _bgmAudioSource;
    Shared<AudioClip> _effectAudioClip, _bgmAudioClip;
    bool IsEffect = true;  ///< from the preferences, once it has started
    bool IsBgm = true;     ///< off, once it has started

    void PlayButtonSound();
    void PlayBGMSound();

private:
    void start() override;
    void update() override;

    VQ_EXPOSE(SoundManager, _effectAudioSource, _bgmAudioSource, _effectAudioClip, _bgmAudioClip, PlayButtonSound,
              PlayBGMSound)
};

}  // namespace vq::app
