/*
 * Plays numbered clips from three groups on the audio sources of the main camera. SetSound is the
 * centre: it checks the number, picks a source and remembers which one carries music, narration or
 * effects, so that the stop methods can find it later. The static helpers reach the manager
 * through Inn and log or do nothing without one. Separately, SetSounds plays a list of clips one
 * after another on an actor's source, and update clears finished effects from the list.
 */
#include "frameworks/safety_kit/camera_sound.h"

namespace vq::app::safety_kit {

void Frax_ManagerSound::wake() {
    if (outlivesScene) {
        const Ref<Frax_ManagerSound> first = find();
        // The newcomer gives way only if both are meant to outlive the scene; it leaves before it
        // can adopt itself or replace ownEffects.
        if (first && &*first != this && first->outlivesScene) return node().destroy();
        adopt(Ref<Frax_ManagerSound>(this));
        node().keepAcrossScenes();
    }
    // The kit's index and settings window click through the lesson's own sounds.
    *ownEffects = [](int number, bool instant) { effect(number, instant); };
}

void Frax_ManagerSound::GetSources() {
    audioSources.clear();
    if (const Ref<Camera> camera = Camera::main()) audioSources = camera->node().getAll<AudioSource>();
}

// One lost source is enough to have the whole list fetched again, as when the camera that carried
// them is destroyed.
bool Frax_ManagerSound::sourcesGone() const {
    if (audioSources.empty()) return true;
    for (const Ref<AudioSource>& each : audioSources)
        if (!each) return true;
    return false;
}

ClipInfo Frax_ManagerSound::SetSound(int _soundNum, Type_AudioClip _clipType, bool _isOnce, bool _isInstant) {
    if (sourcesGone()) GetSources();
    const List<Shared<AudioClip>>* table = _clipType == Type_AudioClip::BGM         ? &soundGroup_BGMs
                                           : _clipType == Type_AudioClip::Effect    ? &soundGroup_Effects
                                           : _clipType == Type_AudioClip::Narration ? &soundGroup_Narrations
                                                                                    : nullptr;
    // A group of 3 clips accepts 0 to 2. An unknown group is an error here only with
    // unknownGroupOutOfRange; otherwise it ends below as a clip not found.
    if ((!table && unknownGroupOutOfRange) || (table && (_soundNum < 0 || _soundNum >= table->size()))) {
        logError("Array overrange");
        return {};
    }
    tempClip = table ? (*table)[_soundNum] : Shared<AudioClip>();
    if (!tempClip) {
        logInfo("Clip Not Found");
        return {};
    }
    const Shared<AudioClip> clip = tempClip;
    const float length = clip->length();
    if (audioSources.empty()) {
        logInfo("Clip Setting failed.");
        // An index of -1 means that no source was chosen, while the length still tells the caller
        // how long the clip lasts.
        return {-1, length};
    }
    if (_isInstant) {
        // Nothing is recorded for an instant sound: bgmSource, narrationSource and playedEffects
        // stay as they are.
        audioSources.last()->playOneShot(clip);
        return {-1, length};
    }
    // Later narrations take over the source of the first, so two of them do not talk over each
    // other.
    if (_clipType == Type_AudioClip::Narration && narrationSource) {
        narrationSource->stop();
        narrationSource->setClip(clip);
        narrationSource->play();
        return {-1, length};
    }
    int chosen = -1;
    bool fresh = false;
    // A source without a clip is preferred, then one that is silent. If source 0 plays, 1 has
    // finished and 2 never had a clip, 2 is chosen; the next sound gets 1. If all are playing, the
    // sound is given up.
    for (int i = 0; i < audioSources.size() && chosen < 0; ++i)
        if (!audioSources[i]->clip()) chosen = i, fresh = true;
    for (int i = 0; i < audioSources.size() && chosen < 0; ++i)
        if (!audioSources[i]->isPlaying()) chosen = i;
    if (chosen < 0) {
        logInfo("Clip Setting failed.");
        return {-1, length};
    }
    const Ref<AudioSource> source = audioSources[chosen];
    if (_clipType == Type_AudioClip::BGM && (fresh || !musicOnFreshSourceOnly)) bgmSource = source;
    if (_clipType == Type_AudioClip::Narration) narrationSource = source;
    if (_clipType == Type_AudioClip::Effect) playedEffects.add(source);
    source->setClip(clip);
    source->loop = !_isOnce;
    source->play();
    return {chosen, length};
}

void Frax_ManagerSound::Func_StopBGN() {
    // Stops every source in the list, whatever it carries, not the music alone.
    for (const Ref<AudioSource>& each : audioSources)
        if (each) each->stop();
}

void Frax_ManagerSound::StopAllSound(bool _addBGM) {
    // Music stops only on request, and narration is not touched here.
    if (_addBGM && bgmSource) {
        bgmSource->stop();
        bgmSource = {};
    }
    for (const Ref<AudioSource>& each : playedEffects)
        if (each) each->stop();
    playedEffects.clear();
}

void Frax_ManagerSound::SetVolume(float volume) {
    if (sourcesGone()) GetSources();
    for (const Ref<AudioSource>& each : audioSources)
        if (each) each->volume = volume;
}

void Frax_ManagerSound::SetVolume(int source, float volume) {
    if (sourcesGone()) GetSources();
    // Takes an index as returned by SetSound; its -1 is out of range and changes nothing.
    if (source >= 0 && source < audioSources.size() && audioSources[source]) audioSources[source]->volume = volume;
}

void Frax_ManagerSound::SetSounds(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback) {
    SoundsStop();
    playingSounds = run(clipList(_clips, _actorSource, _callback));
}

Routine Frax_ManagerSound::clipList(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource,
                                    Callback<> _callback) {
    for (const Shared<AudioClip>& clip : _clips) {
        // Skipped entries cost no time. If the actor's source goes away midway, the rest are
        // passed over and the callback still runs.
        if (!clip || !_actorSource) continue;
        _actorSource->setClip(clip);
        _actorSource->play();
        co_await seconds(clip->length());
    }
    // Clips of 2 s and 3 s bring the callback after about 5.3 s; an empty list brings it at once.
    if (!_clips.empty()) co_await seconds(0.3f);
    if (_callback) _callback();
}

void Frax_ManagerSound::update() {
    for (int i = 0; i < playedEffects.size(); ++i) {
        if (!playedEffects[i]) {
            playedEffects.removeAt(i);
            // A source that is gone ends this pass; the others are looked at in the next update.
            return;
        }
        // Stepping back keeps the entry that moves into the freed place from being missed.
        if (!playedEffects[i]->isPlaying()) playedEffects.removeAt(i--);
    }
}

float Frax_ManagerSound::narrate(int number, bool instant) {
    const Ref<Frax_ManagerSound> sound = Inn();
    if (!sound) {
        logInfo("Sound Manager not found.");
        return -1;
    }
    // Returns the clip's length, so a caller can time what follows the narration; -1 above means
    // that there is no manager.
    return sound->SetSound(number, Type_AudioClip::Narration, true, instant).clipLenth;
}

void Frax_ManagerSound::effect(int number, bool instant, bool once) {
    if (const Ref<Frax_ManagerSound> sound = Inn())
        sound->SetSound(number, Type_AudioClip::Effect, once, instant);
    else
        logInfo("Sound Manager not found.");
}

void Frax_ManagerSound::stopSounds() {
    if (const Ref<Frax_ManagerSound> sound = Inn()) sound->Func_StopBGN();
}

}  // namespace vq::app::safety_kit
