#pragma once

#include "frameworks/safety_kit/manager_sound.h"

namespace vq::app::safety_kit {

/// Music, effects and narrations by number, each handed to a free source of the main camera; the last source plays
/// the one-shots, and a new narration cuts the last one off. The copies differ in the options below; the defaults
/// are a manager that lives with its scene.
class Frax_ManagerSound : public UniqueComponent<Frax_ManagerSound, sceneSingleton> {
public:
    List<Ref<AudioSource>> audioSources;
    List<Shared<AudioClip>> soundGroup_BGMs, soundGroup_Effects, soundGroup_Narrations;
    List<Ref<AudioSource>> playedEffects;
    Shared<AudioClip> tempClip;
    Ref<AudioSource> narrationSource, bgmSource;

    /// The first one lives on through the lesson's scenes, and a later copy removes its object.
    bool outlivesScene = false;
    /// Music counts as the background only on a source that held no clip yet.
    bool musicOnFreshSourceOnly = false;
    /// A group that is none of the three is refused as a number out of range, not as a missing clip.
    bool unknownGroupOutOfRange = false;

    static Ref<Frax_ManagerSound> Inn() { return find(); }
    /// The source's place (-1 when it took none) and the clip's length (-1 when nothing could be played).
    ClipInfo SetSound(int _soundNum, Type_AudioClip _clipType, bool _isOnce = true, bool _isInstant = false);
    /// Stops every source, whatever it plays.
    void Func_StopBGN();
    /// Stops the effects, and the music with `_addBGM`; a narration goes on.
    void StopAllSound(bool _addBGM = false);
    void GetSources();
    void SetVolume(float volume);
    void SetVolume(int source, float volume);
    /// Plays the clips one after another on `_actorSource`, then calls back 0.3 s after the last.
    void SetSounds(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback = {});
    /// Ends the running list; its clip plays on and the callback does not come.
    void SoundsStop() { playingSounds.stop(); }

    /// Narration `number` played once (or as a one-shot) on the scene's manager; its length, or -1.
    static float narrate(int number, bool instant = false);
    static void effect(int number, bool instant = false, bool once = true);
    static void stopSounds();

private:
    void wake() override;
    void update() override;
    bool sourcesGone() const;
    Routine clipList(List<Shared<AudioClip>> _clips, Ref<AudioSource> _actorSource, Callback<> _callback);
    RoutineHandle playingSounds;

    VQ_EXPOSE(Frax_ManagerSound, soundGroup_BGMs, soundGroup_Effects, soundGroup_Narrations, outlivesScene,
              musicOnFreshSourceOnly, unknownGroupOutOfRange, Func_StopBGN, StopAllSound)
};

}  // namespace vq::app::safety_kit
