/*
 * Plays clips by index in three kinds, music, effects and narration, with one audio source, one
 * play list and one routine handle for each kind. The public play calls end in play, which checks
 * the indexes, stores the list and starts Co_Play; that routine plays the clips in turn and calls
 * back at the end. Kinds sound side by side, while a new request for a kind takes over its source.
 */
#include "lessons/m21/m211001052/sound.h"

namespace vq::app::m211001052 {

/// What a kind plays with: its clips, its source, its play list and its routine.
struct Frax_SoundManager::Kind {
    List<Shared<AudioClip>>& clips;
    Ref<AudioSource>& source;
    ST_AudioInfo& info;
    RoutineHandle& routine;
};

// The result holds references, so writes through it change the manager's own members. All has no
// entry and would land on narration, which is why Func_AudioStop splits it up first.
Frax_SoundManager::Kind Frax_SoundManager::kindOf(E_AUDIO_TYPE type) {
    switch (type) {
        case E_AUDIO_TYPE::Bgm: return {BgmsList, bgmSrc, Bgm, coBgmPlaying};
        case E_AUDIO_TYPE::Effect: return {EffectsList, effectSrc, Effect, coEffectPlaying};
        default: return {NarrationsList, narrationSrc, Narration, coNarrationPlaying};
    }
}

Ref<Frax_SoundManager> Frax_SoundManager::GetInstance() {
    if (!*instance) {
        // A bare manager of no scene object: it plays nothing.
        *instance = Node::create("Frax_SoundManager")->add<Frax_SoundManager>();
    }
    return *instance;
}

void Frax_SoundManager::Func_NarrationPlay(int index, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Narration, {index}, std::move(callback), isOnce, vol);
}
void Frax_SoundManager::Func_EffectPlay(int index, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Effect, {index}, std::move(callback), isOnce, vol);
}
void Frax_SoundManager::Func_BgmPlay(int index, Callback<> callback, bool isOnce, float vol) {
    play(E_AUDIO_TYPE::Bgm, {index}, std::move(callback), isOnce, vol);
}

namespace {

/// The array forms' check, which only logs.
void checkIndexes(const List<Shared<AudioClip>>& clips, const List<int>& indexes) {
    if (clips.size() < indexes.size() || clips.empty()) return;
    for (int index : indexes) {
        if (index > clips.size()) return logInfo("List 개수보다 값이 큽니다.");
    }
}

}  // namespace

void Frax_SoundManager::Func_NarrationPlay(const List<int>& index, Callback<> callback, bool isOnce, float vol) {
    checkIndexes(NarrationsList, index);
    play(E_AUDIO_TYPE::Narration, index, std::move(callback), isOnce, vol);
}
void Frax_SoundManager::Func_EffectPlay(const List<int>& index, Callback<> callback, bool isOnce, float vol) {
    checkIndexes(EffectsList, index);
    play(E_AUDIO_TYPE::Effect, index, std::move(callback), isOnce, vol);
}
void Frax_SoundManager::Func_BgmPlay(const List<int>& index, Callback<> callback, bool isOnce, float vol) {
    checkIndexes(BgmsList, index);
    play(E_AUDIO_TYPE::Bgm, index, std::move(callback), isOnce, vol);
}

void Frax_SoundManager::play(E_AUDIO_TYPE type, const List<int>& indexes, Callback<> callback, bool isOnce, float vol) {
    Kind kind = kindOf(type);
    List<ST_Clip> entries;
    // The whole list is checked before anything changes: with three clips, {0, 3} plays nothing
    // and leaves the current sound alone.
    for (int index : indexes) {
        if (index < 0 || index >= kind.clips.size()) {
            // Whoever waits for the sound goes on, as after a silent one.
            logError("Sound manager: no clip {0} of {1}", index, kind.clips.size());
            if (callback) callback();
            return;
        }
        entries.add({index, isOnce, vol, kind.clips[index]});
    }
    // Made on the first play, and for narration again after a stop has cleared it.
    if (!kind.source) {
        const Ref<Camera> camera = Camera::main();
        kind.source = (camera ? camera->node() : node()).add<AudioSource>();
        kind.info = {{}, kind.source};
    }
    // Co_Play reads its entries from here, so they must be in place before it starts.
    kind.info.ClipList = std::move(entries);
    kind.routine = run(Co_Play(type, std::move(callback)));
}

Routine Frax_SoundManager::Co_Play(E_AUDIO_TYPE type, Callback<> callback) {
    Kind kind = kindOf(type);
    // A copy, because a later request replaces the kind's list while this routine is waiting.
    const List<ST_Clip> entries = kind.info.ClipList;
    const Ref<AudioSource> source = kind.source;
    for (int i = 0; i < entries.size(); ++i) {
        if (isStop) continue;
        source->loop = !entries[i].IsOnce;
        source->setClip(entries[i].AudioClip);
        source->play();
        kind.info = {entries, source};
        // One clip length is waited whether or not the clip loops, so clips of 3 and 4 seconds
        // call back after about 7.
        co_await seconds(entries[i].AudioClip->length());
        if (i == entries.size() - 1) {
            if (type == E_AUDIO_TYPE::Narration && source) source->setClip(nullptr);
            // The kind's newest routine stops here, this one or a later one; this one still calls back.
            const RoutineHandle newest = kindOf(type).routine;
            // The handle was taken before the callback can start another sound of this kind; read
            // afterwards, it would stop that new one.
            if (callback) callback();
            newest.stop();
            co_return;
        }
    }
    // An empty list comes straight here, so its caller is still answered.
    if (callback) callback();
}

void Frax_SoundManager::Func_AudioStop(E_AUDIO_TYPE type) {
    if (type != E_AUDIO_TYPE::All) return stop(type);
    stop(E_AUDIO_TYPE::Bgm);
    stop(E_AUDIO_TYPE::Effect);
    stop(E_AUDIO_TYPE::Narration);
}

void Frax_SoundManager::stop(E_AUDIO_TYPE type) {
    Kind kind = kindOf(type);
    if (!kind.info.AudioSource || !kind.info.AudioSource->isPlaying()) return;
    isStop = true;
    kind.info.AudioSource->stop();
    kind.routine.stop();
    if (Narration.AudioSource) Narration.AudioSource->destroyComponent();
    narrationSrc = {};
    Narration.AudioSource = {};
}

}  // namespace vq::app::m211001052
