/*
 * Plays the opening script of a lesson and fetches its videos before the script moves on. The
 * script shows the loader and pauses in group step01; a report that the media are ready makes it
 * jump to step02, which changes the scene. The downloader works through a queue one file at a
 * time, with its timer as the link between the frame update and the routines: below -1 it counts
 * down a short rest, at -1 it asks for the next file, and above -1 it waits. With no video
 * missing, the lesson starts through StartEvent, in Embed after its package has been opened.
 */
#include "frameworks/scenario/entry.h"

#include "common/media/lesson_videos.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::scenario {

// The first scene's frame.

void ContentLoader::start() {
    Main::instance().sceneFrame = this;
    init();
}

void ContentLoader::init() {
    NorvaleModule::instance().SetPublishType();
    // ScenarioData writes its steps through uc, so the control must exist first, and the steps
    // must be in place before the runner starts.
    uc = UnitControl::create();
    ScenarioData();
    run(RunScenario());
    running = true;
    // Acts on a report that came too early, now that the runner has started and can no longer undo
    // the jump by beginning at step01.
    if (readyEarly) Main::instance().gotoGroup("step02");
}

void ContentLoader::ScenarioData() {
    uc->__ScheduleGroup("step01");
    uc->Wait(0.1f);
    uc->ShowObject(loader);
    uc->__SchedulePause();
    uc->__ScheduleGroup("step02");
    uc->__ChangeScene(false, {.path = selectModeScene});
}

void ContentLoader::OnFinishedMediaDownload() {
    // A manager that starts first and finds every film reports before the runner, which would start from the top
    // again: keep the report until it runs.
    if (!running) {
        readyEarly = true;
        return;
    }
    Main::instance().gotoGroup("step02");
}

// The downloader.

void MediaDownloadManager::wake() {
    const String base = Paths::join(Network::contentAddress(), "360vr/KessaAssetBundle/");
    // An address set beforehand is kept; the other two are worked out anew.
    if (cdnPath.empty()) cdnPath = base + "android/";
    ktPath = base + "storage/morwicks/android/";
    testPath = base + "test/test/morwicks/android/";
}

void MediaDownloadManager::start() {
    _contantReady = false;
    videoURLString = "/Video/";
    Download();
    NorvaleModule::instance().contentID = contentID;
}

void MediaDownloadManager::Download() {
    hide(DownLoadPanel, ErrorPanel);
    // DownloadCheck is true while a video is missing, so a lesson with no videos, or with all of
    // them present, starts at once.
    if (mediaName.empty() || !DownloadCheck()) {
        logInfo("콘텐츠 시작");
        if (Main::instance().contantData.PublishType == PublishTypeData::Embed) {
            run(TrellbinLoad());
        } else {
            ContentStart();
        }
        return;
    }
    logInfo("다운로드");
    DownLoadPanel->show();
    // The whole list is queued, on a retry too. mediaName stays complete because LoadMp4 counts
    // against its size.
    mp4FileList = mediaName;
    // From -40 the timer reaches -1 after 39 updates, and the 40th asks for the first file.
    timer = -restFrames;
}

void MediaDownloadManager::update() {
    if (timer < -1) {
        ++timer;
    } else if (timer == -1) {
        // Parked before the call, because LoadingMp4s sets 0 once the queue is empty; parking
        // afterwards would overwrite that.
        timer = 1;
        LoadingMp4s();
    }
    if (_contantReady) LoadingCircleRotation_contentReady(loadingCircleCount);
}

void MediaDownloadManager::LoadingMp4s() {
    if (!mp4FileList.empty()) {
        run(LoadMp4(mp4FileList.removeAt(0)));
        return;
    }
    timer = 0;
    DownLoadPanel->hide();
    // Failures are not recorded file by file: this check finds whatever is still missing after the
    // last one.
    if (DownloadCheck()) {
        ErrorPanel->show();
    } else if (Main::instance().contantData.PublishType == PublishTypeData::Embed) {
        run(TrellbinLoad());
    } else {
        ContentStart();
    }
}

