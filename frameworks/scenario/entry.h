#pragma once

#include "common/media/media_download_manager.h"
#include "frameworks/scenario/vr_control.h"
#include "shell/core/singleton_base.h"

/// The lesson's first scene: the publish type, the loader, the videos fetched into the media cache one at a time,
/// the reopened package, and the change into the mode-selection scene.
namespace vq::app::scenario {

/// The first scene's frame. It neither looks for nor waits for the VR control.
class ContentLoader : public SceneFrame {
public:
    Ref<Node> loader;
    String selectModeScene = "SelectMode";

    void init() override;
    void ScenarioData() override;
    void OnFinishedMediaDownload();

protected:
    void start() override;

private:
    bool running = false;     ///< the script's runner has started
    bool readyEarly = false;  ///< the media were reported ready before it had

    VQ_EXPOSE(ContentLoader, loader, selectModeScene, OnFinishedMediaDownload)
};

/// Which video server the downloader asks.
class ServerChecker : public SingletonBase<ServerChecker> {
public:
    bool _isCDNOperation = false;
    bool _isCDNOperationMorwick = false;
    bool _isCDNOperationNorvale = false;
    bool _isOpenDataServer = false;
    bool _isHalbeTestServer = false;

private:
    VQ_EXPOSE(ServerChecker, _isCDNOperation, _isCDNOperationMorwick, _isCDNOperationNorvale, _isOpenDataServer,
              _isHalbeTestServer)
};

/// Fetches the lesson's missing videos one after another, with the count and the progress of each, then starts the
/// lesson (in Embed after the package is ready). A failed file brings up the error panel once the others are in.
class MediaDownloadManager : public SingletonBase<MediaDownloadManager>, public MediaDownloadPlan {
public:
    Ref<Node> ReadyPanel;
    String contentID;
    String standaloneName;
    Ref<Text> textbox1;
    Ref<Text> textbox2;
    Ref<Node> loadingCircleObject;
    Ref<Node> loadingCircleObject_contentReady;

    String ktPath;
    String testPath;
    String videoURLString;
    int timer = 0;
    uint64_t bps = 0;
    float progress = 0;
    int loadingCircleCount = 0;
    bool _contantReady = false;
    bool finishedDownload = false;

    void Download();
    void LoadingMp4s();
    Routine LoadMp4(String filename);
    Routine TrellbinLoad();
    void ContentStart();
    void ContentEnd() { hide(DownLoadPanel, ErrorPanel); }
    String GetMediaPath(const String& name) const;
    void OnRetry() { Download(); }
    void OnExit();
    void LoadingCircleRotation(int rot);
    void LoadingCircleRotation_contentReady(int rot);
    /// The lesson's videos on the server that the switches name; none when no switch names one.
    std::optional<LessonVideos> source(const String& folder) const;
    String lessonCode() const { return contentID.empty() ? String(RunningLesson::code()) : contentID; }
    static String CommaToNum(double number) { return formatText("{0:#,###}", number); }

private:
    /// Frames from the check to the first request: short enough that a lesson whose videos come in at once shows
    /// its mode choice as soon as one whose videos were there already.
    static constexpr int restFrames = 40;

    void wake() override;
    void start() override;
    void update() override;

    List<String> mp4FileList;

    VQ_EXPOSE(MediaDownloadManager, StartEvent, mediaName, DownLoadPanel, ErrorPanel, ReadyPanel, contentID,
              standaloneName, textbox1, textbox2, loadingCircleObject, loadingCircleObject_contentReady, cdnPath,
              Download, OnRetry, OnExit, ContentEnd)
};

}  // namespace vq::app::scenario
