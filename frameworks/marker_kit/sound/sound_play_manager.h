#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

/// The scene's sound player: one pool of sources for single plays and one for loops. Empty clips play nothing.
class SoundPlayManager : public Component {
public:
    /// The last one that woke.
    static inline Ref<SoundPlayManager> Instance;

    Ref<Node> OnceParent, LoopParent;  ///< the sources on and below them form the pools
    Event<> StartEvent;

    /// These take the first idle source, or else the first: a one-shot is layered over it, a clip cuts it off.
    void PlayOneShot(Shared<AudioClip> clip) { PlayOneShotWith(clip, 1, 1); }
    void PlayOneShotWith(Shared<AudioClip> clip, float volume, float pitch);
    void PlayAudioClip(Shared<AudioClip> clip) { PlayAudioClipWith(clip, 1, 1); }
    void PlayAudioClipWith(Shared<AudioClip> clip, float volume, float pitch);
    /// On the last idle loop source, or else the first. A clip that loops already goes on.
    void PlayLoopAudioClip(Shared<AudioClip> clip) { PlayLoopAudioClipWith(clip, 1, 1); }
    void PlayLoopAudioClipWith(Shared<AudioClip> clip, float volume, float pitch);

    /// These stop the first source that plays the clip.
    void StopAudioClip(Shared<AudioClip> clip);
    void StopFadeAudioClip(Shared<AudioClip> clip);
    void StopLoopAudioClip(Shared<AudioClip> clip);

    void StopAllOnceAudios();
    void StopAllLoopAudios();
    void StopAllAudios();
    void PauseAllSound();
    void UnPauseAllSound();
    void SetMute(bool mute);

private:
    using Sources = List<Ref<AudioSource>>;

    void wake() override;
    void start() override { StartEvent(); }
    /// Of both pools, those that still exist.
    Sources allSources() const;
    /// The source at `index`, or the first for -1, with this volume and pitch. Empty, and logged, if there is none.
    Ref<AudioSource> take(const Sources& pool, int index, float volume, float pitch) const;

    Sources m_AudioSourceList, m_LoopAudioSourceList;

    VQ_EXPOSE(SoundPlayManager, OnceParent, LoopParent, StartEvent, PlayOneShot, PlayOneShotWith, PlayAudioClip,
              PlayAudioClipWith, PlayLoopAudioClip, PlayLoopAudioClipWith, StopAudioClip, StopFadeAudioClip,
              StopLoopAudioClip, StopAllOnceAudios, StopAllLoopAudios, StopAllAudios, PauseAllSound, UnPauseAllSound,
              SetMute)
};

/// Plays its own clips, by index, through the `SoundPlayManager`. Without one, or with a bad index, nothing happens.
class SoundPlayEvent : public Component {
public:
    List<Shared<AudioClip>> m_Clips;

    void PlayOneShot(int index) { pass(&SoundPlayManager::PlayOneShot, index); }
    void PlaySound(int index) { pass(&SoundPlayManager::PlayAudioClip, index); }
    void StopSound(int index) { pass(&SoundPlayManager::StopAudioClip, index); }
    void StopFadeSound(int index) { pass(&SoundPlayManager::StopFadeAudioClip, index); }
    void PlayLoopSound(int index) { pass(&SoundPlayManager::PlayLoopAudioClip, index); }
    void StopLoopSound(int index) { pass(&SoundPlayManager::StopLoopAudioClip, index); }
    void StopAllSound() {
        if (SoundPlayManager::Instance) SoundPlayManager::Instance->StopAllAudios();
    }

private:
    void onDestroy() override { StopAllSound(); }
    void pass(void (SoundPlayManager::*operation)(Shared<AudioClip>), int index) {
        if (SoundPlayManager::Instance && m_Clips.hasIndex(index))
            (*SoundPlayManager::Instance.*operation)(m_Clips[index]);
    }

    VQ_EXPOSE(SoundPlayEvent, m_Clips, PlayOneShot, PlaySound, StopSound, StopFadeSound, PlayLoopSound, StopLoopSound,
              StopAllSound)
};

}  // namespace vq::app::marker_kit
