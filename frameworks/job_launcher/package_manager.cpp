/*
 * Takes the launcher from its start button to a running scene, with downloads, updates and
 * deletions on the way. CheckBundleSize() leads to CheckCommonBunddle(), which offers the common
 * package, looks for updates or goes straight to loading; LoadAssetBundle() for the common id then
 * hands over to ClickList(), which asks the user or loads. Downloads run through
 * coDownloadAssetBundle(), which measures everything before it fetches anything. The file tables,
 * the sizes and the open packages are shared through ADHomeGlobal, and the preferences remember
 * which packages are current.
 */
#include "frameworks/job_launcher/package_manager.h"

#include <cmath>

#include "frameworks/job_launcher/ad_home_global.h"
#include "frameworks/job_launcher/ad_message_dialog.h"
#include "frameworks/job_launcher/ad_string_static_vars.h"

namespace vq::app::job_launcher {

using namespace ADStringStaticVars;
using enum ADMessageDialog::ButtonType;

namespace {

constexpr const char* manifestEnding = ".manifest";

/// A request that ends with the routine that made it.
struct OwnedRequest : HttpRequest {
    OwnedRequest(HttpRequest request) : HttpRequest(std::move(request)) {}
    OwnedRequest(const OwnedRequest&) = delete;
    ~OwnedRequest() { abort(); }

