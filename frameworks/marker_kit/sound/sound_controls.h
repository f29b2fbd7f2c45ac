#pragma once

#include "frameworks/marker_kit/basics.h"

namespace vq::app::marker_kit {

enum class eSOUND_BGM { None };
enum class eSOUND_EFFECT { Click, play1, play2, play3, play4, play5, play6, play7 };

/// Music and numbered effects. The first of a lesson survives scene loads; a later one destroys its own node.
class SoundMgr : public Component {
public:
    static inline Ref<SoundMgr> instance;

    List<Shared<AudioClip>> m_clipBGM, m_clipEffect;
    Ref<AudioSource> m_audioBGM;
    float m_fBGMVolume = 1, m_fEffectVolume = 1;

    /// `None` only stops the music.
    void PlayBGM(eSOUND_BGM eType);
    /// On a node of its own, which goes when the clip has ended. Empty if there is no such clip.
    Ref<AudioSource> PlayEffect(eSOUND_EFFECT eType);
    void SetVolumeBGM(float fValue) { m_audioBGM->volume = m_fBGMVolume = fValue; }
    void SetVolumeEffect(float fValue) { m_fEffectVolume = fValue; }

private:
    void wake() override;

    VQ_EXPOSE(SoundMgr, m_clipEffect, m_clipBGM, m_audioBGM, m_fBGMVolume, m_fEffectVolume, PlayBGM, PlayEffect,
              SetVolumeBGM, SetVolumeEffect)
};

/// Plays a clip once on a node of its own.
Ref<AudioSource> playClipAt(Shared<AudioClip> clip, Vec3 position, float volume = 1);

/// Plays an effect of the `SoundMgr` when the button on its node is clicked.
class UIPlaySound : public Component {
public:
    eSOUND_EFFECT m_eType = eSOUND_EFFECT::Click;

    void PlaySound() {
        if (SoundMgr::instance) SoundMgr::instance->PlayEffect(m_eType);
    }

private:
    void start() override {
        if (const Ref<Button> button = node().get<Button>()) button->onClick.add({this, &UIPlaySound::PlaySound});
    }

    VQ_EXPOSE(UIPlaySound, m_eType, PlaySound)
};

/// Inverts the muting of its sources.
class SoundMute : public Component {
public:
    List<Ref<AudioSource>> m_audio;

    void OnClick() {
        for (Ref<AudioSource> source : m_audio) {
            if (source) source->mute = !source->mute;
        }
    }

    VQ_EXPOSE(SoundMute, m_audio, OnClick)
};

/// Three switches, on at first, that silence a source by its volume.
class SoundMuteManager : public Component {
public:
    Ref<AudioSource> bgmSound, eventSound, narrationSound;
    bool isBgmOn = true, isEventOn = true, isNarrationOn = true;

    void OnChangeBGMOnOff() { toggle(isBgmOn, *bgmSound); }
    void OnChangeEventOnOff() { toggle(isEventOn, *eventSound); }
    void OnChangeNarrationOnOff() { toggle(isNarrationOn, *narrationSound); }

private:
    static void toggle(bool& isOn, AudioSource& source) {
        isOn = !isOn;
        source.volume = isOn ? 1 : 0;
    }

    VQ_EXPOSE(SoundMuteManager, bgmSound, eventSound, narrationSound, OnChangeBGMOnOff, OnChangeEventOnOff,
              OnChangeNarrationOnOff)
};

class AudioSourcesManager : public Component {
public:
    List<Ref<AudioSource>> audioSources;

    /// 0 stops them; any other volume plays them from the start.
    void SetVolumeAll(float value);

    VQ_EXPOSE(AudioSourcesManager, audioSources, SetVolumeAll)
};

/// Plays a clip unless its source is playing it already.
class CheckAndPlaySound_O : public Component {
public:
    enum class Trigger { OnClick, Custom, OnEnable };

    Ref<AudioSource> audioSource;
    Shared<AudioClip> audioClip;
    Trigger trigger = Trigger::OnClick;

    void Play() {
        if (!audioSource->isPlaying() || audioSource->clip() != audioClip) audioSource->playClip(audioClip);
    }
    void OnClick() {
        if (trigger == Trigger::OnClick) Play();
    }

private:
    void onEnable() override {
        if (trigger == Trigger::OnEnable) Play();
    }

    VQ_EXPOSE(CheckAndPlaySound_O, audioClip, audioSource, trigger, Play, OnClick)
};

}  // namespace vq::app::marker_kit
