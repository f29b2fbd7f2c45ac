/*
 * Checks which videos are missing, fetches them in a coroutine and reports through `OnFinish` or
 * `OnError`. `Excute` goes straight to `StartApp` when nothing is missing. `Dispose` is the common
 * reset before a start and at either end.
 */
#include "frameworks/video_lobby/media_download_manager.h"

namespace vq::app::video_lobby {

void MediaDownloadManager::onDestroy() {
    pass_->cancel();
    Ar::setVideoBackground(true);
}

List<String> MediaDownloadManager::GetNotExistFile() const {
    for (const String& name : m_MediaNames) logInfo(">>> file_check: " + GetMediaPath(name));
    return videos().missing();
}

void MediaDownloadManager::Excute() {
    // Clears the error panel and cancels an earlier pass, so a retry starts afresh.
    Dispose();
    show(m_BlackPanel, m_LoadingPanel);
    const List<String> missing = GetNotExistFile();
    logInfo(">>>>> not_exist_files: {0}", missing.size());
    if (missing.empty()) return StartApp();
    for (const String& name : missing) logInfo("Download >>>>> " + videos().addressOf(name));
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
    m_IsDownloading = true;
    // `physicsStep` disables the component while no download runs, so it is enabled again here,
    // after the flag is set.
    setEnabled(true);
    pass_ = std::make_shared<VideoPass>();
    const bool isComplete =
        co_await fetchMissingVideos(*this, videos(), pass_, {this, &MediaDownloadManager::showProgress});
    for (const String& error : pass_->errors) HandleError(error);
    isComplete ? StartApp() : HandleError("File download missing");
}

void MediaDownloadManager::StartApp() {
    logInfo("*** StartApp ***");
    Dispose();
    OnFinish();
}

void MediaDownloadManager::HandleError(const String& message) {
    logInfo("*** HandleError({0}) ***", message);
    Dispose();
    // Must follow `Dispose`, which hides these panels too.
    show(m_BlackPanel, m_ErrorPanel);
    OnError(message);
}

}  // namespace vq::app::video_lobby
