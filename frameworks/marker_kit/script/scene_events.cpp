/*
 * Performs a scene's events: narration, pop-ups with animated entrances and typed text; it also
 * reports animator states as messages. Narration and typing each keep an `isPlaying` flag, which
 * `StopEvent` clears before it raises `OnEventEnd`, so a stop without a running event raises
 * nothing. Both also call `StopEvent` themselves when they finish. A new start replaces the
 * running event without raising its end.
 */
#include "frameworks/marker_kit/script/scene_events.h"

#include "frameworks/marker_kit/sound/sound_play_manager.h"

namespace vq::app::marker_kit {

void Scene_Event_Audio_O::StartEvent(String str) {
    if (std::exchange(isPlaying, false)) AudioSource->stop();
    // "0" plays the first clip; "first" is no number and becomes -1, which no list has.
    const int index = tryParseInt(str).value_or(-1);
    if (!AudioClips.hasIndex(index) || !AudioClips[index]) return;
    isPlaying = true;
    isPause = false;
    AudioSource->playClip(AudioClips[index]);
    OnEventStart();
}

void Scene_Event_Audio_O::PauseEvent() {
    if (!isPlaying) return;
    // Tells `update` that the silent source is only paused; otherwise it would take the silence
    // for the clip's end.
    isPause = true;
    AudioSource->pause();
}

void Scene_Event_Audio_O::UnPauseEvent() {
    if (!isPlaying) return;
    isPause = false;
    AudioSource->unpause();
}

void Scene_Event_Audio_O::StopEvent() {
    if (!std::exchange(isPlaying, false)) return;
    AudioSource->stop();
    OnEventEnd();
}

int Scene_Event_Audio_O::GetIndexAudioClip(const String& str, Shared<AudioClip>& clip) const {
    const int index =
        str.empty() ? -1 : AudioClips.indexWhere([&](const auto& each) { return each && each->name() == str; });
    clip = index < 0 ? Shared<AudioClip>() : AudioClips[index];
    return index;
}

void Scene_Event_Popup_O::wake() {
    for (Ref<LegacyTweener> tween : Tweens) {
        const Ref<Collider> collider = tween->node().get<Collider>();
        if (!collider) continue;
        // Clicks are held off until the tween reports its end; `resetTweens` switches the collider
        // off again for the next opening.
        collider->setEnabled(false);
        tween->onFinished.add({this, [collider] { collider->setEnabled(true); }});
    }
}

void Scene_Event_Popup_O::resetTweens() {
    for (Ref<LegacyTweener> tween : Tweens) {
        if (const Ref<Collider> collider = tween->node().get<Collider>()) collider->setEnabled(false);
        tween->resetToBeginning();
    }
}

void Scene_Event_Popup_O::PlaySoundClip(Shared<AudioClip> clip) {
    if (SoundPlayManager::Instance) SoundPlayManager::Instance->PlayAudioClip(clip);
}

void Scene_Event_Popup_O::StartEvent(String) {
    // Before the node is shown, so that it does not appear with its tweens at their end.
    resetTweens();
    node().show();
    PlaySoundClip(OpenSoundClip);
    for (Ref<LegacyTweener> tween : Tweens) tween->playForward();
}

void Scene_Event_Popup_O::StopEvent() {
    PlaySoundClip(CloseSoundClip);
    node().hide();
    resetTweens();
}

void Scene_Event_Text_O::StartEvent(String str) {
    // Ends an earlier line's typing. With an empty parameter that is all that happens, and the
    // text typed so far stays.
    stopAllRoutines();
    isPlaying = !str.empty();
    if (!isPlaying) return;
    run(TypingText(str));
    OnEventStart();
}

void Scene_Event_Text_O::StopEvent() {
    if (!std::exchange(isPlaying, false)) return;
    stopAllRoutines();
    OnEventEnd();
}

Routine Scene_Event_Text_O::TypingText(String fullText) {
    // Starts from no characters and includes the full length: three characters take four steps,
    // 0.4 s at 0.1 s each, the last being a wait on the full line.
    for (int shown = 0; shown <= characterCount(fullText); ++shown) {
        Text->setText(substring(fullText, 0, shown));
        co_await seconds(TypingTime);
    }
    // Must stay the last step, since it stops all the component's routines, this one among them.
    StopEvent();
}

void AnimationStateListener::report(StringView message, const AnimatorState& state) {
    if (!states.empty() && !states.contains(state.name)) return;
    node().trySend(message, toValue(AnimationStateInfo{state.name, state.length, state.normalizedTime}));
}

}  // namespace vq::app::marker_kit
