#include "common/ar/runtime_controllers.h"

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
    if (!Ar::stopCamera()) return;
    Ar::setMode(viewer ? ViewMode::ViewerVr : ViewMode::HandheldAr);
    if (viewer) Ar::setVideoBackground(false);
    Ar::startCamera();
}

void EyewearController::DeinitCalderVR() {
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

void SelectMode::SelectModePlay(bool isMode) {
    logInfo("SelectModePlay");
    if (std::exchange(_isOneTime, true)) return;
    InitCalder::_isFullScreenMode = isMode;
    InitCalder::Instance()->SetStereoviewDivider();
    node().hide();
}

}  // namespace vq::app
