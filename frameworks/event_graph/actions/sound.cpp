/*
 * Plays clips through an AudioSource and fades the volume of an existing one. For the clips,
 * playOn() sets up the source and sets isPlaying, and the shared update ends the event once the
 * source has gone quiet. The fade keeps its own progress from 0 to 1 and ends the event when that
 * is full.
 */
#include "frameworks/event_graph/actions/sound.h"

namespace vq::app::event_graph {

void AudioAction::playOn(Node& speaker, float spatialBlend) {
    isStartAction = true;
    // A source already on the node is reused, and its settings are overwritten below before the
    // clip starts.
    audioSource = speaker.getOrAdd<AudioSource>();
    audioSource->loop = isLoop;
    audioSource->playOnWake = false;
    audioSource->spatialBlend = spatialBlend;
    audioSource->volume = volume;
    audioSource->playClip(audioCLip);
    isPlaying = true;
}

void AudioAction::OnActionUpdate(GameEvent& gameEvent) {
    // isPlaying is set only after playOn() has stored a source, so testing it first protects the
    // call on audioSource. A looping source keeps playing and so does not end the event here.
    if (!gameEvent.isPlaying || !isPlaying || audioSource->isPlaying()) return;
    gameEvent.OnEndEvent(true);
    isPlaying = false;
}

void AudioAction::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    if (audioSource) audioSource->stop();
}

void Action_PlayAudio3DAtPosition::OnActionStart(GameEvent& gameEvent) {
    // The node is made once and kept for later runs, so position is read only on the first.
    if (!audioObject) {
        audioObject = Node::create("AudioObject", gameEvent.node());
        audioObject->setPosition(position);
    }
    playOn(*audioObject, 1);
}

void Action_PlayAudio3DAtPosition::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.isPlaying) return;
    // Copied in each update, so changes during playback take effect. Clearing isLoop lets the clip
    // run out and the event end.
    audioSource->loop = isLoop;
    audioSource->volume = volume;
    AudioAction::OnActionUpdate(gameEvent);
}

void Action_PlayAudio3DAtObject::OnActionStart(GameEvent&) {
    isStartAction = true;
    audioPlaying = false;
    targetReference.applyTo(targetObject);
    if (targetObject) playOn(*targetObject, 1);
}

void Action_PlayAudio3DAtObject::OnActionUpdate(GameEvent& gameEvent) {
    if (!gameEvent.isPlaying) return;
    if (!audioSource) return logInfo(gameEvent.node().name() + " Null");
    if (audioPlaying) return AudioAction::OnActionUpdate(gameEvent);
    // The first update that finds the source playing only notes it. The test for the end begins
    // after that, so a source that has not begun yet is not taken for a finished one.
    audioPlaying = audioSource->isPlaying();
}

void Action_PlayAudio3DAtObject::OnActionEnd(GameEvent&) {
    isStartAction = false;
    if (audioSource) {
        audioSource->stop();
        audioSource->destroyComponent();
    }
    // Cleared together with the component, so the null checks elsewhere hold and a later start
    // obtains a source again.
    audioSource = {};
    logInfo("OnActionEnd");
}

void Action_SetAudioVolume::OnActionStart(GameEvent&) {
    isStartAction = true;
    audioReference.applyTo(audioSource);
    _time = 0;
    if (audioSource) firstVolume = audioSource->volume;
}

void Action_SetAudioVolume::OnActionUpdate(GameEvent& gameEvent) {
    audioReference.applyIfLoaded(audioSource);
    if (!gameEvent.isPlaying || !isStartAction || !audioSource || !audioSource->isPlaying()) return;
    // Progress is a share of the whole fade: with time at 2, a frame of 0.5 s adds 0.25. A time of
    // zero or less completes it in one update.
    _time = time > 0 ? _time + Time::delta() / time : 1;
    audioSource->volume = lerp(firstVolume, volume, _time);
    if (_time < 1) return;
    if (audioSource->volume == 0) audioSource->stop();
    _time = 0;
    gameEvent.OnEndEvent(true);
}

void Action_SetAudioVolume::OnActionEnd(GameEvent&) {
    isStartAction = false;
    // An event ended from elsewhere in the middle of a fade still gets the final volume.
    if (audioSource) audioSource->volume = volume;
}

void Action_SetAudioVolume::SkipAction(GameEvent& gameEvent) {
    gameEvent.OnEndEvent(true);
    if (!audioSource) return;
    audioSource->volume = volume;
    audioSource->stop();
}

}  // namespace vq::app::event_graph
