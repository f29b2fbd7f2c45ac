/*
 * Shows a device camera on an image and plays a lesson video to its end, each through a routine
 * that polls at frame ends. Playing a video starts the player and then a watcher, which first
 * waits for the picture to move and then for it to finish. Failure and normal end meet in
 * `ended()`, which raises the end event, lets the screen sleep again and shows the still.
 */
#include "frameworks/content_phase/camera.h"

namespace vq::app::content_phase {

Routine Frax_DeviceWebcam::Co_Start() {
    while (DeviceCamera::devices().empty()) co_await endOfFrame();
    const List<FrameSource::Device> cameras = DeviceCamera::devices();
    String chosen = cameras.first().name;
    // The first front-facing camera wins; with none, the first listed one stays chosen. The wait
    // above makes sure that the list has a first entry.
    for (const FrameSource::Device& each : cameras) {
        if (!each.frontFacing) continue;
        chosen = each.name;
        break;
    }
    webCamTexture = make<DeviceCamera>(chosen, width, height, 30);
    webCamTexture->play();
    if (rawImage) rawImage->texture = webCamTexture;
}

void Frax_ContentVideoPlayer::wake() {
    if (lastFrame) lastFrame->hide();
}

void Frax_ContentVideoPlayer::Func_Play() {
    if (lastFrame) lastFrame->hide();
    isStart_ = false;
    Device::keepScreenOn();
    if (!mediaPlayer) {
        logError("Frax_ContentVideoPlayer: no media player");
        return ended();
    }
    // The player plays the video that the scene gives it.
    mediaPlayer->play();
    run(Co_EndWatcher());
}

void Frax_ContentVideoPlayer::Button_Replay() {
    if (mediaPlayer) mediaPlayer->setTime(0);
    Func_Play();
}

Routine Frax_ContentVideoPlayer::Co_EndWatcher() {
    while (!isStart_) {
        co_await endOfFrame();
        if (!mediaPlayer) co_return;
        // A player that is neither opening nor prepared counts as failed even without an error
        // text, so this loop cannot wait forever for a start.
        if (!mediaPlayer->error().empty() || (!mediaPlayer->isOpening() && !mediaPlayer->isPrepared())) {
            logError(formatText("Frax_ContentVideoPlayer: the video cannot be played ({0})", mediaPlayer->error()));
            co_return ended();
        }
        if (mediaPlayer->isPlaying() && mediaPlayer->time() > 0) isStart_ = true;
    }
    // A paused video has not ended; the player keeps the last frame once it has.
    while (mediaPlayer && !mediaPlayer->hasEnded() && mediaPlayer->error().empty() &&
           (mediaPlayer->isPlaying() || mediaPlayer->isPaused()))
        co_await endOfFrame();
    ended();
}

void Frax_ContentVideoPlayer::ended() {
    videoPlayEndEvent();
    Device::letScreenSleep();
    if (lastFrame) lastFrame->show();
}

}  // namespace vq::app::content_phase
