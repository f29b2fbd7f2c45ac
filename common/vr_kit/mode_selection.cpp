#include "common/vr_kit/mode_selection.h"

#include "common/ar/runtime.h"
#include "common/return_rule.h"

namespace vq::app::VR_Common_by_quib {

void InitCalder::start() {
    VrModeKeeper::start();
    Ar::setVideoBackground(false);
}

void InitCalder::SetStereoviewDivider() {
    logInfo("currentMode : {0}", GetMixedRealityMode());
    VrModeKeeper::SetStereoviewDivider();
}

void SelectMode::SelectModePlay(bool fullScreen) {
    if (std::exchange(_isOneTime, true)) return;
    logInfo("common/vr_kit/mode_selection.cpp");
    node().hide();
    InitCalder::_isFullScreenMode = fullScreen;
    InitCalder::Instance()->SetStereoviewDivider();
    if (_loadingObj) _loadingObj->show();
}

void SelectMode::QuitApp() {
    if (std::exchange(onetimeQuit, true)) return;
    if (wasLaunchedFromCatalogue()) {
        if (!playExitTransition()) {
            InitCalder::_isFullScreenMode = true;
            InitCalder::Instance()->SetStereoviewDivider();
        }
        switchOffArCamera();
    }
    leaveLesson();
}

void LoadingManager::update() {
    if (!_loadingImg) return;
    _currentTime += Time::delta();
    if (_currentTime < _loadingTime) {
        _loadingImg->node().rotate(Vec3::forward, 90 * Time::delta());
        return;
    }
    _loadingImg->setEnabled(false);
    _currentTime = 0;
    node().hide();
}

void CameraUI::wake() {
    _canvas->setEnabled(true);
    _canvas->sortingOrder = 32767;
    Canvas::forceUpdate();
}

void FollowCamRot::update() {
    if (const Ref<Camera> camera = Camera::main()) node().setLocalRotation(camera->node().localRotation());
}

}  // namespace vq::app::VR_Common_by_quib
