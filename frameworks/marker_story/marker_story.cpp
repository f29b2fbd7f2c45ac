/*
 * Runs a marker's story as one main routine that sets the content up, speaks the clips in order
 * and hides the panel. `Play` prepares and then starts that routine; the narration helpers below
 * it share one audio source and one panel, so a new clip replaces the sound and text of the last.
 * `Stop` undoes it from the routines outwards to the content.
 */
#include "frameworks/marker_story/marker_story.h"

namespace vq::app {

void MarkerStory::wake() {
    if (!source) source = node().get<AudioSource>();
}

void MarkerStory::Play() {
    Prepare();
    restart();
}

void MarkerStory::restart() { CurrentCoroutine.start(*this, ContentPlay()); }

void MarkerStory::Stop() {
    AudioCurrentCorutine.stop();
    AudioCurrentCorutine = {};
    CurrentCoroutine.stop();
    // Ends the narrations started with `run` too, which neither handle above reaches. The source
    // is silenced after this, so no routine is left to start another clip.
    stopAllRoutines();
    if (UIPanel) UIPanel->TextHidePanel();
    if (source) source->stop();
    ContentReset();
}

Routine MarkerStory::ContentPlay() {
    ContentStart();
    co_await nextFrame();
    co_await AudioPlay(clip, narrationText);
    if (UIPanel) UIPanel->TextHidePanel();
}

void MarkerStory::say(const Shared<AudioClip>& playClip, const String& playText) {
    source->setClip(playClip);
    source->play();
    if (UIPanel) UIPanel->TextShowPanel(playText);
}

Wait MarkerStory::whileSpeaking() const {
    // Captures the source itself, not the story; a source that has gone ends the wait.
    return until([source = source] { return !source || !source->isPlaying(); });
}

// The lists are taken by value because the routine reads them again after its waits.
Routine MarkerStory::AudioPlay(List<Shared<AudioClip>> playClip, List<String> playText) {
    co_await nextFrame();
    for (int i = 0; i < playClip.size(); ++i) {
        say(playClip[i], playText.hasIndex(i) ? playText[i] : String());
        // A clip that did not start, such as a missing one, is passed without waiting.
        if (source->isPlaying()) co_await whileSpeaking();
    }
}

Routine MarkerStory::AudioPlay(Shared<AudioClip> playClip, String playText) {
    co_await nextFrame();
    say(playClip, playText);
    if (source->isPlaying()) co_await whileSpeaking();
}

// Clip and text are looked up at the call, not when the routine first runs.
Routine MarkerStory::narrate(int n) { return AudioPlay(clipAt(n), textAt(n)); }

void MarkerStory::hold(Routine narration) { AudioCurrentCorutine = run(std::move(narration)); }

// Leaves the panel and its text as they are. With nothing held the source is not touched, so a
// nested narration speaks on.
void MarkerStory::stopHeld() {
    if (AudioCurrentCorutine) {
        AudioCurrentCorutine.stop();
        AudioCurrentCorutine = {};
        if (source) source->stop();
    }
}

String MarkerStory::textAt(int n) const { return narrationText.hasIndex(n) ? narrationText[n] : String(); }

Shared<AudioClip> MarkerStory::clipAt(int n) const { return clip.hasIndex(n) ? clip[n] : Shared<AudioClip>(); }

}  // namespace vq::app
