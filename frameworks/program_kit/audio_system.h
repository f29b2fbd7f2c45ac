#pragma once

#include "engine/engine.h"

namespace vq::app::program_kit {

/// A scene's player of music, short sounds and narration, each on its own source, with clips by name. A voice can
/// turn the music down while it speaks, and report its end unless another voice took its place.
class Frax_AudioSystem : public Component {
public:
    List<Shared<AudioClip>> audioClipList;
    Ref<AudioSource> backgroundAudioSource, soundAudioSource, voiceAudioSource;
    bool whenVoicePlayAnotherVolumeDecrease = false;
    float decreaseVolume = 0;
    float defaultBackgroundVolume = 0.5f;
    float defaultSoundVolume = 1;
    float defaultVoiceVolume = 1;

    /// The first one among the loaded objects, shown or not, kept until it is destroyed.
    static Ref<Frax_AudioSystem> Inn();

    void Func_InitAudioSystem();
    Shared<AudioClip> Func_GetAudioClip(const String& clipName) const;
    void Func_PlayBGM(const String& clipName);
    void Func_StopBGM() { backgroundAudioSource->stop(); }
    void Func_PlaySound(const String& clipName);
    void Func_StopSound() { soundAudioSource->stop(); }
    void Func_PlayVoice(const String& clipName, Callback<> playEndEvent = {});
    void Func_StopVoice() { voiceAudioSource->stop(); }
    void Func_ButtonClick() { Func_PlaySound("ButtonClick"); }
    void Func_Waterdrop() { Func_PlaySound("water_drop"); }

private:
    static inline PerLesson<Ref<Frax_AudioSystem>> inn;
    void wake() override;
    Routine Co_VolumeDecrease(Ref<AudioSource> lowered, Ref<AudioSource> playing);
    Routine Co_VoiceEnd(Shared<AudioClip> clip, Ref<AudioSource> source, Callback<> playEndEvent);

    VQ_EXPOSE(Frax_AudioSystem, audioClipList, backgroundAudioSource, soundAudioSource, voiceAudioSource,
              whenVoicePlayAnotherVolumeDecrease, decreaseVolume, defaultBackgroundVolume, defaultSoundVolume,
              defaultVoiceVolume, Func_PlayBGM, Func_StopBGM, Func_PlaySound, Func_StopSound, Func_StopVoice,
              Func_ButtonClick, Func_Waterdrop)
};

}  // namespace vq::app::program_kit
