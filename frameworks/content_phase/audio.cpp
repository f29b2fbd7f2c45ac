/*
 * Loads clips by name, plays them on the manager's sources for music, effects and voice, and tells
 * an audio object when its clip has ended. An audio object hands its clip name to the manager,
 * then watches the matching source in a routine until it falls silent. The sources are shared
 * between objects, so the clip's name is what shows whose sound a music or voice source holds.
 */
#include "frameworks/content_phase/audio.h"

namespace vq::app::content_phase {

// The first argument is not used. When the content copy remembers reads, a missing clip is noted
// and throws, and later requests for it throw without another search; otherwise the load just
// returns and leaves the dictionary unchanged.
void Frax_AudioManager::Func_LoadAudioClip(String, String _name) {
    const bool remembers = ContentCopy::current().remembersClipReads;
    if (remembers && soundTrellbin.contains(_name)) throw Fault(formatText("{0} cannot be read", _name));
    const Shared<AudioClip> clip = Assets::find<AudioClip>(_name);
    if (!clip) {
        if (remembers) {
            soundTrellbin.set(_name, false);
            throw Fault(formatText("{0} cannot be read", _name));
        }
        return;
    }
    if (remembers) logInfo("{0}", _name);
    audioClipDic.set(_name, clip);
}

Shared<AudioClip> Frax_AudioManager::clipNamed(const String& name, StringView failure) {
    if (!audioClipDic.contains(name)) Func_LoadAudioClip("AssetData", name);
    // Still absent after the load means the clip was not found, so the caller gets an empty clip
    // and a log line.
    if (!audioClipDic.contains(name)) {
        logInfo("{0}{1}", failure, name);
        return {};
    }
    return audioClipDic[name];
}

void Frax_AudioManager::play(const Ref<AudioSource>& source, const String& name, StringView failure) {
    const Shared<AudioClip> clip = clipNamed(name, failure);
    if (!clip) return;
    source->setClip(clip);
    source->play();
}

void Frax_AudioManager::Func_SoundPlay(String _audioClipName) {
    try {
        if (const Shared<AudioClip> clip = clipNamed(_audioClipName, "Sound Play Fail "))
            soundAudioSource->playOneShot(clip);
    } catch (const Fault& fault) {
        // A fault is logged here in the ordinary case and passed on to the caller when reads are
        // remembered.
        if (!ContentCopy::current().remembersClipReads) return logError("bug catcher -> {0}", fault.what());
        throw;
    }
}

void Frax_AudioManager::onDestroy() {
    audioClipDic.clear();
    soundTrellbin.clear();
}

// Audio objects.

void Frax_AudioObject::Func_PlayAudio() {
    // Ends the watch on an earlier play, so that two watches cannot both raise the end event.
    coCheckAudioPlayEnd.stop();
    const Ref<Frax_AudioManager> manager = Frax_AudioManager::Instance();
    try {
        if (!manager) throw Fault("Audio manager not found");
        switch (audioType) {
            case AUDIO_TYPE::BGM: manager->Func_BGMPlay(audioClipName); break;
            case AUDIO_TYPE::Sound: manager->Func_SoundPlay(audioClipName); break;
            case AUDIO_TYPE::Voice:
                manager->Func_VoicePlay(audioClipName);
                // Music is lowered under the voice; the watch raises it to 0.5 when the voice
                // ends.
                manager->backgroundAudioSource->volume = 0.2f;
                break;
        }
    } catch (const Fault& fault) {
        if (ContentCopy::current().busClocks) logError("{0}", fault.what());
        return;
    }
    if (node().activeInHierarchy()) coCheckAudioPlayEnd = run(Co_CheckAudioPlayEnd());
}

void Frax_AudioObject::Func_StopAudio() {
    // With the watch gone, a sound stopped here raises no end event.
    coCheckAudioPlayEnd.stop();
    const Ref<Frax_AudioManager> manager = Frax_AudioManager::Instance();
    if (!manager) return;
    // Keeps one object from stopping music or a voice that another has since started on the same
    // source.
    const auto holds = [&](const Ref<AudioSource>& source) {
        return source->clip() && source->clip()->name() == audioClipName;
    };
    switch (audioType) {
        case AUDIO_TYPE::BGM:
            if (holds(manager->backgroundAudioSource)) manager->backgroundAudioSource->stop();
            break;
        case AUDIO_TYPE::Sound: manager->soundAudioSource->stop(); break;
        case AUDIO_TYPE::Voice:
            if (holds(manager->voiceAudioSource)) manager->voiceAudioSource->stop();
            break;
    }
}

// Silence alone is not enough for music and voice: the source must still hold this object's clip.
// Effects are judged by silence alone, and so end when the whole effects source is quiet.
bool Frax_AudioObject::hasEnded(const Frax_AudioManager& manager) const {
    const auto endedOn = [&](const Ref<AudioSource>& source) {
        return !source->isPlaying() && source->clip() && source->clip()->name() == audioClipName;
    };
    switch (audioType) {
        case AUDIO_TYPE::BGM: return endedOn(manager.backgroundAudioSource);
        case AUDIO_TYPE::Sound: return !manager.soundAudioSource->isPlaying();
        case AUDIO_TYPE::Voice: return endedOn(manager.voiceAudioSource);
    }
    return false;
}

Routine Frax_AudioObject::Co_CheckAudioPlayEnd() {
    while (true) {
        co_await endOfFrame();
        const Ref<Frax_AudioManager> manager = Frax_AudioManager::Instance();
        // A missing manager keeps the watch waiting instead of counting as an end.
        if (!manager || !hasEnded(*manager)) continue;
        if (audioType == AUDIO_TYPE::Voice) manager->backgroundAudioSource->volume = 0.5f;
        audioPlayEndEvent();
        co_return;
    }
}

}  // namespace vq::app::content_phase
