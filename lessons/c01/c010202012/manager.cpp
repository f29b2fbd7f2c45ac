/*
 * Lets the background's animator decide which scene is current and makes the toggles, titles and
 * pop-ups follow it. A toggle only asks for a scene; the switch comes back through OnSceneStart,
 * as it also does when the animator moves on by itself. Sound requests from the background are
 * played from two pools, one for effects and one for loops, which are paused, resumed and stopped
 * together.
 */
#include "lessons/c01/c010202012/manager.h"

namespace vq::app::c010202012 {

void Manager_c010202012::wake() {
    using Self = Manager_c010202012;
    subscribeEach(SceneToggles, &Toggle::onValueChanged, &Self::OnSceneToggleValueChange);
    subscribeEach(PagePopups, &PagePopup_O::OnClose, &Self::OnClosePagePopup);
    BG->OnSceneStart += {this, &Self::OnSceneStart};
    ScriptedManager::wake();

    BG->PlayEffectSoundEvent += {this, &Self::PlayEffectSound};
    BG->PlayEffectSoundEventVolume += {this, &Self::PlayEffectSoundVolume};
    BG->StopEffectSoundEvent += {this, &Self::StopEffectSound};
    BG->StopFadeEffectSoundEvent += {this, &Self::StopFadeEffectSound};
    BG->PlayEffectLoopSoundEvent += {this, &Self::PlayEffectLoopSound};
    BG->StopEffectLoopSoundEvent += {this, &Self::StopEffectLoopSound};
    BG->StopFadeEffectLoopSoundEvent += {this, &Self::StopFadeLoopEffectSound};
    BG->StopAllEffectSoundEvent += {this, &Self::StopAllEffectSound};
}

void Manager_c010202012::ContentStart() {
    // A repeated call neither shows the parts nor raises ContentStartEvent again.
    if (std::exchange(isStarted, true)) return;
    show(SceneToggles.first()->node().parent(), BG);
    ContentStartEvent();
}

void Manager_c010202012::OnSceneToggleValueChange(int index) {
    if (!SceneToggles[index]->isOn()) return;
    logInfo("OnSceneToggleValueChange {0}", index);
    // Silences the old scene before the trigger is set, so that sounds requested by the new scene
    // are not cut off.
    StopAllEffectSound();
    BG->SceneTrigger(index);
}

void Manager_c010202012::OnSceneStart(int index) {
    // Silent, since a notified change would set the trigger for a scene that has just begun. For
    // -1 the toggles stay as they were.
    if (SceneToggles.hasIndex(index)) SceneToggles[index]->setIsOnSilently(true);
    showOnly(Titles, index);
}

void Manager_c010202012::OnClickInformation() {
    // Before the first scene the index is -1, and nothing is opened or paused.
    if (!PagePopups.hasIndex(BG->CurrentSceneIndex())) return;
    PagePopups[BG->CurrentSceneIndex()]->Open(0);
    BG->PauseScene();
    forEachPooled(&AudioSource::pause);
    SoundPlayManager::Instance->PauseAllSound();
}

void Manager_c010202012::OnClosePagePopup(int index) {
    // A page of another scene may close without resuming anything.
    if (index != BG->CurrentSceneIndex()) return;
    BG->UnPauseScene();
    forEachPooled(&AudioSource::unpause);
    SoundPlayManager::Instance->UnPauseAllSound();
}

void Manager_c010202012::SetMuteBgmEffects(bool mute) {
    // SoundPlayManager is not touched here, as SetMuteNarrations mutes it.
    for (const AudioSources& sources : {EffectAudioSounds, EffectAudios, EffectLoopAudios}) setMuted(sources, mute);
}

Ref<AudioSource> Manager_c010202012::play(const AudioSources& pool, int clip) {
    if (!EffectAudioClips.hasIndex(clip) || !EffectAudioClips[clip]) return {};
    const int idle = pool.indexWhere([](Ref<AudioSource> source) { return source && !source->isPlaying(); });
    // With no idle source the search gives -1, which max turns into 0, the first source. The pool
    // must therefore not be empty.
    const Ref<AudioSource> source = pool[std::max(idle, 0)];
    source->playClip(EffectAudioClips[clip]);
    return source;
}

// Finds the first source playing the clip. If the clip plays twice at once, one stop request ends
// only one of them.
Ref<AudioSource> Manager_c010202012::sourcePlaying(const AudioSources& pool, int clip) const {
    if (!EffectAudioClips.hasIndex(clip)) return {};
    for (const Ref<AudioSource> source : pool) {
        if (source && source->isPlaying() && source->clip() == EffectAudioClips[clip]) return source;
    }
    return {};
}

void Manager_c010202012::PlayEffectSoundVolume(int clip, float volume) {
    // The volume is set on every play, as the source may still have the one from its last use,
    // such as 0.3 from PlayEffectSoundLower.
    if (const Ref<AudioSource> source = play(EffectAudios, clip)) source->volume = volume;
}

void Manager_c010202012::StopEffectSound(int clip) {
    if (const Ref<AudioSource> source = sourcePlaying(EffectAudios, clip)) source->stop();
}

void Manager_c010202012::StopEffectLoopSound(int clip) {
    if (const Ref<AudioSource> source = sourcePlaying(EffectLoopAudios, clip)) source->stop();
}

// Takes the operation as a member pointer, so that pausing, resuming and stopping share one walk
// that skips empty entries.
void Manager_c010202012::forEachPooled(void (AudioSource::*operation)()) {
    for (const AudioSources& pool : {EffectAudios, EffectLoopAudios}) {
        for (const Ref<AudioSource> source : pool) {
            if (source) ((*source).*operation)();
        }
    }
}

Routine Manager_c010202012::fadeOut(Ref<AudioSource> source) {
    // The source is empty when the clip to fade was not playing.
    if (!source) co_return;
    for (float volume = source->volume; volume > 0;) {
        // Falls by half the full volume each second: from 1 it takes about 2 seconds, from 0.3
        // about 0.6. The last step may pass below 0, hence the clamp.
        volume -= 0.5f * Time::delta();
        source->volume = clamp01(volume);
        co_await nextFrame();
    }
    source->stop();
    // Restores the source for its next use. PlayEffectLoopSound sets no volume, so without this a
    // loop played on a faded source would be silent.
    source->volume = source->pitch = 1;
}

}  // namespace vq::app::c010202012
