/*
 * Plays queued narration lines one after another and then starts a waiting video. AudioPlay is the
 * one runner of the list: it keeps a line at the head until its length has passed, and
 * audioPlayBool tells the adding calls that it is at work. Pausing ends the runner but keeps the
 * list; resuming waits out the held line and starts a new runner.
 */
#include "frameworks/stage_menu/play_list.h"

namespace vq::app::stage_menu {

void PlayListAudioTextController::start() {
    audioPlayBool = false;
    audioPlayList.clear();
    audioSourceVoice->setClip({});
    audioSourceVoice->loop = false;
}

bool PlayListAudioTextController::IsPlayEnd() const {
    return !audioPlayList.empty() || (audioSourceVoice && audioSourceVoice->isPlaying());
}

void PlayListAudioTextController::AudioNowPlay(int eAudio, int delaySecNum, Ref<Node> video) {
    (void)delaySecNum;
    // AudioStop leaves videoOjb and priming_ alone, so the video still waits for the new list.
    if (video) priming_ = run(primeVideo(video));
    AudioStop();
    AudioPlayListAdd(eAudio);
}

void PlayListAudioTextController::AudioPlayListAdd(int eAudio, int delaySecNum, Ref<Node> video) {
    if (video) priming_ = run(primeVideo(video));
    if (eAudio < 0 || eAudio >= audioClipsVoice.size()) return logError("No voice line {0}", eAudio);
    audioPlayList.add(PlayList(audioClipsVoice[eAudio], float(delaySecNum)));
    if (!audioPlayBool) AudioPlayEnumerator = run(AudioPlay());
}

void PlayListAudioTextController::AudioStop() {
    // The routines end before the list is cleared, or one could wake later and remove a head that
    // is gone.
    AudioPlayEnumerator.stop();
    AudioUnPauseEnumerator.stop();
    if (audioSourceVoice->isPlaying()) audioSourceVoice->stop();
    audioPlayBool = false;
    audioPlayList.clear();
}

void PlayListAudioTextController::AudioPause() {
    // The runner counts seconds, not what the source has played, so left running it would drop the
    // paused line.
    AudioPlayEnumerator.stop();
    AudioUnPauseEnumerator.stop();
    if (audioSourceVoice->isPlaying()) audioSourceVoice->pause();
    audioPlayBool = false;
}

void PlayListAudioTextController::AudioResume() { AudioUnPauseEnumerator = run(AudioUnPause()); }

Routine PlayListAudioTextController::AudioPlay() {
    AudioUnPauseEnumerator.stop();
    audioPlayBool = true;
    if (audioSourceVoice->isPlaying()) audioSourceVoice->stop();
    while (!audioPlayList.empty()) {
        const PlayList head = audioPlayList[0];
        co_await seconds(head.delaySecNum);
        audioSourceVoice->setClip(head.audioClip);
        audioSourceVoice->play();
        co_await seconds(head.audioClip ? head.audioClip->length() : 0);
        // Removed only now, so that IsPlayEnd stays true through delay and clip, and a pause finds
        // the line still queued.
        audioPlayList.removeAt(0);
    }
    audioPlayBool = false;
    // Emptying videoOjb makes the video start once, not again after the next list.
    if (const Ref<Node> video = std::exchange(videoOjb, {})) {
        if (const Ref<VideoPlayer> player = video->get<VideoPlayer>()) {
            priming_.stop();
            player->volume = 1;
            if (player->isPlaying()) player->stop();
            player->play();
        }
    }
}

Routine PlayListAudioTextController::AudioUnPause() {
    AudioPlayEnumerator.stop();
    audioPlayBool = true;
    audioSourceVoice->unpause();
    const Shared<AudioClip> clip = audioSourceVoice->clip();
    // A clip of 5 s held at 2 s waits 3 s more.
    co_await seconds(std::max(0.f, (clip ? clip->length() : 0) - audioSourceVoice->time()));
    if (!audioPlayList.empty()) audioPlayList.removeAt(0);
    AudioPlayEnumerator = run(AudioPlay());
}

// Shows the video on its first frame, silent, until the list has been played.
Routine PlayListAudioTextController::primeVideo(Ref<Node> video) {
    videoOjb = video;
    video->show();
    const Ref<VideoPlayer> player = video->get<VideoPlayer>();
    if (!player) co_return logError("No video player on {0}", video->name());
    if (player->isPlaying()) player->stop();
    player->volume = 0;
    co_await VideoReady(player);
    player->volume = 1;
}

}  // namespace vq::app::stage_menu
