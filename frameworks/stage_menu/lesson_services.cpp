/*
 * Serves a lesson with screenshots, video stills and recorded voice lines. Voice requests reach
 * `sound`, which sets `currentAudioVoice`, the clip and the panels; `update` then follows that one
 * line and hides its caption or panel when it is over. Lines wait either in `queueClip`, emptied
 * by `PlayingCheck`, or each in a routine of its own. Since `stopAllRoutines` ends both kinds of
 * waiting, the order of stopping, clearing and starting matters.
 */
#include "frameworks/stage_menu/lesson_services.h"

namespace vq::app::stage_menu {

void CaptureController::Capture() {
    stopAllRoutines();
    run(capture());
}

Routine CaptureController::capture() {
    if (optionalExcludeObject) optionalExcludeObject->hide();
    // Waits until the frame is drawn, so that the picture lacks the object hidden above.
    co_await endOfFrame();
    const String fileName = DateTime::now().format("yyMMdd_HHmmss") + ".png";
    // Emptied before the permission is asked for, so a refusal does not leave the name of an
    // earlier capture.
    lastSaved_ = "";
    if (Permissions::request(Permissions::writeStorage) == PermissionState::Granted) {
        lastSaved_ = Gallery::save(Display::screenshot(), folderName, fileName);
        if (!lastSaved_.empty()) ShowAndroidToastMessage("저장되었습니다.");
    }
    if (optionalExcludeObject) optionalExcludeObject->show();
}

// A video that cannot be opened is asked for once, not again at every step.
Routine VideoReady(Ref<VideoPlayer> videoPlayer) {
    // Compared with the starting frame rather than with 0, so a video set to a later position also
    // waits for a newly decoded picture.
    const int64_t noted = videoPlayer->frame();
    while (videoPlayer->frame() == noted) {
        if (!videoPlayer->isPlaying() && !videoPlayer->isOpening()) {
            if (!videoPlayer->error().empty()) co_return;
            videoPlayer->play();
        }
        co_await seconds(0.01f);
    }
    videoPlayer->pause();
}

void AudioTextController::wake() {
    audioSourceVoice = node().get<AudioSource>();
    audioSourceVoice->loop = false;
    if (const Ref<Node> panel = entry(canvasDialogue, endVoice)) panel->hide();
    audioClipsVoiceBool.clear();
    for (int i = 0; i < audioClipsVoice.size(); ++i) audioClipsVoiceBool.add(true);
}

void AudioTextController::playLine(int id, bool numberedText) {
    // The exchange reads the flag and clears it in one step: the first request passes, and a
    // repeat returns before `StopVoice` and so does not cut the playing line. Ids outside the
    // table skip the test and reach the log below. The queueing calls go straight to `sound` and
    // neither check nor clear the flag.
    if (onceOnly && id >= 0 && id < audioClipsVoiceBool.size() && !std::exchange(audioClipsVoiceBool[id], false)) {
        return;
    }
    StopVoice();
    if (linesEndHiding.empty() || newLineHidesPanel) HideDialogue();
    // Checked after `StopVoice`, so an unknown id still silences the current line.
    if (id < 0 || id >= audioClipsVoice.size()) return logError("No voice line {0}", id);
    const int entry = textLines.empty() && !numberedText ? -1 : textOf(id);
    const Ref<UiRect> panel = panelDialogue ? panelDialogue->get<UiRect>() : Ref<UiRect>();
    if (panel && !textLines.empty()) {
        const Vec2 size = entry >= 0 && entry < textPanelSizes.size() ? textPanelSizes[entry] : plainPanelSize;
        if (size != Vec2()) {
            panel->setWidth(size.x);
            panel->setHeight(size.y);
        }
    }
    if (entry >= 0 && entry < textVoice.size() && !textVoice[entry].empty() && panelDialogue) {
        if (textDialogue) textDialogue->setText(textVoice[entry]);
        panelDialogue->show();
    }
    sound(id);
}

bool AudioTextController::sound(int id) {
    if (id < 0 || id >= audioClipsVoice.size()) {
        logError("No voice line {0}", id);
        return false;
    }
    currentAudioVoice = id;
    const Ref<AudioSource> source = sourceOf(id);
    // The closing panel starts hidden even if an earlier playing left it up; `followSpeaker` shows
    // it once the delay has passed.
    if (id == endVoice) {
        if (const Ref<Node> panel = entry(canvasDialogue, id)) panel->hide();
    }
    if (onePanelAtATime && !panelFreeVoices.contains(id)) {
        for (int other = 0; other < canvasDialogue.size(); ++other) {
            if (other != id && canvasDialogue[other]) canvasDialogue[other]->hide();
        }
    }
    source->setClip(audioClipsVoice[id]);
    source->loop = soundOnOff;
    // A negative `lineVolume` leaves the source as it is, so a mute lasts across lines; 0 or more
    // overrides it at each line.
    if (lineVolume >= 0) source->volume = lineVolume;
    onLine(id);
    source->play();
    if (id != endVoice && !panelFreeVoices.contains(id)) {
        if (const Ref<Node> panel = entry(canvasDialogue, id)) panel->show();
    }
    if (const Ref<Animator> speaker = entry(animatorWater, id)) speaker->setTrigger("Talk");
    return true;
}

Ref<AudioSource> AudioTextController::sourceOf(int id) const {
    return id == endVoice && audioSourceVoiceEnd ? audioSourceVoiceEnd : audioSourceVoice;
}

bool AudioTextController::IsPlayEnd() const {
    const Ref<AudioSource> source = sourceOf(currentAudioVoice);
    return !source || !source->isPlaying();
}

// Only the current line is followed: one cut short by another keeps its panel and its character as they were.
void AudioTextController::followSpeaker() {
    const int id = currentAudioVoice;
    if (id < 0 || panelFreeVoices.contains(id)) return;
    // The closing line returns here, so this function shows its panel but does not hide it.
    if (id == endVoice) {
        const Ref<AudioSource> source = sourceOf(id);
        const Ref<Node> panel = entry(canvasDialogue, id);
        if (panel && source->isPlaying() && source->time() > endPanelDelay) panel->show();
        return;
    }
    if (!audioSourceVoice->clip() || audioSourceVoice->isPlaying()) return;
    if (const Ref<Node> panel = entry(canvasDialogue, id)) panel->hide();
    if (const Ref<Animator> speaker = entry(animatorWater, id)) speaker->setTrigger("Stay");
}

void AudioTextController::PlayAudioAndQueue(int id) {
    if (audioSourceVoice->isPlaying()) return queueClip.add(id);
    // Ends an earlier `PlayingCheck`, so that two of them do not take lines from the same queue;
    // lines waiting through `PlayVoiceNext` are dropped with it.
    stopAllRoutines();
    if (sound(id)) run(PlayingCheck());
}

void AudioTextController::StopAndPlayAudio(int id) {
    StopVoice();
    // Repeated here because `StopVoice` returns early when the voice is paused or has ended, and
    // then leaves routines and queue alone.
    stopAllRoutines();
    queueClip.clear();
    if (sound(id)) run(PlayingCheck());
}

void AudioTextController::PlayVoiceNext(int id) { run(playWhenSilent(id)); }

Routine AudioTextController::playWhenSilent(int id) {
    while (audioSourceVoice->isPlaying()) co_await nextFrame();
    sound(id);
}

void AudioTextController::TextOn(int index) {
    if (index < 0 || index >= textVoice.size()) return logError("No subtitle {0}", index);
    if (textDialogue) textDialogue->setText(textVoice[index]);
    if (panelDialogue) panelDialogue->show();
}

Routine AudioTextController::PlayingCheck() {
    while (true) {
        // A paused source is not playing either; without `isPause` a pause would look like the end
        // of the line and start the next one.
        if (isPause || audioSourceVoice->isPlaying()) {
            co_await nextFrame();
        } else if (queueClip.empty()) {
            co_return;
        } else {
            // No wait follows: a line that starts is caught by the test above, and an id outside
            // the table is logged and the next one tried in the same frame.
            sound(queueClip.removeAt(0));
        }
    }
}

float AudioTextController::VoiceLength(int id) const {
    if (id < 0 || id >= audioClipsVoice.size() || !audioClipsVoice[id]) return 0;
    return audioClipsVoice[id]->length();
}

void AudioTextController::StopVoice() {
    // Comes first because the return below would skip it when only the closing line is playing.
    if (audioSourceVoiceEnd && audioSourceVoiceEnd->isPlaying()) audioSourceVoiceEnd->stop();
    if (!audioSourceVoice || !audioSourceVoice->isPlaying()) return;
    audioSourceVoice->stop();
    stopAllRoutines();
    queueClip.clear();
}

void AudioTextController::Pause() {
    // Acts on the object's own source alone; a closing line on `audioSourceVoiceEnd` plays on.
    if (!audioSourceVoice->isPlaying()) return;
    audioSourceVoice->pause();
    isPause = true;
}

void AudioTextController::Resume() {
    audioSourceVoice->unpause();
    isPause = false;
}

void AudioTextController::PlayAndPauseVoice() {
    if (!audioSourceVoice) return;
    audioSourceVoice->isPlaying() ? audioSourceVoice->pause() : audioSourceVoice->play();
}

void AudioTextController::HideDialogue() {
    if (panelDialogue) panelDialogue->hide();
}

int AudioTextController::textOf(int id) const {
    if (textLines.empty()) return id;
    // If a line is listed twice, its first entry wins.
    for (int entry = 0; entry < textLines.size(); ++entry) {
        if (textLines[entry] == id) return entry;
    }
    return -1;
}

void AudioTextController::update() {
    if (!canvasDialogue.empty() || !animatorWater.empty() || audioSourceVoiceEnd) followSpeaker();
    if (!panelDialogue || !audioSourceVoice->clip()) return;
    const int entry = textLines.empty() ? -1 : textOf(currentAudioVoice);
    // A value of 3 takes the caption away once the line has passed 3 seconds, while the voice
    // continues.
    if (entry >= 0 && entry < textSeconds.size() && textSeconds[entry] > 0 &&
        audioSourceVoice->time() > textSeconds[entry]) {
        HideDialogue();
    }
    if (!IsPlayEnd()) return;
    if (linesEndHiding.empty() || linesEndHiding.contains(currentAudioVoice)) HideDialogue();
}

float AudioTextController::PlaySoundsTime() {
    logInfo("오디오 소스 시간 반환");
    return audioSourceVoice->time();
}

void AudioTextController::audioClipsVoiceBoolReset() {
    // Makes every line playable again under `onceOnly`; a line now playing is not touched.
    for (bool& armed : audioClipsVoiceBool) armed = true;
}

}  // namespace vq::app::stage_menu
