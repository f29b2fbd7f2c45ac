#pragma once

#include "engine/engine.h"

namespace vq::app::phase_scene {

/// Music, environment sounds, effects and narrations, by their names below "Sounds/". While it is muted, and for an
/// unknown name, nothing is played and no clip returned.
class JSoundManager : public Component {
public:
    static inline Ref<JSoundManager> Instance;
    static constexpr const char* _folder = "Sounds/";

    bool IsPlayEffect() const { return _effectAudio->isPlaying(); }
    bool IsPlayNarration() const { return _narrationAudio->isPlaying(); }
    float _volume() const { return _volume_; }
    /// The music's own source, for a lesson that plays it softer.
    Ref<AudioSource> BgmAudio() const { return _bgmAudio; }
    void SetVolume(float volume);
    bool Mute() const { return _mute_volume; }
    void SetMute(bool mute);
    /// Environment sounds go on.
    void StopAll();

    /// The music that plays is not restarted.
    void PlayBGM(const String& name, bool loop = true, bool fadeInOut = false);
    void StopBGM();

    Shared<AudioClip> PlayEnvBGM(const String& name, float volumeScale = 1);
    Shared<AudioClip> PlayEnvBGM2(const String& name, float volumeScale = 1);
    /// Plays it again every `time` seconds.
    Shared<AudioClip> PlayEnvBGM3(const String& name, float time, float volumeScale = 1);
    void StopEnvBGM();

    Shared<AudioClip> PlayEffect(const String& name, float volumeScale = 1);
    Shared<AudioClip> PlayEffect(const String& name, Vec3 position, float min_distance, float max_distance,
                                 float volumeScale = 1);
    void StopEffect();

    /// Over one that still plays.
    Shared<AudioClip> PlayNarration(const String& name, float volumeScale = 1);
    float GetNarrationLength(const String& name);
    float GetCurrentNarrationLength() { return GetNarrationLength(_currentNarrationName); }
    void StopNarration();

    /// `PlayEffect` for event lists and timelines.
    void Effect(const String& name) { PlayEffect(name); }
    /// For event lists and timelines: replaces the narration that plays.
    void Narrate(const String& name);

private:
    void wake() override;
    void update() override;
    void onDestroy() override;
    Shared<AudioClip> findClip(const char* kind, const String& name);
    Shared<AudioClip> playEnvironment(Ref<AudioSource> source, const String& name, bool loop, float volumeScale);
    Shared<AudioClip> playOnce(AudioSource& source, const char* kind, const String& name, float volumeScale);

    Map<String, Shared<AudioClip>> clips_;  // by path
    Ref<AudioSource> _bgmAudio, _effectAudio, _narrationAudio;
    Ref<AudioSource> _bgmAudio2;  // the outgoing music of a cross-fade
    Ref<AudioSource> _envAudio, _envAudio2, _envAudio3;
    bool _fadeInOutBGM = false;
    float _fadeInOutVolume = 0;
    float _envSoundTime = 0, _envSoundPlayTime = 0;
    String _envSoundName;
    float _volume_ = 1;
    bool _mute_volume = false;
    String _prevBgmName, _currentNarrationName;

    VQ_EXPOSE(JSoundManager, _bgmAudio2, _envAudio, _envAudio2, _envAudio3, Effect, Narrate, StopAll, StopBGM,
              StopEnvBGM, StopEffect, StopNarration)
};

/// Replaces the narration whenever its object is shown. Without a name it only stops the one that plays.
class PelzoNarrationAutoPlay : public Component {
public:
    String AudioName;

private:
    void onEnable() override { JSoundManager::Instance->Narrate(AudioName); }

    VQ_EXPOSE(PelzoNarrationAutoPlay, AudioName)
};

}  // namespace vq::app::phase_scene
