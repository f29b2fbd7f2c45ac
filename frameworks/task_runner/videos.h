#pragma once

#include "common/media/lesson_videos.h"
#include "frameworks/task_runner/tasks.h"

namespace vq::app::task_runner {

/// Makes sure that the lesson's videos are in storage, fetching the missing ones one after the other behind a black
/// cover and a loading panel. A transfer that fails, answers with an error status or receives nothing for `TIME_OUT`
/// shows the error panel, and the retry control checks again; a file is replaced only by a whole body.
class MediaDownloadManager : public Singleton<MediaDownloadManager> {
public:
    static constexpr float TIME_OUT = 200;  // seconds without progress

    Event<> OnStart;
    Event<> OnFinish;
    /// A failed transfer raises it twice: with its own error, and then with "File download missing".
    Event<String> OnError;
    List<String> m_MediaNames;
    Ref<Node> m_LoadingPanel;
    Ref<Node> m_BlackPanel;
    Ref<Node> m_ErrorPanel;
    String m_SceneName;

    /// Checks and fetches from the beginning, abandoning a pass under way.
    void Excute();
    /// Hides the panels and stops the pass.
    void Dispose();
    /// Where a video of the lesson lies, fetched or not; empty for a name that is not plain.
    String GetMediaPath(const String& InFilename) const { return videos().path(InFilename); }
    /// Those without a file; a file of any size counts as there.
    List<String> GetNotExistFile() const;
    void OnTryAgain() { Excute(); }
    void OnExit() {}
    /// Of the current transfer, 0 to 1.
    float CurrentProgress() const { return pass_->progress(); }

private:
    LessonVideos videos() const {
        return {.lesson = m_SceneName, .names = m_MediaNames, .stallSeconds = TIME_OUT, .stopsAtFailure = true};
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

    VQ_EXPOSE(MediaDownloadManager, OnStart, OnFinish, OnError, m_MediaNames, m_LoadingPanel, m_BlackPanel,
              m_ErrorPanel, m_SceneName, Excute, Dispose, OnTryAgain, OnExit)
};

/// Plays one of the lesson's videos onto the raw image of its own node when asked, with a loading indicator while it
/// is prepared. Its routine runs on the lesson's routine host. A video that cannot be played goes on as if it had
/// started and ended, so that nothing waits on it.
///
/// With `playsWhenShown` it plays whenever its node is switched on instead, on its own node, and at the end raises
/// `OnFinish` and switches its node off half a second later; a video that cannot be played raises it at once.
class VideoController : public Component {
public:
    static constexpr const char* PREPARING = "동영상 준비중...";
    static constexpr const char* READY = "동영상이 준비가 끝났습니다.";

    Ref<RawImage> RawImage;
    String MediaName;
    Ref<Image> m_Loading;
    Callback<> OnPrepareCompleted;
    bool playsWhenShown = false;
    /// Seconds; a lesson that waits for the video reads it.
    float VideoLength = 0;
    Event<> OnFinish;

    /// Shows the indicator and plays on this component; what `playsWhenShown` does on every switch on.
    void Play();

    Ref<VideoPlayer> Vidio() const { return m_Vidio; }
    Ref<Image> Loading() const { return m_Loading; }
    void PlayVideo();
    void StopVideo();
    Routine PlayVideoCoroutine();

protected:
    /// With `playsWhenShown`, how long a prepared video plays before `OnFinish`: to the end of its file.
    virtual Routine whilePlaying(Ref<VideoPlayer> video);

private:
    void wake() override;
    void onEnable() override {
        if (playsWhenShown) Play();
    }
    Routine VideoCheck();

    Ref<VideoPlayer> m_Vidio;
    Ref<Text> m_Message;
    RoutineHandle m_Routine;

    VQ_EXPOSE(VideoController, MediaName, m_Loading, playsWhenShown, VideoLength, OnFinish, PlayVideo, StopVideo)
};

}  // namespace vq::app::task_runner
