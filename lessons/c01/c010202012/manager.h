#pragma once

#include "frameworks/scripted_lesson/scripted_manager.h"
#include "lessons/c01/c010202012/background.h"

namespace vq::app::c010202012 {

using namespace marker_kit;
using scripted_lesson::AudioSources;

/// Keeps toggles and titles in step with the background's animator, and plays the sounds that it asks for.
class Manager_c010202012 : public scripted_lesson::ScriptedManager {
public:
    Ref<BG_c010202012> BG;
    Event<> StartEvent, ContentStartEvent;

    // By scene.
    List<Ref<Node>> Titles;
    List<Ref<Toggle>> SceneToggles;  // the children of one bar
    List<Ref<PagePopup_O>> PagePopups;

    List<Shared<AudioClip>> EffectAudioClips;
    AudioSources EffectAudios, EffectLoopAudios;  // when all are busy, the first is cut off

    void OnClickInformation();
    void SetMuteBgmEffects(bool mute) override;
    void SetMuteNarrations(bool mute) override { SoundPlayManager::Instance->SetMute(mute); }

    void PlayEffectSound(int clip) { PlayEffectSoundVolume(clip, 1); }
    void PlayEffectSoundVolume(int clip, float volume);
    void PlayEffectLoopSound(int clip) { play(EffectLoopAudios, clip); }
    void StopEffectSound(int clip);
    void StopEffectLoopSound(int clip);
    void StopFadeEffectSound(int clip) { run(fadeOut(sourcePlaying(EffectAudios, clip))); }
    void StopFadeLoopEffectSound(int clip) { run(fadeOut(sourcePlaying(EffectLoopAudios, clip))); }
    void StopAllEffectSound() { forEachPooled(&AudioSource::stop); }

private:
    void wake() override;
    void start() override { StartEvent(); }
    void ContentStart() override;
    void OnSceneToggleValueChange(int index);
    void OnSceneStart(int index);
    void OnClosePagePopup(int index);

    /// The source that it took; empty for a clip that is not there.
    Ref<AudioSource> play(const AudioSources& pool, int clip);
    Ref<AudioSource> sourcePlaying(const AudioSources& pool, int clip) const;
    void forEachPooled(void (AudioSource::*operation)());
    Routine fadeOut(Ref<AudioSource> source);

    VQ_EXPOSE(Manager_c010202012, BG, StartEvent, ContentStartEvent, Titles, SceneToggles, PagePopups, EffectAudioClips,
              EffectAudios, EffectLoopAudios, OnClickInformation)
};

}  // namespace vq::app::c010202012