    // Gives co_await a plain HttpRequest, because a copy of the owning type would abort the
    // request at its own end.
    HttpRequest answer() const { return *this; }
};

List<String> filesOf(const String& id) { return ADHomeGlobal::bundleFileList.valueOr(id); }

/// All files of a package, and then all their manifests.
List<String> transfersOf(const String& id) {
    List<String> names = filesOf(id);
    for (const String& file : filesOf(id)) names.add(file + manifestEnding);
    return names;
}

float shareOf(int64_t part, int64_t whole) {
    // With no known length the share is 0, which keeps the bar empty and avoids a division by
    // zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

// The two kinds

void ADFlowManager::wake() {
    ADHomeGlobal::flowmanager = this;
    PackageManager::wake();
}

AssetBundleDownloader::AssetBundleDownloader() {
    // The extra megabytes are added to each size shown. Without asksForCommon the common package
    // passes the first check unseen, and CheckUpdateBundle() then downloads it without a question
    // if a file is missing.
    options = {.extraMegabytes = 32,
               .needsServer = true,
               .asksForCommon = false,
               .logsEveryFileTotal = false,
               .hasSounds = true};
}

void AssetBundleDownloader::wake() {
    ADHomeGlobal::assetBundleDownloader = this;
    PackageManager::wake();
}

PackageTable AssetBundleDownloader::packages() const {
    PackageTable table = PackageManager::packages();
    // As a package under its own id the sounds get their own preference and are installed apart
    // from the scenes.
    table.set(soundsId(), downloadFileList);
    return table;
}

// Starting

PackageTable PackageManager::packages() const { return {{COMMON_ID, commonBundleFileList}, {AD_ID, bundleFileList}}; }

void PackageManager::wake() {
    const Ref<ADHomeGlobal> hub = ADHomeGlobal::Instance();
    hub->id = AD_ID;
    hub->CheckBundleState();
    startLoadingAni = startLoadingView->find("LoadingImg")->get<ADLoadingAni>();
    deleteLoadingAni = mainDeleteLoading->find("LoadingImg")->get<ADLoadingAni>();
}

void PackageManager::OnClickStart() {
    // Hiding the button keeps a second tap from starting another check. Both fades end 2 s after
    // the tap, 0.5 s of delay and 1.5 s of fading, and the check begins then.
    startButton->hide();
    tween::fade(startTitleView->get<Image>(), 0, 1.5f).delay(0.5f);
    tween::fade(startImageView->get<Image>(), 0, 1.5f).delay(0.5f).onComplete([this] {
        startImageView->hide();
        run(CheckBundleSize());
        startLoadingAni->StartAni();
    });
}

// Checking

String PackageManager::addressOf(const String& id, const String& name) {
    return formatText(BUNDLE_SERVER(), idToFolder(id), name);
}

// Gives no value where the answer counts as a network failure, and 0 where the length is merely
// unknown. Without needsServer a failed HEAD is a failure only if it carries a Content-Length, so
// being offline passes as 0. "lots", "-7" and anything above the limit also give 0.
std::optional<int64_t> PackageManager::lengthOf(const HttpRequest& head) const {
    // At 1 TiB per file, a sum of lengths stays far below what int64_t holds.
    constexpr int64_t longestBelievable = int64_t(1) << 40;
    const String header = head.header("Content-Length");
    if (!head.ok() && (options.needsServer || !header.empty())) return std::nullopt;
    const int64_t length = tryParseInt64(header).value_or(0);
    return length > 0 && length <= longestBelievable ? length : 0;
}

// With 32 extra megabytes, 3 MiB reads "35MB", 100 KiB reads "32MB", and 2.5 MiB is rounded to 2
// and reads "34MB".
String PackageManager::sizeLabel(int64_t bytes) const {
    const float megabytes = std::nearbyint(static_cast<float>(bytes) / (1 << 20));  // halves go to the even number
    return formatText("{0}MB", static_cast<int64_t>(megabytes) + options.extraMegabytes);
}

Routine PackageManager::CheckBundleSize() {
    // A copy, so that a change to the hub's table during one of the waits cannot upset the loop.
    const PackageTable table = ADHomeGlobal::bundleFileList;
    for (const auto& [id, files] : table) {
        if (id == COMMON_ID && !options.asksForCommon) continue;
        int64_t total = 0;
        for (const String& file : files) {
            for (const bool isManifest : {false, true}) {
                const String address = addressOf(id, isManifest ? file + manifestEnding : file);
                logInfo("checkBundleSize : {0}", address);
                const OwnedRequest request = HttpRequest::head(address);
                co_await request.answer();
                const std::optional<int64_t> length = lengthOf(request);
                // One refused length ends the whole check, and the dialog's single button leaves
                // the launcher.
                if (!length) {
                    co_await seconds(0.5f);
                    ADMessageDialog::Show(NETWORK_ERROR, ONE, {this, &PackageManager::ExitApp});
                    co_return;
                }
                total += *length;
            }
            if (options.logsEveryFileTotal) logInfo(toText(total));
        }
        if (!options.logsEveryFileTotal) logInfo(toText(total));
        ADHomeGlobal::bundleSizeList.set(id, sizeLabel(total));
    }
    co_await nextFrame();
    CheckCommonBunddle();
}

void PackageManager::CheckCommonBunddle() {
    if (!CheckAssetBundle(COMMON_ID)) return offerCommon();
    // Offline there is no manifest to compare with, so the installed files are used as they are.
    if (Network::reachability() == Reachability::None) {
        coAssetBundleLoad = run(LoadAssetBundle(COMMON_ID, ""));
    } else {
        run(CheckUpdateBundle());
    }
}

// Also reached from LoadAssetBundle() when a common file is missing. Declining leaves the
// launcher, since no package is loaded without the common files.
void PackageManager::offerCommon() {
    logInfo("common 번들 없음");
    const auto install = [this] {
        startLoadingView->find("LoadingTxt")->get<Text>()->setText("파일을 다운로드중입니다...");
        coAssetBundleDown = run(coDownloadAssetBundle(COMMON_ID, ""));
    };
    const String question = formatText(DOWNLOAD_COMMON_BUNDLE_MESSAGE, ADHomeGlobal::bundleSizeList.valueOr(COMMON_ID));
    ADMessageDialog::Show(question, TWO, {this, install}, {this, &PackageManager::ExitApp}, true);
}

// The preference alone is not enough: one missing file or manifest makes the package count as not
// installed.
bool PackageManager::CheckAssetBundle(const String& id) const {
    if (id == COMMON_ID && !options.asksForCommon) return true;
    return Preferences::has(id) && filesOf(id).all([](const String& file) {
        logInfo("downloadCheck : {0}", manifestPath(file));
        return isStored(file);
    });
}

// Compares the text of each installed manifest with the server's. An outdated common package is
// downloaded at once, while the others are only marked, and ClickList() asks about them later.
Routine PackageManager::CheckUpdateBundle() {
    bool isCommonUpdate = false;
    const PackageTable table = ADHomeGlobal::bundleFileList;
    for (const auto& [id, files] : table) {
        // The common package is checked even without a preference, which is how a first start
        // without asksForCommon gets it.
        if (id != COMMON_ID && !Preferences::has(id)) continue;
        bool isUpdate = false;
        for (const String& file : files) {
            // A missing file settles the matter without a request.
            if (!isStored(file)) {
                isUpdate = true;
                break;
            }
            const std::optional<String> installed = Files::tryReadText(manifestPath(file));
            const OwnedRequest request = HttpRequest::get(formatText(MANIFEST_SERVER(), idToFolder(id), file));
            co_await request.answer();
            // The flag is only ever raised: a failed request neither marks the package nor clears
            // what an earlier file found. An installed manifest that cannot be read differs from
            // any text and so counts as outdated.
            if (request.ok() && request.text() != installed) isUpdate = true;
        }
        if (id == COMMON_ID) {
            isCommonUpdate = isUpdate;
        } else if (isUpdate) {
            // The mark stays in the preferences until a download completes, so a declined update
            // is offered again at the next start.
            Preferences::setText(id, STORED_OUTDATED);
            ADHomeGlobal::UpdateList(id, ListState::UPDATE);
        }
        logInfo("update {0} : {1}", id, toText(isUpdate));
    }
    co_await nextFrame();
    if (isCommonUpdate) {
        coAssetBundleDown = run(coDownloadAssetBundle(COMMON_ID, ""));
    } else {
        coAssetBundleLoad = run(LoadAssetBundle(COMMON_ID, ""));
    }
}

// The given state counts only when all files are there; otherwise the install question comes,
// whatever the state says. The second button differs too: it leaves the launcher when nothing is
// installed, but plays the installed edition when an update is declined.
void PackageManager::ClickList(ListState state, const String& id, const String& name) {
    const String size = ADHomeGlobal::bundleSizeList.valueOr(id);
    const Callback<> download(this, [this, id, name] { InstallList(id, name); });
    if (!CheckAssetBundle(id)) {
        const Callback<> exit(this, &PackageManager::ExitApp);
        return ADMessageDialog::Show(formatText(DOWNLOAD_BUNDLE_MESSAGE, name, size), TWO, download, exit);
    }
    logInfo("list 상태 : {0}", toText(state));
    if (state != ListState::UPDATE) return restartLoad(id, name);
    const Callback<> playInstalled(this, [this, id, name] { restartLoad(id, name); });
    ADMessageDialog::Show(formatText(UPDATE_BUNDLE_MESSAGE, name, size), TWO, download, playInstalled);
}

// Downloading

/// What the steps of one download share.
struct PackageManager::Download {
    List<String> packages;
    bool hasPanel = false;
    // Covers all packages of the download, so the bar runs once from empty to full and does not
    // start again with each package.
    int64_t totalBytes = 0;
    int64_t doneBytes = 0;  ///< of the files that are complete
    bool hasFailed = false;

    /// "Name ( 2 / 3 )"
    String batchTitle(int index) const {
        // A package without a listed name shows its id: the second of two reads "job_sample/sounds
        // ( 2 / 2 )".
        const String name = ADHomeGlobal::bundleNameList.valueOr(packages[index], packages[index]);
        return formatText("{0} ( {1} / {2} )", name, index + 1, packages.size());
    }
};

void PackageManager::InstallList(const String& id, const String& name) {
    // Two downloads at once would both write to the one panel; stopping the old one also aborts
    // its request.
    coAssetBundleDown.stop();
    coAssetBundleDown = run(coDownloadAssetBundle(id, name));
}

void PackageManager::DownloadAllList() {
    logInfo("번들 전체 다운로드");
    // For ALL_ID the name goes unused, as the titles come from batchTitle() and no load follows.
    InstallList(ALL_ID, node().name());
}

PackageTable PackageManager::GetAllBundleList() const {
    PackageTable batch;
    for (const auto& [id, files] : ADHomeGlobal::bundleFileList) {
        logInfo(Preferences::getText(id));
        // Goes by awaitsDownload(), not storedState(): a preference such as "True" reads as UPDATE
        // there but does not put the package in the batch.
        if (id != COMMON_ID && awaitsDownload(id)) batch.add(id, files);
    }
    return batch;
}

// The id and the name are taken by value because the routine outlives the call that starts it.
Routine PackageManager::coDownloadAssetBundle(String id, String name) {
    const bool isBatch = id == ALL_ID;
    // Shared with measure() and fetchPackage(), so it lives as long as any of these routines holds
    // it.
    const auto download = std::make_shared<Download>();
    download->hasPanel = id != COMMON_ID;
    if (isBatch) {
        for (const auto& entry : GetAllBundleList()) download->packages.add(entry.key);
    } else {
        download->packages.add(id);
        // A single download, even that of the common package, brings the sounds along. A batch
        // finds them in the table, if they are due.
        if (options.hasSounds && id != soundsId()) download->packages.add(soundsId());
    }
    logInfo("common 번들 다운로드 코루틴 : {0}", id);

    // An empty batch has no first package for batchTitle(0) to name.
    if (download->hasPanel && !download->packages.empty()) {
        mainDownLoading->ShowLoading(isBatch ? download->batchTitle(0) : name);
    }
    co_await measure(download);
    if (!download->hasFailed) co_await nextFrame();
    // The first failure ends the loop, but packages fetched before it stay installed, since each
    // is installed on its own.
    for (int index = 0; index < download->packages.size() && !download->hasFailed; ++index) {
        if (isBatch) mainDownLoading->setTitle(download->batchTitle(index));
        co_await fetchPackage(download, download->packages[index]);
    }

    if (download->hasFailed) {
        co_await seconds(0.5f);
        Callback<> onConfirm;
        // Without the common package there is no going on, so only its failure leaves the
        // launcher; after any other the user stays on the screen.
        if (id == COMMON_ID) onConfirm = {this, &PackageManager::ExitApp};
        ADMessageDialog::Show(NETWORK_ERROR, ONE, onConfirm);
        co_await seconds(0.2f);
        if (download->hasPanel) mainDownLoading->HideLoading();
        co_return;
    }

    co_await seconds(1);
    if (download->hasPanel) mainDownLoading->HideLoading();
    // A batch only refreshes the list, while a single package goes straight on to loading.
    if (isBatch) {
        ADHomeGlobal::UpdateList(ALL_ID, ListState::START);
    } else {
        coAssetBundleLoad = run(LoadAssetBundle(id, name));
    }
}

Routine PackageManager::measure(std::shared_ptr<Download> download) {
    for (const String& listId : download->packages) {
        for (const String& name : transfersOf(listId)) {
            mainDownLoading->setLoadingTitle("다운로드중입니다...");
            logInfo("downloadUrl : {0}", addressOf(listId, name));
            const OwnedRequest request = HttpRequest::head(addressOf(listId, name));
            co_await request.answer();
            const std::optional<int64_t> length = lengthOf(request);
            // A length that lengthOf() refuses ends the download here, before anything has been
            // written.
            download->hasFailed = !length;
            if (download->hasFailed) co_return;
            download->totalBytes += *length;
        }
    }
}

Routine PackageManager::fetchPackage(std::shared_ptr<Download> download, String listId) {
    // Lives until the routine ends, so each early return discards the files gathered so far.
    IncomingFiles incoming;
    for (const String& name : transfersOf(listId)) {
        const OwnedRequest request = HttpRequest::get(addressOf(listId, name));
        // Polled frame by frame instead of awaited, so that the bar follows the bytes as they
        // come.
        while (!request.isDone()) {
            showProgress(*download, download->doneBytes + request.receivedBytes());
            co_await nextFrame();
        }
        // A network's sign-in page also comes with a good status, and must not replace a package.
        const bool mustOpen = listId != soundsId() && filesOf(listId).contains(name);
        const String path = incoming.add(name);
        // The order matters: only a good answer is saved, and isWhole() reads the file just
        // written. Manifests and sounds pass without being opened.
        download->hasFailed =
            !request.ok() || !SetDownloadDataSave(request.text(), path) || (mustOpen && !Package::isWhole(path));
        if (download->hasFailed) co_return;

        // Counts the bytes that came, which may differ from the announced length.
        download->doneBytes += std::ssize(request.text());
        logInfo("downloading : 100%");
        if (download->hasPanel) mainDownLoading->setProgress(1);
    }
    // The preference is set only once all files are in place, so after a failure it keeps its old
    // value and the package is offered again.
    download->hasFailed = !incoming.install();
    if (download->hasFailed) co_return;
    logInfo("downloadComp");
    Preferences::setText(listId, STORED_CURRENT);
}

void PackageManager::showProgress(const Download& download, int64_t bytes) {
    if (!download.hasPanel) return;
    // With 2 of 3 MiB received and 32 extra megabytes the status reads "34MB / 35MB". If no length
    // was announced, the share and the bytes shown stay 0 however much arrives.
    const float share = shareOf(bytes, download.totalBytes);
    const auto shownBytes = static_cast<int64_t>(share * static_cast<float>(download.totalBytes));
    mainDownLoading->setProgress(share);
    mainDownLoading->setLoadingTitle(
        formatText("다운로드중입니다... {0} / {1}", sizeLabel(shownBytes), sizeLabel(download.totalBytes)));
}

// A fault in writing becomes false, so it ends in the same dialog as a failed request.
bool PackageManager::SetDownloadDataSave(StringView data, const String& path) {
    try {
        Files::writeText(path, data);
    } catch (const Fault& fault) {
        logError("downloadFailed: {0}", String(fault.what()));
        return false;
    }
    logInfo("downloadSuccess: {0}", path);
    return true;
}

// Loading

void PackageManager::restartLoad(const String& id, const String& name) {
    coAssetBundleLoad.stop();
    coAssetBundleLoad = run(LoadAssetBundle(id, name));
}

Routine PackageManager::LoadAssetBundle(String id, String name) {
    logInfo("LoadAssetBundle : {0}", id);
    // Nothing is opened for the common id: it marks the end of the preparations and passes the
    // launcher's own package to ClickList(). The common files are opened later, ahead of those of
    // the package that is played.
    if (id == COMMON_ID) {
        startLoadingAni->StopLoading();
        ClickList(ADHomeGlobal::listState, AD_ID, bundleName);
        co_return;
    }

    List<String> files = filesOf(COMMON_ID);
    const int commonCount = files.size();
    files.addAll(filesOf(id));
    // The common files come first, so the index tells whose file is missing. With one common file
    // and two others, 0 offers the common package, and 1 or 2 offer the package itself.
    const int missing = files.indexWhere([](const String& file) { return !Files::exists(packagePath(file)); });
    if (missing >= 0) {
        co_await nextFrame();  // the dialog that led here closes first
        missing < commonCount ? offerCommon() : ClickList(ListState::INSTALL, id, name);
        co_return;
    }

    mainStartLoading->ShowLoading(name);
    int64_t totalBytes = 0, doneBytes = 0;
    for (const String& file : files) {
        logInfo("{0}, {1}", id, packagePath(file));
        totalBytes += Files::size(packagePath(file));
    }
    // What a stopped load left open could not be opened again.
    for (const Shared<Package>& package : ADHomeGlobal::currentBunddleList) package->unload();

    bool hasStarted = false;
    for (int index = 0; index < files.size(); ++index) {
        const String path = packagePath(files[index]);
        co_await nextFrame();
        const Shared<Package> package = Package::open(path);
        if (!package) {
            logError("bundle load failed");
            co_return;
        }
        doneBytes += Files::size(path);
        mainStartLoading->setProgress(shareOf(doneBytes, totalBytes));

        const bool hasScenes = !package->scenePaths().empty();
        logInfo(toText(hasScenes));
        // Only the package's own files are searched, and the flag keeps a second match from
        // starting the scene again. StartScene() runs as a routine of its own, so the loop goes on
        // to open the remaining files.
        if (hasScenes && index >= commonCount && !hasStarted) hasStarted = startSceneOf(*package, id);
        ADHomeGlobal::currentBunddleList.add(package);
    }
    mainStartLoading->setProgress(1);
    // The scene may lie in any of the package's files, so only the last can tell that it is missing.
    if (!hasStarted) logError("Scene Not Found {0}", ADHomeGlobal::bundleStartSceneNameList.valueOr(id));
}

bool PackageManager::startSceneOf(const Package& package, const String& id) {
    const String scene = ADHomeGlobal::bundleStartSceneNameList.valueOr(id);
    // A path matches if it contains the name, so the name needs neither folder nor ending. The
    // path found is only logged; the scene is loaded by its name.
    const List<String> paths = package.scenePaths().where([&](const String& path) { return contains(path, scene); });
    if (paths.empty()) return false;
    logInfo("loadScenePath : {0}", paths.last());
    run(StartScene(scene));
    return true;
}

Routine PackageManager::StartScene(String startScene) {
    const Shared<SceneLoad> load = co_await Scenes::loadHeld(startScene);
    if (!load) co_return;
    // The load is held back until this is set, and waiting for it before that would not end.
    load->allowActivation = true;
    co_await load;
    // Only a manager that is kept across scenes gets this far.
    co_await seconds(1);
    // Where this is not reached, the packages stay in the hub's list until the next
    // LoadAssetBundle() unloads them.
    for (const Shared<Package>& package : ADHomeGlobal::currentBunddleList) package->unload();
}

// Deleting

void PackageManager::DeleteList(const String& id, const String& /*name*/) {
    mainDeleteLoading->show();
    deleteLoadingAni->StartAni();
    run(removeAssetBunddle(id));
}

void PackageManager::DeleteAllList() {
    mainDeleteLoading->show();
    deleteLoadingAni->StartAni();
    run(removeAllAssetBunddle());
}

Routine PackageManager::removeAssetBunddle(String id) {
    co_await removePackage(id);
    co_await finishRemoval(id);
}

Routine PackageManager::removeAllAssetBunddle() {
    const PackageTable table = ADHomeGlobal::bundleFileList;
    for (const auto& entry : table) {
        // The common package stays, and the list is refreshed once, after the last package.
        if (entry.key != COMMON_ID) co_await removePackage(entry.key);
    }
    co_await finishRemoval(ALL_ID);
}

Routine PackageManager::removePackage(String id) {
    for (const String& file : filesOf(id)) {
        for (const bool isManifest : {false, true}) {
            const String path = isManifest ? manifestPath(file) : packagePath(file);
            if (Files::exists(path)) guarded(this, [&] { Files::remove(path); });
            // One file per frame, so that the spinner keeps turning during a long removal.
            co_await nextFrame();
        }
    }
    // Goes last; if the removal is cut short before this, CheckAssetBundle() still notices the
    // missing files.
    Preferences::remove(id);
}

Routine PackageManager::finishRemoval(String id) {
    ADHomeGlobal::UpdateList(id, ListState::INSTALL);
    // Keeps the spinner in view for a second even when the removal itself was quick.
    co_await seconds(1);
    deleteLoadingAni->StopLoading();
    mainDeleteLoading->hide();
}

}  // namespace vq::app::job_launcher
