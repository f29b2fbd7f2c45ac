/*
 * Starts, stops, pauses and scrubs the 360 video of the view that is open, small or full.
 * OnPlayVideo picks curVideoPlayer by the shown panel, while detailview_fullviewMode picks the
 * buttons, bar and sound, so panel and mode have to agree. UpdateVideoPlay is the polled part: it
 * follows the player, or waits for a seek while one of three pointer flags is set. aimPointTime
 * holds the frame asked for, with -1 for none. PlayPause runs a separate player, made on its first
 * call.
 */
#include "frameworks/viewer360/play_control_manager.h"
#include "frameworks/viewer360/video_helpers.h"

namespace vq::app::viewer360 {

void PlayControlManager::OnPlayVideo() {
    if (!_videoUseOn) return;
    _CameraControl360FullView->OnInitRotAngle();
    _CameraControl360SmallView->OnInitRotAngle();
    const bool isSmall = detailview->active();
    // The stereo view hides both panels, so nothing starts from there.
    if (!isSmall && !detailview_fullview->active()) return;
    curVideoPlayer = isSmall ? _VideoPlayerSmall360 : _VideoPlayerFull360;

    if (_VideoPlayerSmall360_IsPlaying) {
        if (curVideoPlayer->isPlaying() || curVideoPlayer->isPaused()) {
            stopVideo();
        } else if (isSmall) {
            startVideo();
        }
        _VideoPlayerSmall360_IsPlaying = false;
        return;
    }

    // The flag can be down while a video runs, as after the restart above, so the buttons are
    // asked too, and in the full view also the player.
    const bool isRunning = isSmall
                               ? btn_VideoView.img_videostop->active()
                               : curVideoPlayer->isPlaying() || !btn_FullView_VideoView_rot1.img_videoplay->active();
    if (isRunning) return stopVideo();
    startVideo();
    _VideoPlayerSmall360_IsPlaying = true;
}

void PlayControlManager::startVideo() {
    setPaused(*curVideoPlayer, liveAudioSource(), false);
    setLiveVideoButtons(VideoButton::Look::Stop);
    OnVideoReady(true);
    run(detailview_fullviewMode ? LoadingBlackWindow() : LoadingSamllBlackWindow());
}

void PlayControlManager::stopVideo() {
    curVideoPlayer->stop();
    liveAudioSource()->stop();
    setLiveVideoButtons(VideoButton::Look::Play);
    OnVideoReady(false);
}

// Leaves the buttons and the bar to the callers. The flag has to fall with the players, or the
// next tap in OnPlayVideo would take the branch for a running video.
void PlayControlManager::stopPlayers() {
    for (const Ref<VideoPlayer> player : {_VideoPlayerFull360, _VideoPlayerSmall360, _VideoPlayerVR360}) player->stop();
    _VideoPlayerSmall360_IsPlaying = false;
}

void PlayControlManager::giveUpVideo() {
    stopVideo();
    stopPlayers();
}

void PlayControlManager::setLiveVideoButtons(VideoButton::Look look) const {
    if (!detailview_fullviewMode) return btn_VideoView.setLook(look);
    btn_FullView_VideoView_rot1.setLook(look);
    btn_FullView_VideoView_rot2.setLook(look);
}

Ref<AudioSource> PlayControlManager::liveAudioSource() const {
    return detailview_fullviewMode ? audioSource_VideoPlayer_fullview : audioSource_VideoPlayer_smallview;
}

List<VideoControl> PlayControlManager::liveControls() const {
    if (detailview_fullviewMode) return {videocontrol_fullview_rot1, videocontrol_fullview_rot2};
    return {videocontrol_smallview};
}

Slider& PlayControlManager::readScrubber() const {
    if (!detailview_fullviewMode) return *videocontrol_smallview.videoScrubber;
    return *(onDeviceRotFullView ? videocontrol_fullview_rot2 : videocontrol_fullview_rot1).videoScrubber;
}

void PlayControlManager::setScrubbers(int frame) const {
    for (const VideoControl& control : liveControls()) control.videoScrubber->setValue(float(frame));
}

void PlayControlManager::setTimeText(const String& text) const {
    for (const VideoControl& control : liveControls()) control.txtTime->setText(text);
}

String PlayControlManager::sliderTime() const {
    // The cast cuts to a whole number before the factor: a quarter of a length of 50 is 12.5, then
    // 12, then 12000.
    return FormatTime(int64_t(readScrubber().normalizedValue() * curVideoPlayer->length()) * 1000);
}

void PlayControlManager::OnVideoReady(bool _bool) {
    aimPointTime = -1;
    VideoReady = _bool;
    scrubbering = false;
    // Reaches the bar of the current mode, so a caller that leaves a view must call this before
    // detailview_fullviewMode changes.
    for (const VideoControl& control : liveControls()) control.bar->setActive(VideoReady);

    if (VideoReady && detailview_fullviewMode) {
        if (videoReadySetsOtherView) videocontrol_smallview.playpause_button_pause->show();
    } else if (VideoReady) {
        videocontrol_smallview.playpause_button_play->hide();
    } else if (detailview_fullviewMode) {
        hide(videocontrol_fullview_rot1.playpause_button_pause, videocontrol_fullview_rot2.playpause_button_pause);
    } else if (videoReadySetsOtherView) {
        show(videocontrol_fullview_rot1.playpause_button_play, videocontrol_fullview_rot2.playpause_button_play);
    }
}

void PlayControlManager::PauseVideo360Play() {
    // Taken from the player and not from the old isPaused, which PlayPause toggles for its own
    // player.
    isPaused = !curVideoPlayer->isPaused();
    setPaused(*curVideoPlayer, liveAudioSource(), isPaused);
    for (const VideoControl& control : liveControls()) control.showPaused(isPaused);
}

void PlayControlManager::UpdateVideoPlay() {
    if (!VideoReady) return;
    if (!curVideoPlayer->error().empty()) return giveUpVideo();
    const auto frameCount = float(curVideoPlayer->frameCount());
    for (const VideoControl& control : liveControls()) control.videoScrubber->setMaxValue(frameCount);

    if (onDragEndVideoSlider || onDragVideoSlider || scrubbering) return awaitSeek();
    followPlayer();
    // With a count of 0 the test for the end would hold at frame 0 (0 >= -1) and pause a player
    // that does not loop before its length is known.
    if (frameCount > 0) rewindAtEnd();
    for (const VideoControl& control : liveControls()) control.showPaused(curVideoPlayer->isPaused());
}

// The player's event counts as well as the exact frame, since a seek may settle on a neighbouring
// frame.
bool PlayControlManager::hasSeekLanded() const { return seekFinished || curVideoPlayer->frame() == aimPointTime; }

void PlayControlManager::awaitSeek() {
    if (curVideoPlayer->isPaused()) curVideoPlayer->play();
    // Remembered before the target is cleared, so that in the call in which the seek lands the
    // slider is not yet set from the player.
    const bool hadTarget = aimPointTime != -1;
    if (hadTarget && hasSeekLanded()) aimPointTime = -1;

    if (onDragEndVideoSlider) {
        // Stays up until the seek lands. Meanwhile the slider stands at the target instead of
        // jumping back to the old frame.
        onDragEndVideoSlider = aimPointTime != -1;
        return;
    }
    if (!onDragVideoSlider) {
        if (!hadTarget) setScrubbers(int(curVideoPlayer->frame()));
        scrubbering = aimPointTime != -1;
    }
    setTimeText(sliderTime());
}

void PlayControlManager::followPlayer() {
    if (aimPointTime == -1) {
        setScrubbers(int(curVideoPlayer->frame()));
        setTimeText(FormatTime(int64_t(curVideoPlayer->time()) * 1000));
        return;
    }
    // The pointer left the scrubber before its seek had landed.
    setScrubbers(aimPointTime);
    setTimeText(hasSeekLanded() ? sliderTime() : "");
    aimPointTime = -1;
}

void PlayControlManager::rewindAtEnd() {
    const int64_t frame = curVideoPlayer->frame(), count = curVideoPlayer->frameCount();
    // Of 300 frames, a video that does not loop is rewound from frame 299 on, while a looping one
    // is left until 300.
    if (curVideoPlayer->loop ? frame == count : frame >= count - 1) rewind();
    if (readScrubber().value() == float(count)) {
        setScrubbers(0);
        rewind();
    }
}

// A video that does not loop ends up paused at frame 1; a looping one plays on from there.
void PlayControlManager::rewind() {
    curVideoPlayer->setFrame(1);
    setPaused(*curVideoPlayer, {}, !curVideoPlayer->loop);
}

void PlayControlManager::seekToScrubber() {
    aimPointTime = int(readScrubber().value());
    // Lowered before setFrame, or a seek that finishes at once would have its event wiped out.
    seekFinished = false;
    curVideoPlayer->setFrame(aimPointTime);
    setScrubbers(aimPointTime);
}

void PlayControlManager::OnPointerDown() {
    onDragEndVideoSlider = onDragVideoSlider = false;
    scrubbering = true;
    seekToScrubber();
}

void PlayControlManager::OnPointerClick() {
    OnPointerDown();
    setTimeText(sliderTime());
}

void PlayControlManager::OnPointeDrag() {
    onDragEndVideoSlider = scrubbering = false;
    onDragVideoSlider = true;
    setTimeText(sliderTime());
}

void PlayControlManager::OnPointeEndDrag() {
    // A click that came before the end of the drag has already sought through OnPointerDown, so no
    // second seek follows.
    if (scrubbering) return;
    onDragVideoSlider = false;
    onDragEndVideoSlider = true;
    seekToScrubber();
}

// aimPointTime is kept; followPlayer then shows that target once more and clears it.
void PlayControlManager::OnPointerExit() { onDragVideoSlider = scrubbering = onDragEndVideoSlider = false; }

void PlayControlManager::PlayPause() {
    if (std::exchange(firstRun, false)) {
        run(corPlayVideoSmall());
        return;
    }
    isPaused = !isPaused;
    setPaused(*videoPlayer, audioSource, isPaused);
}

Routine PlayControlManager::corPlayVideoSmall() {
    const String path = "jar:file://" + Paths::join(Storage::installDirectory(), "data") + "!/assets/";
    logInfo("corPlayVideoSmall :: path : " + path);
    logInfo("corPlayVideoSmall :: url : " + path + videoName + ".mp4");
    return playOnOwnPlayer();
}

Routine PlayControlManager::playOnOwnPlayer() {
    // Adds a new player at each call; firstRun lets PlayPause come here once.
    videoPlayer = addStreamPlayer(node(), curVideoWebURL);
    audioSource = videoPlayer->audioSource;
    co_await run(playWhenPrepared(videoPlayer, _targetRenderTexture));
}

}  // namespace vq::app::viewer360
