/*
 * Declares the two ends of the sound system: players that sit on nodes and start clips, and a
 * controller that owns the mixer. They do not call each other; a narration player reports start
 * and end as bus messages, and the controller reads the player's type from the message's target.
 * Volumes are kept as 0 to 1 and become decibels at the moment a level is set.
 */
#pragma once

#include "frameworks/message_bus/bus.h"

namespace vq::app::message_bus {

// Starts at 1, so a value of 0 is none of these types.
enum class AUDIO_TYPE { Background = 1, Sound = 2, Voice = 3, Naration = 4 };

/// Clips by key.
class Frax_AudioClipData : public Asset {
public:
    struct AudioClipData {
        String key;
        Shared<AudioClip> audioClip;

        VQ_EXPOSE(AudioClipData, key, audioClip)
    };
    List<AudioClipData> audioClipDataList;

    // Returns an empty clip when no entry has the key.
    Shared<AudioClip> Func_GetAudioClipFromKey(const String& _key) const;
    // Compares the clip's own name, not the key, and skips entries without a clip.
    Shared<AudioClip> Func_GetAudioClipFromName(const String& _name) const;

    VQ_EXPOSE(Frax_AudioClipData, audioClipDataList)
};

/// Plays clips by name or key. A narration announces its start and its end on the bus.
class Frax_AudioPlayer : public Frax_Element {
public:
    AUDIO_TYPE AudioType() const { return audioType; }
    Ref<vq::AudioSource> AudioSource() const { return audioSource; }
    Shared<Frax_AudioClipData> AudioClipData() const { return audioClipData; }

    void Func_Play(const String& _clipName);
    // `audioClipData` must be set. An unknown key plays nothing.
    void Func_PlayFromAudioClipData(const String& _key) { play(audioClipData->Func_GetAudioClipFromKey(_key)); }
    // For a narration the end is not announced here but by the next update check, which finds the
    // source silent.
    void Func_Stop() { audioSource->stop(); }

private:
    void wake() override;
    void play(Shared<AudioClip> clip);
    void checkNarrationEnd();

    // Must be set in the scene data: at its initial 0 no case in `play` matches, and no clip
    // sounds.
    AUDIO_TYPE audioType{};
    Ref<vq::AudioSource> audioSource;  // added when it is not set
    // Searched by `Func_Play`; the key lookup uses `audioClipData` instead.
    List<Shared<AudioClip>> audioClipArr;
    Shared<Frax_AudioClipData> audioClipData;

    VQ_EXPOSE(Frax_AudioPlayer, audioType, audioSource, audioClipArr, audioClipData, Func_Play,
              Func_PlayFromAudioClipData, Func_Stop)
};

/// Owns the mixer's levels, and lowers the other sounds while a narration plays. It reads preferences but writes none.
class Frax_AudioController : public Frax_Controller {
public:
    static constexpr float AudioMixerLowerVolume = -80, AudioMixerUpperVolume = 0;  // decibels

    Shared<AudioMixer> audioMixer;
    // A linear volume from 0 to 1, not decibels. During a narration it is multiplied by 0.3.
    float defaultMixer0Volume = 1;  // of the other sounds while no narration plays

    void Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) override;
    /// From 0..1 to decibels.
    static float Func_VolumeConvertSourceToMixer(float _sourceVolume);

private:
    void Func_InitController() override;
    // Replays the queued requests, so `Func_InitController` must have run by then.
    void start() override { Func_StartAudioController(); }
    void Func_StartAudioController();

    void Func_Mute() { setMuted(true); }
    void Func_Unmute() { setMuted(false); }
    void Func_SetMasterVolume(const MessageData& _data) { takeVolume(currentMasterVolume, _data); }
    void Func_SetBackgroundVolume(const MessageData& _data) { takeVolume(currentBGMVolume, _data); }
    void Func_SetSoundVolume(const MessageData& _data) { takeVolume(currentSoundVolume, _data); }
    void Func_SetVoiceVolume(const MessageData& _data) { takeVolume(currentVoiceVolume, _data); }
    void Func_PlayNaration(Ref<Object> _target);
    void Func_EndNaration();

    void setMuted(bool muted);
    // Expects exactly one value in `data`; with none or several the request is dropped.
    void takeVolume(float& volume, const MessageData& data);
    void applyVolumes();
    // Takes a linear volume; callers must not convert it first.
    void setLevel(const char* level, float volume) {
        audioMixer->setLevel(level, Func_VolumeConvertSourceToMixer(volume));
    }

    // As the user set them, without the lowering for narration, which has a mixer level of its
    // own.
    float currentMasterVolume = 1, currentBGMVolume = 1, currentSoundVolume = 1, currentVoiceVolume = 1;
    bool isMute = false;
    // Until this is true, messages go to `beforeAudioControllerInitEvent` instead of being carried
    // out.
    bool isInit = false;
    Event<> beforeAudioControllerInitEvent;

    VQ_EXPOSE(Frax_AudioController, audioMixer, defaultMixer0Volume)
};

}  // namespace vq::app::message_bus
