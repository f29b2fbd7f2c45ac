/*
 * Plays background music, effects and narrations by list index, each kind on a source of its own
 * that is added to the main camera when a request finds none. The play functions all lead to
 * play(), which turns the numbers into a sequence of clips and starts Co_Play(); that plays them
 * one after another and then calls back. Func_AudioStop() removes a sounding source, so code must
 * expect it to be gone between two clips. isStop is shared by all three kinds.
 */
#include "frameworks/safety_kit/health_sound.h"

namespace vq::app::safety_kit {

void Frax_SoundManager::Func_BgmPlay(int index, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Bgm, {index}, callback, isOnce, vol);
}
void Frax_SoundManager::Func_BgmPlay(List<int> indexes, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Bgm, indexes, callback, isOnce, vol);
}
void Frax_SoundManager::Func_EffectPlay(int index, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Effect, {index}, callback, isOnce, vol);
}
void Frax_SoundManager::Func_EffectPlay(List<int> indexes, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Effect, indexes, callback, isOnce, vol);
}
void Frax_SoundManager::Func_NarrationPlay(int index, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Narration, {index}, callback, isOnce, vol);
}
void Frax_SoundManager::Func_NarrationPlay(List<int> indexes, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Narration, indexes, callback, isOnce, vol);
}

// Whatever is neither Bgm nor Effect gives the narration, All included, so Func_AudioStop() splits
// All up before it gets here.
Frax_SoundManager::Kind& Frax_SoundManager::kind(E_AUDIO_TYPE type) {
    return type == E_AUDIO_TYPE::Bgm ? bgm_ : type == E_AUDIO_TYPE::Effect ? effect_ : narration_;
}

Ref<AudioSource> Frax_SoundManager::sourceOf(E_AUDIO_TYPE type) const {
    return const_cast<Frax_SoundManager*>(this)->kind(type).source;
}

void Frax_SoundManager::play(E_AUDIO_TYPE type, List<int> indexes, Callback<> callback, bool isOnce, float vol) {
    Kind& k = kind(type);
    // A refused request still calls back at once, or the chain of narrations that waits for it would stop for good.
    if (!k.source) {
        const Ref<Camera> camera = Camera::main();
        if (!camera) {
            logError("Frax_SoundManager: no main camera for the sound");
            if (callback) callback();
            return;
        }
        k.source = camera->node().add<AudioSource>();
    }
    const List<Clip> sequence = Func_AudioCount(indexes, *k.clips, isOnce, vol);
    // The number is raised before the routine starts, so Co_Play() can later tell whether a newer
    // request of its kind has come.
    k.playing = run(Co_Play(type, sequence, callback, ++k.requests));
}

List<Frax_SoundManager::Clip> Frax_SoundManager::Func_AudioCount(const List<int>& indexes,
                                                                 const List<Shared<AudioClip>>& clips, bool isOnce,
                                                                 float vol) {
    // A number past the list is skipped; the rest still play and the request still calls back.
    List<Clip> sequence;
    for (const int index : indexes) {
        if (!clips.hasIndex(index)) {
            logError("Frax_SoundManager: clip {0} is out of range. List 개수보다 값이 큽니다.", index);
            continue;
        }
        sequence.add({index, isOnce, vol, clips[index]});
    }
    return sequence;
}

Routine Frax_SoundManager::Co_Play(E_AUDIO_TYPE type, List<Clip> clips, Callback<> callback, uint64_t request) {
    for (const Clip& entry : clips) {
        // With isStop set, the remaining clips are passed over without waiting, and the routine
        // goes straight on to its end.
        if (isStop) continue;
        const Ref<AudioSource> source = kind(type).source;
        if (source) {
            source->loop = !entry.isOnce;
            if (setsEntryVolume && type != E_AUDIO_TYPE::Narration) source->volume = entry.volume;
            source->playClip(entry.clip);
        }
        // The wait is one clip length even for a looping clip, so a 3 s loop calls back after 3 s
        // and plays on. Clips of 2 s and 3 s in a row call back after 5 s.
        co_await seconds(entry.clip ? entry.clip->length() : 0);
    }
    Kind& k = kind(type);
    // If request 1 ends while request 2 is playing, 1 is no longer the latest number, and the
    // newer narration keeps its clip.
    if (type == E_AUDIO_TYPE::Narration && !clips.empty() && k.requests == request && k.source) k.source->setClip({});
    if (setsEntryVolume && type == E_AUDIO_TYPE::Bgm && isStop) co_return;
    if (callback) callback();
}

void Frax_SoundManager::Func_AudioStop(E_AUDIO_TYPE type) {
    if (type == E_AUDIO_TYPE::All) {
        for (const E_AUDIO_TYPE each : {E_AUDIO_TYPE::Bgm, E_AUDIO_TYPE::Effect, E_AUDIO_TYPE::Narration})
            Func_AudioStop(each);
        return;
    }
    Kind& k = kind(type);
    // A kind that is silent keeps its source and its routine.
    if (!k.source || !k.source->isPlaying()) return;
    isStop = true;
    k.source->stop();
    k.playing.stop();
    k.source->destroyComponent();
    k.source = {};
}

void Frax_SoundManager::click(int number) {
    if (const Ref<Frax_SoundManager> sound = Instance()) sound->Func_EffectPlay(number);
}

}  // namespace vq::app::safety_kit
