/*
 * Takes a selected lesson from the tap to its first scene. `launch` starts a routine that copies
 * the lesson's record, passes the network gate, waits for the download and then opens the package
 * and loads its scene in the background, while `update` moves the bar. `m_sceneName` is the
 * selected lesson and `m_eduId` the one being launched; the steps after the gate read `m_eduId`,
 * `m_sEduJsonData` and `_forceDownloadMode`, so these are set first. A launch ends in
 * `onSceneReady` or `onLaunchFailed`, or at the network popup.
 */
#include "shell/core/lesson_launcher.h"

#include "shell/core/json_loading.h"
#include "shell/core/package_store.h"
#include "shell/core/shell_panel.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

namespace {
// Null when the panel is not set; the methods that show a panel check for it.
Ref<CanvasGroup> groupOf(Ref<LessonProgressPanel> panel) { return panel ? panel->node().get<CanvasGroup>() : nullptr; }
}  // namespace

void LessonLauncher::select(const String& code) {
    m_sceneName = code;
    // Both popups speak of the lesson selected before, so they must go.
    ShellPanel::hide(m_bundleUpdatePopupCanvasGroup);
    ShellPanel::hide(m_openingPopupCanvasGroup);
}

void LessonLauncher::launch(bool download) {
    // Selecting the same code again closes the popup whose button led here.
    select(m_sceneName);
    run(coStartEduTopicScene(m_sceneName, download));
}

void LessonLauncher::takeRecord(const String& code) {
    // An unknown code leaves the previous record in place.
    if (const sEduJsonData* record = JsonLoading::Instance()->recordOf(code)) m_sEduJsonData = *record;
}

Routine LessonLauncher::coStartEduTopicScene(String code, bool isDownLoad) {
    co_await nextFrame();
    if (isCatalogue()) {
        logInfo("### coStartEduTopicScene ###");
        logInfo("_sceneName={0} / contentIdStr={0} / isDownload={1}", code, isDownLoad);
        logInfo("TEST MESSAGE : " + PackageStore::packagePath(code));
    }
    _forceDownloadMode = isDownLoad;
    m_eduId = code;
    // Comes before the gate, so it also clears the consent to mobile data.
    if (m_isDebug) Preferences::removeAll();
    takeRecord(code);
    if (passesNetworkGate()) {
        co_await coStartEduTopicScene_continue();
    } else {
        ShellPanel::show(m_networkPopupCanvasGroup);
    }
}

// An installed package passes on any network, and so plays offline. Otherwise a local network
// passes, mobile data passes only with consent, and no network fails.
bool LessonLauncher::passesNetworkGate() const {
    const auto note = [this](const String& line) { logInfo((isCatalogue() ? "topic " : "") + line); };
    if (PackageStore::isInstalled(m_eduId)) {
        note("경로상에 파일이 존재하여 coStartEduTopicScene_continue를 실행합니다");
        return true;
    }
    note("경로상에 파일이 존재하지 않습니다[1]");
    const Reachability network = Network::reachability();
    if (network == Reachability::None) {
        note("[1] => 인터넷을 찾을 수 없습니다");
        return false;
    }
    if (network == Reachability::Local) {
        note("[1] => 인터넷(와이파이)을 찾았습니다[3]");
        return true;
    }
    note("[1] => 인터넷(데이터)을 찾았습니다[2]");
    const bool hasConsent = Preferences::getText(SETTING_DATANETWORK) == SETTING_YES;
    const char* verdict =
        hasConsent ? "[2] => 플레이어값이 모두 긍정입니다 " : "[2] => 플레이어값 중에 부정이 있습니다 ";
    note(verdict + formatText("{0}  {1}", Preferences::has(SETTING_DATANETWORK), hasConsent));
    return hasConsent;
}

Routine LessonLauncher::coStartEduTopicScene_continue() {
    restartDownload();
    // Ends at once when nothing has to be downloaded. A failed download doesn't stop the launch,
    // because an older package may still be there to play.
    co_await _currentDownloadEnumerator;
    ShowStartLoadingPanel();
    co_await coStart();
}

