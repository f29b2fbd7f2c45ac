/*
 * Gets a lesson's videos into storage and plays them. `MediaDownloadManager` goes from `Excute`
 * either straight to `StartApp` or through `Download`, and both outcomes pass through `Dispose`
 * before listeners are told. `VideoController` takes its file path from that manager when it
 * wakes, then shares `prepared` between two ways of playing: one that ends by hiding itself, and
 * one driven from outside.
 */
#include "frameworks/task_runner/lesson_video.h"

namespace vq::app::task_runner {

List<String> MediaDownloadManager::GetNotExistFile() const {
    for (const String& name : m_MediaNames) logInfo(">>> file_check: " + GetMediaPath(name));
    return videos().missing();
}

void MediaDownloadManager::Excute() {
    // Ends an earlier attempt first, so a retry never runs beside it. It also hides the panels, so
    // it has to come before they are shown.
    Dispose();
    show(m_BlackPanel, m_LoadingPanel);
    hide(m_ErrorPanel);
    const List<String> missing = GetNotExistFile();
    logInfo(">>>>> not_exist_files: {0}", missing.size());
    if (missing.empty()) return StartApp();
    for (const String& name : missing) logInfo(">>>>> " + videos().addressOf(name));
    run(Download());
}

void MediaDownloadManager::Dispose() {
    hide(m_BlackPanel, m_LoadingPanel, m_ErrorPanel);
    m_IsDownloading = false;
    stopAllRoutines();
    pass_->cancel();
}

Routine MediaDownloadManager::Download() {
    logInfo(">>> Download");
    // Set before the component is enabled, because `physicsStep` switches it off whenever this
    // flag is false.
    m_IsDownloading = true;
    setEnabled(true);
    // `Dispose` cancelled the previous pass, so each download needs a fresh one.
    pass_ = std::make_shared<VideoPass>();
    const bool isComplete = co_await fetchMissingVideos(*this, videos(), pass_);
    for (const String& error : pass_->errors) HandleError(error);
    isComplete ? StartApp() : HandleError("File download missing");
}

void MediaDownloadManager::StartApp() {
    logInfo("*** StartApp ***");
    Dispose();
    OnFinish();
}

void MediaDownloadManager::HandleError(const String& InValue) {
    logInfo("*** HandleError({0}) ***", InValue);
    // `Dispose` hides the error panel as well, so the panels are shown after it.
    Dispose();
    show(m_BlackPanel, m_ErrorPanel);
    OnError(InValue);
}

void VideoController::wake() {
    // Hidden children are searched too, so the text is found while the indicator is switched off.
    if (m_Loading) m_Message = m_Loading->getInChildren<Text>(Inactive::Include);
    // The path is settled here; changing `m_MediaName` later does not change what the player
    // opens.
    m_VideoPlayer->setUrl(MediaDownloadManager::Instance()->GetMediaPath(m_MediaName));
    m_VideoPlayer->playOnWake = false;
}

void VideoController::Play() {
    if (m_Loading) m_Loading->show();
    run(VideoCheck());
}

vq::Task<bool> VideoController::prepared() {
    m_VideoPlayer->prepare();
    while (!m_VideoPlayer->isPrepared()) {
        // A player that gave up will never be ready.
        if (!m_VideoPlayer->isOpening() && !m_VideoPlayer->error().empty()) {
            logError("The video {0} cannot be played: {1}", m_MediaName, m_VideoPlayer->error());
            co_return false;
        }
        if (m_Message) m_Message->setText(PREPARING);
        // The player is asked once a second, so playback can begin up to about a second after it
        // is ready.
        co_await seconds(1.0f);
    }
    if (m_Message) m_Message->setText(READY);
    m_VideoPlayer->screen = Ref<Node>(&m_RawImage->node());
    m_VideoPlayer->setFrame(0);
    m_VideoPlayer->play();
    co_return true;
}

Routine VideoController::VideoCheck() {
    const bool playing = co_await prepared();
    if (m_Loading) m_Loading->hide();
    while (playing && m_VideoPlayer->isPlaying()) co_await nextFrame();
    // Reached after a failed preparation too, so a broken video cannot hold up the lesson.
    OnFinish();
    co_await seconds(0.5f);
    m_VideoPlayer->stop();
    // `onDisable` stops this object's routines, so hiding comes after the event, the pause and the
    // stop.
    node().hide();
    co_await endOfFrame();
}

// Runs on `CoroutineManager` instead of through `run`, so the handle is kept for `StopVideo` to
// end it.
void VideoController::PlayVideo() { driven_ = CoroutineManager::Start(PlayVideoCoroutine()); }

void VideoController::StopVideo() {
    if (driven_) CoroutineManager::Stop(driven_);
    driven_ = {};
    m_VideoPlayer->stop();
}

// Unlike `VideoCheck`, this raises no `OnFinish` and leaves the object shown, so its caller
// decides what follows.
Routine VideoController::PlayVideoCoroutine() {
    if (m_Loading) m_Loading->show();
    const bool playing = co_await prepared();
    OnPrepareCompleted();
    if (m_Loading) m_Loading->hide();
    while (playing && m_VideoPlayer->isPlaying()) co_await nextFrame();
    co_await endOfFrame();
}

}  // namespace vq::app::task_runner
