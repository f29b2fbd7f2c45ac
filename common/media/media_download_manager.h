#pragma once

#include "common/media/c00030000_singleton.h"
#include "common/media/lesson_videos.h"
#include "engine/engine.h"
#include "shell/core/singleton_base.h"

namespace vq::app {

/// What the two downloaders share: their scene data and the questions to the cache.
struct MediaDownloadPlan {
    Event<> StartEvent;      ///< raised once every video is in the cache
    List<String> mediaName;  ///< file names, in download order
    Ref<Node> DownLoadPanel;
    Ref<Node> ErrorPanel;
    Ref<Node> BackPanel;  ///< covers the lesson until it starts
    String sceneName;     ///< the folder in the cache and on the server; empty: the running lesson's content code
    String cdnPath;       ///< ends with a slash; empty: the content server's package folder

    /// True while a video is missing.
    bool DownloadCheck() const;

protected:
    String lessonFolder() const;
    /// The videos, asked for in the server folder `folder` of the lesson.
    LessonVideos videos(StringView folder) const;
};

/// Fetches the lesson's missing videos from the server's "Video" folder, then starts the lesson.
class MediaDownloadManager : public SingletonBase<MediaDownloadManager>, public MediaDownloadPlan {
public:
    /// One serves all the lesson's scenes: it outlives the first one, and a later one removes itself while it lives.
    /// Only the lesson's exit (`ClickExit`) ends it.
    bool livesAcrossScenes = false;
    /// `ContentEnd` leaves by the exit rule, else through the quit group.
    bool leavesByExitRule = false;

    void Download();
    void ContentStart();
    /// For the error panel's button: leaves.
    void ContentEnd();
    /// Leaves by the exit rule, with the AR camera off on the way back to the catalogue, and ends the downloader.
    void ClickExit();
    /// With its panels.
    void DestroyMediaDownloadManager() { node().destroy(); }
    /// Whether or not the file exists.
    String GetMediaPath(const String& name) const;

private:
    void wake() override;
    /// A pass still under way ends with it, so that no video comes into the cache after the pupil has left.
    void onDestroy() override { pass_->cancel(); }
    /// One that `Instance()` made, where the lesson asks for a video's path after its own went with the exit, has no
    /// panels and nothing to fetch: it only answers for paths.
    void start() override {
        if (!isSurplus_ && DownLoadPanel) Download();
    }
    Routine fetchMissing();

    bool isSurplus_ = false;  // another serves the lesson
    Shared<VideoPass> pass_ = std::make_shared<VideoPass>();

    VQ_EXPOSE(MediaDownloadManager, StartEvent, mediaName, DownLoadPanel, ErrorPanel, BackPanel, sceneName, cdnPath,
              livesAcrossScenes, leavesByExitRule, Download, ContentStart, ContentEnd, ClickExit,
              DestroyMediaDownloadManager)
};

/// The downloader of the future-technology lessons. It asks the server's "video" folder and shows its progress.
class c00030000_MediaDownloadManager : public c00030000_Singleton<c00030000_MediaDownloadManager>,
                                       public MediaDownloadPlan {
public:
    Ref<Text> textbox;
    Ref<Image> progressBar;
    float progress = 0;  ///< of the current video, 0..1
    bool finishedDownload = false;

    void Download();
    void ContentStart();
    void ContentEnd() { hide(DownLoadPanel, ErrorPanel); }
    String GetMediaPath(const String& name) const;
    /// Fetches the missing videos, then ends the pass.
    void LoadingMp4s() { run(LoadMp4s()); }
    static String CommaToNum(double number) { return formatText("{0:#,###}", number); }

private:
    static constexpr int readyForNext = -1;

    void start() override { Download(); }
    void update() override;
    Routine LoadMp4s();
    void showProgress();

    int timer = 0;  // counts frames up to `readyForNext`; 0 is idle, 1 busy
    Shared<VideoPass> pass_ = std::make_shared<VideoPass>();

    VQ_EXPOSE(c00030000_MediaDownloadManager, StartEvent, mediaName, DownLoadPanel, ErrorPanel, BackPanel, sceneName,
              cdnPath, textbox, progressBar, Download, ContentStart, ContentEnd)
};

/// Shows its sprites in turn while it is enabled.
class ImageAnimation : public Component {
public:
    List<Shared<Texture>> imageArray;
    Ref<Image> image;
    int index = 0;
    float aniSpeed = 0.1f;  ///< seconds for each sprite

private:
    void onEnable() override { run(animate()); }
    void onDisable() override { stopAllRoutines(); }
    Routine animate();

    VQ_EXPOSE(ImageAnimation, imageArray, image, index, aniSpeed)
};

}  // namespace vq::app
