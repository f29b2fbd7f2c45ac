#include "shell/core/common_linking_play_controller.h"

#include "shell/core/json_loading.h"
#include "shell/core/shell_panel.h"

namespace vq::app {

void Common_LinkingPlayController::wake() {
    if (Instance) {
        node().destroy();
    } else {
        Instance = this;
    }
}

void Common_LinkingPlayController::StartEduTopicScene(String sceneName, String /*contentId*/, bool /*isUpdate*/) {
    logInfo("_sceneName : " + sceneName);
    select(sceneName);
    const List<String>& openCodes = JsonLoading::Instance()->OpenEduJsonDataList;
    if (openCodes.empty()) return;
    if (openCodes.contains(sceneName)) return launch(false);
    logInfo("Here pass");
    showOpeningPopup();
}

// There is no catalogue to fall back to, so the pupil gets the popup that leads out.
void Common_LinkingPlayController::onLaunchFailed() { ShellPanel::show(m_networkPopupCanvasGroup); }

void Common_LinkingPlayController::OpeningYes() {
    LessonLauncher::OpeningYes();
    quitOnce();
}

void Common_LinkingPlayController::NetworkYes() {
    LessonLauncher::NetworkYes();
    quitOnce();
}

void Common_LinkingPlayController::quitOnce() {
    if (!std::exchange(onetimeQuit, true)) Application::quit();
}

void Common_LinkingPlayController::DownloadStart() {
    ShowDownLoadingPanel();
    restartDownload();
}

void Common_LinkingPlayController::StopDownload() {
    if (!_currentDownloadEnumerator) return;
    HideDownLoadingPanel();
    HideStartLoadingPanel();
    stopAllRoutines();  // also the launch that waits for the download
    cancelDownload();
}

}  // namespace vq::app
