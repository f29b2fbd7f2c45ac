/*
 * Plays one clip in a window: a routine begun by Play waits for the player to be ready, and update
 * then carries the playback time to the label and the slider. The slider works both ways, so
 * sliderValue lets OnSliderChange tell a drag from a position that update wrote itself. Pausing
 * and closing end a waiting routine before they touch the player.
 */
#include "frameworks/marker_kit/video/video_popup.h"

namespace vq::app::marker_kit {

void VideoPopup_O::wake() {
    if (PlaySlider) PlaySlider->onValueChanged.add({this, &VideoPopup_O::OnSliderChange});
}

void VideoPopup_O::ShowVideoPopup() {
    VideoTexture->texture = DefaultVideoTexture;
    VideoPopup->show();
}

void VideoPopup_O::ShowVideoPopupAndInit() {
    if (PlayTimeLabel) PlayTimeLabel->setText(GetTimeString(0));
    if (VideoTimeLabel) VideoTimeLabel->setText(GetTimeString(clipLength()));
    if (PlaySlider) PlaySlider->setValue(0);
    showButtons(false);
    ShowVideoPopup();
    Prepare();
}

void VideoPopup_O::showButtons(bool playing) {
    setActiveIfSet(PlayButton, !playing);
    setActiveIfSet(PauseButton, playing);
}

void VideoPopup_O::Play() {
    run(waitAndPlay());
    showButtons(true);
}

Routine VideoPopup_O::waitAndPlay() {
    co_await nextFrame();
    do {
        // The test follows the wait, so a player that is already prepared still starts 0.4 seconds
        // late, and one ready after 0.5 seconds starts after about 0.8.
        co_await seconds(0.4f);
    } while (!VideoPlayer->isPrepared());
    VideoTexture->texture = RenderVideoTexture ? RenderVideoTexture : VideoPlayer->texture();
    VideoPlayer->play();
}

void VideoPopup_O::Pause() {
    stopAllRoutines();  // or a play that is still waiting would start behind the play button
    VideoPlayer->pause();
    showButtons(false);
}

void VideoPopup_O::CloseVideoPopup() {
    stopAllRoutines();
    VideoPlayer->stop();
    VideoPopup->hide();
    VideoTexture->texture = DefaultVideoTexture;
}

void VideoPopup_O::OnSliderChange() {
    if (PlaySlider->value() == sliderValue) return;
    sliderValue = PlaySlider->value();
    VideoPlayer->setTime(clipLength() * sliderValue);
    // Paused, nothing else tells the time the slider moved to.
    if (PlayTimeLabel) PlayTimeLabel->setText(GetTimeString(clipLength() * sliderValue));
}

void VideoPopup_O::update() {
    if (!PlayTimeLabel) return;
    if (VideoPlayer->isPlaying()) {
        PlayTimeLabel->setText(GetTimeString(float(VideoPlayer->time())));
        // Stored before the slider is set, or OnSliderChange would take the new position for a
        // drag and seek. At 15 seconds of 60 both hold 0.25.
        sliderValue = clamp01(float(VideoPlayer->time() / VideoPlayer->length()));
        if (PlaySlider) PlaySlider->setValue(sliderValue);
    } else if (VideoPlayer->hasEnded()) {
        Pause();
        VideoPlayer->setTime(0);
    }
}

String VideoPopup_O::GetTimeString(float totalSeconds) {
    const int whole = floorToInt(totalSeconds);
    // The hours are argument 2, which the short form leaves out: 3725 seconds give 2, 5 and 1,
    // hence "1:02:05".
    return formatText(whole < 3600 ? "{0:00}:{1:00}" : "{2}:{0:00}:{1:00}", whole / 60 % 60, whole % 60, whole / 3600);
}

}  // namespace vq::app::marker_kit
