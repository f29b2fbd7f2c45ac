/*
 * Runs a video and its separate sound as one, with controls that hide themselves and a bar for
 * scrubbing. Start_Video prepares the player and starts both; afterwards setRunning resumes or
 * pauses the pair and seek moves it. The controller and VideoUI share state: isPlaying holds what
 * the toggle asks for, isControlling and lastTimePlayed describe a drag, and setting uiCount to 0
 * postpones the hiding.
 */
#include "frameworks/scene_modules/video_scene.h"

namespace vq::app::scene_modules {

void VideoSceneController::wake() {
    Init();
    video->ended += {this, &VideoSceneController::End_Video};
}

void VideoSceneController::Init() {
    rect = video->node().get<UiRect>();
    video->playOnWake = false;
    video->loop = false;
}

void VideoSceneController::onEnable() {
    logInfo("Enable");
    if (!running.isRunning()) {
        audioSource->stop();
        running = run(Start_Video());
    }
    if (replayButton) replayButton->hide();
}

void VideoSceneController::onDisable() {
    running.stop();
    if (video) video->stop();
    if (audioSource) audioSource->stop();
}

Routine VideoSceneController::Start_Video() {
    co_await endOfFrame();
    logInfo("Start_Video");
    video->prepare();
    co_await until([this] { return video->isPrepared(); });

    // The toggle that would start the sound is on already when the video starts again.
    rect_UI->node().get<VideoUI>()->toggle_Play->setIsOn(true);
    isPlaying = true;
    setRunning(true);
    seek(0);
    ui.stop();
    ui = run(Timer_UI());
    // This routine loops forever, so a second one must not be started beside it.
    if (!clock.isRunning()) clock = run(Set_PlayTimeText());
}

void VideoSceneController::End_Video() {
    if (replayButton) replayButton->show();
}

void VideoSceneController::update() {
    const bool isTouched = Input::touchCount() > 0;
    if (Input::mouseDown() || (isTouched && Input::touch(0).phase == TouchPhase::Began)) {
        logInfo("Mouse Down");
        if (Check_Area(Input::mousePosition().x, Input::mousePosition().y)) isControlling = true;
    }
    if (Input::mouseUp() || (isTouched && Input::touch(0).isLifted())) On_ClickCanceled();
}

bool VideoSceneController::Check_Area(float pos_x, float pos_y) {
    for (const PointerHit& hit : EventSystem::current()->raycastAll(Vec2(pos_x, pos_y))) {
        if (hit.node->tag() != "ControlArea") continue;
        currentPlayBar = hit.node->getInParent<VideoUI>();
        currentPlayBar->isControlThis = true;
        // The time is taken at the press already, so a release without any movement seeks to where
        // the bar stands. isPlaying is left alone, which tells the release whether to resume.
        lastTimePlayed = video->length() * currentPlayBar->playBar->value();
        video->pause();
        return true;
    }
    return false;
}

void VideoSceneController::On_ClickCanceled() {
    isControlling = false;
    if (!currentPlayBar) return;
    std::exchange(currentPlayBar, nullptr)->isControlThis = false;
    if (isPlaying) logInfo("On_ClickCanceled");
    setRunning(isPlaying);
    // Seeking comes last, since resuming sets the sound to the video's time from before the jump.
    seek(lastTimePlayed);
}

void VideoSceneController::setRunning(bool runs) {
    if (runs) {
        video->play();
        audioSource->play();
        audioSource->setTime(static_cast<float>(video->time()));
    } else {
        video->pause();
        audioSource->pause();
    }
}

void VideoSceneController::seek(double seconds) {
    // Ten seconds forward from 55 in a video of 60 gives 60, and ten back from 4 gives 0.
    seconds = std::clamp(seconds, 0.0, video->length());
    video->setTime(seconds);
    audioSource->setTime(static_cast<float>(seconds));
}

Routine VideoSceneController::Set_PlayTimeText() {
    while (true) {
        // During a drag Sync_PlayBar shows the chosen time, which must not be overwritten here.
        if (!isControlling) rect_UI->node().get<VideoUI>()->showTime(video->time());
        co_await seconds(0.1f);
    }
}

void VideoSceneController::Button_OnOffUI() {
    logInfo(toText(isUIOn));
    // An old countdown left running would hide controls that have just been shown.
    ui.stop();
    if (isUIOn) {
        OnOff_UI(false);
    } else {
        ui = run(Timer_UI());
    }
}

void VideoSceneController::OnOff_UI(bool isOn) {
    isUIOn = isOn;
    rect_UI->node().setActive(isOn);
}

Routine VideoSceneController::Timer_UI() {
    OnOff_UI(true);
    // Five waits of 0.2 seconds make up the second. VideoUI resets uiCount from outside: a reset
    // during a wait becomes 1 when that wait ends, so the controls stay for another 0.8 to 1
    // second.
    for (uiCount = 0; uiCount < 5; ++uiCount) co_await seconds(0.2f);
    OnOff_UI(false);
}

void VideoSceneController::Set_ScreenSize() {
    const Vec2 room = UiRect::of(*node().find("Canvas")).rect().size();
    // In a room of 1000 by 450 with a ratio of 0.5625, the height allows a width of 800, so the
    // video becomes 800 by 450.
    const float width = std::min(room.x, room.y / ratio);
    rect->setSizeDelta({width, width * ratio});
}

void VideoUI::Init() {
    toggle_Play = node().find("Toggle_Play")->get<Toggle>();
    image_Play = toggle_Play->node().find("Image_Play");
    image_Pause = toggle_Play->node().find("Image_Pause");
    controlBar = node().find("ControlBar");
    playBar = controlBar->find("ScrollBar")->get<Scrollbar>();
    playBarBG = playBar->node().find("Filled")->get<Image>();
    playTime = controlBar->find("PlayTime")->get<Text>();
    toggle_Play->onValueChanged += [this] { Click_Toggle(toggle_Play); };
}

void VideoUI::Click_Toggle(Ref<Toggle> toggle) {
    const bool plays = toggle->isOn();
    if (plays) logInfo("Click_Toggle");
    image_Play->setActive(!plays);
    image_Pause->setActive(plays);
    controller->uiCount = 0;
    controller->isPlaying = plays;
    controller->setRunning(plays);
}

void VideoUI::skip(double seconds) {
    controller->uiCount = 0;
    controller->seek(controller->video->time() + seconds);
}

Routine VideoUI::Sync_PlayBar() {
    co_await endOfFrame();
    while (true) {
        const double length = controller->video->length();
        // The length is checked because it is the divisor. While this bar is held the direction
        // reverses: a value of 0.25 in a video of 120 seconds chooses second 30, and the countdown
        // to hiding is held back.
        if (!controller->isControlling && length > 0) {
            playBar->setValue(static_cast<float>(controller->video->time() / length));
        } else if (isControlThis) {
            controller->uiCount = 0;
            controller->lastTimePlayed = length * playBar->value();
            showTime(controller->lastTimePlayed);
        }
        playBarBG->setFillAmount(playBar->value());
        co_await seconds(0.02f);
    }
}

void VideoUI::showTime(double seconds) {
    // Fractions are cut off and minutes run past 59: 125.8 seconds show as 02:05, and 75 minutes
    // as 75:00.
    const int now = static_cast<int>(seconds), total = static_cast<int>(controller->video->length());
    playTime->setText(formatText("{0:00}:{1:00} / {2:00}:{3:00}", now / 60, now % 60, total / 60, total % 60));
}

}  // namespace vq::app::scene_modules
