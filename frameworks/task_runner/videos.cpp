/*
 * Fetches a lesson's missing videos and plays them. The download side compares the names with
 * storage, fetches what is absent in one routine, and ends in either StartApp or HandleError,
 * which switch the panels before they raise their event. The playing side prepares a player, polls
 * it once a second until it is ready or reports an error, and then plays; PlayVideo does this on
 * the shared routine host, Play on the component itself.
 */
#include "frameworks/task_runner/videos.h"

namespace vq::app::task_runner {

// Storage is looked at anew on each call, and the result keeps the order of m_MediaNames. A name
// with an empty path counts as missing.
List<String> MediaDownloadManager::GetNotExistFile() const {
    List<String> missing;
    for (const String& name : m_MediaNames) {
        const String path = GetMediaPath(name);
        logInfo(">>> file_check: " + path);
        if (path.empty() || !Files::exists(path)) missing.add(name);
    }
    return missing;
}

void MediaDownloadManager::Excute() {
    // Ends the routine and the pass of an earlier call first, so that two passes never fetch side
    // by side.
    Dispose();
    show(m_BlackPanel, m_LoadingPanel);
    m_ErrorPanel->hide();
    const List<String> missing = GetNotExistFile();
    logInfo(">>>>> not_exist_files: {0}", missing.size());
    // With everything in storage no routine starts: the panels just shown are hidden again and
    // OnFinish is raised within this call.
    if (missing.empty()) return StartApp();
    for (const String& name : missing) logInfo(">>>>> " + videos().addressOf(name));
    run(Download());
}

void MediaDownloadManager::Dispose() {
    hide(m_BlackPanel, m_LoadingPanel, m_ErrorPanel);
    m_IsDownloading = false;
    stopAllRoutines();
    // The pass is made together with the object, so there is one to cancel even before the first
    // download.
    pass_->cancel();
}

Routine MediaDownloadManager::Download() {
    logInfo(">>> Download");
    m_IsDownloading = true;
    setEnabled(true);
    // Dispose has cancelled the pass before, so this run needs a fresh one to get past the
    // isCancelled test below.
    pass_ = std::make_shared<VideoPass>();
    // The local copy ties the routine to its own pass, even after pass_ has been given another.
    const Shared<VideoPass> pass = pass_;
    const LessonVideos files = videos();
    for (const String& name : GetNotExistFile()) {
        const std::optional<HttpRequest> request = files.fetch(name);
        if (!request) continue;
        pass->transfer = *request;
        logInfo(request->url());
        while (!request->isDone()) co_await nextFrame();
        // Tested before the result is looked at, so an abandoned transfer reports no error.
        if (pass->isCancelled) co_return;
        if (!request->ok()) {
            // The first failure ends the pass; the files fetched so far stay.
            HandleError(request->error());
            break;
        }
        logInfo(">>> file save: " + GetMediaPath(name));
    }
    // Storage decides the outcome, not the loop, so a name skipped for want of a request also ends
    // in the error.
    GetNotExistFile().empty() ? StartApp() : HandleError("File download missing");
    m_IsDownloading = false;
    setEnabled(false);
}

void MediaDownloadManager::StartApp() {
    logInfo("*** StartApp ***");
    Dispose();
    OnFinish();
}

void MediaDownloadManager::HandleError(const String& InValue) {
    logInfo("*** HandleError({0}) ***", InValue);
    hide(m_BlackPanel, m_LoadingPanel, m_ErrorPanel);
    m_IsDownloading = false;
    pass_->cancel();
    show(m_BlackPanel, m_ErrorPanel);
    OnError(InValue);
}

void VideoController::wake() {
    RawImage = node().get<class RawImage>();
    m_Vidio = node().add<VideoPlayer>();
    m_Vidio->playOnWake = false;
    m_Vidio->screen = node();
    // The indicator may start switched off, and its text has to be found all the same.
    if (m_Loading) m_Message = m_Loading->node().getInChildren<Text>(Inactive::Include);
    if (const Ref<MediaDownloadManager> downloads = MediaDownloadManager::Instance()) {
        m_Vidio->setUrl(downloads->GetMediaPath(MediaName));
    }
}

void VideoController::PlayVideo() { m_Routine = CoroutineManager::Start(PlayVideoCoroutine()); }

void VideoController::StopVideo() {
    CoroutineManager::Stop(m_Routine);
    m_Routine = {};
    m_Vidio->stop();
}

Routine VideoController::PlayVideoCoroutine() {
    const Ref<VideoPlayer> video = m_Vidio;
    if (m_Loading) m_Loading->node().show();
    video->prepare();
    while (!video->isPrepared() && video->error().empty()) {
        if (m_Message) m_Message->setText("동영상 준비중...");
        // A video that is ready after 1.2 seconds is noticed at the check after 2.
        co_await seconds(1.0f);
        // The routine runs on another host, so the player can be gone after the wait.
        if (!video) co_return;
    }
    if (!video->isPrepared()) {
        // Nothing to play: the pupil goes on as after its end.
        logWarning("The video {0} cannot be played: {1}", MediaName, video->error());
        if (m_Loading) m_Loading->node().hide();
        OnPrepareCompleted();
        co_return;
    }
    if (m_Message) m_Message->setText("동영상이 준비가 끝났습니다.");
    if (RawImage) RawImage->texture = video->texture();
    // The picture is set and the video rewound before it plays, so a repeated call starts from the
    // beginning.
    video->setFrame(0);
    video->play();
    OnPrepareCompleted();
    if (m_Loading) m_Loading->node().hide();
    while (video && video->isPlaying()) co_await nextFrame();
    co_await endOfFrame();
}

// VideoCheck waits for this routine before it raises OnFinish, so an override decides when the
// lesson goes on.
Routine VideoController::whilePlaying(Ref<VideoPlayer> video) {
    while (video->isPlaying()) co_await nextFrame();
}

void VideoController::Play() {
    if (m_Loading) m_Loading->node().show();
    run(VideoCheck());
}

Routine VideoController::VideoCheck() {
    const Ref<VideoPlayer> video = m_Vidio;
    video->prepare();
    while (!video->isPrepared() && video->error().empty()) {
        if (m_Message) m_Message->setText(PREPARING);
        co_await seconds(1.0f);
    }
    if (video->isPrepared()) {
        if (m_Message) m_Message->setText(READY);
        if (RawImage) RawImage->texture = video->texture();
        video->setFrame(0);
        video->play();
    } else {
        // Nothing to play: the lesson goes on as after its end.
        logWarning("The video {0} cannot be played: {1}", MediaName, video->error());
    }
    if (m_Loading) m_Loading->node().hide();
    // Skipped for a video that could not be prepared, so OnFinish follows at once.
    if (video->isPrepared()) co_await whilePlaying(video);
    OnFinish();
    co_await seconds(0.5f);
    video->stop();
    // Hidden only after OnFinish and the half second, since this routine runs on a component of
    // that very node.
    node().hide();
    co_await endOfFrame();
}

}  // namespace vq::app::task_runner
