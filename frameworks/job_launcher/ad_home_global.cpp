/*
 * Connects the home screen's buttons to the scene's package manager. On start it rebuilds the
 * static tables from that manager and unloads the packages left open. Installing, deleting and
 * leaving first go through the message dialog, and the confirmed callback asks `manager()` again,
 * so it acts on whichever manager is set at that moment. State changes come back through
 * `UpdateList`, which broadcasts them to the list items.
 */
#include "frameworks/job_launcher/ad_home_global.h"

#include "frameworks/job_launcher/ad_message_dialog.h"
#include "frameworks/job_launcher/ad_string_static_vars.h"

namespace vq::app::job_launcher {

using namespace ADStringStaticVars;
using enum ADMessageDialog::ButtonType;

namespace {

/// The names come from a downloaded scene and end up in paths.
List<String> plainNames(const List<String>& files) {
    // A rejected name is logged and dropped; the package keeps its other files.
    return files.where([](const String& file) {
        if (!Paths::isPlainName(file)) logError("Not a plain package file name: {0}", file);
        return Paths::isPlainName(file);
    });
}

// True as soon as one package passes the test. The common package is skipped, so it alone never
// counts as something to download or delete.
bool anyContent(bool (*test)(const String& id)) {
    for (const auto& [id, files] : ADHomeGlobal::bundleFileList) {
        if (id != COMMON_ID && test(id)) return true;
    }
    return false;
}

}  // namespace

void ADHomeGlobal::wake() {
    // If something else already keeps the screen on, the flag stays false and `onDestroy` leaves
    // that setting alone.
    if (Device::isScreenKeptOn()) return;
    Device::keepScreenOn();
    keptScreenOn_ = true;
}

void ADHomeGlobal::onDestroy() {
    if (std::exchange(keptScreenOn_, false)) Device::letScreenSleep();
}

void ADHomeGlobal::start() {
    if (const Ref<Node> reporter = findNode("Reporter"); reporter && !isTestMode) reporter->destroyNow();
    buildTables();
    RemoveBundle();
}

// The flow manager takes precedence when both are set.
Ref<PackageManager> ADHomeGlobal::manager() {
    if (flowmanager) return flowmanager;
    return assetBundleDownloader;
}

// The tables are static and would otherwise carry over entries from the previous scene. Without a
// manager they stay empty.
void ADHomeGlobal::buildTables() {
    bundleFileList.clear();
    bundleStartSceneNameList.clear();
    bundleNameList.clear();
    bundleSizeList.clear();

    const Ref<PackageManager> flow = manager();
    if (!flow) return;
    for (const auto& [id, files] : flow->packages()) bundleFileList.set(id, plainNames(files));
    bundleStartSceneNameList.set(flow->AD_ID, flow->bundleStartSceneName);
    bundleNameList.set(flow->AD_ID, flow->node().name());
    // Comes last, once the file, scene and name tables are filled.
    flow->StartApp();
}

void ADHomeGlobal::RemoveBundle() {
    for (const Shared<Package>& package : currentBunddleList) package->unload(true);
    currentBunddleList.clear();
    logInfo("RemoveBundle");
}

void ADHomeGlobal::UpdateList(const String& id, ListState state) {
    logInfo("!!!!!! 리스트 상태 변경 : {0}", toText(state));
    // An empty id leaves the current package's state as it was, but the change is still broadcast.
    if (!id.empty()) listState = state;
    UpdateListStatus(id, state);
}

void ADHomeGlobal::InstallBundle(const String& id, const String& name) {
    // Captures copies, because the user confirms long after this call has returned.
    const auto install = [id, name] {
        if (manager()) manager()->InstallList(id, name);
    };
    ADMessageDialog::Show(formatText(DOWNLOAD_BUNDLE_MESSAGE, name, bundleSizeList.valueOr(id)), TWO, install, {},
                          true);
}

void ADHomeGlobal::DeleteBundle(const String& id, const String& name) {
    ADMessageDialog::Show(formatText(DELETE_MESSAGE, name), TWO, [id, name] {
        if (manager()) manager()->DeleteList(id, name);
    });
}

void ADHomeGlobal::DownloadAllBundle() {
    ResetList();
    if (!anyContent(awaitsDownload)) return ADMessageDialog::Show(DOWNLOAD_FULL_MESSAGE, ONE);
    const auto installAll = [] {
        if (manager()) manager()->DownloadAllList();
    };
    ADMessageDialog::Show(DOWNLOAD_ALL_MESSAGE, TWO, installAll, {}, true);
}

void ADHomeGlobal::DeleteAllBundle() {
    ResetList();
    // One package id present in the preferences is enough to ask for confirmation.
    const auto hasKey = [](const String& package) { return Preferences::has(package); };
    if (!anyContent(hasKey)) return ADMessageDialog::Show(DELETE_EMPTY_MESSAGE, ONE);
    ADMessageDialog::Show(DELETE_ALL_MESSAGE, TWO, [] {
        if (manager()) manager()->DeleteAllList();
    });
}

void ADHomeGlobal::AppExit() {
    ResetList();
    ADMessageDialog::Show(APPLICATION_EXIT, TWO, [] { leave(); });
}

void ADHomeGlobal::leave() {
    logInfo("앱종료");
    Scenes::loadInBackground("Main");
    // Clears the reference that `manager()` would return first.
    if (flowmanager) {
        flowmanager = {};
    } else {
        assetBundleDownloader = {};
    }
}

void ADHomeGlobal::ShowGuide() { Device::openUrl(GUIDE_PDF_PATH()); }

void ADHomeGlobal::GotoMain() {
    Scenes::load("Home");
    if (Stereo::enabled()) Stereo::setEnabled(false);
}

}  // namespace vq::app::job_launcher
