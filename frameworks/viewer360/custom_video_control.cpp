/*
 * Runs two kinds of scrubber and pause control: the first adds its own stream player to its node,
 * the second works on a player assigned from the scene. In both, update() carries the player's
 * frame to the slider, and the pointer handlers set flags that let the slider lead instead. The
 * first control has no player until playVideo() has run, so firstRun decides whether start() or
 * PlayPause() must launch it. The second also remembers a sought frame, so that its slider waits
 * for the seek.
 */
#include "frameworks/viewer360/custom_video_control.h"

#include "frameworks/viewer360/video_helpers.h"

namespace vq::app::viewer360 {

void CustomVideoControl::start() {
    if (firstRun) run(playVideo());
    StartScrubberEvents();
}

Routine CustomVideoControl::playVideo() {
    if (playIcon) playIcon->hide();
    // Cleared in the same stretch that sets videoPlayer, before the wait below. A PlayPause()
    // during preparation therefore toggles the pause and does not add a second player.
    firstRun = false;
    videoPlayer = addStreamPlayer(node(), Network::contentAddress() + "/360vr/360_SO31_004_5_0_1.mp4");
    audioSource = videoPlayer->audioSource;
    co_await run(playWhenPrepared(videoPlayer, _targetRenderTexture));
}

void CustomVideoControl::StartScrubberEvents() {
    corners = videoScrubber_background->get<Image>()->uiRect().worldCorners();
    scrubbering = false;
}

void CustomVideoControl::PlayPause() {
    // A press that launches the video leaves isPaused false, so the next press pauses it.
    if (firstRun) {
        run(playVideo());
        return;
    }
    isPaused = !isPaused;
    setPaused(*videoPlayer, audioSource, isPaused);
}

void CustomVideoControl::OnPointerEnter() {
    scrubbering = true;
    newPositionHandle->show();
}

void CustomVideoControl::OnPointerExit() {
    newPositionHandle->hide();
    scrubbering = false;
}

void CustomVideoControl::update() {
    if (!VideoReady) return;
    // Returning here keeps setValue() below from pulling the slider back to the player's frame
    // while the pointer holds it.
    if (scrubbering) return videoPlayer->setFrame(int(videoScrubber->value()));

    // Read before setValue() below can move the handle away from its resting place.
    if (basePosition == Vec3()) basePosition = videoScrubber->handleRect->node().localPosition();
    videoScrubber->setMaxValue(float(videoPlayer->frameCount()));
    videoScrubber->setValue(float(videoPlayer->frame()));

    const float buffered = std::clamp(float(BufferedPercentage) / 100, 0.0f, 1.0f);
    // With basePosition.x at -200 and 25 percent buffered, the scale is 0.25 and x is -150. A bar
    // 400 wide that scales about its middle then still begins at -200 and grows to the right.
    bufferedBackground->setLocalScale(Vec3(buffered, 1, 1));
    bufferedBackground->setLocalPosition(Vec3(basePosition.x * (1 - buffered), 0, 0));
    if (std::exchange(lastBufferedPosition, BufferedPosition) != BufferedPosition) UpdateStatusText();
}

void CustomVideoControl::UpdateStatusText() {
    if (!statusText) return;
    const auto position = float(CurrentPosition);
    const float framesPerSecond = position > 0 ? framecount / (position / 1000) : position;
    statusText->setText(formatText("{0} x {1} buffer: {2} {3} fps: {4}", texWidth, texHeight, BufferedPosition / 1000,
                                   PlayerState, framesPerSecond));
}

Routine CustomVideoControl::DoFade() {
    const Ref<CanvasGroup> group = node().get<CanvasGroup>();
    while (group->alpha() > 0) {
        // Taking off the frame time makes a fade from 1 last about a second at any frame rate. The
        // group stays interactable until the loop ends.
        group->setAlpha(group->alpha() - Time::delta());
        co_await nextFrame();
    }
    group->interactable = false;
}

void CustomVideoControl::AdjustAspectRatio() {
    if (AspectRatio() == 0) return;
    Vec3 scale = node().localScale();
    // The height is only ever lowered: at scale.x 2 and a ratio of 2, a y of 2 becomes 1, while
    // 0.5 stays. The return above keeps a zero ratio out of the division.
    scale.y = std::min(scale.y, scale.x / AspectRatio());
    node().setLocalScale(scale);
}

void CustomVideoControl360::start() {
    videoPlayer->sought.add([this] { seekFinished = true; });
}

void CustomVideoControl360::OnClickPlayPauseBtn() {
    logInfo("OnClickPlayPauseBtn");
    Video360PlayPause();
}

void CustomVideoControl360::Video360PlayPause() {
    // Asks the player, not the stored flag, because OnPointeUp() and the rewind in update() change
    // the player without touching isPaused.
    isPaused = !videoPlayer->isPaused();
    setPaused(*videoPlayer, audioSource, isPaused);
}

void CustomVideoControl360::OnPointerDown() {
    scrubbering = true;
    const int frame = int(videoScrubber->value());
    if (videoPlayer->frame() == frame) return;
    // Cleared before the seek starts, so that the end of an earlier seek cannot pass for the end
    // of this one.
    seekFinished = false;
    videoPlayer->setFrame(frame);
    aimPointTime = frame;
}

void CustomVideoControl360::OnPointeUp() {
    scrubbering = false;
    if (videoPlayer->isPaused()) videoPlayer->play();
}

void CustomVideoControl360::update() {
    if (VideoReady) {
        if (!scrubbering) videoScrubber->setMaxValue(float(videoPlayer->frameCount()));
        // While a frame is being sought the slider is left alone; otherwise it would jump back to
        // the old frame until the seek lands. Following resumes in the update after aimPointTime
        // returns to -1.
        if (aimPointTime == -1) {
            videoScrubber->setValue(float(videoPlayer->frame()));
        } else if (seekFinished || videoPlayer->frame() == aimPointTime) {
            aimPointTime = -1;
        }
    }
    // A player that loops starts over by itself.
    if (videoPlayer->hasEnded()) {
        videoPlayer->setFrame(1);
        setPaused(*videoPlayer, {}, !videoPlayer->loop);
    }
    playpause_button_play->node().setActive(videoPlayer->isPaused());
    playpause_button_pause->node().setActive(!videoPlayer->isPaused());
}

void CustomVideoControl360::onDisable() {
    if (videoPlayer && videoPlayer->clip() && videocontrol) videocontrol->hide();
}

}  // namespace vq::app::viewer360
