/*
 * Carries out what the pupil chooses in the catalogue: launching, bulk downloading and deleting
 * lessons. A launch selects the lesson, then shows a popup or starts it, depending on the install
 * state. Downloads and deletes are routines that take their codes one by one, and the catalogue is
 * then updated from what the package store holds.
 */
#include "shell/core/common_topic_play_controller.h"

#include "shell/core/package_store.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {

/// A file or a directory. False, and logged, if it is still there.
bool deleteStored(const String& path) {
    // Only logged; the removal is still tried, and its outcome decides the result.
    if (!Files::directoryExists(Paths::directoryOf(path))) logInfo(DIRECTORY_EXISTS_FALSE);
    try {
        Files::remove(path);
        return true;
    } catch (const Fault& fault) {
        logError(fault.what());
        return false;
    }
}

/// Makes the catalogue show what is in the package store.
void showInstallState(const String& code) {
    const Ref<CatalogueGrid> catalogue = findComponent<CatalogueGrid>();
    if (!catalogue) return;
    // Asked of the store rather than passed in, so a failed download or delete shows the lesson as
    // it really is.
    const bool isInstalled = PackageStore::isInstalled(code);
    if (isInstalled && !catalogue->INSTALL_CONTENTS_ID.contains(code)) catalogue->INSTALL_CONTENTS_ID.add(code);
    if (!isInstalled) catalogue->DeleteSoListRemove(code);
    catalogue->FileCheck(code, isInstalled);
}

}  // namespace

void Common_TopicPlayController::wake() {
    if (!Instance) Instance = this;
}

void Common_TopicPlayController::update() {
    // The exchange clears the flag before the operation runs, so ticking it once gives one run.
    if (std::exchange(m_TestOnCleanCache, false)) OnCleanCache();
    if (std::exchange(m_TestDeleteAll, false)) OnTestDeleteAll();
    LessonLauncher::update();
}

void Common_TopicPlayController::StartEduTopicScene(String sceneName, String contentId, eInstallState state) {
    logInfo("### TopicPlayController ###");
    logInfo("scene={0} / contentIdStr={1} / installState={2}", sceneName, contentId, enumName(state));
    select(sceneName);
    if (state == eInstallState::OpenDDay) {
        showOpeningPopup();
    } else if (state == eInstallState::New) {
        showUpdatePopup();
    } else {
        launch(false);
    }
}

void Common_TopicPlayController::onSceneReady() {
    if (const Ref<Node> holder = findNode("CKessaPlay")) holder->trySend("OnKessaPlay");
}

Routine Common_TopicPlayController::coTotalDownloadStart(List<String> codes) {
    for (const String& code : codes) {
        _totalDownloadEnumerator.stop();
        // The handle is shared by all bulk downloads, so a second one stops the package that the
        // first has under way.
        _totalDownloadEnumerator = run(coTotalDownload(code));
        co_await _totalDownloadEnumerator;
    }
}

Routine Common_TopicPlayController::coTotalDownload(String code) {
    // Packages that need no download are skipped, so repeating a bulk download fetches only what
    // is still due.
    if (!PackageStore::isContentCode(code) || !needsDownload(code)) co_return;
    takeRecord(code);
    co_await coDownloadPackage(code, true);
    showInstallState(code);
}

Routine Common_TopicPlayController::coTotalDeleteContent(List<String> codes) {
    for (const String& code : codes) co_await coDelete(code);
}

Routine Common_TopicPlayController::coDelete(String code) {
    // Checked before any path is built from the code, since those paths are about to be deleted.
    if (!PackageStore::isContentCode(code)) co_return logError("\"{0}\" is no content code; nothing is deleted.", code);
    const String package = PackageStore::packagePath(code);
    const String manifest = PackageStore::manifestPath(code);
    m_deleteManager->Onview(true);
    logInfo("PATH : " + package);
    logInfo("PATH_MANIFEST : " + manifest);
    logInfo("MEDIA_PATH : " + PackageStore::mediaPath(code));
    co_await seconds(0.5f);

    // Read before the files go, because afterwards the store can no longer tell. It spares the
    // catalogue an update for a lesson that was not installed.
    const bool wasInstalled = PackageStore::isInstalled(code);
    // The manifest goes last: without its package, it tells the next start to finish the delete.
    if (deleteStored(package)) {
        bool isAllGone = true;
        // deleteStored() stands left of the && so that the remaining paths are still tried after
        // one fails.
        for (const String& path : PackageStore::storedPaths(code)) isAllGone = deleteStored(path) && isAllGone;
        if (isAllGone) deleteStored(manifest);
    }
    if (wasInstalled) showInstallState(code);
    co_await seconds(0.5f);

    Preferences::setText(formatText(ASSETBUNDLE_KEY, code), toText(false));
    Preferences::save();
    co_await seconds(1);
    m_deleteManager->Onview(false);
}

}  // namespace vq::app
