/*
 * Plays music, sounds and voices on three separate sources, with clips looked up by name in one
 * list. Music and voice put their clip on the source, so a new one replaces the old, while sounds
 * are one-shots that leave the source's clip alone. Starting a voice can also start two routines
 * that poll its source each frame: one restores the lowered music, the other reports the end.
 */
#include "frameworks/program_kit/audio_system.h"

namespace vq::app::program_kit {

// The cache is held by reference, so a search result is stored for later calls; once the kept
// reference tests false, the next call searches again.
Ref<Frax_AudioSystem> Frax_AudioSystem::Inn() {
    Ref<Frax_AudioSystem>& cache = *inn;
    if (!cache) cache = findComponent<Frax_AudioSystem>(Inactive::Include);
    return cache;
}

void Frax_AudioSystem::wake() { Func_InitAudioSystem(); }

void Frax_AudioSystem::Func_InitAudioSystem() {
    if (backgroundAudioSource) {
        backgroundAudioSource->volume = defaultBackgroundVolume;
        backgroundAudioSource->loop = true;
    }
    if (soundAudioSource) soundAudioSource->volume = defaultSoundVolume;
    if (voiceAudioSource) voiceAudioSource->volume = defaultVoiceVolume;
}

// Null entries are skipped, the first of several clips with the same name wins, and an unknown
// name gives null.
Shared<AudioClip> Frax_AudioSystem::Func_GetAudioClip(const String& clipName) const {
    for (const Shared<AudioClip>& clip : audioClipList) {
        if (clip && clip->name() == clipName) return clip;
    }
    return nullptr;
}

void Frax_AudioSystem::Func_PlayBGM(const String& clipName) {
    backgroundAudioSource->setClip(Func_GetAudioClip(clipName));
    backgroundAudioSource->play();
}

void Frax_AudioSystem::Func_PlaySound(const String& clipName) {
    if (const Shared<AudioClip> clip = Func_GetAudioClip(clipName)) soundAudioSource->playOneShot(clip);
}

void Frax_AudioSystem::Func_PlayVoice(const String& clipName, Callback<> playEndEvent) {
    voiceAudioSource->setClip(Func_GetAudioClip(clipName));
    voiceAudioSource->play();
    if (whenVoicePlayAnotherVolumeDecrease) run(Co_VolumeDecrease(backgroundAudioSource, voiceAudioSource));
    if (playEndEvent) run(Co_VoiceEnd(voiceAudioSource->clip(), voiceAudioSource, std::move(playEndEvent)));
}

Routine Frax_AudioSystem::Co_VolumeDecrease(Ref<AudioSource> lowered, Ref<AudioSource> playing) {
    // The volume to restore is the configured default, not the one found on the source. If a
    // second voice starts while the music is already lowered, the lowered value is therefore never
    // taken for the normal one.
    const float restore = lowered == backgroundAudioSource ? defaultBackgroundVolume
                          : lowered == soundAudioSource    ? defaultSoundVolume
                          : lowered == voiceAudioSource    ? defaultVoiceVolume
                                                           : 0;
    lowered->volume = decreaseVolume;
    co_await nextFrame();
    while (playing && playing->isPlaying()) co_await nextFrame();
    if (lowered) lowered->volume = restore;
}

// The clip is passed in at the start so that it can be compared with what the source holds at the
// end.
Routine Frax_AudioSystem::Co_VoiceEnd(Shared<AudioClip> clip, Ref<AudioSource> source, Callback<> playEndEvent) {
    co_await nextFrame();
    while (source && source->isPlaying()) co_await nextFrame();
    // A voice that another replaced ends with no action; one that ran out or was stopped runs it.
    if (source && source->clip() == clip) playEndEvent();
}

}  // namespace vq::app::program_kit
