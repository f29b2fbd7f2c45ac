/*
 * Sees that a lesson's videos are in the cache before its content starts. `Download` starts the
 * content at once when nothing is missing; otherwise it shows the panel, and a routine later
 * fetches the videos one by one and ends by starting the content or showing the error panel. One
 * manager waits for a time before fetching, the other counts frames and fills a progress bar. A
 * separate routine cycles the sprites of an image.
 */
#include "common/media/media_download_manager.h"

#include "common/ar/runtime.h"
#include "common/ar/window_groups.h"
#include "common/media/media_cache.h"
#include "common/return_rule.h"

namespace vq::app {

// True means that something is still missing. The folder only shapes the address, so an empty one
// will do for looking in the cache.
bool MediaDownloadPlan::DownloadCheck() const { return !videos("").missing().empty(); }

String MediaDownloadPlan::lessonFolder() const { return sceneName.empty() ? String(RunningLesson::code()) : sceneName; }

LessonVideos MediaDownloadPlan::videos(StringView folder) const {
    // A `cdnPath` must end with a slash, as the default does. With the folder "Video" the default
    // ends in {3}/{1}/Video/{2}, which `addressOf` fills in.
    const String base = cdnPath.empty() ? "{0}/360vr/KessaAssetBundle/{3}/" : cdnPath;
    return {.lesson = lessonFolder(), .names = mediaName, .address = base + "{1}/" + String(folder) + "/{2}"};
}

void MediaDownloadManager::Download() {
    hide(DownLoadPanel, ErrorPanel);
    if (DownloadCheck()) {
        logInfo("다운로드");
        run(fetchMissing());
    } else {
        logInfo("콘텐츠 시작");
        ContentStart();
    }
}

Routine MediaDownloadManager::fetchMissing() {
    DownLoadPanel->show();
    co_await seconds(1.5f);
    pass_ = std::make_shared<VideoPass>();
    const bool isComplete = co_await fetchMissingVideos(*this, videos("Video"), pass_);
    DownLoadPanel->hide();
    isComplete ? ContentStart() : ErrorPanel->show();
}

void MediaDownloadManager::ContentStart() {
    BackPanel->hide();
    StartEvent();
}

void MediaDownloadManager::wake() {
    if (!livesAcrossScenes) return;
    // Only a manager that is already kept counts as another, so the first to wake stays and a
    // later one destroys itself.
    const bool another = findComponents<MediaDownloadManager>().any([this](const Ref<MediaDownloadManager>& each) {
        return &*each != this && each->livesAcrossScenes && each->node().isKept();
    });
    isSurplus_ = another;
    another ? node().destroy() : node().keepAcrossScenes();
}

void MediaDownloadManager::ContentEnd() {
    hide(DownLoadPanel, ErrorPanel);
    leavesByExitRule ? ClickExit() : ArContentQuitGroupUI::Instance()->OnClickYesBtn();
}

void MediaDownloadManager::ClickExit() {
    if (wasLaunchedFromCatalogue()) {
        playExitTransition();
        switchOffArCamera();
    }
    DestroyMediaDownloadManager();
    leaveLesson();
}

String MediaDownloadManager::GetMediaPath(const String& name) const {
    const String path = videos("").path(name);
    logInfo(path);
    return path;
}

void c00030000_MediaDownloadManager::Download() {
    hide(DownLoadPanel, ErrorPanel);
    if (!DownloadCheck()) {
        logInfo("콘텐츠 시작");
        ContentStart();
        return;
    }
    DownLoadPanel->show();
    // From here `update` adds one a frame, and calls `LoadingMp4s` once it finds the timer at
    // `readyForNext`.
    timer = -100;
}

void c00030000_MediaDownloadManager::update() {
    if (timer < readyForNext) {
        ++timer;
    } else if (timer == readyForNext) {
        timer = 1;
        LoadingMp4s();
    }
}

Routine c00030000_MediaDownloadManager::LoadMp4s() {
    pass_ = std::make_shared<VideoPass>();
    const bool isComplete = co_await fetchMissingVideos(*this, videos("video"), pass_,
                                                        {this, &c00030000_MediaDownloadManager::showProgress});
    timer = 0;
    DownLoadPanel->hide();
    isComplete ? ContentStart() : ErrorPanel->show();
}

void c00030000_MediaDownloadManager::showProgress() {
    progress = pass_->progress();
    // Bar and text stay as they are until the transfer has made some progress.
    if (progress <= 0) return;
    progressBar->setFillAmount(progress);
    // {0} is filled in both places: video 2 of 5 at 40 percent shows 2, then (2/5), then 40%.
    textbox->setText(pass_->progressText("{0}번째 동영상 다운로드 중입니다.({0}/{1}) ....{2}%"));
}

void c00030000_MediaDownloadManager::ContentStart() {
    // Set before the event, so that its listeners already see it.
    finishedDownload = true;
    BackPanel->hide();
    StartEvent();
}

String c00030000_MediaDownloadManager::GetMediaPath(const String& name) const { return videos("").path(name); }

Routine ImageAnimation::animate() {
    while (image && !imageArray.empty()) {
        co_await seconds(aniSpeed);
        // With three images, index 2 is followed by 0.
        index = imageArray.hasIndex(index + 1) ? index + 1 : 0;
        image->setSprite(imageArray[index]);
    }
}

}  // namespace vq::app
