/*
 * Steps through a scene's sequences by adding up frame times. `update` calls `EndSequence` when
 * the current time is used up, and that plays the next sequence or ends the scene. Starting a
 * sequence does not stop the one before, so pausing and stopping go to all sequences and not just
 * to the current one.
 */
#include "frameworks/marker_kit/script/scripted_scene.h"

namespace vq::app::marker_kit {

void Scene_Sequence_O::Init() {
    for (Scene_Event_O& event : SceneEvents) event.Init();
}

void Scene_Sequence_O::StartSequence() {
    OnStart();
    SimultaneouslyStartEvent();
    for (Scene_Event_O& event : SceneEvents) event.StartEvent();
}

void Scene_Sequence_O::PauseSequence() {
    for (Scene_Event_O& event : SceneEvents) event.PauseEvent();
}

void Scene_Sequence_O::UnPauseSequence() {
    for (Scene_Event_O& event : SceneEvents) event.UnPauseEvent();
}

void Scene_Sequence_O::StopSequence() {
    // A sequence without events has nothing to stop, and its `OnEnd` is not called.
    if (SceneEvents.empty()) return;
    OnEnd();
    for (Scene_Event_O& event : SceneEvents) event.StopEvent();
}

void Scene_O::wake() {
    for (Scene_Sequence_O& sequence : SceneSequences) sequence.Init();
}

void Scene_O::SceneStart() {
    if (isPlaying) return;
    OnSceneStart();
    isPause = false;
    PlaySequence(0);
}

void Scene_O::SceneStartIndex(int index) {
    if (!isPlaying && SceneSequences.hasIndex(index)) PlaySequence(index);
}

void Scene_O::PlaySequence(int index) {
    currentIndex = index;
    isPlaying = true;
    if (!SceneSequences.hasIndex(index)) return;
    // Time beyond the last sequence's end is not carried over: if 2 s is passed at 2.01 s, the
    // next still gets its full time.
    time = 0;
    waitTime = SceneSequences[index].SequenceTime;
    SceneSequences[index].StartSequence();
}

void Scene_O::update() {
    if (!isPlaying || isPause || SceneSequences.empty()) return;
    time += Time::delta();
    // At most one sequence ends in a frame, so even one with a time of 0 lasts until the next
    // update.
    if (waitTime <= time) EndSequence();
}

void Scene_O::EndSequence() {
    if (SceneSequences.hasIndex(currentIndex + 1)) return PlaySequence(currentIndex + 1);
    // Cleared before the callback, so that a handler can start the scene again.
    isPlaying = false;
    OnSceneEnd();
}

void Scene_O::ScenePause() {
    if (std::exchange(isPause, true)) return;
    for (Scene_Sequence_O& sequence : SceneSequences) sequence.PauseSequence();
}

void Scene_O::SceneUnPause() {
    if (!std::exchange(isPause, false)) return;
    for (Scene_Sequence_O& sequence : SceneSequences) sequence.UnPauseSequence();
}

void Scene_O::SceneStop() {
    if (!std::exchange(isPlaying, false)) return;
    for (Scene_Sequence_O& sequence : SceneSequences) sequence.StopSequence();
}

void Scene_O::QuitSequence() {
    // Checked here as well, because `SceneStop` clears the flag and does not tell whether anything
    // was playing.
    if (!isPlaying) return;
    SceneStop();
    OnSceneEnd();
}

}  // namespace vq::app::marker_kit
