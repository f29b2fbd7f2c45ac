/*
 * A controller's `start` initialises the runtime for the viewer only, while the started callback
 * sets the view mode for the viewer and handheld AR alike. The menu takes one choice, hands it to
 * its keeper through `applyMode`, and leaves by the way `exitBy` names.
 */
#include "common/ar/runtime_controllers.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"

namespace vq::app {

void EyewearController::wake() {
    Ar::onInitialized({this, &EyewearController::OnInitializedCalder});
    Ar::onStarted({this, &EyewearController::OnStartCalder});
}

void EyewearController::start() {
    Stereo::setEnabled(wantsViewer());
    if (wantsViewer()) run(startViewer());
}

Routine EyewearController::startViewer() {
    Ar::initialize();
    if (const Ref<ArCamera> camera = node().get<ArCamera>()) camera->setEnabled(true);
    co_await nextFrame();
    Ar::setVideoBackground(false);
}

void EyewearController::OnStartCalder() {
    logInfo("on started calder");
    logInfo("on eyeweardevice");
    const bool viewer = wantsViewer();
    Stereo::setEnabled(viewer);
    // The mode changes only between stopping and restarting the camera; if the stop fails, mode
    // and video background stay as they are.
    if (!Ar::stopCamera()) return;
    Ar::setMode(viewer ? ViewMode::ViewerVr : ViewMode::HandheldAr);
    if (viewer) Ar::setVideoBackground(false);
    Ar::startCamera();
}

void EyewearController::DeinitCalderVR() {
    // Callbacks go first, whatever the runtime's state. The state check lets this run again on
    // destruction after an explicit call.
    Ar::removeCallbacks(this);
    if (Ar::state() != ArState::Initialized) return;
    logInfo("Calder VR Controller Destroy");
    if (const Ref<ArCamera> camera = node().get<ArCamera>()) camera->setEnabled(false);
    Ar::deinitialize();
}

Routine EyewearController::delaybackground(bool shown) {
    co_await seconds(1);
    Ar::setVideoBackground(shown);
}

void ModeMenu::SelectModePlay(bool fullScreen) {
    logInfo("SelectModePlay");
    // The flag is set before the switch is tried, so a second press does nothing even if the first
    // one failed.
    if (std::exchange(_isOneTime, true)) return;
    if (!hidesFirst) {
        applyMode(fullScreen);
        node().hide();
        return;
    }
    node().hide();
    try {
        applyMode(fullScreen);
    } catch (const std::exception&) {
        logError("칼더 화면 전환 에러발생");
    }
    if (_loadingObj) _loadingObj->show();
}

void ModeMenu::QuitApp() {
    switch (exitBy) {
        case ModeMenuExit::UnlessTextbook: return leaveUnlessTextbook();
        case ModeMenuExit::ByTheExitRule:
            if (std::exchange(onetimeQuit, true)) return;
            if (wasLaunchedFromCatalogue()) {
                // Without a transition to play, the keeper is set to full screen directly.
                if (!playExitTransition()) applyMode(true);
                switchOffArCamera();
            }
            return leaveLesson();
        case ModeMenuExit::OverTheCatalogue: break;
    }
    // The catalogue only when the lesson lies over it; else the application ends.
    const List<String> loaded = Scenes::loadedNames();
    // The emptiness check has to precede `first()`. With "Main" loaded first and a lesson after it
    // the catalogue returns; with the lesson alone the application quits.
    if (!findNode("OnHollinPlay") && !loaded.empty() && loaded.first() == "Main") {
        switchOffArCamera();
        leaveLesson(true);
    } else {
        Application::quit();
    }
}

void leaveUnlessTextbook() {
    const bool toCatalogue = !findNode("OnHollinPlay");
    if (toCatalogue) {
        playExitTransition();
        switchOffArCamera();
    }
    leaveLesson(toCatalogue);
}

}  // namespace vq::app
