/*
 * Finds and plays clips, and keeps the mixer's levels in step with narration and volume requests.
 * A narration player registers an update check on the application, starts its clip and sends
 * `PlayNaration`; the check sends `EndNaration` once the source is silent. The controller answers
 * these by lowering and restoring one mixer level, apart from the volumes a user chooses. Requests
 * that reach it before it is initialised are queued and replayed at its start.
 */
#include "frameworks/message_bus/audio.h"

namespace vq::app::message_bus {

Shared<AudioClip> Frax_AudioClipData::Func_GetAudioClipFromKey(const String& _key) const {
    for (const AudioClipData& entry : audioClipDataList) {
        // With a key listed twice, the first entry wins.
        if (entry.key == _key) return entry.audioClip;
    }
    return {};
}

Shared<AudioClip> Frax_AudioClipData::Func_GetAudioClipFromName(const String& _name) const {
    for (const AudioClipData& entry : audioClipDataList) {
        if (entry.audioClip && entry.audioClip->name() == _name) return entry.audioClip;
    }
    return {};
}

void Frax_AudioPlayer::wake() {
    if (!audioSource) audioSource = node().add<vq::AudioSource>();
}

// A name that is not in the list does nothing, and whatever plays goes on.
void Frax_AudioPlayer::Func_Play(const String& _clipName) {
    for (const Shared<AudioClip>& clip : audioClipArr) {
        if (clip && clip->name() == _clipName) return play(clip);
    }
}

void Frax_AudioPlayer::play(Shared<AudioClip> clip) {
    // Also catches an unknown key, for which the lookup returns an empty clip.
    if (!clip) return;
    switch (audioType) {
        case AUDIO_TYPE::Background:
        case AUDIO_TYPE::Voice: return audioSource->playClip(clip);
        case AUDIO_TYPE::Sound: return audioSource->playOneShot(clip);
        case AUDIO_TYPE::Naration:
            // Drops the check of an earlier narration first, so playing again before the end
            // leaves one check registered and not two.
            Application()->Func_Notify(ApplicationNotification::RemoveUpdateEvent, this);
            Application()->Func_Notify(ApplicationNotification::AddUpdateEvent, this,
                                       {Callback<>(this, &Frax_AudioPlayer::checkNarrationEnd)});
            audioSource->playClip(clip);
            Application()->Func_Notify(AudioNotification::PlayNaration, this);
    }
}

void Frax_AudioPlayer::checkNarrationEnd() {
    // Runs on every update. A source stopped early or destroyed counts as ended too, so the
    // lowered level comes back in these cases as well.
    if (audioSource && audioSource->isPlaying()) return;
    Application()->Func_Notify(AudioNotification::EndNaration);
    Application()->Func_Notify(ApplicationNotification::RemoveUpdateEvent, this);
}

float Frax_AudioController::Func_VolumeConvertSourceToMixer(float _sourceVolume) {
    // Full volume 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20. For 0 the logarithm is minus
    // infinity, which the outer clamp turns into -80.
    return clamp(20 * std::log10(clamp01(_sourceVolume)), AudioMixerLowerVolume, AudioMixerUpperVolume);
}

void Frax_AudioController::Func_InitController() {
    using namespace AudioNotification;
    currentMasterVolume = Preferences::getFloat(AudioMixerMasterVolume, 1);
    currentBGMVolume = Preferences::getFloat(AudioMixerBackgroundVolume, 1);
    currentSoundVolume = Preferences::getFloat(AudioMixerSoundVolume, 1);
    currentVoiceVolume = Preferences::getFloat(AudioMixerVoiceVolume, 1);
    setMuted(Preferences::getInt(Mute) != 0);
    applyVolumes();
    // Puts the narration level at its normal value, as if a narration had just ended.
    Func_EndNaration();
    isInit = true;
}

// Empties the queue before raising it, so a request runs once, and one queued meanwhile does not
// join the list being walked. Initialisation has to come first, or the replayed requests would be
// queued again.
void Frax_AudioController::Func_StartAudioController() { std::exchange(beforeAudioControllerInitEvent, {}).raise(); }

void Frax_AudioController::Func_Notificaiotn(const String& _message, Ref<Object> _target, const MessageData& _data) {
    using namespace AudioNotification;
    if (!isInit) {
        logWarning("오디오 컨트롤러는 생성된 뒤에만 메시지를 처리합니다. 그 전의 요청은 시작할 때 처리됩니다.");
        // Captures copies of the message, target and data, as the caller's references may be gone
        // by the replay.
        beforeAudioControllerInitEvent += [=, this] { Func_Notificaiotn(_message, _target, _data); };
        return;
    }
    if (_message == Mute) Func_Mute();
    if (_message == Unmute) Func_Unmute();
    if (_message == SetMasterVolume) Func_SetMasterVolume(_data);
    if (_message == SetBackgroundVolume) Func_SetBackgroundVolume(_data);
    if (_message == SetSoundVolume) Func_SetSoundVolume(_data);
    if (_message == SetVoiceVolume) Func_SetVoiceVolume(_data);
    if (_message == PlayNaration) Func_PlayNaration(_target);
    if (_message == EndNaration) Func_EndNaration();
}

void Frax_AudioController::Func_PlayNaration(Ref<Object> _target) {
    constexpr float ducking = 0.3f;
    const Ref<Frax_AudioPlayer> player = _target.as<Frax_AudioPlayer>();
    if (!player || player->AudioType() != AUDIO_TYPE::Naration) return;
    // With the default of 1 this is 0.3, about -10.5 dB.
    setLevel(AudioNotification::AudioMixerNarationPlayingAttenuationVolume, defaultMixer0Volume * ducking);
}

void Frax_AudioController::Func_EndNaration() {
    setLevel(AudioNotification::AudioMixerNarationPlayingAttenuationVolume, defaultMixer0Volume);
}

void Frax_AudioController::setMuted(bool muted) {
    isMute = muted;
    // Mutes at the listener and leaves the mixer alone, so unmuting brings back the same levels.
    AudioListener::volume = isMute ? 0 : 1;
}

void Frax_AudioController::takeVolume(float& volume, const MessageData& data) {
    if (data.size() != 1) return;
    // Anything but a float, an int or a double for example, keeps the old volume.
    if (const float* given = std::get_if<float>(&data[0])) volume = *given;
    applyVolumes();
}

void Frax_AudioController::applyVolumes() {
    using namespace AudioNotification;
    setLevel(AudioMixerMasterVolume, currentMasterVolume);
    setLevel(AudioMixerBackgroundVolume, currentBGMVolume);
    setLevel(AudioMixerSoundVolume, currentSoundVolume);
    setLevel(AudioMixerVoiceVolume, currentVoiceVolume);
    // Narration has no volume of its own and follows the voice volume.
    setLevel(AudioMixerNarationVolume, currentVoiceVolume);
}

}  // namespace vq::app::message_bus
