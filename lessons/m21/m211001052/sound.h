#pragma once

#include "engine/engine.h"

namespace vq::app::m211001052 {

/// Sound kinds of the lesson's sound manager.
enum class E_AUDIO_TYPE { All, Bgm, Effect, Narration };

/// One entry of a play list.
struct ST_Clip {
    int Index = 0;
    bool IsOnce = true;
    float Volume = 1;  ///< kept with the entry only
    Shared<AudioClip> AudioClip;
};

/// A kind's play list and its source.
struct ST_AudioInfo {
    List<ST_Clip> ClipList;
    Ref<AudioSource> AudioSource;
};

/// Plays a scene's narrations, effects and music by their places in the scene's clip lists, alone or in turn, and
/// calls back when a kind's sequence has ended. One in each scene that sounds.
class Frax_SoundManager : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<AudioSource> narrationSrc, effectSrc, bgmSrc;
    ST_AudioInfo Narration, Effect, Bgm;
    RoutineHandle coNarrationPlaying, coEffectPlaying, coBgmPlaying;
    bool isStop = false;
    List<Shared<AudioClip>> BgmsList, EffectsList, NarrationsList;

    static Ref<Frax_SoundManager> GetInstance();

    void Func_NarrationPlay(int index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_EffectPlay(int index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_BgmPlay(int index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_NarrationPlay(const List<int>& index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_EffectPlay(const List<int>& index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_BgmPlay(const List<int>& index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_AudioStop(E_AUDIO_TYPE type);
    void PlayEffect(int index) { Func_EffectPlay(index); }

private:
    void wake() override { *instance = this; }
    struct Kind;
    Kind kindOf(E_AUDIO_TYPE type);
    void play(E_AUDIO_TYPE type, const List<int>& indexes, Callback<> callback, bool isOnce, float vol);
    Routine Co_Play(E_AUDIO_TYPE type, Callback<> callback);
    void stop(E_AUDIO_TYPE type);

    static inline PerLesson<Ref<Frax_SoundManager>> instance;

    VQ_EXPOSE(Frax_SoundManager, BgmsList, EffectsList, NarrationsList, PlayEffect)
};

}  // namespace vq::app::m211001052
