#pragma once

#include "frameworks/program_kit/singletons.h"

namespace vq::app::program_kit {

/// How much narration lowers the music and the effects, as factors of their recorded volumes.
struct Frax_Interference {
    float bgm = 0.5f;
    float effect = 0.5f;

    VQ_EXPOSE(Frax_Interference, bgm, effect)
};

/// The kit's sound player: music, effect and voice channels and a table of clips by name. Kept across the lesson's
/// scenes.
class Frax_SoundManager : public Frax_Singlton<Frax_SoundManager> {
public:
    Ref<AudioSource> bgm, effect, voice;
    Map<String, Shared<AudioClip>> clipContaniner;
    bool noInterference = false;  ///< narration lowers the other channels by `interference`
    Frax_Interference interference;
    List<Shared<AudioClip>> clips;
    RoutineHandle coPlayActionAfterVoice;

    void BGMLoop(const String& _name);
    void EffectLoop(const String& _name);
    void VoiceLoop(const String& _name);
    void BGMPlayOneShot(const String& _name);
    void EffectPlayOneShot(const String& _name);
    /// The effect channel plays the clip from its start, once.
    void EffectPlay(const String& _name);
    void EffectDelayOneShot(const String& _name, float _time);
    void VoicePlayOneShot(const String& _name);
    /// Plays a narration and, when it has ended, the action. An unknown clip is the caller's error: it is logged,
    /// nothing plays and the action never runs.
    void VoicePlay(const String& _name, Callback<> _action = {});
    bool hasClip(const String& name) const { return clipContaniner.find(name) != nullptr; }
    void BGMPause() { bgm->pause(); }
    void EffectPause() { effect->pause(); }
    void VoicePause() { voice->pause(); }
    void BGMUnPause() { bgm->unpause(); }
    void EffectUnPause() { effect->unpause(); }
    void VoiceUnPause() { voice->unpause(); }
    void BGMStop();
    void EffectStop() { effect->stop(); }
    /// With false, a pending after-voice action is dropped where the copy keeps it; otherwise it runs at the next step.
    void VoiceStop(bool _isPlayActionAfterVoice = true);
    /// All channels fade out, then stop and take their recorded volumes again.
    void VolumeDecrescendo(float _time);
    void VolumeMuteOnOFF(bool _isMute);

    /// The recorded volumes on the three channels.
    void restoreVolumes();
    /// For those who wait on a narration that cannot sound: the action at the next physics step.
    void runAtNextStep(Callback<> action) { run(coRunNextStep(std::move(action))); }

private:
    void Init() override;
    void start() override;
    void registerClip(const Shared<AudioClip>& clip);
    Shared<AudioClip> clip(const String& name) const;
    void addSources();
    Routine coDucking();
    Routine coActionAfterVoice(Callback<> action);
    Routine coRunNextStep(Callback<> action);
    Routine coDelayOneShot(String name, float time);

    VQ_EXPOSE(Frax_SoundManager, bgm, effect, voice, noInterference, interference, clips, BGMLoop, EffectLoop,
              VoiceLoop, BGMPlayOneShot, EffectPlayOneShot, EffectPlay, EffectDelayOneShot, VoicePlayOneShot, BGMPause,
              EffectPause, VoicePause, BGMUnPause, EffectUnPause, VoiceUnPause, BGMStop, EffectStop, VoiceStop,
              VolumeDecrescendo, VolumeMuteOnOFF)
};

}  // namespace vq::app::program_kit
