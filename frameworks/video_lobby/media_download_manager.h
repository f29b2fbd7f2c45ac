#pragma once

#include "common/media/lesson_videos.h"
#include "frameworks/video_lobby/managers.h"

namespace vq::app::video_lobby {

/// Fetches the lesson's missing videos, one after the other, into the media cache. An error status, a transfer cut
/// short or silent for `TIME_OUT`, and an empty file all count as missing, and a file is replaced only by a whole body.
/// The first failed transfer ends the pass.
class MediaDownloadManager : public Singleton<MediaDownloadManager> {
public:
    static constexpr float TIME_OUT = 200;  // seconds without progress

    /// The server, the lesson's folder, the file and the platform's folder.
    String PathFormat = LessonVideos().address;
    String m_SceneName;
    List<String> m_MediaNames;
    bool excutesAtStart = false;  ///< else it waits for `Excute`
    bool exitLeaves = true;       ///< else `OnExit` does nothing
    Ref<Node> m_LoadingPanel, m_BlackPanel, m_ErrorPanel;
    Ref<Text> m_ProgressText;
    Event<> OnFinish;
    /// A failed transfer raises it twice: with its own error, and then with "File download missing".
    Event<String> OnError;

    void Excute();
    /// Stops, and hides the panels.
    void Dispose();
    void OnTryAgain() { Excute(); }
    void OnExit() {
        if (exitLeaves) ExitController::Instance()->ApplicationExit();
    }

    List<String> GetNotExistFile() const;
    /// "" for a name that is not plain.
    String GetMediaPath(const String& fileName) const { return videos().path(fileName); }
    /// "" outside the list.
    String GetMediaFileName(int index) const { return m_MediaNames.hasIndex(index) ? m_MediaNames[index] : ""; }
    float CurrentProgress() const { return pass_->progress(); }

private:
    LessonVideos videos() const {
        return {.lesson = m_SceneName,
                .names = m_MediaNames,
                .address = PathFormat,
                .stallSeconds = TIME_OUT,
                .stopsAtFailure = true};
    }

    void wake() override { Ar::setVideoBackground(false); }
    void start() override {
        if (excutesAtStart) Excute();
    }
    void onDestroy() override;
    void physicsStep() override { setEnabled(m_IsDownloading); }

    Routine Download();
    void showProgress() { m_ProgressText->setText(formatText("{0:##0}%", CurrentProgress() * 100)); }
    void StartApp();
    void HandleError(const String& message);

    Shared<VideoPass> pass_ = std::make_shared<VideoPass>();
    bool m_IsDownloading = false;

    VQ_EXPOSE(MediaDownloadManager, PathFormat, m_SceneName, m_MediaNames, excutesAtStart, exitLeaves, m_LoadingPanel,
              m_BlackPanel, m_ErrorPanel, m_ProgressText, OnFinish, OnError, Excute, Dispose, OnTryAgain, OnExit)
};

}  // namespace vq::app::video_lobby
