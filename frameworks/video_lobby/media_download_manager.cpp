#include "frameworks/video_lobby/media_download_manager.h"

namespace vq::app::video_lobby {

void MediaDownloadManager::onDestroy() {
    _web.abort();
    Ar::setVideoBackground(true);
}

String MediaDownloadManager::GetMediaPath(const String& fileName) const {
    if (!Paths::isPlainName(m_SceneName) || !Paths::isPlainName(fileName)) return "";
    return Storage::path(m_SceneName + "/video/" + fileName);
}

List<String> MediaDownloadManager::GetNotExistFile() const {
    return m_MediaNames.where([this](const String& name) {
        logInfo(">>> file_check: " + GetMediaPath(name));
        return Files::size(GetMediaPath(name)) <= 0;
    });
}

void MediaDownloadManager::Excute() {
    Dispose();
    show(m_BlackPanel, m_LoadingPanel);
    const List<String> missing = GetNotExistFile();
    logInfo(">>>>> not_exist_files: {0}", missing.size());
    if (missing.empty()) return StartApp();

    for (const String& name : missing) {
        if (GetMediaPath(name).empty()) continue;
        const String url = formatText(PathFormat, TavrinAbsoluteUrl(), m_SceneName, name, "android");
        logInfo("Download >>>>> " + url);
        Push({url});
    }
    run(Download());
}

void MediaDownloadManager::Dispose() {
    hide(m_BlackPanel, m_LoadingPanel, m_ErrorPanel);
    m_IsDownloading = false;
    stopAllRoutines();
    _web.abort();
    m_Requests.clear();
}

Routine MediaDownloadManager::Download() {
    logInfo(">>> Download");
    m_IsDownloading = true;
    setEnabled(true);
    while (!m_Requests.empty()) {
        const Request request = m_Requests.removeAt(0);
        const String path = GetMediaPath(Paths::fileName(request.Url));
        logInfo(request.Url);
        const HttpRequest transfer = _web = HttpRequest::download(request.Url, path, {.stallSeconds = TIME_OUT});
        while (!transfer.isDone()) {
            m_ProgressText->setText(formatText("{0:##0}%", CurrentProgress() * 100));
            co_await endOfFrame();
        }
        transfer.ok() ? logInfo(">>> file save: " + path) : HandleError(transfer.error());
        request.Del(transfer);
    }
    GetNotExistFile().empty() ? StartApp() : HandleError("File download missing");
}

void MediaDownloadManager::StartApp() {
    logInfo("*** StartApp ***");
    Dispose();
    OnFinish();
}

void MediaDownloadManager::HandleError(const String& message) {
    logInfo("*** HandleError({0}) ***", message);
    Dispose();
    show(m_BlackPanel, m_ErrorPanel);
    OnError(message);
}

}  // namespace vq::app::video_lobby
