#pragma once

#include "frameworks/state_lesson/singleton.h"

namespace vq::app::state_lesson {

/// Plays one narration at a time, and effects over it, by the names of their clips.
class SoundManager : public Singleton<SoundManager> {
public:
    enum class Sound_Type { Effect, Narration, BGM };

    List<Shared<AudioClip>> audioEffectClips, audioNarrationClips;
    List<Shared<AudioClip>> audioBGMClips;  ///< with `hasBGM`
    bool hasBGM = false;                    ///< gives music a source of its own
    float finishDelay = 1;                  ///< seconds from a narration's end to its callback
    bool countsWholeSeconds = false;        ///< drops the fraction of a clip's length
    bool ignoresCase = false;               ///< clips are found by their names in any letter case
    /// A narration whose clip is missing calls back at once, inside `PlaySound`, and leaves the one that is heard.
    bool missingCallsBackAtOnce = false;

    /// Replaces the narration that is playing, whose callback never runs. The callback also comes for a missing clip.
    void PlaySound(const String& clipName, Callback<> callback = {}) { PlaySound(clipName, finishDelay, callback); }
    virtual void PlaySound(const String& clipName, float delayTime, Callback<> callback);
    void PlayEffect(const String& clipName);
    /// Loops it on the music source.
    void PlayBGM(const String& clipName);
    /// Stops the narration and forgets its callback.
    virtual void StopSound();
    /// The name of the narration that is heard now; empty once it has ended or was stopped.
    String NarrationPlaying() const;

protected:
    void wake() override;
    Shared<AudioClip> GetAudioClip(const String& clipName, Sound_Type type) const;
    float GetClipTime(Shared<AudioClip> clip) const;
    virtual void OnPlayFinished();

    Ref<AudioSource> audioSource;  ///< of narrations; empty in a manager that was made on demand
    Ref<AudioSource> audioSourceEffect;
    Ref<AudioSource> audioSourceBGM;
    Callback<> finishCallback;
    Shared<AudioClip> narClip;

private:
    VQ_EXPOSE(SoundManager, audioEffectClips, audioNarrationClips, audioBGMClips, hasBGM, finishDelay,
              countsWholeSeconds, ignoresCase, missingCallsBackAtOnce, PlayEffect, PlayBGM, StopSound)
};

/// Short for the lesson's manager's `PlaySound` and `PlayEffect`.
void narrate(const String& clipName, Callback<> then = {});
void playEffect(const String& clipName);
void playClick();

}  // namespace vq::app::state_lesson
