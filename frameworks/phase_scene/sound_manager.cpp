/*
 * Sounds are looked up by kind and name, cached by path and played on separate sources for music,
 * effects, narration and environment. The play methods check for mute and for a missing clip
 * before they touch a source, so a failed request leaves what is playing alone. The update method
 * carries the two jobs that need time: the cross-fade between two pieces of music, and the
 * repetition of the third environment sound. Volumes are scaled from _volume_.
 */
#include "frameworks/phase_scene/sound_manager.h"

namespace vq::app::phase_scene {

void JSoundManager::wake() {
    Instance = this;
    _bgmAudio = node().add<AudioSource>();
    _effectAudio = node().add<AudioSource>();
    _narrationAudio = node().add<AudioSource>();
}

void JSoundManager::onDestroy() {
    // The listener outlasts the scene: the catalogue and the next lesson must not stay silent.
    if (_mute_volume) AudioListener::volume = 1;
}

void JSoundManager::update() {
    if (_fadeInOutBGM) {
        // Volumes move by 0.5 a second: music that starts at 0.3 reaches a target of 1 after 1.4
        // s.
        const float step = 0.5f * Time::delta();
        _bgmAudio->volume = std::min(1.0f, _bgmAudio->volume + step);
        _bgmAudio2->volume = std::max(0.0f, _bgmAudio2->volume - step);
        if (_bgmAudio->volume >= _fadeInOutVolume) {
            _fadeInOutBGM = false;
            _bgmAudio2->stop();
        }
    }
    // The interval counts from the start of the sound, so one shorter than the clip cuts it off
    // and starts it again. While muted the start time is not renewed, so an overdue sound is tried
    // each frame and returns soon after unmuting.
    if (!_envSoundName.empty() && _envSoundTime < Time::now() - _envSoundPlayTime) {
        PlayEnvBGM3(_envSoundName, _envSoundTime);
    }
}

Shared<AudioClip> JSoundManager::findClip(const char* kind, const String& name) {
    if (name.empty()) return {};
    const String path = String(_folder) + kind + name;
    if (const Shared<AudioClip>* cached = clips_.find(path)) return *cached;

    const Shared<AudioClip> clip = Assets::find<AudioClip>(path);
    // A miss is not cached, so an unknown name is looked up again on each request.
    if (!clip) return {};
    if (StringView(kind) == "Env/") logInfo("Load EnvSound:" + name);
    clips_.add(path, clip);
    return clip;
}

// Environment sources are not touched here; they take the new volume the next time they are
// started.
void JSoundManager::SetVolume(float volume) {
    _volume_ = volume;
    for (Ref<AudioSource> source : {_bgmAudio, _narrationAudio, _effectAudio}) source->volume = volume;
}

void JSoundManager::SetMute(bool mute) {
    _mute_volume = mute;
    for (Ref<AudioSource> source : {_bgmAudio, _narrationAudio, _effectAudio}) source->mute = mute;
    // The sources muted above do not include the environment ones; the listener's volume silences
    // those too.
    AudioListener::volume = mute ? 0 : 1;
}

void JSoundManager::StopAll() {
    StopBGM();
    StopEffect();
    StopNarration();
}

void JSoundManager::PlayBGM(const String& name, bool loop, bool fadeInOut) {
    // A request made while muted is dropped, not postponed. Its name is not stored either, so the
    // same music can be asked for again after unmuting.
    if (_mute_volume || name == _prevBgmName) return;
    const Shared<AudioClip> clip = findClip("BGM/", name);
    if (!clip) return;
    _prevBgmName = name;

    if (fadeInOut && _bgmAudio->clip()) {
        // The old music moves to the second source with its volume and position, so it goes on
        // without a jump. This must happen before the first source gets its new clip.
        _bgmAudio2->volume = _bgmAudio->volume;
        _bgmAudio2->playClip(_bgmAudio->clip());
        _bgmAudio2->setTime(_bgmAudio->time());
    }
    _bgmAudio->stop();
    _bgmAudio->loop = loop;
    _bgmAudio->volume = 0.3f;
    _bgmAudio->playClip(clip);
    _fadeInOutBGM = fadeInOut;
    _fadeInOutVolume = _volume_;
}

void JSoundManager::StopBGM() {
    logInfo("StopBGM");
    if (_bgmAudio) _bgmAudio->stop();
    // If the name stayed, PlayBGM would take the stopped music for playing and refuse to start it
    // again.
    _prevBgmName.clear();
}

Shared<AudioClip> JSoundManager::playEnvironment(Ref<AudioSource> source, const String& name, bool loop,
                                                 float volumeScale) {
    const Shared<AudioClip> clip = _mute_volume ? nullptr : findClip("Env/", name);
    if (!clip) return {};
    source->stop();
    source->loop = loop;
    source->volume = _volume_ * volumeScale;
    source->playClip(clip);
    return clip;
}

Shared<AudioClip> JSoundManager::PlayEnvBGM(const String& name, float volumeScale) {
    return playEnvironment(_envAudio, name, true, volumeScale);
}

Shared<AudioClip> JSoundManager::PlayEnvBGM2(const String& name, float volumeScale) {
    return playEnvironment(_envAudio2, name, true, volumeScale);
}

Shared<AudioClip> JSoundManager::PlayEnvBGM3(const String& name, float time, float volumeScale) {
    const Shared<AudioClip> clip = playEnvironment(_envAudio3, name, false, volumeScale);
    if (!clip) return {};
    // These are stored only after a successful start, so an unknown name leaves an earlier
    // repetition running.
    _envSoundTime = time;
    _envSoundName = name;
    _envSoundPlayTime = Time::now();
    return clip;
}

void JSoundManager::StopEnvBGM() {
    for (Ref<AudioSource> source : {_envAudio, _envAudio2, _envAudio3}) source->stop();
    // An empty name ends the repetition; otherwise update would start the third sound again.
    _envSoundName.clear();
}

Shared<AudioClip> JSoundManager::playOnce(AudioSource& source, const char* kind, const String& name,
                                          float volumeScale) {
    const Shared<AudioClip> clip = _mute_volume ? nullptr : findClip(kind, name);
    if (!clip) return {};
    source.volume = _volume_ * volumeScale;
    source.playOneShot(clip, source.volume);
    return clip;
}

Shared<AudioClip> JSoundManager::PlayEffect(const String& name, float volumeScale) {
    return playOnce(*_effectAudio, "Effect/", name, volumeScale);
}

Shared<AudioClip> JSoundManager::PlayEffect(const String& name, Vec3 position, float min_distance, float,
                                            float volumeScale) {
    const Shared<AudioClip> clip = PlayEffect(name, volumeScale);
    if (!clip) return {};
    _effectAudio->fullVolumeRange = min_distance;
    // The sources made in wake sit on this node, so music and narration move along with the
    // effect.
    node().setPosition(position);
    return clip;
}

void JSoundManager::StopEffect() {
    if (_effectAudio) _effectAudio->stop();
}

Shared<AudioClip> JSoundManager::PlayNarration(const String& name, float volumeScale) {
    const Shared<AudioClip> clip = playOnce(*_narrationAudio, "Narration/", name, volumeScale);
    // The name is kept after the narration ends or is stopped, so GetCurrentNarrationLength still
    // answers for the last one played.
    if (clip) _currentNarrationName = name;
    return clip;
}

void JSoundManager::Narrate(const String& name) {
    // PlayNarration would sound over the old narration, so that is stopped first. With an empty
    // name no clip is found, and only the stop takes effect.
    StopNarration();
    PlayNarration(name);
}

float JSoundManager::GetNarrationLength(const String& name) {
    // This works while muted too, since findClip does not look at the mute state, and it leaves
    // the clip cached for playing.
    const Shared<AudioClip> clip = findClip("Narration/", name);
    return clip ? clip->length() : 0;
}

void JSoundManager::StopNarration() {
    if (_narrationAudio) _narrationAudio->stop();
}

}  // namespace vq::app::phase_scene
