#include "common/media/media_download_manager.h"

#include "common/ar/runtime.h"
#include "common/ar/window_groups.h"
#include "common/media/media_cache.h"
#include "common/return_rule.h"

namespace vq::app {

bool MediaDownloadPlan::DownloadCheck() const { return MediaCache::lacksAny(lessonFolder(), mediaName); }

String MediaDownloadPlan::lessonFolder() const { return sceneName.empty() ? String(RunningLesson::code()) : sceneName; }

String MediaDownloadPlan::baseAddress() const {
    return cdnPath.empty() ? Paths::join(Network::contentAddress(), "360vr/KessaAssetBundle/android/") : cdnPath;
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
    for (String name : mediaName) {
        if (MediaCache::has(lessonFolder(), name)) continue;
        const std::optional<HttpRequest> request = MediaCache::fetch(baseAddress(), lessonFolder(), "Video", name);
        if (!request) continue;
        co_await *request;
        MediaCache::logOutcome(*request, name);
    }
    DownLoadPanel->hide();
    if (DownloadCheck()) {
        ErrorPanel->show();
    } else {
        ContentStart();
    }
}

void MediaDownloadManager::ContentStart() {
    BackPanel->hide();
    StartEvent();
}

void MediaDownloadManager::wake() {
    if (!livesAcrossScenes) return;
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
    const String path = MediaCache::path(lessonFolder(), name);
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
    mp4FileList = mediaName;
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

void c00030000_MediaDownloadManager::LoadingMp4s() {
    if (!mp4FileList.empty()) {
        run(LoadMp4(mp4FileList.removeAt(0)));
        return;
    }
    timer = 0;
    DownLoadPanel->hide();
    if (DownloadCheck()) {
        ErrorPanel->show();
    } else {
        ContentStart();
    }
}

Routine c00030000_MediaDownloadManager::LoadMp4(String fileName) {
    std::optional<HttpRequest> request;
    if (!MediaCache::has(lessonFolder(), fileName)) {
        request = MediaCache::fetch(baseAddress(), lessonFolder(), "video", fileName);
    }
    if (request) {
        do {
            co_await nextFrame();
            progress = request->progress();
            if (progress > 0) showProgress();
        } while (!request->isDone());
        MediaCache::logOutcome(*request, fileName);
    }
    timer = readyForNext;
}

void c00030000_MediaDownloadManager::showProgress() {
    progressBar->setFillAmount(progress);
    const int number = mediaName.size() - mp4FileList.size();
    const int percent = static_cast<int>(progressBar->fillAmount() * 100);
    textbox->setText(
        formatText("{0}번째 동영상 다운로드 중입니다.({0}/{1}) ....{2}%", number, mediaName.size(), percent));
}

void c00030000_MediaDownloadManager::ContentStart() {
    finishedDownload = true;
    BackPanel->hide();
    StartEvent();
}

String c00030000_MediaDownloadManager::GetMediaPath(const String& name) const {
    return MediaCache::path(lessonFolder(), name);
}

Routine ImageAnimation::animate() {
    while (image && !imageArray.empty()) {
        co_await seconds(aniSpeed);
        index = imageArray.hasIndex(index + 1) ? index + 1 : 0;
        image->setSprite(imageArray[index]);
    }
}

}  // namespace vq::app