std::optional<LessonVideos> MediaDownloadManager::source(const String& folder) const {
    const Ref<ServerChecker> server = ServerChecker::Instance();
    if (!server) return {};
    if (server->_isCDNOperation) {
        // With both switches on, Morwick goes before Norvale; with neither, cdnPath is used.
        const String& base = server->_isCDNOperationMorwick   ? ktPath
                             : server->_isCDNOperationNorvale ? testPath
                                                              : cdnPath;
        return LessonVideos{.lesson = folder, .address = base + "{1}/Video/{2}"};
    }
    if (!server->_isHalbeTestServer || !Paths::isPlainName(standaloneName)) return {};
    return LessonVideos{.lesson = folder, .address = "{0}/2021/" + standaloneName + "/StreamingAssets/{2}"};
}

// A partial body is never written: the request replaces the file only with a whole, accepted one.
Routine MediaDownloadManager::LoadMp4(String filename) {
    const String folder = lessonCode();
    std::optional<LessonVideos> videos = source(folder);
    if (!videos) {
        // With no server to ask, the file is passed over; -1 still calls for the next one, or the
        // queue would stand still.
        timer = -1;
        co_return;
    }
    videos->names = {filename};
    const auto pass = std::make_shared<VideoPass>();
    int64_t seen = 0;
    const auto onFrame = [&] {
        const int64_t received = pass->transfer.receivedBytes();
        bps = uint64_t(received - seen);
        seen = received;
        progress = pass->progress();
        if (progress <= 0) return;
        // The current file has already left the queue and is counted: of 5 videos with 3 still
        // queued, the text shows 2/5.
        const int fetched = mediaName.size() - mp4FileList.size();
        textbox1->setText(formatText("동영상 다운로드 중입니다.({0}/{1})", fetched, mediaName.size()));
        const float estimated = float(received) / progress;
        // The result is the progress in thousandths: 300 bytes at 0.25 give an estimate of 1200,
        // and 300 / 1200 * 1000 shows 250.
        textbox2->setText(formatText("{0}/ 1000", int(float(received) / estimated * 1000)));
        LoadingCircleRotation(++loadingCircleCount);
    };
    const bool stored = co_await fetchMissingVideos(*this, *videos, pass, {this, onFrame});
    if (stored && pass->number > 0) {
        Preferences::setText(formatText(StringStaticExtentions::MEDIA_DOWNLOAD_KEY, folder),
                             Paths::directoryOf(videos->path(filename)));
        if (bps == 0) bps = uint64_t(pass->transfer.receivedBytes());
    }
    timer = -1;
}

Routine MediaDownloadManager::TrellbinLoad() {
    _contantReady = true;
    ReadyPanel->show();
    hide(DownLoadPanel, ErrorPanel);
    co_await seconds(0.5f);
    Main& main = Main::instance();
    const String code = lessonCode();
    if (!main.bundle) main.bundle = Package::find(code);
    const String file = Paths::isPlainName(code) ? Paths::join(StringStaticExtentions::ASSETSAVE_PATH(), code) : "";
    // The disk is tried only when no package is open under this code, and only for a plain name,
    // since any other code leaves the path empty.
    if (!main.bundle && !file.empty() && Files::exists(file)) main.bundle = Package::open(file);
    if (!main.bundle) {
        // Without its package the lesson cannot go on: the pupil may try again or leave.
        logError("Trellbin file not found :: {0}", file);
        ReadyPanel->hide();
        _contantReady = false;
        ErrorPanel->show();
        co_return;
    }
    co_await nextFrame();
    ContentStart();
}

void MediaDownloadManager::ContentStart() {
    finishedDownload = true;
    StartEvent();
}

String MediaDownloadManager::GetMediaPath(const String& name) const { return MediaCache::path(lessonCode(), name); }

void MediaDownloadManager::OnExit() {
    if (const Ref<VRControl> control = VRControl::instance()) {
        control->Exit();
    } else {
        NorvaleModule::instance().GameExit();
    }
}

void MediaDownloadManager::LoadingCircleRotation(int rot) {
    if (loadingCircleObject) loadingCircleObject->setLocalEuler(Vec3(0, 0, float(rot)));
}

void MediaDownloadManager::LoadingCircleRotation_contentReady(int rot) {
    if (loadingCircleObject_contentReady) loadingCircleObject_contentReady->setLocalEuler(Vec3(0, 0, float(rot)));
}

}  // namespace vq::app::scenario