Routine LessonLauncher::coStart() {
    JsonLoading::Instance()->AddContentsPlayCount(m_eduId);
    co_await seconds(0.5f);

    // Asks the store and not the download's outcome: after a failed update the old package is
    // still installed.
    const bool isThere = PackageStore::isInstalled(m_eduId);
    const Shared<Package> package = isThere ? Package::open(PackageStore::packagePath(m_eduId)) : nullptr;
    if (!package && isCatalogue()) logError(LOAD_FAIL_ASSETBUNDLE);
    if (!package || package->scenePaths().empty()) {
        // The package opened but holds no scene; it has to be released here, as nothing later will
        // do it.
        if (package) package->unload();
        HideStartLoadingPanel();
        onLaunchFailed();
        co_return;
    }

    // Scenes are loaded by bare name: a path ending in "Magnets.unity" gives "Magnets".
    sceneAO = Scenes::loadInBackground(Paths::stem(package->scenePaths().first()));
    if (!sceneAO) {
        package->unload();
        HideStartLoadingPanel();
        onLaunchFailed();
        co_return;
    }
    co_await Scenes::holdWhenReady(sceneAO);
    onSceneReady();
    package->unload();
    // Keeps the loading panel up for a second while the finished scene is held back.
    co_await seconds(1);
    sceneAO->allowActivation = true;
}

void LessonLauncher::update() {
    if (!sceneAO || sceneAO->allowActivation || !m_startloadManager) return;
    // A held scene's progress stops short of 1, so 0.9 and above is drawn as full: 0.45 shows as
    // 0.45, 0.9 as 1.
    m_startloadManager->SetLoadingBar(sceneAO->progress() < LOAD_READY_PERCENTAGE ? sceneAO->progress() : 1);
}

void LessonLauncher::showOpeningPopup() { showPopup(m_openingPopupCanvasGroup, _openingPopupText, OPENING_TEXT); }

void LessonLauncher::showUpdatePopup() {
    showPopup(m_bundleUpdatePopupCanvasGroup, _bundleUpdatePopupText, UPDATE_TEXT);
}

void LessonLauncher::showPopup(Ref<CanvasGroup> popup, Ref<Text> text, const char* pattern) const {
    // Looks up the selected code, because `m_sEduJsonData` may still describe the lesson launched
    // before. An unknown code gives an empty topic.
    const sEduJsonData* record = JsonLoading::Instance()->recordOf(m_sceneName);
    // The patterns hold a backslash and an "n" as two characters, which become a real line break
    // here.
    if (text) text->setText(newLineReplace(formatText(pattern, record ? record->topic : "")));
    ShellPanel::show(popup);
}

void LessonLauncher::OpeningYes() { ShellPanel::hide(m_openingPopupCanvasGroup); }

void LessonLauncher::NetworkYes() { ShellPanel::hide(m_networkPopupCanvasGroup); }

void LessonLauncher::ShowDownLoadingPanel() {
    const Ref<CanvasGroup> panel = groupOf(m_downloadManager);
    // Any alpha but 0 means the panel is already up; a second `Init` would start it afresh in the
    // middle of a download.
    if (!panel || panel->alpha() != 0) return;
    const int megabytes = DownLoadingManager::megabytesOf(m_sEduJsonData.memory);
    m_downloadManager->Init(m_sEduJsonData.topic, m_sEduJsonData.devtype, megabytes);
    ShellPanel::show(panel);
}

void LessonLauncher::HideDownLoadingPanel() { ShellPanel::hide(groupOf(m_downloadManager)); }

void LessonLauncher::ShowStartLoadingPanel() {
    const Ref<CanvasGroup> panel = groupOf(m_startloadManager);
    if (!panel || panel->alpha() != 0) return;
    m_startloadManager->Init(m_sEduJsonData.topic, m_sEduJsonData.devtype);
    ShellPanel::show(panel);
}

void LessonLauncher::HideStartLoadingPanel() { ShellPanel::hide(groupOf(m_startloadManager)); }

}  // namespace vq::app
