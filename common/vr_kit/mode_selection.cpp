/*
 * Starts the mode keeper with the video background off, runs a timed loading spinner and raises a
 * canvas.
 */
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

void LoadingManager::update() {
    // Without an image the timer does not run, so the node is not hidden from here.
    if (!_loadingImg) return;
    _currentTime += Time::delta();
    if (_currentTime < _loadingTime) {
        _loadingImg->node().rotate(Vec3::forward, 90 * Time::delta());
        return;
    }
    _loadingImg->setEnabled(false);
    // Zeroed so that the next showing counts the full _loadingTime again.
    _currentTime = 0;
    node().hide();
}

void CameraUI::wake() {
    _canvas->setEnabled(true);
    _canvas->sortingOrder = 32767;
    Canvas::forceUpdate();
}

}  // namespace vq::app::VR_Common_by_quib
