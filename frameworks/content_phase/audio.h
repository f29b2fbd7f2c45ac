#pragma once

#include "frameworks/content_phase/content.h"

namespace vq::app::content_phase {

/// Music, effects and narration of a content-phase lesson on three sources of its own, with clips read by name from
/// the lesson once and kept for the scene.
class Frax_AudioManager : public Frax_MonoSingleton<Frax_AudioManager> {
public:
    Ref<AudioSource> backgroundAudioSource;
    Ref<AudioSource> soundAudioSource;
    Ref<AudioSource> voiceAudioSource;

    const Map<String, Shared<AudioClip>>& AudioClipDic() const { return audioClipDic; }
    Ref<AudioSource> BackgroundAudioSource() const { return backgroundAudioSource; }
    Ref<AudioSource> SoundAudioSource() const { return soundAudioSource; }
    Ref<AudioSource> VoiceAudioSource() const { return voiceAudioSource; }

    void Func_BGMPlay(String _audioClipName) { play(backgroundAudioSource, _audioClipName, "BGM Play Fail "); }
    void Func_SoundPlay(String _audioClipName);
    void Func_VoicePlay(String _audioClipName) { play(voiceAudioSource, _audioClipName, "Voice Play Fail "); }
    void Func_BGMStop() { backgroundAudioSource->stop(); }
    void Func_SoundStop() { soundAudioSource->stop(); }
    void Func_VoiceStop() { voiceAudioSource->stop(); }
    /// Reads the clip `_name` into the dictionary; `_path` is not read.
    void Func_LoadAudioClip(String _path, String _name);
    bool IsPlayingVoice() const { return voiceAudioSource && voiceAudioSource->isPlaying(); }

private:
    void onDestroy() override;
    void play(const Ref<AudioSource>& source, const String& name, StringView failure);
    /// The clip of that name, read once; empty when the lesson has none.
    Shared<AudioClip> clipNamed(const String& name, StringView failure);

    Map<String, Shared<AudioClip>> audioClipDic;
    /// Names already looked for in vain, so they are not looked for again.
    Map<String, bool> soundTrellbin;

    VQ_EXPOSE(Frax_AudioManager, backgroundAudioSource, soundAudioSource, voiceAudioSource, Func_BGMPlay,
              Func_SoundPlay, Func_VoicePlay, Func_BGMStop, Func_SoundStop, Func_VoiceStop, IsPlayingVoice)
};

/// Plays one named clip of one kind when asked, lowers the music under a voice, and raises `audioPlayEndEvent`
/// when the clip has finished.
class Frax_AudioObject : public Frax_ContentObject {
public:
    enum class AUDIO_TYPE { BGM, Sound, Voice };

    AUDIO_TYPE audioType = AUDIO_TYPE::BGM;
    String audioClipName;
    Event<> audioPlayEndEvent;

    AUDIO_TYPE AudioType() const { return audioType; }
    void Func_PlayAudio();
    void Func_StopAudio();

private:
    Routine Co_CheckAudioPlayEnd();
    bool hasEnded(const Frax_AudioManager& manager) const;

    RoutineHandle coCheckAudioPlayEnd;

    VQ_EXPOSE(Frax_AudioObject, audioType, audioClipName, audioPlayEndEvent, Func_PlayAudio, Func_StopAudio)
};

}  // namespace vq::app::content_phase
