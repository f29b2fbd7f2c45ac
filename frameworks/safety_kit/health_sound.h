#pragma once

#include "frameworks/safety_kit/manager_sound.h"
#include "frameworks/safety_kit/singletons.h"

namespace vq::app::safety_kit {

enum class E_AUDIO_TYPE { All, Bgm, Effect, Narration };

/// Music, effects and narrations by kind and number, each kind on a source of its own that the manager adds to the
/// main camera. A request plays its clips one after another and then calls back. A newer request of a kind takes its
/// source at once; the older sequence still ends and calls back when its own clips would have played.
class Frax_SoundManager : public Frax_MonoSingleton<Frax_SoundManager> {
public:
    List<Shared<AudioClip>> BgmsList, EffectsList, NarrationsList;
    /// Per copy: the music and the effects take each entry's volume (the narration source keeps its own), and a
    /// stopped music sequence does not call back.
    bool setsEntryVolume = false;

    void Func_BgmPlay(int index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_BgmPlay(List<int> indexes, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_EffectPlay(int index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_EffectPlay(List<int> indexes, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_NarrationPlay(int index, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    void Func_NarrationPlay(List<int> indexes, Callback<> callback = {}, bool isOnce = true, float vol = 1);
    /// Stops a kind that is playing (or all three) without its callback; its next request makes a fresh source.
    void Func_AudioStop(E_AUDIO_TYPE type);

    /// The source of a kind, or empty before its first request.
    Ref<AudioSource> sourceOf(E_AUDIO_TYPE type) const;

    /// Effect `number`, once, at full volume: the click of the health lessons' controls.
    static void click(int number);

private:
    struct Clip {
        int index;
        bool isOnce;
        float volume;
        Shared<AudioClip> clip;
    };
    struct Kind {
        List<Shared<AudioClip>>* clips;
        Ref<AudioSource> source;
        RoutineHandle playing;
        uint64_t requests = 0;
    };

    void wake() override { claimInstance(); }
    void play(E_AUDIO_TYPE type, List<int> indexes, Callback<> callback, bool isOnce, float vol);
    Kind& kind(E_AUDIO_TYPE type);
    static List<Clip> Func_AudioCount(const List<int>& indexes, const List<Shared<AudioClip>>& clips, bool isOnce,
                                      float vol);
    Routine Co_Play(E_AUDIO_TYPE type, List<Clip> clips, Callback<> callback, uint64_t request);

    Kind bgm_{&BgmsList}, effect_{&EffectsList}, narration_{&NarrationsList};
    bool isStop = false;

    VQ_EXPOSE(Frax_SoundManager, BgmsList, EffectsList, NarrationsList, setsEntryVolume, Func_AudioStop)
};

}  // namespace vq::app::safety_kit
