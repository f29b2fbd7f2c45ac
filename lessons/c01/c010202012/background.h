/*
 * Turns scene numbers into animator triggers, and the animator's state changes back into scene
 * numbers. A request only sets a trigger; the scene counts as current once its state is entered,
 * which is then announced to listeners. Sound requests are passed on as events, so this class
 * holds no audio source itself.
 */
#pragma once

#include "engine/engine.h"

namespace vq::app::c010202012 {

/// On the background model, whose animator's states are the scenes. It passes on what their clips' events ask for.
class BG_c010202012 : public Component, public AnimatorHandler {
public:
    Ref<vq::Animator> Animator;
    // Both lists are indexed by scene and must keep the same order: the first leads into a scene,
    // the second recognises it on arrival.
    List<String> SceneTriggerNames, SceneStateNames;
    List<Event<>> SceneStartEvents;
    // Paired by index with CharacterAnimators: trigger 2 is set on animator 2.
    List<String> CharacterTriggers;
    List<Ref<vq::Animator>> CharacterAnimators;

    Event<int> OnSceneStart;  // -1 for a state that is no scene
    Event<int> PlayEffectSoundEvent, StopEffectSoundEvent, StopFadeEffectSoundEvent;
    Event<int> PlayEffectLoopSoundEvent, StopEffectLoopSoundEvent, StopFadeEffectLoopSoundEvent;
    Event<int, float> PlayEffectSoundEventVolume;
    Event<> StopAllEffectSoundEvent;

    // Keeps the last scene while the animator is in a state that is no scene.
    int CurrentSceneIndex() const { return currentSceneIndex; }
    // The current index does not change here but in PlaySceneStartEvent. The scene must be a valid
    // index into SceneTriggerNames.
    void SceneTrigger(int scene) { Animator->setTrigger(SceneTriggerNames[scene]); }
    void PauseScene() { setAnimating(false); }
    void UnPauseScene() { setAnimating(true); }

    void OnStateEnterEvent(const AnimatorState& state) {
        const int scene = SceneStateNames.indexWhere([&](const String& name) { return state.isName(name); });
        // Comes before the announcement, so that a listener reading CurrentSceneIndex already
        // finds the new scene. For -1 it changes nothing, yet OnSceneStart is still raised.
        PlaySceneStartEvent(scene);
        OnSceneStart(scene);
    }

    void PlaySceneStartEvent(int scene) {
        if (!SceneStateNames.hasIndex(scene)) return;
        currentSceneIndex = scene;
        // The list may be shorter than the scenes; a scene beyond its end simply has no event of
        // its own.
        if (SceneStartEvents.hasIndex(scene)) SceneStartEvents[scene]();
    }

    void InvokeTrigger(int index) {
        // An index missing from either list is ignored.
        if (CharacterTriggers.hasIndex(index) && CharacterAnimators.hasIndex(index)) {
            CharacterAnimators[index]->setTrigger(CharacterTriggers[index]);
        }
    }

    void PlayEffectSound(int clip) { PlayEffectSoundEvent(clip); }
    void PlayEffectSoundLower(int clip) { PlayEffectSoundEventVolume(clip, 0.3f); }
    void StopEffectSound(int clip) { StopEffectSoundEvent(clip); }
    void StopFadeEffectSound(int clip) { StopFadeEffectSoundEvent(clip); }
    void PlayEffectLoopSound(int clip) { PlayEffectLoopSoundEvent(clip); }
    void StopEffectLoopSound(int clip) { StopEffectLoopSoundEvent(clip); }
    void StopFadeEffectLoopSound(int clip) { StopFadeEffectLoopSoundEvent(clip); }
    void StopAllEffectSound() { StopAllEffectSoundEvent(); }

private:
    // Inactive children are included, so a character that is hidden now and appears later is
    // paused with the rest.
    void wake() override { animators = node().getAllInChildren<vq::Animator>(Inactive::Include); }
    void onStateEnter(vq::Animator&, const AnimatorState& state, int) override { OnStateEnterEvent(state); }

    void setAnimating(bool animates) {
        for (const Ref<vq::Animator> animator : animators) {
            if (animator) animator->setEnabled(animates);
        }
    }

    List<Ref<vq::Animator>> animators;
    // Stays -1 until the first scene's state is entered, so a user of it as an index has to check
    // it.
    int currentSceneIndex = -1;

    VQ_EXPOSE(BG_c010202012, Animator, SceneTriggerNames, SceneStateNames, SceneStartEvents, CharacterTriggers,
              CharacterAnimators, InvokeTrigger, PlayEffectSound, PlayEffectSoundLower, StopEffectSound,
              StopFadeEffectSound, PlayEffectLoopSound, StopEffectLoopSound, StopFadeEffectLoopSound,
              StopAllEffectSound)
};

}  // namespace vq::app::c010202012
