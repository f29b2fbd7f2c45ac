#pragma once

#include "common/media/lesson_videos.h"
#include "engine/media/video_player.h"
#include "frameworks/task_runner/tasks.h"

namespace vq::app::task_runner {

/// Makes sure the lesson's videos are in storage before the lesson goes on: it fetches the missing ones, one after
/// the other, behind a black cover and a loading panel, and raises `OnFinish` once every one is there. An error status,
/// a transfer cut short or silent for `TIME_OUT` all fail, and a file is replaced only by a whole body.
class MediaDownloadManager : public Singleton<MediaDownloadManager> {
public:
    static constexpr float TIME_OUT = 200;  // seconds without progress

    /// The server, the lesson's folder, the file and the platform's folder.
    String PathFormat = LessonVideos().address;
    String m_SceneName;
    List<String> m_MediaNames;
    Ref<Node> m_LoadingPanel, m_BlackPanel, m_ErrorPanel;
    Event<> OnStart;
    Event<> OnFinish;
    /// A failed transfer raises it twice: with its own error, and then with "File download missing".
    Event<String> OnError;

    void Excute();
    /// Stops, and hides the panels.
    void Dispose();
    void OnTryAgain() { Excute(); }
    void OnExit() {}

    List<String> GetNotExistFile() const;
    /// Where a video of the lesson is kept; "" for a name that is not plain.
    String GetMediaPath(const String& InFilename) const { return videos().path(InFilename); }
    float CurrentProgress() const { return pass_->progress(); }

private:
    LessonVideos videos() const {
        return {.lesson = m_SceneName,
                .names = m_MediaNames,
                .address = PathFormat,
                .stallSeconds = TIME_OUT,
                .stopsAtFailure = true};
    }

    void wake() override {}
    void start() override { Excute(); }
    void onDestroy() override { pass_->cancel(); }
    void physicsStep() override {
        if (!m_IsDownloading) setEnabled(false);
    }

    Routine Download();
    void StartApp();
    void HandleError(const String& InValue);

    Shared<VideoPass> pass_ = std::make_shared<VideoPass>();
    bool m_IsDownloading = false;

    VQ_EXPOSE(MediaDownloadManager, PathFormat, m_SceneName, m_MediaNames, m_LoadingPanel, m_BlackPanel, m_ErrorPanel,
              OnStart, OnFinish, OnError, Excute, Dispose, OnTryAgain, OnExit)
};

/// Plays one of the lesson's videos onto a raw image, with a loading indicator while the video is being prepared.
/// By default it plays whenever it is switched on, and at the end raises `OnFinish` and switches itself off. With
/// `playsWhenShown` off it is driven by `PlayVideo` and `StopVideo` instead, on the lesson's routine host, and calls
/// `OnPrepareCompleted` when playback starts. A video that cannot be played goes on at once: it ends as if it had
/// run, and a driven one reports its start.
class VideoController : public Component {
public:
    static constexpr const char* PREPARING = "동영상 준비중...";
    static constexpr const char* READY = "동영상이 준비가 끝났습니다.";

    Ref<RawImage> m_RawImage;
    Ref<VideoPlayer> m_VideoPlayer;
    String m_MediaName;
    /// Seconds; the lesson waits so long for it.
    float VideoLength = 0;
    Ref<Node> m_Loading;
    Event<> OnFinish;
    bool playsWhenShown = true;
    Event<> OnPrepareCompleted;

    void Play();
    void PlayVideo();
    /// Stops the routine `PlayVideo` started, then the player; the loading indicator stays as it is.
    void StopVideo();
    Routine PlayVideoCoroutine();
    Ref<VideoPlayer> Vidio() const { return m_VideoPlayer; }
    Ref<Node> Loading() const { return m_Loading; }
    Ref<Text> Message() const { return m_Message; }

private:
    void wake() override;
    void onEnable() override {
        if (playsWhenShown) Play();
    }
    void onDisable() override { stopAllRoutines(); }
    Routine VideoCheck();
    /// Until the video is prepared; false when it cannot be.
    vq::Task<bool> prepared();

    Ref<Text> m_Message;
    RoutineHandle driven_;

    VQ_EXPOSE(VideoController, m_RawImage, m_VideoPlayer, m_MediaName, VideoLength, m_Loading, OnFinish, playsWhenShown,
              OnPrepareCompleted, PlayVideo, StopVideo)
};

}  // namespace vq::app::task_runner
